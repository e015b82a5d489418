#pragma once
// What registers 50 and 54 share of the suite's invoices (LANCNF1 and its
// items LANCNF2): the notes of each pass and the fields both write alike.

#include "platform/fb/row.h"

#include <QString>

#include <cstdint>

namespace escriba {

class Generation;

// The two passes over the period's notes: the received ones ("T"), then
// the company's own ("P").
enum class Pass { Received, Own };

// The note's number with 9 digits, its last 6.
QString ndocField(int64_t ndoc);
// A CFOP, trimmed, read as a whole number with 4 digits; ConversionError
// when it is no whole number.
QString cfopField(const QString &cfop);

}  // namespace escriba
