// Daily interest in decimal, the rates as typed and shown, the agreement's
// base date, and the interest written into the open receivables.
#include "acerto/core/receivables/convenio.h"
#include "acerto/core/receivables/interest.h"
#include "acerto/core/receivables/taxa.h"
#include "tests/acerto/support/acertotest.h"

#include <gtest/gtest.h>

namespace {

using acerto::Taxa;

Taxa taxa(const char *text) { return Taxa::parse(QString::fromLatin1(text)).value(); }

TEST(Interest, SimpleDailyInterestRoundedToCents)
{
    const QDate hoje(2024, 3, 20);
    struct Case {
        const char *valor;
        int diasAtraso;
        const char *taxaDiaria;
        const char *valorJuros;
        const char *juros;
    };
    const Case cases[] = {
        {"100.00", 10, "0,2", "102.00", "2.00"},
        {"1000.00", 1, "0,0333", "1000.30", "0.30"},
        // The factor 1,0005 gives 10,02501, kept as 10,0250: both halves go up.
        {"10.02", 1, "0,05", "10.03", "0.01"},
        // The factor 1,00005 keeps four decimals: 1,0000.
        {"10000.00", 1, "0,005", "10000.00", "0.00"},
        {"100.00", 0, "0,2", "100.00", "0.00"},
        {"100.00", -5, "0,2", "100.00", "0.00"},
        {"-50.00", 10, "0,2", "-50.00", "0.00"},
    };
    for (const Case &c : cases) {
        const acerto::Juros juros =
            acerto::calcularJuros(money(c.valor), hoje.addDays(-c.diasAtraso), hoje, taxa(c.taxaDiaria));
        EXPECT_EQ(juros.valorJuros, money(c.valorJuros)) << c.valor << " " << c.diasAtraso;
        EXPECT_EQ(juros.juros, money(c.juros)) << c.valor << " " << c.diasAtraso;
    }
}

TEST(Interest, RatesReadAndShowAsTheDecimalsTheyAre)
{
    EXPECT_EQ(taxa("1").dividedBy(30).toString(), "0,0333333333333333");
    EXPECT_EQ(taxa("1,5").dividedBy(30).toString(), "0,05");
    EXPECT_EQ(taxa(" ,75 ").toString(), "0,75");
    EXPECT_EQ(taxa("1").dividedBy(30).rounded(2), money("0.03"));
    EXPECT_EQ(taxa("0,125").rounded(2), money("0.13"));
    EXPECT_EQ(Taxa::fromCurrency(money("0.0333")).toString(), "0,0333");
    EXPECT_EQ(taxa("1").dividedBy(30).factor(1), money("1.0003"));
    for (const char *invalid : {"", "1.5", "abc", "1,2,3", "-"})
        EXPECT_FALSE(Taxa::parse(QString::fromLatin1(invalid))) << invalid;
}

TEST(Interest, AMonthlyRateIsNotBelowZeroAndAYearOfItFitsTheLargestDebt)
{
    struct Case {
        const char *mensal;
        bool usavel;
    };
    const Case cases[] = {
        {"0", true},
        {"6", true},
        // A year of 2,25 % a day makes the largest debt 9,2125 times itself.
        {"67,5", true},
        {"67,6", false},
        {"-30", false},
        {"-0,01", false},
        {"999999999999999999", false},
    };
    for (const Case &c : cases) EXPECT_EQ(acerto::usableMonthlyRate(taxa(c.mensal)), c.usavel) << c.mensal;
    // Every accepted rate carries the largest debt through the year.
    EXPECT_NO_THROW(acerto::kLargestDebt * taxa("67,5").dividedBy(30).factor(365));
}

TEST(Interest, TheAgreementsBaseDateIsItsLatestDueDay)
{
    EXPECT_EQ(acerto::RetornaDataVen_Convenio(5, QDate(2024, 3, 20)), "05.03.2024");
    EXPECT_EQ(acerto::RetornaDataVen_Convenio(5, QDate(2024, 3, 3)), "05.02.2024");
    EXPECT_EQ(acerto::RetornaDataVen_Convenio(5, QDate(2024, 1, 3)), "05.12.2023");
    EXPECT_EQ(acerto::RetornaDataVen_Convenio(10, QDate(2024, 3, 10)), "10.03.2024");
    // A due day the month lacks falls on its last day, a date the search can read.
    struct Caso {
        int dia;
        QDate hoje;
        QString base;
    };
    const Caso curtos[] = {
        {31, QDate(2024, 3, 15), "29.02.2024"}, {30, QDate(2023, 3, 15), "28.02.2023"},
        {29, QDate(2023, 3, 28), "28.02.2023"}, {29, QDate(2024, 3, 28), "29.02.2024"},
        {31, QDate(2024, 5, 10), "30.04.2024"}, {31, QDate(2024, 4, 30), "31.03.2024"},
        {31, QDate(2024, 1, 30), "31.12.2023"},
    };
    for (const Caso &c : curtos) {
        const QString base = acerto::RetornaDataVen_Convenio(c.dia, c.hoje);
        EXPECT_EQ(base, c.base) << c.dia << " " << c.hoje.toString(Qt::ISODate).toStdString();
        EXPECT_NO_THROW(acerto::dataBaseConvenio(base)) << base.toStdString();
    }
    EXPECT_EQ(acerto::dataBaseConvenio(QStringLiteral("05.12.2023")), QDate(2023, 12, 5));
    EXPECT_ANY_THROW(acerto::dataBaseConvenio(QString()));
}

using CalJuros = AcertoTest;

TEST_F(CalJuros, OnlyTheSelectionsOpenReceivablesAreUpdated)
{
    const QDate hoje(2024, 3, 20);
    const auto add = [&](int codcli, const char *valor, const char *prevbaixa) {
        return row(QStringLiteral("INSERT INTO CONTREC (CODCLI, DATAVENC, VALOR, VALOR_JUROS, JUROS, PREVBAIXA) "
                                  "VALUES (?, ?, ?, 0, 0, ?) RETURNING CONTLANC"),
                   {int64_t{codcli}, hoje.addDays(-10), money(valor),
                    prevbaixa ? fb::Value(QString::fromLatin1(prevbaixa)) : fb::Value()})
            ->value(0)
            .asInt64();
    };
    const int64_t open = add(2, "100.00", nullptr);
    const int64_t marked = add(2, "50.00", "PREV");
    const int64_t settled = add(2, "100.00", "BAIXA");
    const int64_t zero = add(2, "0", nullptr);
    const int64_t other = add(3, "100.00", nullptr);

    acerto::CalJuros(dm, acerto::Selecao::cliente(2), taxa("0,2"), hoje);

    const auto interest = [&](int64_t contlanc) {
        const auto r = row(QStringLiteral("SELECT VALOR_JUROS, JUROS FROM CONTREC WHERE CONTLANC = ?"), {contlanc});
        return std::pair{(*r)["VALOR_JUROS"].asCurrency(), (*r)["JUROS"].asCurrency()};
    };
    EXPECT_EQ(interest(open), std::pair(money("102"), money("2")));
    EXPECT_EQ(interest(marked), std::pair(money("51"), money("1")));
    for (int64_t untouched : {settled, zero, other}) EXPECT_EQ(interest(untouched), std::pair(money("0"), money("0")));
}

}  // namespace
