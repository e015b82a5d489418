#pragma once
// The one failure the print layer raises, for receipt printers and page
// reports alike. Its message is Portuguese and can be shown as it stands;
// its kind lets a handler pick its hint without reading the text.

#include <QString>

#include <stdexcept>

namespace print {

enum class PrintErrorKind {
    InvalidPrinter,    // no such printer or queue, no port set, no default printer
    UnsupportedModel,  // a model index whose command set we do not speak
    PortUnavailable,   // the port, device or address cannot be opened
    DeliveryFailed,    // the bytes or the job did not reach the printer
    FileNotWritten,    // a PDF export could not be written
};

class PrintError : public std::runtime_error {
public:
    PrintError(PrintErrorKind kind, const QString &message)
        : std::runtime_error(message.toStdString()), kind_(kind)
    {
    }
    PrintErrorKind kind() const { return kind_; }
    QString message() const { return QString::fromStdString(what()); }

private:
    PrintErrorKind kind_;
};

}  // namespace print
