#pragma once
// The tax rates the sales summaries read: the rate an item's situation
// prints and taxes at, and the rate a reduction slot's name (Tn) stands for.

#include "platform/text/currency.h"

#include <QString>

#include <array>
#include <optional>

namespace escriba {

// A product line's rate column and the rate, in percent, its ICMS is
// taxed at. The printer's first four slots ("T1"/"01" .. "T4"/"04") are
// 7 %, 12 %, 18 % and 25 %; a situation that is a number (the import
// writes the rate itself: "18", "17,5") is that rate; "FF" prints "ST",
// "II" "I", "CANC" "CANC", all three untaxed; any other situation prints
// nothing and is untaxed.
struct SituationRate {
    QString printed;
    text::Currency percent;
};

SituationRate situationRate(const QString &aliquotaIt);

// The rate a slot's name stands for: "18", "7,00", "17,5", or four digits
// in hundredths as the text exports write it ("0700", "1800"); none for
// the other slots ("F", "I", "CANC", ...).
std::optional<text::Currency> slotRate(const QString &tn);

// The rates of the summaries' rate lines, in their order.
inline const std::array<text::Currency, 4> kSummaryRates{text::Currency::fromUnits(7), text::Currency::fromUnits(12),
                                                         text::Currency::fromUnits(18), text::Currency::fromUnits(25)};

}  // namespace escriba
