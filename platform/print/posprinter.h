#pragma once
// The receipt printer: a model from the settings' model list, a port text
// (see transport.h), and the operations the programs use: print receipt
// lines (PosLines: only the commands their layout placed command the
// printer, every text prints as text), cut the paper, open the cash drawer.
//
// A session runs from activate() to deactivate(). The printer is reset and
// its code page chosen before the session's first output; a CUPS queue gets
// the whole session as one job when it is deactivated.

#include "platform/print/poscommands.h"
#include "platform/print/printerror.h"
#include "platform/print/transport.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace print {

// The model list of the settings, by stored index: 0 "ppTexto", 1
// "ppEscPosEpson", ... 13 "ppExterno".
const QStringList &posModelNames();

// The command set a model index prints with. Models whose command set we do
// not speak, and indices outside the list, throw PrintError.
PosCommandSet posCommandSet(int model);

// Ports offered for a receipt printer: the serial ports and USB printer
// device files of this machine (at most 64), then "RAW:" + every CUPS queue.
QStringList posPortCandidates();

class PosPrinter {
public:
    PosPrinter() = default;
    // Ends an open session; a failure to finish it can only be logged here.
    ~PosPrinter();
    PosPrinter(const PosPrinter &) = delete;
    PosPrinter &operator=(const PosPrinter &) = delete;

    // Changing model or port of an active printer ends its session first;
    // setting the value it already has changes nothing.
    void setModel(int model);
    int model() const { return model_; }
    void setPort(const QString &port);
    const QString &port() const { return port_; }
    void setCodePage(PosCodePage codePage) { codePage_ = codePage; }

    // Opens the port. Throws PrintError for a model without a command set
    // or a port that cannot be opened. Activating an active printer does nothing.
    void activate();
    // Ends the session; throws when the last bytes cannot be delivered.
    void deactivate();
    bool isActive() const { return transport_ != nullptr; }

    // Prints `lines` (see posLines) `copies` times.
    void print(const PosLines &lines, int copies = 1);
    void cutPaper(bool partial = true);
    void openDrawer();

private:
    void send(const QByteArray &bytes);

    int model_ = 0;
    QString port_;
    PosCodePage codePage_ = PosCodePage::Cp850;
    PosCommandSet commands_ = PosCommandSet::PlainText;
    std::unique_ptr<PosTransport> transport_;
    bool initialised_ = false;
};

}  // namespace print
