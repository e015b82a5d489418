#pragma once

#include <QString>

#include <stdexcept>

namespace print {

// A receipt printer that cannot be set up or reached; the message is Portuguese.
class PrinterError : public std::runtime_error {
public:
    explicit PrinterError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

}  // namespace print
