#pragma once
// The failure of turning a text into a number, date or time. Its messages
// keep the wording the error handlers of the programs search for
// ("valid date", "valid time"), so they stay in English.

#include <QString>

#include <stdexcept>

namespace text {

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace text
