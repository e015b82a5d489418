#include "shared/core/payment/equalsplit.h"

#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <stdexcept>

namespace shared {

text::Currency equalPart(text::Currency amount, int parts)
{
    if (parts < 1 || parts > kMaxParts)
        throw std::invalid_argument("an amount is split into 1 to 360 parts");
    return amount / text::Currency::fromUnits(parts);
}

QStringList equalSplit(text::Currency amount, int parts)
{
    const QString shown = text::FormatFloat(kParcelaMask, equalPart(amount, parts));
    QStringList values(parts, shown);
    // The parts count as they are shown, which is how the grid sums them.
    const text::Currency shownPart = text::StrToCurr(shown);
    const text::Currency sum = shownPart * parts;
    if (text::FormatFloat(kParcelaMask, sum) != text::FormatFloat(kParcelaMask, amount))
        values.last() = text::CurrToStr(shownPart - (sum - amount));
    return values;
}

}  // namespace shared
