#include "escriba/core/sintegra/generator.h"

#include "tests/escriba/support/filetest.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Filled = QList<std::pair<int, std::pair<QString, double>>>;

// Register 60 over February 2024, a month the month fixture leaves empty,
// with the printers and days each test writes into the SINTEGRA database.
class SintegraEcf : public EscribaFileTest {
protected:
    SintegraEcf() { loadMonth(); }

    void addPrinter(int terminal, const QString &nome, const QString &serie)
    {
        execSintegra(QStringLiteral("INSERT INTO TERMINALF (COD_TERMINAL, COD_EMPRESA, NOME_TERMINAL, NSERIEECF) "
                                    "VALUES (?, 1, ?, ?)"),
                     {terminal, nome, serie});
        execSintegra(QStringLiteral("INSERT INTO CONFIMP (NSERIEECF, COD_EMPRESA, REGISTRO, NSERIEMAQ, MODELODOCF, "
                                    "ISSSEQUENCIA, COD_TERMINAL) VALUES (?, 1, ?, ?, '2D', '01', ?)"),
                     {serie, terminal, serie, terminal});
    }

    // A day's reduction with its gross sales and the slots named.
    void addDay(int terminal, const QString &serie, int day, double vendaBruta, const Filled &filled,
                const fb::Value &croMov = int64_t{1})
    {
        QString columns = QStringLiteral(
            "COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, SEQINI, SEQFIN, NREDUCOES, "
            "VLVENDAB, VLTOTGERAL, CRO_MOV");
        QString marks = QStringLiteral("?, ?, 1, ?, 1, 2, 3, ?, 1000, ?");
        std::vector<fb::Value> params{terminal, serie, QDate(2024, 2, day), vendaBruta, croMov};
        for (const auto &[n, slot] : filled) {
            columns += QStringLiteral(", T%1, V%1").arg(n);
            marks += QStringLiteral(", ?, ?");
            params.push_back(slot.first);
            params.push_back(slot.second);
        }
        execSintegra(QStringLiteral("INSERT INTO RESUMOD (%1) VALUES (%2)").arg(columns, marks), params);
    }

    void addStored60D(const QString &serie, int day, const QString &codigo)
    {
        execSintegra(
            QStringLiteral("INSERT INTO TIPO60D (DATAEMISSAO, NSERIEECF, CODIGOPRODUTO, QUANTIDADE, VALOR, BCI, "
                           "SIT_TRIB_ALIQ, VALORICMS) VALUES (?, ?, ?, '0000000001000', '0000000000001000', "
                           "'0000000000001000', '1800', '0000000000180')"),
            {QDate(2024, 2, day), serie, codigo});
    }

    void addStored60I(const QString &serie, int day, const QString &quantidade, const QString &valor)
    {
        execSintegra(QStringLiteral("INSERT INTO TIPO60I (DATAEMISSAO, NSERIEECFO, MODELO, NUMEROORDEM, NUMEROITEM, "
                                    "CODIGOPRODUTO, QUANTIDADE, VALOR, BCI, SIT_TRIB_ALIQ, VALORICMS) "
                                    "VALUES (?, ?, '2D', '000010', '001', '123', ?, ?, '000000001000', 'F', "
                                    "'000000000000')"),
                     {QDate(2024, 2, day), serie, quantidade, valor});
    }

    void addCoupon(int terminal, const QString &serie, int day, int cupom, const QString &barcode, double total)
    {
        execSintegra(QStringLiteral("INSERT INTO CUPOM (COD_TERMINAL, REGISTRO, CUPOM, DATA, NSERIEECF, COD_EMPRESA) "
                                    "VALUES (?, ?, ?, ?, ?, 1)"),
                     {terminal, cupom, cupom, QDate(2024, 2, day), serie});
        execSintegra(QStringLiteral("INSERT INTO CUPOM2 (COD_TERMINAL, CUPOM, ORDEM, NSERIEECF, COD_EMPRESA, NITEM, "
                                    "CODBARRA, ALIQUOTA_IT, QUANTIDADE, TOTAL, PERC_DESC, RAT_DG, RAT_ACRES, DESCR_IT) "
                                    "VALUES (?, ?, ?, ?, 1, 1, ?, '18', 1, ?, 0, 0, 0, 'ITEM')"),
                     {terminal, cupom, cupom, serie, barcode, total});
    }

    static escriba::GenerationInput february()
    {
        escriba::GenerationInput input = march2024();
        input.dataInicial = QStringLiteral("01/02/2024");
        input.dataFinal = QStringLiteral("29/02/2024");
        return input;
    }

    // The register-60 lines of February's file.
    QStringList lines60()
    {
        const escriba::GenerationResult result = generate(february());
        EXPECT_TRUE(result.written) << result.stopText.toStdString();
        failures = result.failures;
        return linesOf(result.path, "60");
    }

    // The 60A lines of a day: slot code and amount.
    static QStringList analytic(const QStringList &lines, int day)
    {
        QStringList found;
        for (const QString &line : lines) {
            if (line.startsWith("60A") && line.mid(3, 8) == QDate(2024, 2, day).toString("yyyyMMdd"))
                found << line.mid(31, 4) + "|" + line.mid(35, 12);
        }
        return found;
    }

    QStringList failures;
    const QString serie1 = QStringLiteral("SERIE000000000000001");
    const QString serie2 = QStringLiteral("SERIE000000000000002");
};

TEST_F(SintegraEcf, TheAnalyticRecordsAddUpToTheGrossSalesWithinThreeReais)
{
    addPrinter(11, "PDV1", serie1);
    // Slots 2,50 above the gross sales: the first rate gives them back.
    addDay(11, serie1, 1, 100, {{1, {"1800", 52.5}}, {11, {"F", 50}}});
    // 4,00 above: too much to be an error of rounding, written as stored.
    addDay(11, serie1, 2, 100, {{1, {"1800", 54}}, {11, {"F", 50}}});
    // 10,00 short: the first rate takes them.
    addDay(11, serie1, 3, 110, {{1, {"1800", 50}}, {11, {"F", 50}}});
    // No first rate: the substitution total takes the difference.
    addDay(11, serie1, 4, 50, {{11, {"F", 50}}, {13, {"N", 1}}});
    // Rate slots as the rebuild and the text import write them.
    addDay(11, serie1, 5, 40, {{1, {"18", 10}}, {2, {"17,5", 10}}, {3, {"ISS", 10}}, {4, {"1800", 10}}});

    const QStringList lines = lines60();

    EXPECT_EQ(analytic(lines, 1), (QStringList{"1800|000000005000", "F   |000000005000"}));
    EXPECT_EQ(analytic(lines, 2), (QStringList{"1800|000000005400", "F   |000000005000"}));
    EXPECT_EQ(analytic(lines, 3), (QStringList{"1800|000000006000", "F   |000000005000"}));
    EXPECT_EQ(analytic(lines, 4), (QStringList{"F   |000000004900", "N   |000000000100"}));
    EXPECT_EQ(analytic(lines, 5),
              (QStringList{"1800|000000001000", "1750|000000001000", "ISS |000000001000", "1800|000000001000"}));
}

TEST_F(SintegraEcf, EachDayTakesItsStoredRowsOrElseItsCoupons)
{
    addPrinter(11, "PDV1", serie1);
    for (int day : {2, 3, 4}) addDay(11, serie1, day, 10, {{1, {"1800", 10}}});
    addStored60D(serie1, 2, "123");
    addStored60D(serie1, 4, "124");
    for (int day : {2, 3, 4}) addCoupon(11, serie1, day, 100 + day, "7890000000" + QString::number(day), 10);

    QStringList products;
    for (const QString &line : lines60()) {
        if (line.startsWith("60D")) products << line.mid(9, 2) + ":" + line.mid(31, 14);
    }

    // Day 3 alone has no stored rows; days 2 and 4 keep theirs.
    EXPECT_EQ(products, (QStringList{"02:00000000000123", "03:00078900000003", "04:00000000000124"}));
}

TEST_F(SintegraEcf, TwoPrintersOfATerminalOnOneDayEachWriteTheirOwnCouponsAndTotals)
{
    // The terminal keeps the configuration of its first printer only.
    addPrinter(11, "PDV1", serie1);
    addDay(11, serie1, 2, 20, {{1, {"1800", 20}}});
    addDay(11, serie2, 2, 7.5, {{2, {"1200", 7.5}}});
    addCoupon(11, serie1, 2, 101, "7890000000001", 20);
    // The second printer numbers its coupons on its own, from the same start.
    addCoupon(11, serie2, 2, 101, "7890000000001", 7.5);

    // Each record's type, printer and value.
    QStringList records;
    for (const QString &line : lines60()) {
        const QString type = line.left(3);
        const QString value = type == "60M"   ? line.mid(57, 16)
                              : type == "60D" ? line.mid(58, 16)
                              : type == "60I" ? line.mid(69, 13)
                                              : line.mid(31, 4) + "|" + line.mid(35, 12);
        records << type + "|" + line.mid(11, 20) + "|" + value;
    }

    EXPECT_EQ(records, (QStringList{"60M|" + serie1 + "|0000000000002000", "60D|" + serie1 + "|0000000000002000",
                                    "60I|" + serie1 + "|0000000002000", "60A|" + serie1 + "|1800|000000002000",
                                    "60M|" + serie2 + "|0000000000000750", "60D|" + serie2 + "|0000000000000750",
                                    "60I|" + serie2 + "|0000000000750", "60A|" + serie2 + "|1200|000000000750"}));
}

TEST_F(SintegraEcf, StoredItemValuesBecomeUnitValuesWhenTheSuiteAsks)
{
    exec("INSERT INTO CONFTELA (SIGLA, STATUS) VALUES ('SINT_60I_VR', 'SIM')");
    addPrinter(11, "PDV1", serie1);
    addDay(11, serie1, 2, 10, {{1, {"1800", 10}}});
    addStored60I(serie1, 2, "0000000002000", "0000000001000");  // 10,00 over 2,000
    addStored60I(serie1, 2, "0000000003000", "0000000000001");  // 0,01 over 3,000
    addStored60I(serie1, 2, "0000000001000", "0000012345678");  // beyond seven digits

    QStringList values;
    for (const QString &line : lines60()) {
        if (line.startsWith("60I")) values << line.mid(69, 13);
    }

    EXPECT_EQ(values, (QStringList{"0000000000500", "0000000000001", "0000000000001"}));
}

TEST_F(SintegraEcf, WithoutTerminalRowsThePrintersOfTheImportsWithReductionsAreWritten)
{
    addPrinter(11, "PDV1", serie1);
    addPrinter(12, "PDV2", serie2);
    addDay(11, serie1, 2, 10, {{1, {"1800", 10}}});

    const QStringList lines = lines60();

    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("60M20240202" + serie1));
    EXPECT_TRUE(lines[1].startsWith("60A20240202" + serie1 + "1800"));
    EXPECT_TRUE(view.informations.isEmpty());
}

TEST_F(SintegraEcf, WithTerminalRowsOnlyTheActiveOnesAreWrittenAndOneThatCannotBeReadIsSkipped)
{
    addPrinter(11, "PDV1", serie1);
    addPrinter(12, "PDV2", serie2);
    addPrinter(13, "PDV3", "SERIE3");
    addDay(11, serie1, 2, 10, {{1, {"1800", 10}}});
    // A damaged amount: the terminal's days cannot be read.
    addDay(12, serie2, 2, 10, {{1, {"1800", 1e300}}});
    addDay(13, "SERIE3", 2, 10, {{1, {"1800", 10}}});
    for (const auto &[codigo, nome, desativar] :
         {std::tuple{12, "PDV2", fb::Value("NAO")}, std::tuple{11, "PDV1", fb::Value()},
          std::tuple{13, "PDV3", fb::Value("SIM")}})
        execSintegra("INSERT INTO TERMINAL (COD_TERMINAL, NOME_TERMINAL, DESATIVAR) VALUES (?, ?, ?)",
                     {codigo, nome, desativar});

    QStringList masters;
    for (const QString &line : lines60()) {
        if (line.startsWith("60M")) masters << line.mid(11, 20).trimmed();
    }

    EXPECT_EQ(masters, QStringList{serie1});
    EXPECT_EQ(view.informations, QStringList{"Terminal PDV2 indisponivel para tipo 60"});
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

TEST_F(SintegraEcf, AnOrderNumberThatIsNoNumberEndsTheStepAndTheFileGoesOn)
{
    addPrinter(11, "PDV1", serie1);
    addPrinter(12, "PDV2", serie2);
    addDay(11, serie1, 2, 10, {{1, {"1800", 10}}});
    addDay(12, serie2, 2, 10, {{1, {"1800", 10}}}, fb::Value());

    const escriba::GenerationResult result = generate(february());

    ASSERT_TRUE(result.written);
    const QStringList lines = linesOf(result.path, "60");
    ASSERT_EQ(lines.size(), 2) << "PDV1's day, and nothing of PDV2";
    EXPECT_EQ(result.failures.size(), 1);
    EXPECT_TRUE(result.failures.value(0).startsWith("TIPO60 - ")) << result.failures.value(0).toStdString();
    EXPECT_EQ(linesOf(result.path, "90").size(), 1);
}

TEST_F(SintegraEcf, AStepEndedInsideARecordLeavesNothingOfItInTheNextLine)
{
    // March's 61 lines leave columns 3-30 blank. A printer after the
    // month's own whose 60M fails after its serial.
    const QStringList notes = linesOf(generate(march2024()).path, "61");
    ASSERT_FALSE(notes.isEmpty());
    addPrinter(11, "PDV11", serie1);
    execSintegra(QStringLiteral("INSERT INTO RESUMOD (COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, SEQINI, SEQFIN, "
                                "NREDUCOES, VLVENDAB, VLTOTGERAL) VALUES (11, ?, 1, '2024-03-08', 1, 2, 3, 10, 10)"),
                 {serie1});

    const escriba::GenerationResult result = generate(march2024());

    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.failures.size(), 1);
    EXPECT_EQ(linesOf(result.path, "61").join('\n').toStdString(), notes.join('\n').toStdString());
}

TEST_F(SintegraEcf, NothingIsWrittenWhileTheSintegraDatabaseIsNotConnected)
{
    addPrinter(11, "PDV1", serie1);
    addDay(11, serie1, 2, 10, {{1, {"1800", 10}}});
    dm.DB_SINT.detach();

    EXPECT_TRUE(lines60().isEmpty());
    EXPECT_TRUE(failures.isEmpty());
}

}  // namespace
