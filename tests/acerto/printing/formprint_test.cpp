// The result panels' prints on the settlement form over the main window:
// after "Imprimir Recibo", printed or not, the form is cleared and closed
// and the main window is empty for the next customer; the refinancing
// receipt ends the settlement only once it printed.
#include "acerto/core/program/state.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto/confirmationpanel.h"
#include "acerto/ui/dialogs/formacerto/partpaymenttab.h"
#include "acerto/ui/dialogs/formacerto/payinfulltab.h"
#include "acerto/ui/dialogs/formacerto/refinancingtab.h"
#include "acerto/ui/dialogs/formacerto/releasepanel.h"
#include "acerto/ui/dialogs/formacerto/resultpanel.h"
#include "acerto/ui/dialogs/formacerto/prints.h"
#include "acerto/ui/dialogs/parccheque.h"
#include "platform/print/pagecapture.h"
#include "shared/ui/stringgrid.h"
#include "tests/acerto/support/acertowindow.h"
#include "tests/support/printers.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FormPrint : public AcertoWindowTest {
protected:
    static inline const QString kReceiptFile = QStringLiteral("recibo.out");

    FormPrint()
    {
        setConf(QStringLiteral("PosPrinter"), QStringLiteral("Modelo_Acerto"), QStringLiteral("1"));
        setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta_Acerto"), root.filePath(kReceiptFile));
        exec(QStringLiteral("INSERT INTO CONSPW (CODFUNC, USUARIO, NOMEFUNC) VALUES (12, 'JOAO', 'JOAO')"));
        addCliente(2, QStringLiteral("ANA PAULA FERREIRA"), "5000");
        addConta(Conta());
        acerto::installSettlementPrints();
    }
    ~FormPrint() override { form.reset(); }

    static void pump()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // The form in `modo` over customer 2 with every receivable marked, as
    // the confirmation leaves it once settlement 42 is written.
    void abrir(const QString &modo)
    {
        start();
        buscar(QStringLiteral("2"));
        key(&grade(), Qt::Key_T, Qt::ControlModifier);
        form = std::make_unique<acerto::TFormAcerto>(dm, *window);
        form->ATALHO = modo;
        form->show();
        pump();
        acerto::vNumContrecQuit = 42;
        exec(QStringLiteral("INSERT INTO CONTREC_QUIT (NREG, CODCLI, DINHEIRO) VALUES (42, 2, 100)"));
        exec(
            QStringLiteral("INSERT INTO NOTAS_PG (CONTLANC, CODCLI, NNOTA, DATAVENC, VALOR, NLANC_CONTREC) "
                           "VALUES (900, 2, '501', '2024-03-20', 100, 42)"));
    }

    void preencherQ()
    {
        form->TabSheetQ->EditQCodFunc->setText(QStringLiteral("12"));
        form->TabSheetQ->EditQNomeFunc->setText(QStringLiteral("JOAO"));
        for (QLineEdit *campo : {form->TabSheetQ->EditQTotalNotas, form->TabSheetQ->EditQVlrRecebido})
            campo->setText(QStringLiteral("100,00"));
        for (QLineEdit *campo : {form->TabSheetQ->EditQVlrDesc, form->TabSheetQ->EditQVlrAcres}) campo->setText(QStringLiteral("0,00"));
        shared::TextGrid &cheques = form->FrParcCheque->StringGridCheque->cells();
        cheques.setRowCount(4);
        cheques.setCell(0, 3, QStringLiteral("000123"));
    }

    void preencherF()
    {
        form->TabSheetF->EditFCodFunc->setText(QStringLiteral("12"));
        form->TabSheetF->EditFValor->setText(QStringLiteral("100,00"));
        form->TabSheetF->EditFNParcelas->setText(QStringLiteral("2"));
        form->TabSheetF->EditFVlrReajuste->setText(QStringLiteral("110,00"));
        form->TabSheetF->EditF1Venc->setText(QStringLiteral("30"));
        shared::TextGrid &parcelas = form->TabSheetF->StringGridFinanciar->cells();
        parcelas.setRowCount(3);
        for (int i = 1; i <= 2; ++i) {
            parcelas.setCell(0, i, kHoje.addMonths(i).toString(QStringLiteral("dd/MM/yyyy")));
            parcelas.setCell(1, i, QStringLiteral("55,00"));
        }
    }

    void expectClearedAndClosed()
    {
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(form->EditOpcoes->text().isEmpty());
        EXPECT_TRUE(form->TabSheetQ->EditQVlrRecebido->text().isEmpty());
        EXPECT_EQ(form->TabSheetQ->EditQIrCaixa->text(), "S");
        EXPECT_EQ(form->FrParcCheque->StringGridCheque->cells().rowCount(), 2);
        EXPECT_TRUE(form->FrParcCheque->StringGridCheque->cells().cell(0, 1).isEmpty());
        EXPECT_TRUE(window->EditCliCod->text().isEmpty());
        EXPECT_EQ(window->EditCuponsSel->text(), "0");
        EXPECT_EQ(grade().cells().rowCount(), 2);
    }

    print::PageCapture capture;
    std::unique_ptr<acerto::TFormAcerto> form;

private:
    print::ScopedPageOutput output_{capture};
};

TEST_F(FormPrint, ThePrintedReceiptLeavesTheFormClearedAndClosed)
{
    abrir(QStringLiteral("Q"));
    preencherQ();
    form->PageControl1->BTImpRecibo->click();
    pump();
    ASSERT_EQ(capture.jobs.size(), 1u);
    EXPECT_EQ(capture.jobs[0].settings.TitulodoRelatorio, "Notas de Acerto");
    EXPECT_TRUE(dialogs->shownTexts().isEmpty());
    expectClearedAndClosed();
}

TEST_F(FormPrint, AReceiptThatFailedSaysSoAndStillClearsAndClosesTheForm)
{
    setCompany({{QStringLiteral("ACERTO_IMP_TERMICA"), QStringLiteral("True")}});
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta_Acerto"), root.filePath(QStringLiteral("no/dir/lp0")));
    abrir(QStringLiteral("Q"));
    preencherQ();
    form->PageControl1->BTImpRecibo->click();
    pump();
    ASSERT_EQ(dialogs->shownTexts().size(), 1);
    EXPECT_TRUE(dialogs->shownTexts()[0].startsWith(QStringLiteral("Não foi possível imprimir: ")));
    expectClearedAndClosed();
}

TEST_F(FormPrint, TheRefinancingReceiptEndsTheSettlementOnlyOnceItPrinted)
{
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta_Acerto"), root.filePath(QStringLiteral("no/dir/lp0")));
    abrir(QStringLiteral("F"));
    preencherF();
    form->PageControl1->BotaoFinanc->click();
    pump();
    EXPECT_EQ(dialogs->shownTexts().size(), 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(window->EditCliCod->text(), "2");

    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta_Acerto"), root.filePath(kReceiptFile));
    form->PageControl1->BotaoFinanc->click();
    pump();
    EXPECT_TRUE(root.readFile(kReceiptFile).contains("FINANC.2/2"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(window->EditCliCod->text().isEmpty());
}

TEST_F(FormPrint, TheBookletTakesTheInvoiceFromTheReceivablesGridsCurrentRow)
{
    setCompany({{QStringLiteral("TIPOCARNE"), int64_t{2}}});
    abrir(QStringLiteral("F"));
    preencherF();
    grade().cells().setCell(0, 1, QStringLiteral("X"));
    grade().setCurrentRow(1);
    form->PageControl1->SpeedButtonGerar->click();
    pump();
    ASSERT_EQ(capture.jobs.size(), 1u);
    bool fatura = false;
    for (const print::PageRun &run : capture.jobs[0].pages[0].runs)
        fatura |= run.row == 3 && run.column == 49 && run.text == "X";
    EXPECT_TRUE(fatura);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
