#pragma once
// Lets GoogleTest show a QString as its text and an amount as its decimal,
// rather than as raw elements and bytes.

#include "platform/text/currency.h"

#include <QString>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace text {
inline void PrintTo(Currency v, std::ostream *os)
{
    *os << v.toPlainString();
}
}  // namespace text
