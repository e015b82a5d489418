#pragma once
// Percentages of amounts as the price rules take them: computed on the
// fixed-point values with one rounding to four decimals, half to even, so a
// percent with four decimals loses nothing on the way.

#include "platform/text/currency.h"

namespace dav {

// Raw value of 100 % as a Currency holds it.
inline constexpr int64_t kHundredPercentRaw = 100 * text::Currency::kScale;

// `percent` percent of `amount`: percent / 100 × amount.
inline text::Currency percentOf(text::Currency amount, text::Currency percent)
{
    return text::Currency::fromRaw(
        text::divRoundHalfEven(text::Int128(amount.raw()) * percent.raw(), kHundredPercentRaw));
}

// `amount` less `percent` percent: amount × (1 − percent / 100).
inline text::Currency lessPercent(text::Currency amount, text::Currency percent)
{
    return text::Currency::fromRaw(
        text::divRoundHalfEven(text::Int128(amount.raw()) * (kHundredPercentRaw - percent.raw()), kHundredPercentRaw));
}

}  // namespace dav
