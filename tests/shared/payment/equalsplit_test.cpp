// The equal split of an amount into instalments or cheques: the shown parts
// and the last one that takes the rounding.
#include "shared/core/payment/equalsplit.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

text::Currency money(const char *plain) { return *text::Currency::parse(plain); }

struct Case {
    const char *amount;
    int parts;
    QStringList expected;
};

TEST(EqualSplit, LastPartTakesWhatTheShownPartsMiss)
{
    const Case cases[] = {
        {"100", 3, {"33,33", "33,33", "33,34"}},
        {"100", 6, {"16,67", "16,67", "16,67", "16,67", "16,67", "16,65"}},
        {"300", 2, {"150,00", "150,00"}},
        {"250", 1, {"250,00"}},
        {"100", 4, {"25,00", "25,00", "25,00", "25,00"}},
        // A shown half rounds away from zero, so the last part gives it back.
        {"0.05", 2, {"0,03", "0,02"}},
        // A return's negative term part splits the same way.
        {"-100", 3, {"-33,33", "-33,33", "-33,34"}},
        // The moved part is written in its shortest form.
        {"100.01", 2, {"50,01", "50"}},
        {"200", 3, {"66,67", "66,67", "66,66"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shared::equalSplit(money(c.amount), c.parts), c.expected) << c.amount << " in " << c.parts;
}

TEST(EqualSplit, PartsAreKeptToFourDecimalsWithTiesToEven)
{
    EXPECT_EQ(shared::equalPart(money("100"), 3), money("33.3333"));
    EXPECT_EQ(shared::equalPart(money("0.0001"), 2), money("0"));
    EXPECT_EQ(shared::equalPart(money("0.0003"), 2), money("0.0002"));
}

TEST(EqualSplit, RefusesFewerThanOneOrMoreThan360Parts)
{
    EXPECT_THROW(shared::equalPart(money("100"), 0), std::invalid_argument);
    EXPECT_THROW(shared::equalSplit(money("100"), -1), std::invalid_argument);
    EXPECT_THROW(shared::equalSplit(money("100"), 361), std::invalid_argument);
    EXPECT_THROW(shared::equalSplit(money("100"), 2000000000), std::invalid_argument);
    const QStringList most = shared::equalSplit(money("360"), 360);
    EXPECT_EQ(most.size(), 360);
    EXPECT_EQ(most.last(), "1,00");
}

}  // namespace
