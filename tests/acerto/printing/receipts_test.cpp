// The receipts of a full settlement and of a part payment, page and thermal:
// golden prints, the payment lines, the promissory clause, the page break,
// the drawer after a page, values that would command the printer, and the
// thermal form's fall-backs and failures.
#include "acerto/core/printing/printer.h"
#include "acerto/core/printing/receipts.h"
#include "acerto/core/printing/thermalreceipts.h"
#include "platform/print/poscommands.h"
#include "tests/acerto/printing/printfixture.h"
#include "tests/support/golden.h"
#include "tests/support/printers.h"
#include "tests/support/receiptbytes.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using acerto::ModoAcerto;

class Receipts : public PrintTest {
protected:
    void thermal() { setCompany({{QStringLiteral("ACERTO_IMP_TERMICA"), QStringLiteral("True")}}); }
    void print(const acerto::Settlement &s, int numero = 41) { acerto::imprimirRecibo(dm, s, numero); }

    // The thermal lines of settlement `numero` as the receipt composes them.
    QStringList thermalLines(const acerto::Settlement &s, int numero = 41)
    {
        const acerto::ReciboAcerto recibo = acerto::lerReciboAcerto(dm, s, numero);
        return print::shownLines(s.modo == ModoAcerto::Quitar ? acerto::linhasQuitarTermica(recibo)
                                                              : acerto::linhasDeuPorContaTermica(recibo));
    }

    // A D settlement 42 of the fixture's customer: notes 1601 and 1602.
    void addDeuPorConta(const Pagos &pagos)
    {
        addQuitacao(42, pagos, QStringLiteral("RESTANTE EM MAIO"));
        addNota(42, 911, QStringLiteral("1601"), QDate(2026, 2, 5), "250");
        addNota(42, 912, QStringLiteral("1602"), QDate(2026, 3, 5), "150");
    }
};

TEST_F(Receipts, AFullSettlementPaidInCashPrintsItsPageThenOpensTheDrawer)
{
    print(quitacao());
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("page-q-cash.txt"), pageJobs()));
    ASSERT_EQ(capture.jobs.size(), 1u);
    const print::TextPageJob &job = capture.jobs[0];
    EXPECT_TRUE(job.settings.OpcoesPreview.Preview);
    EXPECT_TRUE(job.settings.UsaGerenciadorImpr);
    EXPECT_EQ(capture.setupCalls, 1);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(Receipts, SeventyNotesBreakThePageAtRow63AndGoOnAtTheTop)
{
    exec(QStringLiteral("DELETE FROM NOTAS_PG"));
    for (int n = 1; n <= 70; ++n) addNota(41, 1000 + n, QString::number(2000 + n), QDate(2026, 1, 1).addDays(n), "10");
    print(quitacao());
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("page-q-70-notes.txt"), pageJobs()));
}

TEST_F(Receipts, AFullSettlementOnTheThermalPrinterWithARestNoteAndTwoPayments)
{
    thermal();
    exec(QStringLiteral("UPDATE CONTREC_QUIT SET DINHEIRO = 90, CARTAO = 100 WHERE NREG = 41"));
    addNota(41, 903, QStringLiteral("RESTANTE"), QDate(2026, 3, 12), "1234.5");
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("thermal-q.txt"), thermalLines(quitacao())));

    print(quitacao());
    EXPECT_TRUE(capture.jobs.empty());
    const QByteArray bytes = printed();
    expectEscPosJob(bytes);
    EXPECT_TRUE(bytes.contains("Acr\x82scimo"));  // code page 850
    EXPECT_TRUE(bytes.contains("000000 12/03/2026  1.234,50"));
}

TEST_F(Receipts, OnlyAmountsAbove0PrintAPaymentLine)
{
    exec(QStringLiteral("UPDATE CONTREC_QUIT SET DINHEIRO = 0, CARTAO = -5, CHEQUE = 0, BOLETO = 0 WHERE NREG = 41"));
    const QStringList lines = thermalLines(quitacao());
    print(quitacao());
    const QStringList page = pageJobs();
    for (const char *label : {"DINHEIRO", "CARTAO", "CHEQUE", "BOLETO"}) {
        EXPECT_TRUE(lines.filter(QLatin1String(label)).isEmpty()) << label;
        EXPECT_TRUE(page.filter(QLatin1String(label)).isEmpty()) << label;
    }

    exec(QStringLiteral("UPDATE CONTREC_QUIT SET DINHEIRO = 0, CARTAO = 0, CHEQUE = 50, BOLETO = 140 WHERE NREG = 41"));
    EXPECT_EQ(thermalLines(quitacao()).filter(QRegularExpression(QStringLiteral("^(DINHEIRO|CARTAO|CHEQUE|BOLETO)"))),
              (QStringList{"CHEQUE.............:     50,00", "BOLETO.............:    140,00"}));
}

TEST_F(Receipts, APartPaymentOnAPageWithTheRestAndItsPromissoryClause)
{
    addDeuPorConta(Pagos{"100", "50"});
    print(deuPorConta(QStringLiteral("SIM")), 42);
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("page-d-sim.txt"), pageJobs()));
}

TEST_F(Receipts, APartPaymentOnTheThermalPrinterWithTheRestAndItsPromissoryClause)
{
    thermal();
    addDeuPorConta(Pagos{"150"});
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("thermal-d-nao.txt"),
                              thermalLines(deuPorConta(QStringLiteral("NAO")), 42)));

    print(deuPorConta(QStringLiteral("NAO")), 42);
    EXPECT_TRUE(capture.jobs.empty());
    const QByteArray bytes = printed();
    expectEscPosJob(bytes);
    EXPECT_TRUE(bytes.contains("PROMISS\xe0RIA a LOJA CENTRAL"));  // code page 850
}

TEST_F(Receipts, RestWithInterestChoosesTheTotalOfBothPartPaymentForms)
{
    addDeuPorConta(Pagos{"150"});
    for (const auto &[escolha, total] :
         {std::pair{"SIM", "    430,00"}, std::pair{"NAO", "    400,00"}, std::pair{"", "    400,00"}}) {
        const QString linha = QStringLiteral("Total das Notas....:") + QLatin1String(total);
        EXPECT_TRUE(thermalLines(deuPorConta(QLatin1String(escolha)), 42).contains(linha)) << escolha;
        capture.jobs.clear();
        print(deuPorConta(QLatin1String(escolha)), 42);
        ASSERT_EQ(capture.jobs.size(), 1u);
        EXPECT_FALSE(pageJobs().filter(QStringLiteral("Total das Notas....")).filter(QLatin1String(total)).isEmpty())
            << escolha;
    }
}

TEST_F(Receipts, NoRestLeftPrintsNoPromiseToPay)
{
    addDeuPorConta(Pagos{"450"});
    acerto::Settlement s = deuPorConta(QStringLiteral("NAO"));
    s.vlrRecebido = money("450");
    s.vlrRestante = money("-50");
    const QStringList lines = thermalLines(s, 42);
    EXPECT_TRUE(lines.contains(QStringLiteral("Restante de Acerto.:    -50,00")));
    print(s, 42);
    const QStringList page = pageJobs();
    for (const char *clause : {"Em ", "PROMISS", "a quantia de", "REAIS"}) {
        EXPECT_TRUE(lines.filter(QLatin1String(clause)).isEmpty()) << clause;
        EXPECT_TRUE(page.filter(QLatin1String(clause)).isEmpty()) << clause;
    }
}

// What the database, the form or a peer hands over prints as text: a tag or
// a printer command in a name, an address, a note or the footer is not
// obeyed and its control characters print as blanks. The receipt's own drawer
// pulse and cut stay its only commands, and no value adds a line.
TEST_F(Receipts, HostileValuesPrintAsTextOnTheThermalReceiptWhichKeepsItsOwnCommands)
{
    thermal();
    auto receipt = [this](const acerto::Settlement &s) {
        QFile::remove(root.filePath(kReceiptFile));
        print(s);
        return printed();
    };
    const qsizetype linesFed = receipt(quitacao()).count('\n');
    ASSERT_GT(linesFed, 20);

    const QString nul(QChar(0));
    struct Case {
        const char *name;
        const char *sql;  // sets the value, its one parameter; null: the form's employee name
        QString value;
        QString original;
        QString line;  // the line it prints, blanks around it aside
    };
    const std::vector<Case> cases{
        {"a customer's name with the drawer tag", "UPDATE CLIENTES SET NOME = ? WHERE CODIGO = 5",
         QStringLiteral("</abre_gaveta>FULANO"), QStringLiteral("ANA PAULA SOUZA DE OLIVEIRA MARTINS"),
         QStringLiteral("Cliente: 5-</abre_gaveta>FULANO")},
        {"a customer's address with the full-cut tag", "UPDATE CLIENTES SET ENDERECO = ? WHERE CODIGO = 5",
         QStringLiteral("</corte_total>ARROZ"), QStringLiteral("RUA DOS IPES, 20"),
         QStringLiteral("End....: </corte_total>ARROZ")},
        {"the employee's name with ESC @, ESC p and a NUL", nullptr,
         QStringLiteral("\x1b@\x1bp") + nul + QStringLiteral("MARIA"), QString(),
         QStringLiteral("Func...: 7 -  @ p MARIA")},
        {"a note whose line feed would forge a total", "UPDATE CONTREC_QUIT SET OBS = ? WHERE NREG = 41",
         QStringLiteral("PAGO\nTOTAL....: 0,01"), QStringLiteral("PAGO NO BALCAO"),
         QStringLiteral("Obs:PAGO TOTAL....: 0,01")},
        {"the company's footer with a carriage return and the partial-cut tag",
         "UPDATE EMPRESA SET DAV_OBSRODAPE = ?", QStringLiteral("VOLTE SEMPRE\r</corte_parcial>"),
         QStringLiteral("OBRIGADO PELA PREFERENCIA"), QStringLiteral("VOLTE SEMPRE </corte_parcial>")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        acerto::Settlement s = quitacao();
        if (c.sql)
            exec(QString::fromLatin1(c.sql), {c.value});
        else
            s.nomeFunc = c.value;
        EXPECT_TRUE(print::shownText(acerto::linhasQuitarTermica(acerto::lerReciboAcerto(dm, s, 41))).contains(c.value))
            << "the value reaches the receipt as stored";
        const QByteArray bytes = receipt(s);
        if (c.sql) exec(QString::fromLatin1(c.sql), {c.original});

        expectValuePrintedAsText(bytes, linesFed, c.line);
    }
}

TEST_F(Receipts, OnlyTheExactWordTrueSelectsTheThermalReceipts)
{
    setCompany({{QStringLiteral("ACERTO_IMP_TERMICA"), QStringLiteral("true")}});
    print(quitacao());
    ASSERT_EQ(capture.jobs.size(), 1u);
    EXPECT_EQ(capture.jobs[0].settings.TitulodoRelatorio, "Notas de Acerto");
}

TEST_F(Receipts, ACancelledPrinterSetUpPrintsNothingAndOpensNoDrawer)
{
    capture.setupAnswer = false;
    addDeuPorConta(Pagos{"150"});
    print(quitacao());
    print(deuPorConta(QStringLiteral("SIM")), 42);
    EXPECT_EQ(capture.setupCalls, 2);
    EXPECT_TRUE(capture.jobs.empty());
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(Receipts, APartPaymentWithoutAConfiguredPrinterSaysSoAndPrintsNothing)
{
    thermal();
    addDeuPorConta(Pagos{"150"});
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Modelo_Acerto"), QString());
    print(deuPorConta(QStringLiteral("SIM")), 42);
    EXPECT_EQ(shown(), QStringList{"Impressora não configurada, no conf.ini, VERIFIQUE!"});
    EXPECT_TRUE(capture.jobs.empty());
    EXPECT_TRUE(printed().isEmpty());
}

TEST_F(Receipts, APartPaymentWhosePrinterCannotBeOpenedPrintsThePageForm)
{
    thermal();
    addDeuPorConta(Pagos{"150"});
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta_Acerto"),
            root.filePath(QStringLiteral("no/such/dir/lp0")));
    print(deuPorConta(QStringLiteral("SIM")), 42);
    ASSERT_EQ(capture.jobs.size(), 1u);
    EXPECT_EQ(capture.jobs[0].settings.TitulodoRelatorio, "Acerto - Deu Por Conta");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(errorMessages().isEmpty());
}

TEST_F(Receipts, AReceiptThatFinallyFailsIsRecordedAndShown)
{
    thermal();
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta_Acerto"),
            root.filePath(QStringLiteral("no/such/dir/lp0")));
    print(quitacao());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].startsWith(QStringLiteral("Não foi possível imprimir: "))) << shown()[0].toStdString();
    ASSERT_EQ(errorMessages().size(), 1);
    EXPECT_TRUE(shown()[0].endsWith(errorMessages()[0]));
}

}  // namespace
