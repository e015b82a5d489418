// The payment split: five entries per payment row, at most four rows, read
// back up to the first group without a method id.
#include "dav/core/program/payment.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using dav::PaymentRow;
using dav::PaymentSplit;

PaymentRow row(int n)
{
    return {QString::number(n), QStringLiteral("Forma %1").arg(n), QStringLiteral("%1,00").arg(n * 10),
            QStringLiteral("0"), QStringLiteral("Condição %1").arg(n)};
}

TEST(PaymentSplit, FourRowsFillTwentyEntriesFollowedByEmptyOnes)
{
    PaymentSplit split;
    split.setRows({row(1), row(2), row(3), row(4)});

    EXPECT_EQ(split.size(), 30);
    EXPECT_EQ(split.entry(5), "2");
    EXPECT_EQ(split.entry(7), "20,00");
    EXPECT_EQ(split.entry(19), "Condição 4");
    for (int i = 20; i < 30; ++i) EXPECT_TRUE(split.entry(i).isEmpty()) << i;
    EXPECT_EQ(split.rows(), (std::vector<PaymentRow>{row(1), row(2), row(3), row(4)}));
}

TEST(PaymentSplit, AFifthRowIsRefusedAndTheSplitKept)
{
    PaymentSplit split;
    split.setRows({row(1)});
    EXPECT_THROW(split.setRows({row(1), row(2), row(3), row(4), row(5)}), std::length_error);
    EXPECT_EQ(split.rows(), std::vector<PaymentRow>{row(1)});
}

TEST(PaymentSplit, AClearedSaleHasTwentyOneEmptyEntriesAndNoRow)
{
    PaymentSplit split;
    split.setRows({row(1), row(2)});
    split.clear();
    EXPECT_EQ(split.size(), 21);
    EXPECT_TRUE(split.entries().join(QString()).isEmpty());
    EXPECT_TRUE(split.rows().empty());
}

TEST(PaymentSplit, AGroupIsAPaymentWhileItsMethodIdIsFilled)
{
    // Without payment conditions the condition entries stay empty.
    PaymentRow withoutCondition = row(2);
    withoutCondition.idCondicao.clear();
    withoutCondition.descCondicao.clear();
    PaymentSplit split;
    split.setRows({row(1), withoutCondition, row(3)});
    EXPECT_EQ(split.rows(), (std::vector<PaymentRow>{row(1), withoutCondition, row(3)}));

    PaymentRow withoutMethod = row(2);
    withoutMethod.idControle.clear();
    split.setRows({row(1), withoutMethod, row(3)});
    EXPECT_EQ(split.rows(), std::vector<PaymentRow>{row(1)});
}

TEST(PaymentSplit, EntriesAreCutTo255Characters)
{
    PaymentRow longName = row(1);
    longName.descricao = QString(300, QLatin1Char('x'));
    PaymentSplit split;
    split.setRows({longName});
    EXPECT_EQ(split.entry(1).size(), 255);
}

}  // namespace
