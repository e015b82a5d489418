#pragma once
// Raw jobs and printer lists through the local CUPS server.
//
// Receipt printers and matrix page reports both hand CUPS ready-made printer bytes
// (ESC/POS, ESC/P): the queue must not filter them, so jobs go in CUPS_FORMAT_RAW.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace print {

// Sends `bytes` as one raw job to `queue`. Throws PrintError (a message naming
// the queue) when the queue is unknown or CUPS refuses the job.
void sendRawJob(const QString &queue, const QByteArray &bytes, const QString &title);

// The default destination of this machine ("" when there is none).
QString defaultPrinter();

// Every destination CUPS knows, in CUPS order.
QStringList printerNames();

// The destination a printer name means, empty when none. CUPS compares
// queue names without regard to case and allows no blanks (nor slashes,
// quotes, "?" or "#") in them, which its tools spell as "_": the name
// "EPSON TM-T(203dpi) Receipt6" finds the queue "EPSON_TM-T(203dpi)_Receipt6".
QString findPrinter(const QString &name);

// What the three functions above ask of CUPS. Tests have no CUPS server, so they
// install a fake through ScopedCupsBackend.
class CupsBackend {
public:
    virtual ~CupsBackend() = default;
    virtual void sendRawJob(const QString &queue, const QByteArray &bytes, const QString &title) = 0;
    virtual QString defaultPrinter() = 0;
    virtual QStringList printerNames() = 0;
};

// The backend in use: libcups unless a test installed another one.
CupsBackend &cupsBackend();

// Installs `backend` for its lifetime and restores the previous one afterwards.
class ScopedCupsBackend {
public:
    explicit ScopedCupsBackend(CupsBackend &backend);
    ~ScopedCupsBackend();
    ScopedCupsBackend(const ScopedCupsBackend &) = delete;
    ScopedCupsBackend &operator=(const ScopedCupsBackend &) = delete;

private:
    CupsBackend *previous_;
};

} // namespace print
