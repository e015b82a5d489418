#include "shared/core/payment/split.h"

#include "platform/text/conversionerror.h"
#include "platform/text/numberparse.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace shared::payment;
using text::Currency;

constexpr SplitShape kDav{5, 4, false};
constexpr SplitShape kAcerto{6, 2, true};

Currency money(const char *value) { return text::parseNumber(QString::fromUtf8(value)); }

QStringList row(const char *id, const char *name, const char *value)
{
    return {QString::fromUtf8(id), QString::fromUtf8(name), QString::fromUtf8(value), QStringLiteral("0"), QString()};
}

TEST(PaymentSplitTotals, ConfirmOpensOnlyWhenTheSumEqualsTheAmountExactly)
{
    PaymentRows rows{row("1", "Dinheiro", "50,00")};
    SplitTotals totals = totalsFor(rows, money("80,00"));
    EXPECT_EQ(totals.totalParcial, "50,00");
    EXPECT_EQ(totals.restante, "30,00");
    EXPECT_FALSE(totals.confirmEnabled);

    rows.push_back(row("4", "Cartão", "30,00"));
    totals = totalsFor(rows, money("80,00"));
    EXPECT_EQ(totals.totalParcial, "80,00");
    EXPECT_EQ(totals.restante, "0,00");
    EXPECT_TRUE(totals.confirmEnabled);

    totals = totalsFor({row("1", "Dinheiro", "79,99")}, money("80,00"));
    EXPECT_EQ(totals.restante, "0,01");
    EXPECT_FALSE(totals.confirmEnabled);

    totals = totalsFor({row("1", "Dinheiro", "80,01")}, money("80,00"));
    EXPECT_EQ(totals.restante, "-0,01");
    EXPECT_FALSE(totals.confirmEnabled);
}

TEST(PaymentSplitTotals, SumSkipsEmptyValuesReadsNegativesAndDropsGrouping)
{
    EXPECT_EQ(SomaPagamentos({row("1", "Dinheiro", "1.234,50"), row("2", "Prazo", ""), row("3", "Cheque", "0,50")}),
              money("1235"));
    const SplitTotals totals = totalsFor({row("1", "Dinheiro", "-25,00")}, money("-25,00"));
    EXPECT_EQ(totals.totalParcial, "-25,00");
    EXPECT_TRUE(totals.confirmEnabled);
    EXPECT_THROW(SomaPagamentos({row("1", "Dinheiro", "dez")}), text::ConversionError);
}

TEST(PaymentSplitValue, AnEmptyValueTakesWhatRemainsOrTheWholeAmount)
{
    EXPECT_EQ(valueOrRest("", "0,00", "87,50"), "87,50");
    EXPECT_EQ(valueOrRest("", "37,50", "87,50"), "37,50");
    EXPECT_EQ(valueOrRest("10", "37,50", "87,50"), "10");
}

TEST(PaymentSplitReceived, ChangeOrTheAmountToPayByTheProgramsReadingOfZero)
{
    struct Case {
        const char *received;
        SplitShape shape;
        ReceivedOutcome::Kind kind;
        const char *troco;
    } cases[] = {
        {"100", kDav, ReceivedOutcome::Kind::Change, "12,50"},
        {"50,5", kDav, ReceivedOutcome::Kind::Change, "-37,00"},
        {"0", kDav, ReceivedOutcome::Kind::CopyAmount, ""},
        {"0,00", kDav, ReceivedOutcome::Kind::CopyAmount, ""},
        {"0", kAcerto, ReceivedOutcome::Kind::Change, "-87,50"},
        {"0,00", kAcerto, ReceivedOutcome::Kind::CopyAmount, ""},
        {"", kDav, ReceivedOutcome::Kind::Nothing, ""},
    };
    for (const Case &c : cases) {
        const ReceivedOutcome outcome = receivedEntered(c.received, "87,50", c.shape);
        EXPECT_EQ(outcome.kind, c.kind) << c.received;
        EXPECT_EQ(outcome.troco, QString::fromUtf8(c.troco)) << c.received;
    }
}

TEST(PaymentSplitPacking, RowsFillTheListFromTheFirstEntryAndTheRestStaysEmpty)
{
    const QStringList dav = packRows({row("1", "Dinheiro", "50,00"), row("4", "Cartão", "30,00")}, kDav);
    ASSERT_EQ(dav.size(), 30);
    EXPECT_EQ(dav.mid(0, 10), QStringList({"1", "Dinheiro", "50,00", "0", "", "4", "Cartão", "30,00", "0", ""}));
    for (int i = 10; i < 30; ++i) EXPECT_TRUE(dav[i].isEmpty()) << i;

    QStringList wide = row("2", "PIX", "10,00");
    wide << QString(300, u'x') << "0101";
    const QStringList acerto = packRows({wide}, kAcerto);
    ASSERT_EQ(acerto.size(), 24);
    EXPECT_EQ(acerto[5].size(), 255);  // the sixth cell is the account column; the seventh is not copied
    EXPECT_EQ(acerto[6], "");
    EXPECT_EQ(acerto[2], "10,00");
}

TEST(PaymentSplitPacking, TheListRefusesARowBeyondItsLimit)
{
    PaymentRows rows(3, row("1", "Dinheiro", "1,00"));
    EXPECT_FALSE(rowLimitReached(rows, kDav));
    rows.push_back(row("1", "Dinheiro", "1,00"));
    EXPECT_TRUE(rowLimitReached(rows, kDav));
    EXPECT_EQ(packRows(rows, kDav).mid(15, 5), QStringList({"1", "Dinheiro", "1,00", "0", ""}));
    EXPECT_EQ(rowLimitMessage(kDav), "Limite de 4 formas de pagamento, VERIFIQUE!");

    rows.push_back(row("1", "Dinheiro", "1,00"));
    EXPECT_THROW(packRows(rows, kDav), std::length_error);
    EXPECT_TRUE(rowLimitReached(PaymentRows(2, row("1", "Dinheiro", "1,00")), kAcerto));
}

}  // namespace
