#include "escriba/core/sintegra/consumernotes.h"
#include "escriba/core/sintegra/generator.h"
#include "escriba/core/sintegra/record.h"

#include "platform/fb/query.h"
#include "tests/escriba/support/filetest.h"
#include "tests/support/fb_databases.h"
#include "tests/support/printers.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using text::Currency;

Currency c(const char *plain) { return *Currency::parse(plain); }

TEST(SintegraTerminalKind, ADatabaseFileNamedFiscalFdbIsTarvosWhateverItsCaseAndPlace)
{
    const struct {
        const char *endereco;
        bool tarvos;
    } cases[] = {
        {"C:\\PDV\\FISCAL.FDB", true},        {"/dados/caixa2/fiscal.fdb", true},
        {"servidor/3050:/dados/Fiscal.Fdb", true}, {"FISCAL.FDB", true},
        {"C:\\FISCAL\\PDV.FDB", false},       {"/dados/MEUFISCAL.FDB", false},
        {"/dados/FISCAL.FDB.BAK", false},     {"servidor:C:\\PDV\\CAIXA01.FDB", false},
    };
    for (const auto &tc : cases)
        EXPECT_EQ(escriba::isTarvos(QString::fromLatin1(tc.endereco)), tc.tarvos) << tc.endereco;
}

TEST(SintegraTipo61R, PartsAreTheirDigitsZeroFilledAndALongerOnePushesTheRest)
{
    const QString example = escriba::Monta_Tipo61R(QDate(2024, 3, 5), "07890000012345", c("2.5"), c("18"), c("12.90"),
                                                    c("12.90"));
    EXPECT_EQ(example, "61R03202407890000012345" "0000000002500" "0000000000001290" "0000000000001290" "1800" +
                           QString(54, u' '));

    // 1.234,567 loses its punctuation; a value of 17 digits pushes the base
    // and the rate one place on, and the record keeps 126 characters.
    const QString pushed = escriba::Monta_Tipo61R(QDate(2023, 12, 31), "11", c("1234.567"), c("7"), c("0"),
                                                   c("123456789012345.67"));
    EXPECT_EQ(pushed.left(53), "61R12202311            0000001234567" "12345678901234567");
    EXPECT_EQ(pushed.size(), 127);
    escriba::RecordBuffer line;
    line.MontaLinha(1, pushed);
    EXPECT_EQ(line.bytes(), pushed.left(126).toLatin1());
    EXPECT_EQ(pushed.mid(53, 20), "00000000000000000700");
}

// Register 61 over the month of tests/escriba/month, whose golden holds its
// lines; here the terminals that are left out, fail or stop the file.
class SintegraConsumerNotes : public EscribaFileTest {
protected:
    SintegraConsumerNotes() { loadMonth(); }

    // Runs `sql` on the database of the month's terminal `codigo`.
    void execTerminal(int codigo, const QString &sql)
    {
        fb::Database terminal = fb::Database::attach(embeddedParams(enderecoOf(codigo)));
        fb::Transaction tx(terminal);
        fb::execute(tx, sql);
        tx.commit();
    }

    QString enderecoOf(int codigo)
    {
        return row("SELECT ENDERECO FROM TERMINAL WHERE CODIGO = ?", {codigo})->value(0).asString();
    }
};

TEST_F(SintegraConsumerNotes, WithNoActiveTerminalOnlyTheSeriesDNotesAreWritten)
{
    exec("UPDATE TERMINAL SET DESATIVAR = 'SIM'");

    const escriba::GenerationResult result = generate(march2024());

    ASSERT_TRUE(result.written);
    EXPECT_TRUE(result.failures.isEmpty());
    QStringList numbers;
    for (const QString &line : linesOf(result.path, "61")) numbers << line.mid(45, 6);
    EXPECT_EQ(numbers, (QStringList{"000020", "000150", "000151"}));
}

TEST_F(SintegraConsumerNotes, ATerminalThatCannotBeOpenedStopsTheFile)
{
    const QString earlier = root.writeFile("Sintegra/" + QFileInfo(monthFile()).fileName(), "earlier\r\n");
    exec("UPDATE TERMINAL SET DESATIVAR = NULL WHERE CODIGO = 3");

    const escriba::GenerationResult result = generate(march2024());

    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.stopText, "Não foi possível conectar: " + enderecoOf(3));
    EXPECT_EQ(result.box, escriba::StopBox::Information);
    EXPECT_EQ(QDir(root.filePath("Sintegra")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(earlier).fileName()});
    EXPECT_EQ(view.statuses.last(), "") << "the status window closes";
}

TEST_F(SintegraConsumerNotes, AFailureOfATerminalsProductsSkipsThemAndTheNextTerminalFollows)
{
    execTerminal(1, "DROP TABLE GRUPO_ICMS");

    const escriba::GenerationResult result = generate(march2024());

    ASSERT_TRUE(result.written);
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_TRUE(result.failures[0].startsWith("TIPO61 - ")) << result.failures[0].toStdString();
    EXPECT_TRUE(result.failures[0].contains("GRUPO_ICMS")) << result.failures[0].toStdString();
    EXPECT_EQ(view.messages, result.failures);
    QStringList days;
    for (const QString &line : linesOf(result.path, "61"))
        days << (line.startsWith("61R") ? line.left(36) : line.left(3) + line.mid(30, 8));
    EXPECT_EQ(days.mid(3), (QStringList{"61 20240305", "61 20240306", "61 20240307", "61 20240307", "61 20240308",
                                        "61R032024078900000123450000000002000"}))
        << "every terminal's days, then the month's 61R of Caixa 05's 2 units alone";
}

// A sale that reached the terminal cancelled keeps its items unmarked: the
// sale alone says it is cancelled, and its goods were never sold.
TEST_F(SintegraConsumerNotes, TheGoodsOfACancelledSaleAreNotCountedInRegister61R)
{
    execTerminal(1, "INSERT INTO PRODUTO (COD_PRO, NOME_PRO, CODIGO_BARRA_PRO, ICMS_CF_EST) "
                    "VALUES (13, 'FEIJAO', '7891000000014', 'T18')");
    const char *sales[] = {
        "INSERT INTO VENDAS (COD_VEN, DATA_VEN, COD_EMP, TOTAL_VEN, CANCELADA_VEN, CODIFICACAO_FISCAL, OFFLINE, "
        "NFCE_DATA_AUT, CHAVE_NFCE, NFCE_NUM, NFCE_PROTOCOLO, NFCE_CANCELADA, NFCE_STATUS) VALUES (20, "
        "'2024-03-20', 1, 15, 0, '2D', '0', '2024-03-20 10:00:00', '31240347391826000192650010000005001000005001', "
        "500, '13124000000050000', 'N', 'Autorizada')",
        "INSERT INTO VENDAS (COD_VEN, DATA_VEN, COD_EMP, TOTAL_VEN, CANCELADA_VEN, CODIFICACAO_FISCAL, OFFLINE, "
        "NFCE_DATA_AUT, CHAVE_NFCE, NFCE_NUM, NFCE_PROTOCOLO, NFCE_CANCELADA, NFCE_STATUS) VALUES (21, "
        "'2024-03-20', 1, 22.5, 1, '2D', '0', '2024-03-20 11:00:00', '31240347391826000192650010000005011000005011', "
        "501, '', 'S', NULL)",
        "INSERT INTO ITENS_VENDA (COD_VEN, ORDEM, COD_PRO, COD_EMP, QUANT, VALOR, CANCELADO, VENDA_CANCELADA) "
        "VALUES (20, 1, 13, 1, 2, 7.5, 0, 0)",
        "INSERT INTO ITENS_VENDA (COD_VEN, ORDEM, COD_PRO, COD_EMP, QUANT, VALOR, CANCELADO, VENDA_CANCELADA) "
        "VALUES (21, 1, 13, 1, 3, 7.5, 0, 0)",
    };
    for (const char *sql : sales) execTerminal(1, sql);

    const escriba::GenerationResult result = generate(march2024());

    ASSERT_TRUE(result.written);
    QStringList feijao;
    for (const QString &line : linesOf(result.path, "61R")) {
        if (line.mid(9, 14) == "07891000000014") feijao << line.mid(23, 45);
    }
    EXPECT_EQ(feijao, QStringList{"0000000002000" "0000000000001500" "0000000000001500"})
        << "the approved sale's 2 units of 7,50 only";
}

// A product of the terminals whose barcode is no number has its own code in
// 61R; register 75 writes it with the description and NCM of the suite's
// product of that barcode, the one 61R found, not those of the suite's
// product of the same code.
TEST_F(SintegraConsumerNotes, Register75WritesTheNcmOfTheProductWhoseDescription61RFound)
{
    exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF, CODIGOBARRA, NBM) "
         "VALUES (4800, 'PASTA ESCOLAR', 'PC', 'ABC', '4820.10.00')");

    const escriba::GenerationResult result = generate(march2024());

    EXPECT_EQ(productLines(result.path, "00000000000011"), QStringList{"48201000|PASTA ESCOLAR|PC"});
}

TEST_F(SintegraConsumerNotes, AnyOtherFailureOfATerminalEndsTheStepAndTheFileGoesOn)
{
    execTerminal(1, "DROP TABLE VENDAS");

    const escriba::GenerationResult result = generate(march2024());

    ASSERT_TRUE(result.written);
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_TRUE(result.failures[0].startsWith("TIPO61 - ")) << result.failures[0].toStdString();
    EXPECT_EQ(linesOf(result.path, "61").size(), 3) << "the series D notes, no terminal after the failure";
    EXPECT_EQ(linesOf(result.path, "70").size(), 3);
    EXPECT_EQ(fileLines(result.path).last().mid(30, 10), "5000000015") << "and register 90";
}

}  // namespace
