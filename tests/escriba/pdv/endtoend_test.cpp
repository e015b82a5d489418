#include "escriba/core/pdvimport/terminalimport.h"
#include "escriba/core/sintegra/consumernotes.h"
#include "platform/fb/query.h"
#include "platform/fb/script.h"
#include "tests/escriba/pdv/pdvtest.h"
#include "tests/escriba/support/filetest.h"
#include "tests/escriba/support/terminals.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

namespace {

// Two terminals imported into an empty SINTEGRA database, then the file of
// March 2024 with register 60 and the registers it needs.
class ImportedMonth : public EscribaFileTest {
protected:
    ImportedMonth()
    {
        fb::runScript(db(), fb::readScriptFile(monthFolder() + "/suite.sql"));
        for (int codigo = 1; codigo <= 2; ++codigo) {
            const QString nome = QString("CAIXA0%1").arg(codigo);
            folders.emplace_back(root.filePath("pdv/" + nome));
            addTerminal(codigo, nome, folders.back().path());
            folders.back().setConfImp(codigo, QString("BE0%1").arg(codigo));
            folders.back().addRate(18, "01");
            folders.back().addRate(12, "02");
        }
    }

    // March's file with register 60 and the registers it needs, and 61
    // when asked for.
    QString generateMonth(bool with61 = false, bool with60 = true)
    {
        escriba::GenerationInput input = march2024();
        input.registers.tipo60 = with60;
        input.registers.tipo61 = with61;
        input.registers.tipo70 = false;
        input.registers.tipo74 = false;
        const escriba::GenerationResult result = generate(input);
        EXPECT_TRUE(result.written) << result.stopText.toStdString();
        EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join('\n').toStdString();
        EXPECT_TRUE(result.leftOut.isEmpty()) << result.leftOut.join('\n').toStdString();
        return result.path;
    }

    QStringList lines60() { return linesOf(generateMonth(), "60"); }

    std::vector<TerminalFolder> folders;
    RecordingImportView importView;
};

TEST_F(ImportedMonth, ImportedTerminalsGiveTheFilesRegisterSixty)
{
    folders[0].addCoupon({10, march(4), {{"T1", money("60.00")}, {"T2", money("40.00")}}, "D", money("10.00")});
    folders[0].addCoupon({11, march(4), {{"FF", money("5.00")}}});
    folders[0].addReduction(march(4), money("95.00"), 7);
    folders[1].addCoupon({20, march(5), {{"01", money("30.00"), money("1.00")}}});
    folders[1].addReduction(march(5), money("29.00"), 3);

    escriba::importTerminals(dm, {march(1), march(31)}, importView);

    // The first terminal's 60A: slot 1 "12" and slot 2 "18" after the
    // coupon discount was spread (36,00 and 54,00), "F" and the day's
    // "DESC"; the second's day is 1,00 short of its slots, which its first
    // rate gives back.
    EXPECT_TRUE(matchesGolden(GOLDEN_DIR, "register60.txt", lines60()));
}

// The first terminal's printer replaced on the 6th, between two imports of
// the month: the 6th has a day of each printer, of which only the new one's
// has its Z reduction, and the 7th and the second terminal's 8th have
// coupons without one. The old printer's 5th got its Z reduction only after
// the first import. Every printer's day has its 60M and 60A, once.
TEST_F(ImportedMonth, EveryPrintersDayHasItsMasterAndAnalyticRecordsWithOrWithoutItsZReduction)
{
    folders[0].addCoupon({10, march(4), {{"T1", money("10.00")}}});
    folders[0].addReduction(march(4), money("10.00"), 7);
    folders[0].addCoupon({12, march(5), {{"T1", money("1.50")}}});
    folders[0].addCoupon({11, march(6), {{"T1", money("25.05")}}});
    folders[1].addCoupon({20, march(5), {{"T2", money("3.00")}}});
    folders[1].addReduction(march(5), money("3.00"), 3);
    folders[1].addCoupon({21, march(8), {{"T2", money("4.00")}}});
    escriba::importTerminals(dm, {march(1), march(31)}, importView);
    folders[0].addReduction(march(5), money("1.50"), 8);
    folders[0].setConfImp(1, "BE09");
    folders[0].addCoupon({1, march(6), {{"T2", money("6.45")}}});
    folders[0].addReduction(march(6), money("6.45"), 1);
    folders[0].addCoupon({2, march(7), {{"T1", money("2.00")}}});

    escriba::importTerminals(dm, {march(1), march(31)}, importView);

    // Of each 60M its day, printer, order number, reduction counter (none
    // without its Z reduction) and gross sales (a day without its Z
    // reduction sold what its coupons add up to); of each 60A its rate and
    // value.
    QStringList records;
    for (const QString &line : lines60()) {
        if (line.startsWith("60M"))
            records << line.mid(9, 2) + " " + line.mid(11, 4) + " " + line.mid(31, 3) + " " + line.mid(48, 6) + " " +
                           line.mid(57, 16);
        if (line.startsWith("60A")) records << "   " + line.mid(31, 4).trimmed() + "=" + line.mid(35, 12);
    }
    const QStringList noDiscount{"   DESC=000000000000"};
    EXPECT_EQ(records,
              (QStringList{"04 BE01 001 000007 0000000000001000", "   1800=000000001000"} + noDiscount +
               QStringList{"05 BE01 001 000008 0000000000000150", "   1800=000000000150"} + noDiscount +
               QStringList{"06 BE01 001 000000 0000000000002505", "   1800=000000002505"} + noDiscount +
               QStringList{"06 BE09 001 000001 0000000000000645", "   1200=000000000645"} + noDiscount +
               QStringList{"07 BE09 001 000000 0000000000000200", "   1800=000000000200"} + noDiscount +
               QStringList{"05 BE02 001 000003 0000000000000300", "   1200=000000000300"} + noDiscount +
               QStringList{"08 BE02 001 000000 0000000000000400", "   1200=000000000400"} + noDiscount));
}

// The same coupon at two terminals, one cancelled between two imports of
// the month, the other cancelled before the first, its items unmarked at
// the terminal: both are stored alike, and the rebuild and register 60
// give the same figures of both.
TEST_F(ImportedMonth, ACouponCancelledBeforeItsFirstImportGivesTheFiguresOfOneCancelledAfterIt)
{
    std::vector<int64_t> cancelled;
    for (TerminalFolder &folder : folders) {
        // The Z reduction of the day before gives the day its order number.
        folder.addReduction(march(3), {}, 6);
        cancelled.push_back(folder.addCoupon({10, march(4), {{"T1", money("10.00")}, {"FF", money("2.00")}}}));
        folder.addCoupon({11, march(4), {{"T1", money("5.00")}}});
    }
    folders[1].cancelCoupon(cancelled[1]);
    escriba::importTerminals(dm, {march(1), march(31)}, importView);
    folders[0].cancelCoupon(cancelled[0]);

    escriba::importTerminals(dm, {march(1), march(31)}, importView);

    const auto items = [this](int64_t terminal) {
        QStringList found;
        for (const fb::Row &row : rowsSintegra("SELECT I.CUPOM, I.ALIQUOTA_IT, I.STATUS_IT, C.STATUS_CP FROM CUPOM2 I "
                                               "JOIN CUPOM C ON C.CUPOM = I.CUPOM AND C.REGISTRO = I.ORDEM "
                                               "AND C.COD_TERMINAL = I.COD_TERMINAL WHERE I.COD_TERMINAL = ? "
                                               "ORDER BY I.CUPOM, I.NITEM",
                                               {terminal}))
            found << QStringList{row["CUPOM"].asString(), row["ALIQUOTA_IT"].asString().trimmed(),
                                 row["STATUS_IT"].asString().trimmed(), row["STATUS_CP"].asString().trimmed()}
                         .join('|');
        return found;
    };
    const QStringList stored{"10|CANC|CANCELADO|CANCELADO", "10|CANC|CANCELADO|CANCELADO", "11|18||"};
    EXPECT_EQ(items(1), stored);
    EXPECT_EQ(items(2), stored);
    // Each terminal's 60 records, its printer's serial aside.
    QStringList records[2];
    for (const QString &line : lines60()) {
        const bool second = line.mid(11, 20).trimmed() == "BE02";
        records[second ? 1 : 0] << line.left(11) + line.mid(31);
    }
    EXPECT_EQ(records[0], records[1]);
    // The 60A of each: the coupon sold in its rate, the cancelled one in
    // "CANC" alone.
    QStringList analytic;
    for (const QString &line : records[1]) {
        if (line.startsWith("60A20240304")) analytic << line.mid(11, 4).trimmed() + "=" + line.mid(15, 12);
    }
    EXPECT_EQ(analytic, (QStringList{"1800=000000000500", "CANC=000000001200", "DESC=000000000000"}));
}

// The suite's TERMINAL lists an NFC-e terminal of the suite's own PDV
// before the folder terminals, which are left out of register 61 (their
// addresses are no databases). The import registers and copies the
// folders; the file has their register 60, and the NFC-e terminal's 61 and
// 61R, whose product the suite knows only by its EAN-13 in BARRA: register
// 75 writes that product's description, unit and NCM, with register 60 or
// without it.
TEST_F(ImportedMonth, AnNfceTerminalListedBeforeTheFolderTerminalsGivesItsRegistersAndTheFoldersTheirs)
{
    const QString nfce = root.filePath("terminais/PDV5.FDB");
    {
        fb::Database pdv = makeTerminalDatabase(TerminalKind::Pdv, nfce);
        fb::Transaction tx(pdv);
        for (const char *sql : {
                 "INSERT INTO GRUPO_ICMS (COD_GRP, TIPO_GRP, ALIQUOTA_GRP) VALUES ('T07', 'TRI', 7)",
                 "INSERT INTO PRODUTO (COD_PRO, NOME_PRO, CODIGO_BARRA_PRO, ICMS_CF_EST) "
                 "VALUES (8, 'PEPINO', '7894561230070', 'T07')",
                 "INSERT INTO VENDAS (COD_VEN, DATA_VEN, COD_EMP, TOTAL_VEN, CANCELADA_VEN, CODIFICACAO_FISCAL, "
                 "OFFLINE, NFCE_DATA_AUT, CHAVE_NFCE, NFCE_NUM, NFCE_PROTOCOLO, NFCE_CANCELADA, NFCE_STATUS) "
                 "VALUES (1, '2024-03-05', 1, 7, 0, '2D', '0', '2024-03-05 10:00:00', "
                 "'31240347391826000192650010000000411000000411', 41, '131240000000041', 'N', 'Autorizada')",
                 "INSERT INTO ITENS_VENDA (COD_VEN, ORDEM, COD_PRO, COD_EMP, QUANT, VALOR, CANCELADO) "
                 "VALUES (1, 1, 8, 1, 2, 3.5, 0)"})
            fb::execute(tx, sql);
        tx.commit();
    }
    exec("INSERT INTO TERMINAL (CODIGO, TERMINAL, ENDERECO, DESATIVAR) VALUES (0, 'CAIXA NFCE', ?, 'NAO')", {nfce});
    exec("UPDATE TERMINAL SET DESATIVAR = 'SIM' WHERE CODIGO > 0");
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF, NBM) VALUES (408, 'PEPINO JAPONES', 'KG', '0707.00.00')");
    exec("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('7894561230070', 408)");
    folders[0].addCoupon({10, march(4), {{"T1", money("10.00")}}});
    folders[0].addReduction(march(4), money("10.00"), 7);
    folders[1].addCoupon({20, march(5), {{"T2", money("3.00")}}});
    folders[1].addReduction(march(5), money("3.00"), 3);

    escriba::importTerminals(dm, {march(1), march(31)}, importView);

    EXPECT_TRUE(importView.informations.isEmpty()) << importView.informations.join('\n').toStdString();
    const QString path = generateMonth(true);
    QStringList masters;
    for (const QString &line : linesOf(path, "60M")) masters << line.mid(9, 2) + " " + line.mid(11, 4);
    EXPECT_EQ(masters, (QStringList{"04 BE01", "05 BE02"}));
    QStringList notes;
    for (const QString &line : linesOf(path, "61")) notes << line.left(3).trimmed() + " " + line.mid(30, 8);
    EXPECT_TRUE(notes.contains("61 20240305")) << notes.join(", ").toStdString();
    EXPECT_EQ(linesOf(path, "61R"), QStringList{escriba::Monta_Tipo61R(march(5), "07894561230070", money("2"),
                                                                         money("7"), money("7"), money("7"))});
    const QStringList pepino{"07070000|PEPINO JAPONES|KG"};
    EXPECT_EQ(productLines(path, "07894561230070"), pepino);
    EXPECT_EQ(productLines(generateMonth(true, false), "07894561230070"), pepino) << "without register 60";
}

}  // namespace
