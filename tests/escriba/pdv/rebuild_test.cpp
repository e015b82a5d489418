#include "escriba/core/pdvimport/zrebuild.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "tests/escriba/pdv/pdvtest.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

struct Item {
    const char *aliquota;
    const char *total;
    const char *percDesc = "0";
};

// The rebuild over coupons written straight into the SINTEGRA database of
// one terminal, "CAIXA01" with the printer "SER01".
class ZRebuild : public PdvTest {
protected:
    ZRebuild()
    {
        execSintegra("INSERT INTO TERMINALF (COD_TERMINAL, COD_EMPRESA, NOME_TERMINAL, MECANICO, NSERIEECF) "
                     "VALUES (1, 1, 'CAIXA01', 1, 'SER01')");
        execSintegra("INSERT INTO CONFIMP (NSERIEECF, COD_EMPRESA, REGISTRO, COD_TERMINAL) VALUES ('SER01', 1, 1, 1)");
    }

    void rate(double aliq, const QString &sequencia)
    {
        execSintegra("INSERT INTO ALIQ (SEQUENCIA, ALIQ, COD_TERMINAL, NSERIEECF, COD_EMPRESA) "
                     "VALUES (?, ?, 1, 'SER01', 1)",
                     {sequencia, aliq});
    }

    // A coupon of the terminal's printer, or of the printer `serie`.
    void coupon(int64_t cupom, const QDate &day, std::initializer_list<Item> items, const char *acresDesc = "",
                const char *valor = "0", const char *serie = "SER01")
    {
        execSintegra("INSERT INTO CUPOM (COD_TERMINAL, REGISTRO, CUPOM, DATA, NSERIEECF, COD_EMPRESA, ACRES_DESC, "
                     "VALORACRES_DESC) VALUES (1, ?, ?, ?, ?, 1, ?, CAST(? AS NUMERIC(18,2)))",
                     {cupom + 100, cupom, day, serie, acresDesc, money(valor)});
        double nItem = 0;
        for (const Item &item : items)
            execSintegra("INSERT INTO CUPOM2 (COD_TERMINAL, CUPOM, ORDEM, NSERIEECF, COD_EMPRESA, NITEM, ALIQUOTA_IT, "
                         "TOTAL, PERC_DESC, RAT_DG, RAT_ACRES) VALUES (1, ?, ?, ?, 1, ?, ?, "
                         "CAST(? AS NUMERIC(18,2)), CAST(? AS NUMERIC(18,2)), 0, 0)",
                         {cupom, cupom + 100, serie, ++nItem, item.aliquota, money(item.total), money(item.percDesc)});
    }

    // A column of CUPOM2 for the coupon's items, in their order.
    std::vector<text::Currency> shares(int64_t cupom, const char *column)
    {
        std::vector<text::Currency> found;
        for (const fb::Row &row :
             rowsSintegra(QString("SELECT %1 FROM CUPOM2 WHERE CUPOM = ? ORDER BY NITEM").arg(column), {cupom}))
            found.push_back(text::currencyOfDouble(row.value(0).asDouble()));
        return found;
    }

    std::vector<fb::Row> snapshot()
    {
        std::vector<fb::Row> all = rowsSintegra("SELECT * FROM RESUMOD ORDER BY DATA_MOV");
        for (fb::Row &row : rowsSintegra("SELECT * FROM CUPOM2 ORDER BY CUPOM, NITEM")) all.push_back(std::move(row));
        return all;
    }
};

TEST_F(ZRebuild, ACouponsDiscountOrSurchargeIsSharedInCentsThatAddUp)
{
    coupon(1, march(4), {{"18", "60.00"}, {"18", "40.00"}}, "D", "10.00");
    coupon(2, march(4), {{"18", "10.00"}, {"18", "10.00"}, {"18", "10.00"}}, "D", "10.00");
    coupon(3, march(4), {{"18", "30.00"}, {"18", "10.00"}}, "A", "2.00");
    coupon(4, march(4), {{"18", "30.00"}}, "X", "2.00");

    rebuild(march(1), march(31));

    EXPECT_EQ(shares(1, "RAT_DG"), (std::vector{money("6.00"), money("4.00")}));
    EXPECT_EQ(shares(2, "RAT_DG"), (std::vector{money("3.33"), money("3.33"), money("3.34")}));
    EXPECT_EQ(shares(3, "RAT_ACRES"), (std::vector{money("1.50"), money("0.50")}));
    EXPECT_EQ(shares(3, "RAT_DG"), (std::vector{money("0"), money("0")}));
    EXPECT_EQ(shares(4, "RAT_ACRES"), (std::vector{money("0")}));
}

TEST_F(ZRebuild, RatesFillSlotsInOrderAndSituationsTheirOwnSlots)
{
    rate(18, "01");
    rate(7, "02");
    rate(17.5, "03");
    coupon(1, march(4), {{"FF", "5.00"}, {"7", "7.00"}, {"18", "10.00"}, {"18", "8.333"}});
    coupon(2, march(4), {{"CANC", "3.00"}, {"NN", "2.00"}, {"I", "1.00"}, {"17,5", "4.00"}});

    rebuild(march(1), march(31));

    EXPECT_EQ(slotsOf(march(4)), QStringList({"1:17,5=4,00", "2:18=18,33", "3:7=7,00", "11:F=5,00", "12:I=1,00",
                                              "13:N=2,00", "14:CANC=3,00", "15:DESC="}));
    EXPECT_TRUE(view.informations.isEmpty()) << view.informations.join('\n').toStdString();
    EXPECT_EQ(view.starts, QList<int>({2, 240}));
    EXPECT_TRUE(view.progresses.contains("Atualizando: 04/03/2024"));
    EXPECT_TRUE(view.progresses.contains("Atualizando: 04/03/2024-FF"));
    EXPECT_EQ(view.progresses.last(), "CONCLUIDO");
}

TEST_F(ZRebuild, SituationsOfOneSlotAreAddedUpAndAValueTypedThereIsKept)
{
    coupon(1, march(4), {{"F", "2.00"}, {"FF", "3.00"}, {"I", "1.25"}, {"II", "0.75"}, {"N", "4.00"}});
    coupon(2, march(4), {{"NN", "6.00"}, {"FF", "1.00"}, {"CANC", "9.00"}});
    coupon(3, march(5), {{"II", "7.00"}, {"I", "8.00"}, {"F", "10.00"}});
    execSintegra("INSERT INTO RESUMOD (COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, VLVENDAB, T12, V12) "
                 "VALUES (1, 'SER01', 1, ?, 50, 'I', 50)",
                 {march(5)});
    const QStringList march4{"11:F=6,00", "12:I=2,00", "13:N=10,00", "14:CANC=9,00", "15:DESC="};
    const QStringList march5{"11:F=10,00", "12:I=50,00", "15:DESC="};

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        rebuild(march(1), march(31));
        EXPECT_EQ(slotsOf(march(4)), march4);
        EXPECT_EQ(slotsOf(march(5)), march5);
    }
}

TEST_F(ZRebuild, AFilledSlotIsKeptAndTheNextRateStillTakesTheNextSlot)
{
    rate(18, "01");
    rate(7, "02");
    coupon(1, march(4), {{"18", "10.00"}, {"7", "5.00"}});
    execSintegra("INSERT INTO RESUMOD (COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, VLVENDAB, T1, V1, T11, V11) "
                 "VALUES (1, 'SER01', 1, ?, 99, '12', 99, 'F', 0)",
                 {march(4)});

    rebuild(march(1), march(31));

    EXPECT_EQ(slotsOf(march(4)), QStringList({"1:12=99,00", "2:7=5,00", "11:F=0,00", "15:DESC="}));
}

TEST_F(ZRebuild, TheDiscountSlotSumsTheDaysCouponAndItemDiscounts)
{
    rate(18, "01");
    coupon(1, march(4), {{"18", "60.00", "1.50"}, {"18", "40.00"}}, "D", "10.00");
    coupon(2, march(4), {{"18", "20.00", "0.50"}}, "A", "3.00");
    coupon(3, march(5), {{"18", "20.00"}});

    rebuild(march(1), march(31));

    EXPECT_EQ(slotsOf(march(4)), QStringList({"1:18=111,00", "15:DESC=12,00"}));
    EXPECT_EQ(slotsOf(march(5)), QStringList({"1:18=20,00", "15:DESC="}));
}

// A printer replaced during the day: each printer's coupons, the same
// numbers among them, go into that printer's own reduction row.
TEST_F(ZRebuild, TwoPrintersOfATerminalsDayEachHaveTheirOwnReductionOfTheirOwnCoupons)
{
    rate(18, "01");
    rate(7, "02");
    coupon(1, march(4), {{"18", "10.00"}, {"7", "6.50"}});
    coupon(2, march(4), {{"FF", "3.00"}}, "D", "1.00");
    // The printer the terminal had before, its coupons of the same numbers.
    coupon(1, march(4), {{"7", "10.00"}}, "", "0", "SER09");
    coupon(2, march(4), {{"18", "3.45"}}, "", "0", "SER09");

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        rebuild(march(1), march(31));

        EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM RESUMOD").asInt64(), 2);
        // Not one row of both printers' 18 % 13,45 and 7 % 16,50.
        EXPECT_EQ(slotsOf(march(4), 1, "SER01"), QStringList({"1:18=10,00", "2:7=6,50", "11:F=2,00", "15:DESC=1,00"}));
        EXPECT_EQ(slotsOf(march(4), 1, "SER09"), QStringList({"1:18=3,45", "2:7=10,00", "15:DESC="}));
        EXPECT_EQ(valueSintegra("SELECT SUM(RAT_DG) FROM CUPOM2 WHERE NSERIEECF = 'SER09'").asDouble(), 0.0);
    }
}

// A printer's day that only the coupons give (a second printer's day, a
// day without its Z reduction) takes the printer's order number, which
// register 60 writes, from its row of the nearest earlier day that has one,
// else of the nearest later; and it is still worked out afresh as the
// coupons change.
TEST_F(ZRebuild, ADayWithoutItsZReductionTakesThePrintersOrderNumberFromItsNearestDayThatHasOne)
{
    rate(18, "01");
    const auto reduction = [this](int64_t terminal, const char *serie, int day, int64_t croMov) {
        execSintegra("INSERT INTO RESUMOD (COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, SEQINI, SEQFIN, NREDUCOES, "
                     "VLVENDAB, VLTOTGERAL, CRO_MOV) VALUES (?, ?, 1, ?, 1, 2, 3, 10, 100, ?)",
                     {terminal, serie, march(day), croMov});
    };
    reduction(1, "SER01", 2, 3);
    reduction(1, "SER01", 10, 4);
    reduction(1, "SER09", 20, 7);
    // A printer moved here from another terminal keeps its number.
    reduction(2, "SER07", 3, 9);
    // A day an earlier build added without the number.
    execSintegra("INSERT INTO RESUMOD (COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, T1, V1) "
                 "VALUES (1, 'SER01', 1, ?, '18', 5)",
                 {march(12)});
    int64_t cupom = 0;
    for (const auto &[serie, day] : {std::pair{"SER01", 1}, std::pair{"SER01", 4}, std::pair{"SER01", 12},
                                     std::pair{"SER09", 4}, std::pair{"SER07", 4}, std::pair{"SER08", 4}})
        coupon(++cupom, march(day), {{"18", "10.00"}}, "", "0", serie);

    rebuild(march(1), march(31));

    QStringList numbers;
    for (const fb::Row &row :
         rowsSintegra("SELECT NSERIEECF, DATA_MOV, CRO_MOV FROM RESUMOD WHERE VLVENDAB IS NULL ORDER BY 1, 2"))
        numbers << row["NSERIEECF"].asString().trimmed() + " " + text::DateToStr(row["DATA_MOV"].asDate()) + " " +
                       (row["CRO_MOV"].isNull() ? QString("-") : row["CRO_MOV"].asString());
    EXPECT_EQ(numbers, (QStringList{"SER01 01/03/2024 3", "SER01 04/03/2024 3", "SER01 12/03/2024 4",
                                    "SER07 04/03/2024 9", "SER08 04/03/2024 -", "SER09 04/03/2024 7"}));

    coupon(++cupom, march(4), {{"18", "2.50"}}, "", "0", "SER01");
    rebuild(march(1), march(31));
    EXPECT_EQ(slotsOf(march(4), 1, "SER01"), QStringList({"1:18=12,50", "15:DESC="}));
    EXPECT_EQ(slotsOf(march(12), 1, "SER01"), QStringList({"1:18=10,00", "15:DESC="}));
}

TEST_F(ZRebuild, ALostConnectionEndsItWithItsOwnErrorAndNoFailedRateLookup)
{
    rate(18, "01");
    coupon(1, march(4), {{"18", "10.00"}});
    view.pumped = connectionLoss();  // before the first summary row is written

    EXPECT_TRUE(endsOnLostConnection([&] { rebuild(march(1), march(31)); }));
    EXPECT_TRUE(view.informations.isEmpty()) << view.informations.join('\n').toStdString();
}

TEST_F(ZRebuild, ASecondRunChangesNothing)
{
    rate(18, "01");
    rate(7, "02");
    coupon(1, march(4), {{"18", "60.00", "1.50"}, {"7", "40.00"}, {"FF", "3.00"}}, "D", "10.00");
    coupon(2, march(5), {{"18", "10.00"}, {"18", "10.00"}, {"18", "10.00"}}, "D", "10.00");
    rebuild(march(1), march(31));
    const std::vector<fb::Row> first = snapshot();

    rebuild(march(1), march(31));

    const std::vector<fb::Row> second = snapshot();
    ASSERT_EQ(first.size(), second.size());
    for (size_t r = 0; r < first.size(); ++r)
        for (int c = 0; c < first[r].columnCount(); ++c)
            EXPECT_EQ(first[r].value(c), second[r].value(c)) << r << " " << first[r].columnNames()[c].toStdString();
}

TEST_F(ZRebuild, AnEleventhRateIsLoggedAndATextThatIsNoRateSaysErro)
{
    for (int r = 1; r <= 11; ++r) rate(r, QString("%1").arg(r, 2, 10, QChar('0')));
    coupon(1, march(4),
           {{"1", "1.00"}, {"10", "1.00"}, {"11", "1.00"}, {"2", "1.00"}, {"3", "1.00"}, {"4", "1.00"},
            {"5", "1.00"}, {"6", "1.00"}, {"7", "1.00"}, {"8", "1.00"}, {"9", "1.00"}, {"XX", "1.00"}});

    rebuild(march(1), march(31));

    EXPECT_EQ(slotsOf(march(4)).size(), 11);  // ten rates and "DESC"
    EXPECT_FALSE(slotsOf(march(4)).join(' ').contains(":9="));
    EXPECT_TRUE(root.readFile("Logs/escriba.log").contains("a al\xedquota 9 n\xe3o cabe nas 10 posi\xe7\xf5" "es"));
    EXPECT_EQ(view.informations, QStringList({"erro"}));
}

}  // namespace
