#include "shared/core/payment/equalsplit.h"

#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <stdexcept>

namespace shared {

using text::Currency;

namespace {

constexpr int64_t kCentRaw = Currency::kScale / 100;
constexpr Currency kCent = Currency::fromRaw(kCentRaw);

bool countInRange(int parts) { return parts >= 1 && parts <= kMaxParts; }

}  // namespace

bool splitsInto(Currency amount, int parts)
{
    if (!countInRange(parts)) return false;
    return parts == 1 || amount.abs() >= kCent * parts;
}

Currency equalPart(Currency amount, int parts)
{
    if (!countInRange(parts)) throw std::invalid_argument("an amount is split into 1 to 360 parts");
    return amount / Currency::fromUnits(parts);
}

QStringList equalSplit(Currency amount, int parts)
{
    if (!splitsInto(amount, parts))
        throw std::invalid_argument("an amount is split into 1 to 360 parts of at least a cent each");
    // A return's negative amount splits as its size does.
    const int64_t sign = amount.isNegative() ? -1 : 1;
    const Currency size = amount.abs();
    // The parts count as they are shown, which is how the grid sums them.
    Currency part = text::StrToCurr(text::FormatFloat(kParcelaMask, equalPart(size, parts)));
    Currency last = size - part * (parts - 1);
    bool moved = text::FormatFloat(kParcelaMask, part * parts) != text::FormatFloat(kParcelaMask, size);
    if (parts > 1 && last < kCent) {
        // Rounded up, the parts leave the last less than a cent or below
        // zero: cut to whole cents, they leave it the rest instead.
        part = Currency::fromRaw(size.raw() / parts / kCentRaw * kCentRaw);
        last = size - part * (parts - 1);
        moved = true;
    }
    QStringList values(parts - 1, text::FormatFloat(kParcelaMask, part * sign));
    values << (moved ? text::CurrToStr(last * sign) : text::FormatFloat(kParcelaMask, part * sign));
    return values;
}

}  // namespace shared
