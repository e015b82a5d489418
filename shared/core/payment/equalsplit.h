#pragma once
// An amount split into equal parts, as the instalment and cheque grids of
// DAV and Acerto propose it: every part the amount divided by their number,
// kept to four decimals and shown with two; the last part takes what the
// shown parts miss or exceed, so that together they show the amount. No
// part is ever below a cent: where the shown parts would leave the last one
// less, they are rounded down instead and the last takes the rest.

#include "platform/text/currency.h"

#include <QString>
#include <QStringList>

namespace shared {

// The most parts (instalments, cheques) a count may ask for: thirty years
// of monthly instalments. More is a typing slip, whose grid and due dates
// would run away with the machine; the screens that take a count refuse it.
inline constexpr int kMaxParts = 360;

// The pattern in which the parts and their sums are shown.
inline const QString kParcelaMask = QStringLiteral("####0.00");

// Whether `amount` splits into `parts` parts of at least a cent each: from
// 1 to kMaxParts parts, and no more of them than the amount has cents. A
// return's negative amount counts by its size. A single part is the amount
// itself, whatever it is. The screens refuse any other count with their
// count message.
bool splitsInto(text::Currency amount, int parts);

// `amount` / `parts`, to four decimals (ties to even). `parts` below 1 or
// above kMaxParts throws std::invalid_argument.
text::Currency equalPart(text::Currency amount, int parts);

// The value texts of `parts` parts of `amount`: each equalPart shown
// "####0.00" (100,00 in 3: "33,33"); when the shown parts add up to a sum
// shown otherwise than `amount`, the last one is moved by the difference
// and written in its shortest form ("33,34", "16,65", "50"). When that
// would leave the last part below a cent (100,00 in 360: 359 of 0,28 and
// -0,52), every part is the amount / `parts` cut to whole cents and the last
// takes the rest (359 of 0,27 and 3,07). A negative amount splits as its
// size, every part negative. A count that !splitsInto throws
// std::invalid_argument.
QStringList equalSplit(text::Currency amount, int parts);

}  // namespace shared
