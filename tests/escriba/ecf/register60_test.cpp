#include "escriba/core/sintegra/generator.h"

#include "tests/escriba/support/filetest.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <tuple>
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
        leftOut = result.leftOut;
        return linesOf(result.path, "60");
    }

    // Of each 60M, its day and printer.
    static QStringList masters(const QStringList &lines)
    {
        QStringList found;
        for (const QString &line : lines) {
            if (line.startsWith("60M")) found << line.mid(9, 2) + ":" + line.mid(11, 20).trimmed();
        }
        return found;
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
    QStringList leftOut;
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

// A day that only the rebuild filled from the coupons sold what its slots
// add up to; a Z reduction's gross sales are written as it gave them, none
// included.
TEST_F(SintegraEcf, ADayWithoutItsZReductionSoldWhatItsSlotsAddUpTo)
{
    addPrinter(11, "PDV1", serie1);
    const Filled filled{{1, {"18", 10}}, {15, {"DESC", 2.5}}};
    addDay(11, serie1, 2, 0, filled);
    execSintegra("UPDATE RESUMOD SET VLVENDAB = NULL");
    addDay(11, serie1, 3, 0, filled);
    execSintegra("UPDATE RESUMOD SET SEQINI = NULL, SEQFIN = NULL, NREDUCOES = NULL, VLVENDAB = NULL, "
                 "VLTOTGERAL = NULL WHERE DATA_MOV = ?",
                 {QDate(2024, 2, 3)});

    QStringList records;
    for (const QString &line : lines60())
        records << line.left(3) + line.mid(9, 2) + "|" + (line.startsWith("60M") ? line.mid(57, 16) : line.mid(31, 16));

    EXPECT_EQ(records, (QStringList{"60M02|0000000000000000", "60A02|1800000000001000", "60A02|DESC000000000250",
                                    "60M03|0000000000001250", "60A03|1800000000001000", "60A03|DESC000000000250"}));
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

// The product of a coupon's barcode, known to the suite only through a
// barcode row of its EAN-13: register 75 writes the description register
// 60 found through that row, and the same product's NCM.
TEST_F(SintegraEcf, ACouponsProductFoundThroughItsEan13BarcodeRowGivesRegister75ItsDescriptionAndNcm)
{
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF, NBM) VALUES (4700, 'CAFE TORRADO 500G', 'PC', '0901.21.00')");
    exec("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('7893000000028', 4700)");
    addPrinter(11, "PDV1", serie1);
    addDay(11, serie1, 2, 10, {{1, {"1800", 10}}});
    addCoupon(11, serie1, 2, 101, "7893000000028", 10);

    const escriba::GenerationResult result = generate(february());

    EXPECT_EQ(productLines(result.path, "07893000000028"), QStringList{"09012100|CAFE TORRADO 500G|PC"});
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

TEST_F(SintegraEcf, WithTerminalRowsOnlyTheActiveOnesAreWritten)
{
    addPrinter(11, "PDV1", serie1);
    addPrinter(12, "PDV2", serie2);
    addPrinter(13, "PDV3", "SERIE3");
    for (const auto &[terminal, serie] : {std::pair{11, serie1}, std::pair{12, serie2}, std::pair{13, QString("SERIE3")}})
        addDay(terminal, serie, 2, 10, {{1, {"1800", 10}}});
    for (const auto &[codigo, nome, desativar] :
         {std::tuple{12, "PDV2", fb::Value("NAO")}, std::tuple{11, "PDV1", fb::Value()},
          std::tuple{13, "PDV3", fb::Value("SIM")}})
        execSintegra("INSERT INTO TERMINAL (COD_TERMINAL, NOME_TERMINAL, DESATIVAR) VALUES (?, ?, ?)",
                     {codigo, nome, desativar});

    EXPECT_EQ(masters(lines60()), (QStringList{"02:" + serie1, "02:" + serie2}));
    EXPECT_TRUE(view.informations.isEmpty()) << view.informations.join('\n').toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

// A terminal whose days cannot be read is told and left out; the terminals
// after it are written.
TEST_F(SintegraEcf, ATerminalWhoseDaysCannotBeReadIsToldAndTheNextOnesAreWritten)
{
    const QString serie3 = QStringLiteral("SERIE000000000000003");
    for (const auto &[terminal, nome, serie] :
         {std::tuple{11, "PDV1", serie1}, std::tuple{12, "PDV2", serie2}, std::tuple{13, "PDV3", serie3}}) {
        addPrinter(terminal, nome, serie);
        addDay(terminal, serie, 2, 10, {{1, {"1800", 10}}});
    }
    // Reading the second terminal's days divides by zero.
    execSintegra("ALTER TABLE RESUMOD ADD ILEGIVEL COMPUTED BY (1 / (COD_TERMINAL - 12))");

    EXPECT_EQ(masters(lines60()), (QStringList{"02:" + serie1, "02:" + serie3}));
    EXPECT_EQ(view.informations, QStringList{"Terminal PDV2 indisponivel para tipo 60"});
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_TRUE(leftOut.isEmpty()) << leftOut.join('\n').toStdString();
}

// A printer's day whose records cannot be written (a value that is no
// number where they need one) is left out whole and named in the end box;
// every other day and terminal is written.
TEST_F(SintegraEcf, ADayItsRecordsCannotCarryIsLeftOutAndNamedAndTheOthersAreWritten)
{
    addPrinter(11, "PDV1", serie1);
    addPrinter(12, "PDV2", serie2);
    const Filled rate{{1, {"1800", 10}}};
    for (int day : {2, 4, 7}) addDay(11, serie1, day, 10, rate);
    // A day that only the rebuild filled before it took order numbers.
    addDay(11, serie1, 3, 10, rate, fb::Value());
    addDay(11, serie1, 5, 20, {{1, {"1800", 10}}, {2, {"XX", 10}}});
    addDay(11, serie1, 6, 10, {{1, {"1800", 1e300}}});
    for (int day : {2, 3, 4}) addDay(12, serie2, day, 10, rate);
    execSintegra("UPDATE RESUMOD SET CRO = 'AB' WHERE NSERIEECF = ? AND DATA_MOV = ?", {serie2, QDate(2024, 2, 2)});
    addStored60D(serie2, 3, "SEM CODIGO");
    // Products sold on a day written and on one left out.
    for (int day : {4, 5}) addCoupon(11, serie1, day, 100 + day, "789000000050" + QString::number(day), 10);

    const QStringList lines = lines60();

    EXPECT_EQ(masters(lines), (QStringList{"02:" + serie1, "04:" + serie1, "07:" + serie1, "04:" + serie2}));
    for (int day : {3, 5, 6}) EXPECT_TRUE(analytic(lines, day).isEmpty()) << day;
    const QStringList named{"ECF SERIE000000000000001 de 03/02/2024: RESUMOD.CRO_MOV vazio",
                            "ECF SERIE000000000000001 de 05/02/2024: RESUMOD.T2 'XX' não é número",
                            "ECF SERIE000000000000001 de 06/02/2024: RESUMOD.V1 fora do limite",
                            "ECF SERIE000000000000002 de 02/02/2024: RESUMOD.CRO 'AB' não é número",
                            "ECF SERIE000000000000002 de 03/02/2024: TIPO60D.CODIGOPRODUTO 'SEM CODIGO' não é número"};
    EXPECT_EQ(leftOut, named);
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_EQ(view.messages, named);

    const escriba::GenerationResult result = generate(february());
    EXPECT_EQ(result.endText(), "Arquivo Sintegra gerado em:\r\r" + result.path +
                                    "\r\rDias de ECF fora do registro 60:\r" + named.join('\r'));
    EXPECT_FALSE(result.whole());
    // Register 90 counts the lines written, not those left out.
    const QString totals = linesOf(result.path, "90").value(0).mid(30);
    EXPECT_TRUE(totals.contains("60" + QString::number(lines.size()).rightJustified(8, '0'))) << totals.toStdString();
    // Register 75 lists the products of the days written alone.
    QStringList products;
    for (const QString &line : linesOf(result.path, "75")) products << line.mid(18, 14);
    EXPECT_TRUE(products.contains("07890000000504")) << products.join(' ').toStdString();
    EXPECT_FALSE(products.contains("07890000000505")) << products.join(' ').toStdString();
}

TEST_F(SintegraEcf, ADayLeftOutInsideARecordLeavesNothingOfItInTheNextLine)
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
    EXPECT_EQ(result.leftOut.size(), 1);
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
