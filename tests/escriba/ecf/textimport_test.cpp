#include "escriba/core/pdvimport/textimport.h"
#include "escriba/core/sintegra/generator.h"

#include "tests/escriba/ecf/exports.h"
#include "tests/escriba/support/filetest.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace ecftest;

const QString kSerie = QStringLiteral("BE0910SN000000000077");
const QDate kDia1(2024, 2, 5);
const QDate kDia2(2024, 2, 6);

class PdvTextImport : public EscribaTest {
protected:
    // Imports `lines` as one export file; the order number of the run
    // starts at `nEcf` unless an import has set it.
    void import(const QStringList &lines, const QString &nEcf = QStringLiteral("0"))
    {
        if (!ordem) ordem = nEcf;
        const QString path = root.writeFile("pdv/export.txt", file(lines));
        fb::Database db = sintegra.attach();
        escriba::Gravar_GDB(db, path, *ordem, view);
    }

    int64_t count(const QString &table)
    {
        return rowsSintegra("SELECT COUNT(*) AS N FROM " + table).front()["N"].asInt64();
    }

    std::optional<QString> ordem;
    QStringList progress;
    escriba::ImportView view{[this](const QString &text) { progress << text; }, [] {}};
};

TEST_F(PdvTextImport, ANewPrinterBecomesTerminalPdv1WithItsDayAndReimportingAddsNothing)
{
    const QStringList lines{
        line60M(kDia1, kSerie, "001", 10, 20, 5, 15000, 9912345),
        line60A(kDia1, kSerie, "1800", 10000),
        line60A(kDia1, kSerie, "F", 4000),
        line60A(kDia1, kSerie, "1200", 12345),
        line60A(kDia1, kSerie, "1800", 99999),  // a rate it has already: unchanged
        line60D(kDia1, kSerie, 123, 2000, 10000, "1800", 1800),
        line60I(kDia1, kSerie, 10, 1, 123, 2000, 10000, "1800", 1800),
        record("60R022024000000000001230000000002000000000000001000000000000000100001800"),
        record("752024020120240229000000000001239608100 CANETA AZUL"),
        record("90" + QString(20, u'9')),
    };
    import(lines);

    const fb::Row terminal = rowsSintegra("SELECT * FROM TERMINALF").front();
    EXPECT_EQ(terminal["COD_TERMINAL"].asInt64(), 1);
    EXPECT_EQ(terminal["NOME_TERMINAL"].asString(), "PDV1");
    EXPECT_EQ(terminal["NSERIEECF"].asString(), kSerie);
    const fb::Row confimp = rowsSintegra("SELECT * FROM CONFIMP").front();
    EXPECT_EQ(confimp["MODELODOCF"].asString(), "2D");
    EXPECT_EQ(confimp["NSERIEMAQ"].asString(), kSerie);
    const fb::Row day = rowsSintegra("SELECT * FROM RESUMOD").front();
    EXPECT_EQ(day["DATA_MOV"].asDate(), kDia1);
    EXPECT_EQ(day["SEQINI"].asInt64(), 10);
    EXPECT_EQ(day["NREDUCOES"].asInt64(), 5);
    EXPECT_EQ(day["CRO_MOV"].asInt64(), 0);
    EXPECT_EQ(day["CRO"].asString(), "001");
    EXPECT_EQ(day["VLVENDAB"].asDouble(), 150.0);
    EXPECT_EQ(day["VLTOTGERAL"].asDouble(), 99123.45);
    EXPECT_EQ(day["T1"].asString().trimmed(), "1800");
    EXPECT_EQ(day["V1"].asDouble(), 100.0);
    EXPECT_EQ(day["T2"].asString().trimmed(), "1200");
    EXPECT_EQ(day["V2"].asDouble(), 123.45);
    EXPECT_EQ(day["T11"].asString().trimmed(), "F");
    EXPECT_EQ(day["V11"].asDouble(), 40.0);
    EXPECT_TRUE(day["V3"].isNull());
    EXPECT_EQ(rowsSintegra("SELECT QUANTIDADE FROM TIPO60D").front()["QUANTIDADE"].asString(), "0000000002000");
    EXPECT_EQ(rowsSintegra("SELECT CODIGOPRODUTO FROM TIPO60I").front()["CODIGOPRODUTO"].asString(), "00000000000123");
    EXPECT_EQ(rowsSintegra("SELECT MES_ANO FROM TIPO60R").front()["MES_ANO"].asString(), "022024");
    EXPECT_EQ(rowsSintegra("SELECT DESCRICAO FROM TIPO75").front()["DESCRICAO"].asString().trimmed(), "CANETA AZUL");
    EXPECT_TRUE(progress.contains("Exportando :CONFIGURAÇÃO IMPRESSORA"));
    EXPECT_TRUE(progress.contains("Exportando Mestre :05/02/2024"));
    EXPECT_TRUE(progress.contains("Exportando TIPO 60D :05/02/2024-00000000000123"));
    EXPECT_TRUE(progress.contains("Exportando TIPO 75 :05/02/2024 -00000000000123"));

    import(lines);
    for (const char *table : {"TERMINALF", "CONFIMP", "RESUMOD", "TIPO60D", "TIPO60I", "TIPO60R", "TIPO75"})
        EXPECT_EQ(count(table), 1) << table;
}

TEST_F(PdvTextImport, APrinterRegisteredAlreadyKeepsItsTerminalAndGetsNoConfiguration)
{
    execSintegra("INSERT INTO TERMINALF (COD_TERMINAL, COD_EMPRESA, NOME_TERMINAL, NSERIEECF) VALUES (4, 1, 'CAIXA 4', ?)",
                 {kSerie});

    import({line60M(kDia1, kSerie, "001", 1, 2, 1, 100, 100)});

    EXPECT_EQ(count("TERMINALF"), 1);
    EXPECT_EQ(count("CONFIMP"), 0);
    EXPECT_EQ(rowsSintegra("SELECT COD_TERMINAL FROM RESUMOD").front()["COD_TERMINAL"].asInt64(), 4);
}

// A stop between the two rows would leave a printer that every later
// import takes as known, without its configuration for good.
TEST_F(PdvTextImport, ANewPrintersTerminalAndConfigurationAreWrittenTogetherOrNotAtAll)
{
    execSintegra("CREATE EXCEPTION CONFIMP_RECUSADA 'Configuracao recusada pelo teste'");
    execSintegra("CREATE TRIGGER RECUSA_CONFIMP FOR CONFIMP ACTIVE BEFORE INSERT POSITION 0 AS "
                 "BEGIN EXCEPTION CONFIMP_RECUSADA; END");
    const QStringList lines{line60M(kDia1, kSerie, "001", 1, 2, 1, 100, 100)};

    EXPECT_THROW(import(lines), std::exception);
    EXPECT_EQ(count("TERMINALF"), 0);
    EXPECT_EQ(count("CONFIMP"), 0);
    EXPECT_EQ(count("RESUMOD"), 0);

    execSintegra("DROP TRIGGER RECUSA_CONFIMP");
    import(lines);

    EXPECT_EQ(count("TERMINALF"), 1);
    ASSERT_EQ(count("CONFIMP"), 1);
    EXPECT_EQ(rowsSintegra("SELECT NSERIEECF FROM CONFIMP").front()["NSERIEECF"].asString(), kSerie);
    EXPECT_EQ(count("RESUMOD"), 1);
}

TEST_F(PdvTextImport, NewReductionsTakeTheOrderNumberOfTheRun)
{
    struct Case {
        const char *nEcf;
        QList<int64_t> expected;
    };
    for (const Case &c : {Case{"0", {0, 7, 7}}, Case{"000", {5, 5, 5}}, Case{"2", {2, 2, 2}}}) {
        execSintegra("DELETE FROM RESUMOD");
        ordem.reset();
        import({line60M(kDia1, kSerie, "005", 1, 2, 1, 100, 100)}, c.nEcf);
        import({line60M(kDia2, kSerie, "007", 1, 2, 1, 100, 100),
                line60M(kDia2.addDays(1), kSerie, "009", 1, 2, 1, 100, 100)});
        QList<int64_t> numbers;
        for (const fb::Row &row : rowsSintegra("SELECT CRO_MOV FROM RESUMOD ORDER BY DATA_MOV"))
            numbers << row["CRO_MOV"].asInt64();
        EXPECT_EQ(numbers, c.expected) << "N_ECF " << c.nEcf;
    }
}

TEST_F(PdvTextImport, RatesFillTheFirstFreeOfTheTenRateSlotsAndAnEleventhIsLogged)
{
    QStringList lines{line60M(kDia1, kSerie, "001", 1, 2, 1, 100, 100)};
    for (int rate = 1; rate <= 11; ++rate) lines << line60A(kDia1, kSerie, digits(rate * 100, 4), rate);
    lines << line60A(kDia1, kSerie, "DESC", 50);
    import(lines);

    const fb::Row day = rowsSintegra("SELECT * FROM RESUMOD").front();
    EXPECT_EQ(day["T10"].asString().trimmed(), "1000");
    EXPECT_TRUE(day["T11"].isNull());
    EXPECT_EQ(day["T15"].asString().trimmed(), "DESC");
    EXPECT_TRUE(root.readFile("Logs/escriba.log").contains("60A 1100 de 05/02/2024"));
}

TEST_F(PdvTextImport, AnAnalyticLineWithoutItsDayStopsTheImportAndKeepsWhatCameBefore)
{
    EXPECT_THROW(import({line60M(kDia1, kSerie, "001", 1, 2, 1, 100, 100), line60A(kDia2, kSerie, "1800", 100),
                         line60D(kDia1, kSerie, 123, 1000, 100, "1800", 18)}),
                 std::exception);
    EXPECT_EQ(count("RESUMOD"), 1);
    EXPECT_EQ(count("TIPO60D"), 0);

    EXPECT_THROW(import({line60M(kDia2, kSerie, "001", 1, 2, 1, 100, 100).left(60)}), std::exception) << "a short line";
}

TEST_F(PdvTextImport, ProcessedFilesTakeTheirNewNameOnce)
{
    const QString path = root.writeFile("pdv/CAIXA1.TXT", "");
    EXPECT_EQ(escriba::textFiles(root.filePath("pdv"), false), QStringList{"CAIXA1.TXT"});
    EXPECT_TRUE(escriba::markProcessed(path));
    EXPECT_EQ(escriba::textFiles(root.filePath("pdv"), false), QStringList{});
    EXPECT_EQ(escriba::textFiles(root.filePath("pdv"), true), QStringList{"CAIXA1.TX_"});
    EXPECT_FALSE(escriba::markProcessed(root.filePath("pdv/CAIXA1.TX_")));
}

TEST_F(PdvTextImport, TheStockImportAddsTheProductsTheInitialStockLacks)
{
    exec("INSERT INTO ESTOQUE_INI (DATA_INV, CODIGO, ESTOQUE) VALUES ('2023-12-31', 124, 9)");
    const QString path = root.writeFile(
        "pdv/estoque.txt", file({record("7420231231000000000001230000000002500"),
                                 record("7420231231000000000001240000000001000"), record("75 not a stock line")}));
    escriba::Gravar_ESTOQUE_GOLM(db(), path, view);

    const std::optional<fb::Row> added = row("SELECT * FROM ESTOQUE_INI WHERE CODIGO = 123");
    ASSERT_TRUE(added);
    EXPECT_EQ((*added)["DATA_INV"].asDate(), QDate(2009, 12, 31));
    EXPECT_EQ((*added)["ESTOQUE"].asCurrency(), text::Currency::fromRaw(25000));
    EXPECT_EQ((*added)["GRUPO"].asString(), "1");
    EXPECT_EQ((*added)["CODIGOBARRA"].asString(), "00000000000123");
    EXPECT_GT((*added)["NREG"].asInt64(), 0);
    EXPECT_EQ(rows("SELECT * FROM ESTOQUE_INI WHERE CODIGO = 124").size(), 1u) << "listed already, on another day";
}

// An export imported and generated again gives back its register-60 lines.
class PdvRoundTrip : public EscribaFileTest {
protected:
    PdvRoundTrip() { loadMonth(); }
};

TEST_F(PdvRoundTrip, AnExportOfTwoDaysComesBackByteForByte)
{
    const QStringList day1{
        line60M(kDia1, kSerie, "003", 100, 120, 40, 25000, 1000000),
        line60D(kDia1, kSerie, 123, 2000, 10000, "1800", 1800),
        line60D(kDia1, kSerie, 7891000000007, 1000, 15000, "F", 0),
        line60I(kDia1, kSerie, 101, 1, 123, 2000, 10000, "1800", 1800),
        line60I(kDia1, kSerie, 102, 1, 7891000000007, 1000, 15000, "F", 0),
        line60A(kDia1, kSerie, "1800", 10000),
        line60A(kDia1, kSerie, "F", 15000),
    };
    const QStringList day2{
        line60M(kDia2, kSerie, "003", 121, 125, 41, 12345, 1012345),
        line60D(kDia2, kSerie, 124, 1000, 12345, "1200", 1481),
        line60I(kDia2, kSerie, 121, 1, 124, 1000, 12345, "1200", 1481),
        line60A(kDia2, kSerie, "1200", 12000),
        line60A(kDia2, kSerie, "1800", 345),
        line60A(kDia2, kSerie, "CANC", 0),
    };
    // As the PDV writes them: the master, its totals, then products and items.
    QStringList exported;
    for (const QStringList &day : {day1, day2})
        exported << day[0] << day.filter(QRegularExpression("^60A")) << day.filter(QRegularExpression("^60[DI]"));
    const QString path = root.writeFile("pdv/export.txt", file(exported));
    QString ordem = QStringLiteral("000");
    fb::Database db = sintegra.attach();
    escriba::Gravar_GDB(db, path, ordem, {[](const QString &) {}, [] {}});

    escriba::GenerationInput february = march2024();
    february.dataInicial = QStringLiteral("01/02/2024");
    february.dataFinal = QStringLiteral("29/02/2024");
    const escriba::GenerationResult result = generate(february);

    ASSERT_TRUE(result.written);
    EXPECT_EQ(linesOf(result.path, "60"), day1 + day2);
}

}  // namespace
