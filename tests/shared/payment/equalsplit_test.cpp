// The equal split of an amount into instalments or cheques: the shown parts,
// the last one that takes the rounding, and no part below a cent.
#include "shared/core/payment/equalsplit.h"

#include "platform/text/numberparse.h"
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

// Where the shown parts would leave the last one below a cent, they are cut
// to whole cents and the last takes the rest: no part is below a cent and
// together they are the amount.
TEST(EqualSplit, NoPartIsBelowACent)
{
    const Case cases[] = {
        // 359 of 0,28 would leave -0,52.
        {"100", 360, QStringList(359, QStringLiteral("0,27")) << QStringLiteral("3,07")},
        // 5 of 0,02 would leave 0,00.
        {"0.10", 6, {"0,01", "0,01", "0,01", "0,01", "0,01", "0,05"}},
        // 0,015 shows 0,02; 359 of them would leave -1,78.
        {"5.40", 360, QStringList(359, QStringLiteral("0,01")) << QStringLiteral("1,81")},
        {"-5.40", 360, QStringList(359, QStringLiteral("-0,01")) << QStringLiteral("-1,81")},
        // One cent a part.
        {"3.60", 360, QStringList(360, QStringLiteral("0,01"))},
        {"0.06", 6, QStringList(6, QStringLiteral("0,01"))},
    };
    for (const Case &c : cases) {
        const QStringList values = shared::equalSplit(money(c.amount), c.parts);
        EXPECT_EQ(values, c.expected) << c.amount << " in " << c.parts;
        text::Currency sum;
        for (const QString &value : values) sum += text::StrToCurr(value);
        EXPECT_EQ(sum, money(c.amount)) << c.amount << " in " << c.parts;
    }
}

// A single part is the amount itself, shown as any part is, also below a cent.
TEST(EqualSplit, OnePartIsTheAmountShown)
{
    const Case cases[] = {
        {"0", 1, {"0,00"}},
        {"0.004", 1, {"0,00"}},
        {"0.01", 1, {"0,01"}},
        {"250", 1, {"250,00"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shared::equalSplit(money(c.amount), c.parts), c.expected) << c.amount << " in " << c.parts;
}

TEST(EqualSplit, AmountsSplitIntoNoMorePartsThanTheyHaveCents)
{
    struct Count {
        const char *amount;
        int parts;
        bool splits;
    };
    const Count counts[] = {
        {"2.01", 201, true},   {"2.01", 202, false}, {"2.01", 360, false}, {"-2.01", 202, false},
        {"-2.01", 201, true},  {"0.05", 5, true},    {"0.05", 6, false},   {"0.059", 6, false},
        {"0", 2, false},       {"1000", 360, true},  {"1000", 361, false}, {"1000", 0, false},
        // One part is the amount itself.
        {"0", 1, true},        {"0.004", 1, true},
    };
    for (const Count &c : counts) {
        EXPECT_EQ(shared::splitsInto(money(c.amount), c.parts), c.splits) << c.amount << " in " << c.parts;
        if (!c.splits) {
            EXPECT_THROW(shared::equalSplit(money(c.amount), c.parts), std::invalid_argument)
                << c.amount << " in " << c.parts;
        }
    }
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
