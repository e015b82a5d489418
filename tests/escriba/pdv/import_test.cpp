#include "escriba/core/pdvimport/registration.h"
#include "escriba/core/pdvimport/serial.h"
#include "escriba/core/pdvimport/terminaltables.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "tests/escriba/pdv/pdvtest.h"
#include "tests/escriba/support/terminals.h"
#include "tests/support/printers.h"

#include <QDir>

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

const QString kInconsistency = "Foi corrigido uma inconsistencia nos dados, favor importar novamente!\n";
const QString kUnreadableSerial = "Terminal: 2 não foi possível abrir  CONFIMP, verifique!\n"
                                  "- Os dados deste terminal não foram copiados, importe novamente.";

// Made-up coding tables of the printer serial: 64 and 65 characters.
const QString kTabela1 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
const QString kTabela2 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/-";

class TerminalImport : public PdvTest {
protected:
    // Two terminals with their printers' rates: slot "03" is 18 in the
    // first and 7 in the second.
    void twoTerminals()
    {
        addTerminal(1, "CAIXA01").setConfImp(1, "SER01");
        folder(1).addRate(18, "03");
        folder(1).addRate(12, "01");
        addTerminal(2, "CAIXA02").setConfImp(2, "SER02");
        folder(2).addRate(7, "03");
    }

    // Every row of the terminal under a blank printer serial, as an import
    // that took the blank serial for one left them.
    void leaveUnderABlankSerial(int64_t terminal)
    {
        for (const char *table : {"TERMINALF", "CONFIMP", "ALIQ", "CUPOM", "CUPOM2", "RESUMOD"})
            execSintegra(QString("UPDATE %1 SET NSERIEECF = '' WHERE COD_TERMINAL = ?").arg(table), {terminal});
    }

    // The terminal's rows of a table under a blank serial.
    int64_t blankRows(const char *table, int64_t terminal)
    {
        return valueSintegra(QString("SELECT COUNT(*) FROM %1 WHERE COD_TERMINAL = ? AND NSERIEECF = ''").arg(table),
                             {terminal})
            .asInt64();
    }

    QStringList items(int64_t terminal, int64_t cupom)
    {
        QStringList found;
        for (const fb::Row &row : rowsSintegra("SELECT ALIQUOTA_IT, STATUS_IT, DESCR_IT, PERC_DESC FROM CUPOM2 "
                                               "WHERE COD_TERMINAL = ? AND CUPOM = ? ORDER BY NITEM",
                                               {terminal, cupom}))
            found << QStringList{row["ALIQUOTA_IT"].asString().trimmed(), row["STATUS_IT"].asString().trimmed(),
                                 row["DESCR_IT"].asString().trimmed(),
                                 text::CurrToStr(text::currencyOfDouble(row["PERC_DESC"].asDouble()))}
                         .join('|');
        return found;
    }
};

TEST_F(TerminalImport, ImportingAgainAddsNothingTwiceMarksCancellationsAndOverwritesReductions)
{
    twoTerminals();
    const int64_t sold = folder(1).addCoupon({1, march(4), {{"T3", money("10.00")}, {"FF", money("5.00")}}});
    const int64_t returned = folder(1).addCoupon({2, march(4), {{"T3", money("20.00")}}});
    folder(2).addCoupon({1, march(5), {{"03", money("8.00")}}});
    folder(1).addReduction(march(4), money("35.00"), 10);

    importPeriod(march(1), march(31));
    execSintegra("UPDATE RESUMOD SET VLVENDAB = 1, NREDUCOES = 99");
    execSintegra("UPDATE CUPOM SET STATUS_CP = 'DEVOLVIDO' WHERE COD_TERMINAL = 1 AND CUPOM = 2");
    folder(1).cancelCoupon(sold);
    folder(1).cancelCoupon(returned);
    importPeriod(march(1), march(31));

    EXPECT_TRUE(view.informations.isEmpty()) << view.informations.join('\n').toStdString();
    EXPECT_EQ(countSintegra("CUPOM"), 3);
    EXPECT_EQ(countSintegra("CUPOM2"), 4);
    EXPECT_EQ(countSintegra("ALIQ"), 3);
    EXPECT_EQ(countSintegra("TERMINALF"), 2);
    EXPECT_EQ(countSintegra("CONFIMP"), 2);
    EXPECT_EQ(countSintegra("RESUMOD"), 2);  // the terminal's own, and the day the rebuild added
    EXPECT_EQ(valueSintegra("SELECT STATUS_CP FROM CUPOM WHERE COD_TERMINAL = 1 AND CUPOM = 1").asString().trimmed(),
              "CANCELADO");
    EXPECT_EQ(items(1, 1), QStringList({"CANC|CANCELADO|ITEM|0", "CANC|CANCELADO|ITEM|0"}));
    EXPECT_EQ(valueSintegra("SELECT STATUS_CP FROM CUPOM WHERE COD_TERMINAL = 1 AND CUPOM = 2").asString().trimmed(),
              "DEVOLVIDO");
    EXPECT_EQ(items(1, 2), QStringList({"18||ITEM|0"}));
    const std::vector<fb::Row> reduction =
        rowsSintegra("SELECT NSERIEECF, VLVENDAB, NREDUCOES FROM RESUMOD WHERE COD_TERMINAL = 1");
    ASSERT_EQ(reduction.size(), 1u);
    EXPECT_EQ(reduction[0]["NSERIEECF"].asString().trimmed(), "SER01");
    EXPECT_EQ(text::currencyOfDouble(reduction[0]["VLVENDAB"].asDouble()), money("35.00"));
    EXPECT_EQ(reduction[0]["NREDUCOES"].asInt64(), 10);
}

TEST_F(TerminalImport, AnItemTakesItsOwnTerminalsRateAndItsEmptyFieldsTheirDefaults)
{
    twoTerminals();
    folder(1).addCoupon({1, march(4),
                         {{"T3", money("10.00")},
                          {"01", money("4.00"), money("0.50")},
                          {"T5", money("3.00")},
                          {"II", money("2.00"), std::nullopt, ""}}});
    folder(2).addCoupon({1, march(4), {{"T3", money("10.00")}}});

    importPeriod(march(1), march(31));

    EXPECT_EQ(items(1, 1), QStringList({"18||ITEM|0", "12||ITEM|0,5", "||ITEM|0", "II||0|0"}));
    EXPECT_EQ(items(2, 1), QStringList({"7||ITEM|0"}));
    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM CUPOM2 WHERE RAT_DG = 0 AND RAT_ACRES = 0").asInt64(), 5);
}

TEST_F(TerminalImport, ASlotReprogrammedAtThePrinterTakesItsCurrentRate)
{
    addTerminal(1, "CAIXA01").setConfImp(1, "SER01");
    folder(1).addRate(17, "01");
    folder(1).addCoupon({1, march(4), {{"T1", money("10.00")}}});
    importPeriod(march(1), march(4));
    pdv::Table::open(folder(1).path(), escriba::terminal::kAliqFile).empty();
    folder(1).addRate(18, "01");
    folder(1).addCoupon({2, march(5), {{"T1", money("10.00")}}});

    importPeriod(march(1), march(31));

    EXPECT_EQ(items(1, 1), QStringList({"17||ITEM|0"}));
    EXPECT_EQ(items(1, 2), QStringList({"18||ITEM|0"}));
    EXPECT_EQ(countSintegra("ALIQ"), 2);
}

TEST(DecifraSerie, CodesTheTrimmedSerialThroughTheTablesOrKeepsItWithoutThem)
{
    const escriba::SerieTables tables{kTabela1, kTabela2};
    EXPECT_EQ(escriba::DecifraSerie("  A1-  ", tables), "KBA");  // "-" is missing from the first table
    EXPECT_EQ(escriba::DecifraSerie("  A1-  ", {}), "A1-");
    EXPECT_EQ(escriba::DecifraSerie("A1", {kTabela1, kTabela2.left(64)}), "A1");
}

TEST_F(TerminalImport, ThePrinterSerialIsTheMappedPathOrTheDecodedSerial)
{
    setConf("PDV", "Serie_Tabela1", kTabela1);
    setConf("PDV", "Serie_Tabela2", kTabela2);
    const struct {
        const char *caminhoMapear;
        const char *serial;
    } cases[] = {{"ECF-MAPEADA", "ECF-MAPEADA"}, {"\\\\ADMIN\\C", "KBA"}, {"", "KBA"}};
    int codigo = 0;
    for (const auto &each : cases) {
        ++codigo;
        addTerminal(codigo, QString("CAIXA0%1").arg(codigo)).setConfImp(codigo, "A1-", each.caminhoMapear);
        folder(codigo).addRate(18, "01");
        folder(codigo).addCoupon({codigo, march(4), {{"T1", money("1.00")}}});
    }

    importPeriod(march(1), march(31));

    for (int terminal = 1; terminal <= codigo; ++terminal) {
        SCOPED_TRACE(cases[terminal - 1].caminhoMapear);
        const QString serial = cases[terminal - 1].serial;
        for (const char *table : {"TERMINALF", "CUPOM", "CUPOM2", "ALIQ", "RESUMOD"})
            EXPECT_EQ(valueSintegra(QString("SELECT NSERIEECF FROM %1 WHERE COD_TERMINAL = ?").arg(table),
                                    {int64_t(terminal)})
                          .asString()
                          .trimmed(),
                      serial)
                << table;
        const std::vector<fb::Row> confimp =
            rowsSintegra("SELECT NSERIEECF, NSERIEMAQ FROM CONFIMP WHERE COD_TERMINAL = ?", {int64_t(terminal)});
        ASSERT_EQ(confimp.size(), 1u);
        EXPECT_EQ(confimp[0]["NSERIEECF"].asString().trimmed(), serial);
        EXPECT_EQ(confimp[0]["NSERIEMAQ"].asString().trimmed(), serial);
    }
}

TEST_F(TerminalImport, CodingTablesOfAnotherLengthAreLoggedAndTheSerialIsReadAsStored)
{
    setConf("PDV", "Serie_Tabela1", kTabela1.left(63));
    setConf("PDV", "Serie_Tabela2", kTabela2);
    addTerminal(1, "CAIXA01").setConfImp(1, "A1-");

    importPeriod(march(1), march(31));

    EXPECT_EQ(valueSintegra("SELECT NSERIEECF FROM TERMINALF").asString().trimmed(), "A1-");
    EXPECT_TRUE(root.readFile("Logs/escriba.log").contains("Serie_Tabela1"));
}

TEST_F(TerminalImport, ATerminalWithoutNumberTakesThePreviousPlusOneWrittenIntoItsConfImp)
{
    addTerminal(1, "CAIXA01").setConfImp(5, "SER05");
    addTerminal(2, "CAIXA02").setConfImp(std::nullopt, "SER06");

    importPeriod(march(1), march(31));

    EXPECT_EQ(folder(2).confImpTerminal().asInt64(), 6);
    const std::vector<fb::Row> terminals =
        rowsSintegra("SELECT COD_TERMINAL, NOME_TERMINAL, END_TERMINAL, MECANICO FROM TERMINALF ORDER BY 1");
    ASSERT_EQ(terminals.size(), 2u);
    EXPECT_EQ(terminals[1]["COD_TERMINAL"].asInt64(), 6);
    EXPECT_EQ(terminals[1]["NOME_TERMINAL"].asString(), "CAIXA02");
    EXPECT_EQ(terminals[1]["END_TERMINAL"].asString(), folder(2).path());
    EXPECT_EQ(terminals[1]["MECANICO"].asInt64(), 1);
    EXPECT_EQ(valueSintegra("SELECT NSERIEECF FROM CONFIMP WHERE COD_TERMINAL = 6").asString().trimmed(), "SER06");
    EXPECT_EQ(view.names, QStringList({"CAIXA01", "CAIXA02"}));
    EXPECT_TRUE(view.progresses.contains("Importando :CAIXA01"));
}

TEST_F(TerminalImport, AnItemRefusedLeavesNeitherCouponNorItemsAndTheNextImportCopiesItWhole)
{
    twoTerminals();
    folder(1).addCoupon({1, march(4), {{"T3", money("10.00")}, {"T3", money("5.00")}}});
    folder(1).addCoupon({2, march(5), {{"T3", money("1.00")}}});
    execSintegra("CREATE EXCEPTION ITEM_RECUSADO 'Item recusado pelo teste'");
    execSintegra("CREATE TRIGGER RECUSA_ITEM FOR CUPOM2 ACTIVE BEFORE INSERT POSITION 0 AS "
                 "BEGIN IF (NEW.CODPRO = 102) THEN EXCEPTION ITEM_RECUSADO; END");

    importPeriod(march(1), march(31));

    ASSERT_EQ(view.informations.size(), 2);  // the second terminal has no coupon
    EXPECT_TRUE(view.informations[0].startsWith(kInconsistency)) << view.informations[0].toStdString();
    EXPECT_TRUE(view.informations[0].contains("Item recusado pelo teste"));
    EXPECT_TRUE(root.readFile("Logs/escriba.log").contains("Item recusado pelo teste"));
    EXPECT_EQ(countSintegra("CUPOM"), 0);
    EXPECT_EQ(countSintegra("CUPOM2"), 0);

    execSintegra("DROP TRIGGER RECUSA_ITEM");
    // Closed as the form closes, so that the next import sees the trigger gone.
    dm.DB_SINT.detach();
    view.informations.clear();
    importPeriod(march(1), march(31));

    EXPECT_EQ(view.informations, QStringList({"Nenhum registro encontrado neste perído"}));

    EXPECT_EQ(countSintegra("CUPOM"), 2);
    EXPECT_EQ(countSintegra("CUPOM2"), 3);
}

TEST_F(TerminalImport, ATerminalWithoutItsItemTableIsToldAndTheOthersAreCopied)
{
    twoTerminals();
    folder(1).addCoupon({1, march(4), {{"T3", money("10.00")}}});
    folder(2).addCoupon({1, march(4), {{"T3", money("10.00")}}});
    folder(1).removeTable(escriba::terminal::kCupom2File);

    importPeriod(march(1), march(31));

    EXPECT_EQ(view.informations, QStringList({"Terminal: 1 não é possível abrir CUPOM2 do 1\n"
                                              "- Saia do sistema entre novamente para restruturar."}));
    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM CUPOM WHERE COD_TERMINAL = 1").asInt64(), 0);
    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM CUPOM WHERE COD_TERMINAL = 2").asInt64(), 1);
}

TEST_F(TerminalImport, AnUnreachableTerminalStopsTheRegistrationAndLeavesTheOthersPrinters)
{
    for (int codigo = 1; codigo <= 3; ++codigo)
        addTerminal(codigo, QString("CAIXA0%1").arg(codigo)).setConfImp(codigo, QString("SER0%1").arg(codigo));
    importPeriod(march(1), march(31));
    ASSERT_TRUE(QDir(folder(2).path()).removeRecursively());

    EXPECT_EQ(escriba::AtTerminal(dm, {}), folder(2).path());
    EXPECT_EQ(valueSintegra("SELECT NSERIEECF FROM CONFIMP WHERE COD_TERMINAL = 3").asString().trimmed(), "SER03");
    EXPECT_EQ(countSintegra("CONFIMP"), 3);

    view.informations.clear();
    importPeriod(march(1), march(31));
    ASSERT_FALSE(view.informations.isEmpty());
    EXPECT_EQ(view.informations[0],
              "Não é possível completar a operação verifique se o PDV(s) esta na rede\n" + folder(2).path());
    EXPECT_TRUE(view.informations.contains("Terminal: 2 não é possível abrir CUPOM do 2, VERIFIQUE!"));
    EXPECT_TRUE(view.informations.contains(kUnreadableSerial));
}

// The suite lists its NFC-e terminals too, by their databases, which the
// register-61 step reads: the registration passes over them, and over
// nothing else, whatever their place in the list.
TEST_F(TerminalImport, TheRegistrationPassesOverTheNfceTerminalsDatabasesAndStillStopsAtAnUnreachableFolder)
{
    const QString nfce = root.filePath("nfce/PDV5.FDB");
    makeTerminalDatabase(TerminalKind::Pdv, nfce);
    exec("INSERT INTO TERMINAL (CODIGO, TERMINAL, ENDERECO, DESATIVAR) VALUES (1, 'CAIXA NFCE', ?, 'NAO')", {nfce});
    TerminalFolder &caixa03 = addTerminal(2, "CAIXA03");
    caixa03.setConfImp(3, "SER03");
    caixa03.addCoupon({1, march(4), {{"FF", money("1.00")}}});
    // One between two folders.
    exec("INSERT INTO TERMINAL (CODIGO, TERMINAL, ENDERECO, DESATIVAR) "
         "VALUES (3, 'CAIXA REMOTO', 'servidor:C:\\GOLMFRENTE\\Dados\\caixa6.gdb', 'NAO')");
    // A folder is a folder whatever its name.
    addTerminal(4, "ANTIGO.FDB").setConfImp(4, "SER04");
    const QString unreachable = addTerminal(5, "CAIXA05").path();
    ASSERT_TRUE(QDir(unreachable).removeRecursively());
    addTerminal(6, "CAIXA06").setConfImp(6, "SER06");

    importPeriod(march(1), march(31));

    ASSERT_FALSE(view.informations.isEmpty());
    EXPECT_EQ(view.informations[0],
              "Não é possível completar a operação verifique se o PDV(s) esta na rede\n" + unreachable);
    QStringList registered;
    for (const fb::Row &row : rowsSintegra("SELECT NOME_TERMINAL FROM TERMINALF ORDER BY COD_TERMINAL"))
        registered << row["NOME_TERMINAL"].asString();
    EXPECT_EQ(registered, QStringList({"CAIXA03", "ANTIGO.FDB"}));
    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM CUPOM WHERE COD_TERMINAL = 3").asInt64(), 1);
    EXPECT_EQ(slotsOf(march(4), 3), QStringList({"11:F=1,00", "15:DESC="}));
}

TEST_F(TerminalImport, ATerminalWhosePrinterSerialCannotBeReadCopiesNothingAndTheNextImportCopiesItOnce)
{
    twoTerminals();
    folder(1).addCoupon({1, march(4), {{"T3", money("10.00")}}});
    folder(2).addCoupon({1, march(4), {{"T3", money("8.00")}, {"FF", money("2.00")}}});
    importPeriod(march(1), march(3));  // the terminals and their printers registered
    pdv::Table::open(folder(2).path(), escriba::terminal::kConfImpFile).empty();
    view.informations.clear();

    importPeriod(march(1), march(31));

    EXPECT_TRUE(view.informations.contains(kUnreadableSerial)) << view.informations.join('\n').toStdString();
    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM CUPOM WHERE COD_TERMINAL = 2").asInt64(), 0);

    folder(2).setConfImp(2, "SER02");
    importPeriod(march(1), march(31));

    EXPECT_EQ(countSintegra("CUPOM"), 2);
    EXPECT_EQ(countSintegra("CUPOM2"), 3);
    EXPECT_EQ(slotsOf(march(4), 1), QStringList({"1:18=10,00", "15:DESC="}));
    EXPECT_EQ(slotsOf(march(4), 2), QStringList({"1:7=8,00", "11:F=2,00", "15:DESC="}));
}

TEST_F(TerminalImport, APrinterSerialLeftBlankCopiesNothingAndTheNextImportCopiesItOnce)
{
    twoTerminals();
    folder(1).addCoupon({1, march(4), {{"T3", money("10.00")}}});
    folder(2).setConfImp(2, "   ");
    folder(2).addCoupon({1, march(4), {{"T3", money("8.00")}, {"FF", money("2.00")}}});

    importPeriod(march(1), march(31));

    EXPECT_EQ(view.informations, QStringList({kUnreadableSerial}));
    for (const char *table : {"CUPOM", "CUPOM2", "ALIQ", "RESUMOD"})
        EXPECT_EQ(valueSintegra(QString("SELECT COUNT(*) FROM %1 WHERE COD_TERMINAL = 2").arg(table)).asInt64(), 0)
            << table;

    folder(2).setConfImp(2, "SER02");
    importPeriod(march(1), march(31));

    EXPECT_EQ(countSintegra("CUPOM"), 2);
    EXPECT_EQ(countSintegra("CUPOM2"), 3);
    EXPECT_EQ(slotsOf(march(4), 2), QStringList({"1:7=8,00", "11:F=2,00", "15:DESC="}));
}

TEST_F(TerminalImport, RowsAnEarlierImportLeftUnderABlankSerialCountOnceWhenTheSerialIsSet)
{
    twoTerminals();
    folder(1).addCoupon({1, march(4), {{"T3", money("10.00")}}});
    folder(2).addCoupon({1, march(4), {{"T3", money("8.00")}, {"FF", money("2.00")}}});
    folder(2).addCoupon({2, march(4), {{"T3", money("1.00")}}});
    importPeriod(march(1), march(31));
    leaveUnderABlankSerial(1);
    leaveUnderABlankSerial(2);
    // The other terminal's serial is still blank: its rows stay where they are.
    folder(1).setConfImp(1, "   ");
    const std::map<std::string, int64_t> othersBlank{{"ALIQ", 2}, {"CUPOM", 1}, {"CUPOM2", 1}, {"RESUMOD", 1}};
    const QStringList once{"1:7=9,00", "11:F=2,00", "15:DESC="};
    ASSERT_EQ(slotsOf(march(4), 2, ""), once);

    importPeriod(march(1), march(31));

    for (const auto &[table, rows] : othersBlank) EXPECT_EQ(blankRows(table.c_str(), 1), rows) << table;
    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM CUPOM WHERE COD_TERMINAL = 2").asInt64(), 2);
    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM CUPOM2 WHERE COD_TERMINAL = 2").asInt64(), 3);
    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM ALIQ WHERE COD_TERMINAL = 2").asInt64(), 1);
    for (const char *table : {"ALIQ", "CUPOM", "CUPOM2", "RESUMOD"}) EXPECT_EQ(blankRows(table, 2), 0) << table;
    EXPECT_EQ(slotsOf(march(4), 2, "SER02"), once);
    EXPECT_EQ(slotsOf(march(4), 2), once) << "the day's one row";
}

// Rows left under a blank serial, then copied again under the serial by an
// import that did not know them, and the day's row rebuilt from both.
TEST_F(TerminalImport, CouponsCopiedTwiceUnderABlankSerialAndTheirOwnCountOnceAfterTheNextImport)
{
    twoTerminals();
    folder(2).addCoupon({1, march(4), {{"T3", money("8.00")}, {"FF", money("2.00")}}});
    folder(2).addCoupon({2, march(4), {{"T3", money("1.00")}}});
    importPeriod(march(1), march(31));
    leaveUnderABlankSerial(2);
    execSintegra("UPDATE TERMINALF SET NSERIEECF = 'SER02' WHERE COD_TERMINAL = 2");
    execSintegra("INSERT INTO CUPOM (COD_TERMINAL, REGISTRO, CUPOM, DATA, NSERIEECF, COD_EMPRESA, TOTAL) "
                 "SELECT COD_TERMINAL, REGISTRO, CUPOM, DATA, 'SER02', COD_EMPRESA, TOTAL FROM CUPOM "
                 "WHERE COD_TERMINAL = 2");
    execSintegra("INSERT INTO CUPOM2 (COD_TERMINAL, CUPOM, ORDEM, NSERIEECF, COD_EMPRESA, NITEM, ALIQUOTA_IT, TOTAL, "
                 "PERC_DESC, RAT_DG, RAT_ACRES) SELECT COD_TERMINAL, CUPOM, ORDEM, 'SER02', COD_EMPRESA, NITEM, "
                 "ALIQUOTA_IT, TOTAL, PERC_DESC, RAT_DG, RAT_ACRES FROM CUPOM2 WHERE COD_TERMINAL = 2");
    execSintegra("INSERT INTO RESUMOD (COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, T1, V1, T11, V11, T15) "
                 "VALUES (2, 'SER02', 1, ?, '7', 18, 'F', 4, 'DESC')",
                 {march(4)});

    importPeriod(march(1), march(31));

    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM CUPOM WHERE COD_TERMINAL = 2").asInt64(), 2);
    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM CUPOM2 WHERE COD_TERMINAL = 2").asInt64(), 3);
    for (const char *table : {"ALIQ", "CUPOM", "CUPOM2", "RESUMOD"}) EXPECT_EQ(blankRows(table, 2), 0) << table;
    EXPECT_EQ(slotsOf(march(4), 2), QStringList({"1:7=9,00", "11:F=2,00", "15:DESC="}));
}

// Of a day's two rows, the terminal's own Z reduction stays, not a row that
// only a rebuild filled, even where the import does not copy the day again.
TEST_F(TerminalImport, AZReductionLeftUnderABlankSerialStaysOverARowOnlyARebuildFilled)
{
    twoTerminals();
    folder(2).addCoupon({1, march(4), {{"T3", money("8.00")}}});
    folder(2).addReduction(march(4), money("8.00"), 7);
    importPeriod(march(1), march(31));
    leaveUnderABlankSerial(2);
    execSintegra("INSERT INTO RESUMOD (COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, T1, V1, T15) "
                 "VALUES (2, 'SER02', 1, ?, '7', 16, 'DESC')",
                 {march(4)});

    importPeriod(march(5), march(31));

    const std::vector<fb::Row> days =
        rowsSintegra("SELECT NSERIEECF, NREDUCOES FROM RESUMOD WHERE COD_TERMINAL = 2 AND DATA_MOV = ?", {march(4)});
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0]["NSERIEECF"].asString().trimmed(), "SER02");
    EXPECT_EQ(days[0]["NREDUCOES"].asInt64(), 7);
    EXPECT_EQ(slotsOf(march(4), 2), QStringList({"1:7=8,00", "15:DESC="}));
}

// The printer of a terminal replaced on the 10th, between two imports of
// the month: what the first printer gave stays once, under its serial, and
// the new one's coupons and day are its own.
TEST_F(TerminalImport, APrinterReplacedAtATerminalLeavesItsCouponsAndDaysOnceUnderItsOwnSerial)
{
    twoTerminals();
    folder(2).addCoupon({1, march(2), {{"T3", money("8.00")}}});
    folder(2).addReduction(march(2), money("8.00"), 1);
    const int64_t morning = folder(2).addCoupon({2, march(10), {{"T3", money("25.05")}}});
    importPeriod(march(1), march(31));
    folder(2).cancelCoupon(morning);
    folder(2).setConfImp(2, "SER03");
    folder(2).addCoupon({1, march(10), {{"T3", money("6.45")}}});
    folder(2).addReduction(march(10), money("6.45"), 1);

    importPeriod(march(1), march(31));

    QStringList coupons;
    for (const fb::Row &row : rowsSintegra("SELECT C.NSERIEECF, C.DATA, C.CUPOM, C.STATUS_CP, I.STATUS_IT FROM CUPOM C "
                                           "JOIN CUPOM2 I ON I.CUPOM = C.CUPOM AND I.ORDEM = C.REGISTRO "
                                           "AND I.NSERIEECF = C.NSERIEECF WHERE C.COD_TERMINAL = 2 ORDER BY 1, 2"))
        coupons << QStringList{row["NSERIEECF"].asString().trimmed(), text::DateToStr(row["DATA"].asDate()),
                               row["CUPOM"].asString(), row["STATUS_CP"].asString().trimmed(),
                               row["STATUS_IT"].asString().trimmed()}
                       .join(' ');
    EXPECT_EQ(coupons, (QStringList{"SER02 02/03/2024 1  ", "SER02 10/03/2024 2 CANCELADO CANCELADO",
                                    "SER03 10/03/2024 1  "}));
    QStringList days;
    for (const fb::Row &row : rowsSintegra("SELECT NSERIEECF, DATA_MOV, NREDUCOES FROM RESUMOD WHERE COD_TERMINAL = 2 "
                                           "ORDER BY 1, 2"))
        days << row["NSERIEECF"].asString().trimmed() + " " + text::DateToStr(row["DATA_MOV"].asDate()) + " " +
                    row["NREDUCOES"].asString();
    EXPECT_EQ(days, (QStringList{"SER02 02/03/2024 1", "SER02 10/03/2024 ", "SER03 10/03/2024 1"}));
    EXPECT_EQ(slotsOf(march(10), 2, "SER02"), QStringList({"14:CANC=25,05", "15:DESC="}));
    EXPECT_EQ(slotsOf(march(10), 2, "SER03"), QStringList({"1:7=6,45", "15:DESC="}));
}

// Rows an earlier build left under a blank serial, of coupons and days that
// a printer since replaced gave (one with its Z reduction, one that only
// the rebuild filled): they count once, under that printer.
TEST_F(TerminalImport, RowsLeftUnderABlankSerialThatAReplacedPrinterGaveAreDroppedOnceItsSuccessorIsRead)
{
    twoTerminals();
    folder(2).addCoupon({1, march(4), {{"T3", money("8.00")}}});
    folder(2).addReduction(march(4), money("8.00"), 7);
    folder(2).addCoupon({2, march(6), {{"T3", money("3.00")}}});
    importPeriod(march(1), march(31));
    for (const auto &[table, columns] :
         {std::pair{"CUPOM", "COD_TERMINAL, REGISTRO, CUPOM, DATA, COD_EMPRESA, TOTAL"},
          std::pair{"CUPOM2", "COD_TERMINAL, CUPOM, ORDEM, COD_EMPRESA, NITEM, ALIQUOTA_IT, TOTAL, PERC_DESC, RAT_DG, "
                              "RAT_ACRES"},
          std::pair{"RESUMOD", "COD_TERMINAL, COD_EMPRESA, DATA_MOV, SEQINI, SEQFIN, NREDUCOES, VLVENDAB, "
                               "VLTOTGERAL, CRO_MOV, T1, V1, T15"}})
        execSintegra(QString("INSERT INTO %1 (NSERIEECF, %2) SELECT '', %2 FROM %1 WHERE COD_TERMINAL = 2")
                         .arg(table, columns));
    folder(2).setConfImp(2, "SER03");
    folder(2).addCoupon({1, march(5), {{"T3", money("1.00")}}});

    importPeriod(march(1), march(31));

    for (const char *table : {"CUPOM", "CUPOM2", "RESUMOD"}) {
        EXPECT_EQ(blankRows(table, 2), 0) << table;
        EXPECT_EQ(valueSintegra(QString("SELECT COUNT(*) FROM %1 WHERE COD_TERMINAL = 2 AND NSERIEECF = 'SER02'")
                                    .arg(table))
                      .asInt64(),
                  2)
            << table;
    }
    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM RESUMOD WHERE NSERIEECF = 'SER03'").asInt64(), 1) << "the 5th";
    EXPECT_EQ(slotsOf(march(4), 2), QStringList({"1:7=8,00", "15:DESC="}));
    EXPECT_EQ(slotsOf(march(6), 2), QStringList({"1:7=3,00", "15:DESC="}));
}

TEST_F(TerminalImport, ALostConnectionEndsTheImportOnceWithItsOwnError)
{
    addTerminal(1, "CAIXA01").setConfImp(1, "SER01");
    for (int day = 1; day <= 5; ++day) {
        folder(1).addCoupon({day, march(day), {{"FF", money("1.00")}}});
        folder(1).addReduction(march(day), money("1.00"), day);
    }
    // The connection lost once the first coupon is copied.
    view.stop = [loseConnection = connectionLoss()] {
        loseConnection();
        return false;
    };

    EXPECT_TRUE(endsOnLostConnection([&] { importPeriod(march(1), march(31)); }));
    EXPECT_TRUE(view.informations.isEmpty()) << view.informations.join('\n').toStdString();
    EXPECT_FALSE(view.progresses.contains("CONCLUIDO")) << "no rebuild";
    EXPECT_EQ(countSintegra("CUPOM"), 1);
}

TEST_F(TerminalImport, AnIdleTerminalIsToldAndTheNextOneAndTheRebuildStillRun)
{
    for (int codigo = 1; codigo <= 3; ++codigo) {
        addTerminal(codigo, QString("CAIXA0%1").arg(codigo)).setConfImp(codigo, QString("SER0%1").arg(codigo));
        folder(codigo).addRate(18, "01");
    }
    folder(1).addCoupon({1, march(4), {{"T1", money("10.00")}}});
    folder(2).addCoupon({1, QDate(2024, 4, 1), {{"T1", money("10.00")}}});
    folder(3).addCoupon({1, march(6), {{"T1", money("30.00")}}});

    importPeriod(march(1), march(31));

    EXPECT_EQ(view.informations, QStringList({"Nenhum registro encontrado neste perído"}));
    const std::vector<fb::Row> days = rowsSintegra("SELECT COD_TERMINAL, DATA_MOV, T1, V1 FROM RESUMOD ORDER BY 1");
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0]["COD_TERMINAL"].asInt64(), 1);
    EXPECT_EQ(days[1]["COD_TERMINAL"].asInt64(), 3);
    EXPECT_EQ(days[1]["T1"].asString().trimmed(), "18");
    EXPECT_EQ(text::currencyOfDouble(days[1]["V1"].asDouble()), money("30.00"));
    EXPECT_EQ(view.progresses.last(), "CONCLUIDO");
}

TEST_F(TerminalImport, ACouponCancelledAfterARebuildCountsOnceAsInAFreshImport)
{
    addTerminal(1, "CAIXA01").setConfImp(1, "SER01");
    folder(1).addRate(18, "01");
    const int64_t cancelled =
        folder(1).addCoupon({1, march(4), {{"T1", money("10.00")}, {"FF", money("2.00")}}});
    folder(1).addCoupon({2, march(4), {{"T1", money("5.00")}}});
    importPeriod(march(1), march(31));
    folder(1).cancelCoupon(cancelled);
    // The same day at a second terminal, seen for the first time with the
    // coupon already cancelled.
    addTerminal(2, "CAIXA02").setConfImp(2, "SER02");
    folder(2).addRate(18, "01");
    folder(2).addCoupon({1, march(4), {{"CANC", money("10.00")}, {"CANC", money("2.00")}}, "", {}, "CANCELADO"});
    folder(2).addCoupon({2, march(4), {{"T1", money("5.00")}}});

    importPeriod(march(1), march(31));

    // The cancelled coupon counts in "CANC" alone, as in a database that
    // got the coupons cancelled already.
    EXPECT_EQ(slotsOf(march(4), 2), QStringList({"1:18=5,00", "14:CANC=12,00", "15:DESC="}));
    EXPECT_EQ(slotsOf(march(4), 1), slotsOf(march(4), 2));
}

}  // namespace
