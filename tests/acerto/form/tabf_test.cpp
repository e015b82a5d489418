// Tab F (refinancing): the readjusted value, the instalment grid and its
// editing, a value below the debt, and the grid the confirmation accepts.
#include "acerto/core/program/state.h"
#include "shared/ui/stringgrid.h"
#include "tests/acerto/form/formacerto_fixture.h"
#include "tests/support/gridtexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using acerto::RefinancingTab;

class TabF : public FormAcertoTest {
protected:
    void refinanciar(const QString &parcelas, const QString &porcent, const QString &dias)
    {
        digitar(form->TabSheetF->EditFCodFunc, QStringLiteral("12"));
        enter(form->TabSheetF->EditFCodFunc);
        ASSERT_EQ(foco(), form->TabSheetF->EditFNParcelas);
        digitar(form->TabSheetF->EditFNParcelas, parcelas);
        enter(form->TabSheetF->EditFNParcelas);
        form->TabSheetF->EditFReajustePorc->clear();
        digitar(form->TabSheetF->EditFReajustePorc, porcent);
        enter(form->TabSheetF->EditFReajustePorc);
        ASSERT_EQ(foco(), form->TabSheetF->EditFVlrReajuste);
        enter(form->TabSheetF->EditFVlrReajuste);
        if (form->PanelSenha->isVisible()) return;
        form->TabSheetF->EditF1Venc->clear();
        digitar(form->TabSheetF->EditF1Venc, dias);
        enter(form->TabSheetF->EditF1Venc);
    }

    QStringList linhas() const
    {
        const shared::TextGrid &grade = form->TabSheetF->StringGridFinanciar->cells();
        QStringList texto;
        for (int row = 0; row < grade.rowCount(); ++row) texto << grade.cell(0, row) + "|" + grade.cell(1, row);
        return texto;
    }
};

TEST_F(TabF, ReadjustedValueInEqualInstalmentsThatAddUp)
{
    abrir(QStringLiteral("F"), {Conta().de("1000.00")});
    EXPECT_EQ(form->TabSheetF->EditFValor->text(), "1.000,00");
    refinanciar(QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("30"));
    EXPECT_EQ(acerto::vLinhasPagto, 3);
    EXPECT_EQ(form->TabSheetF->EditFValor->text(), "1000,00");
    EXPECT_EQ(form->TabSheetF->EditFVlrReajuste->text(), "1100,00");
    EXPECT_TRUE(form->PanelBotoes->BitBtnConfirmar->isEnabled());
    EXPECT_EQ(linhas(), (QStringList{"   Data|   Valor", "19/04/2024|366,67", "19/05/2024|366,67",
                                     "18/06/2024|366,66"}));
    EXPECT_EQ(cutCells(*form->TabSheetF->StringGridFinanciar, 0), QStringList());
    EXPECT_EQ(form->TabSheetF->LBTotal_Financ->text(), "1100,00");
    EXPECT_EQ(form->TabSheetF->LabelValorParcelas->text(), "1100,00");
    EXPECT_EQ(form->TabSheetF->LBDifFinanc->text(), "0,00");
    EXPECT_EQ(foco(), form->TabSheetF->MKDTFina);
    EXPECT_EQ(form->TabSheetF->MKDTFina->text(), "19/04/2024");
    EXPECT_EQ(form->TabSheetF->EDValor->text(), "366,67");

    // Enter on an unchanged value keeps the rows adding up.
    enter(form->TabSheetF->MKDTFina);
    enter(form->TabSheetF->EDValor);
    EXPECT_EQ(form->TabSheetF->LBDifFinanc->text(), "0,00");
    EXPECT_EQ(form->TabSheetF->StringGridFinanciar->currentRow(), 2);

    // An edited row shows the difference in red, until it is brought back.
    form->TabSheetF->EDValor->setText(QStringLiteral("300,00"));
    enter(form->TabSheetF->EDValor);
    EXPECT_EQ(form->TabSheetF->LabelValorParcelas->text(), "1033,33");
    EXPECT_EQ(form->TabSheetF->LBDifFinanc->text(), "66,67");
    EXPECT_TRUE(form->TabSheetF->LBDifFinanc->styleSheet().contains("red"));
    form->TabSheetF->StringGridFinanciar->setCurrentCell(2, 0);
    form->TabSheetF->EDValor->setText(QStringLiteral("366,67"));
    enter(form->TabSheetF->EDValor);
    EXPECT_EQ(form->TabSheetF->LBDifFinanc->text(), "0,00");
    EXPECT_FALSE(form->TabSheetF->LBDifFinanc->styleSheet().contains("red"));
}

TEST_F(TabF, FirstDueTodayThenSixtyDays)
{
    abrir(QStringLiteral("F"), {Conta().de("1000.00")});
    refinanciar(QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_EQ(linhas(), (QStringList{"   Data|   Valor", "20/03/2024|500,00", "19/05/2024|500,00"}));
}

TEST_F(TabF, MoreThan360InstalmentsAreRefused)
{
    abrir(QStringLiteral("F"), {Conta().de("1000.00")});
    RefinancingTab &f = *form->TabSheetF;
    EXPECT_EQ(f.EditFNParcelas->maxLength(), 3);
    digitar(f.EditFCodFunc, QStringLiteral("12"));
    enter(f.EditFCodFunc);
    digitar(f.EditFNParcelas, QStringLiteral("361"));
    enter(f.EditFNParcelas);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Preencha o N° de Parcelas corretamente.")});
    EXPECT_EQ(foco(), f.EditFNParcelas);
    EXPECT_EQ(acerto::vLinhasPagto, 0);

    // A count left with Tab is refused when the grid is made.
    f.EditFVlrReajuste->setText(QStringLiteral("1000,00"));
    f.EditF1Venc->setText(QStringLiteral("30"));
    f.GeraParcelas();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Preencha o N° de Parcelas corretamente.")});
    EXPECT_EQ(f.StringGridFinanciar->cells().rowCount(), 2);

    f.EditFNParcelas->setText(QStringLiteral("360"));
    enter(f.EditFNParcelas);
    EXPECT_EQ(foco(), f.EditFReajustePorc);
    f.EditFVlrReajuste->setText(QStringLiteral("1000,00"));
    f.GeraParcelas();
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(f.StringGridFinanciar->cells().rowCount(), 361);
}

// 360 instalments of 2,01 would be 359 of 0,01 and one of -1,58.
TEST_F(TabF, MoreInstalmentsThanTheValueHasCentsAreRefused)
{
    abrir(QStringLiteral("F"), {Conta().de("2.01")});
    RefinancingTab &f = *form->TabSheetF;
    refinanciar(QStringLiteral("360"), QStringLiteral("0"), QStringLiteral("30"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Preencha o N° de Parcelas corretamente.")});
    EXPECT_EQ(foco(), f.EditFNParcelas);
    EXPECT_EQ(f.StringGridFinanciar->cells().rowCount(), 2);
    EXPECT_EQ(f.StringGridFinanciar->cells().cell(1, 1), "");

    f.EditFNParcelas->setText(QStringLiteral("201"));
    f.GeraParcelas();
    EXPECT_TRUE(mensagens().isEmpty());
    ASSERT_EQ(f.StringGridFinanciar->cells().rowCount(), 202);
    EXPECT_EQ(f.StringGridFinanciar->cells().cell(1, 201), "0,01");
}

TEST_F(TabF, BelowTheDebtAsksTheSupervisor)
{
    exec(QStringLiteral("INSERT INTO PWSUPER (SENHADESCACERTO, ACERTOTOTAL) VALUES ('', 'TOTAL')"));
    abrir(QStringLiteral("F"), {Conta().de("1000.00")});
    refinanciar(QStringLiteral("3"), QStringLiteral("-10"), QStringLiteral("30"));
    EXPECT_EQ(form->TabSheetF->EditFVlrReajuste->text(), "900,00");
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Valor reajustado menor que o valor devido.")});
    ASSERT_TRUE(form->PanelSenha->isVisible());
    EXPECT_FALSE(form->PanelBotoes->BitBtnConfirmar->isEnabled());

    // Cancelled: the readjustment is dropped and typed again.
    form->PanelSenha->Button1->click();
    pump();
    EXPECT_EQ(form->TabSheetF->EditFVlrReajuste->text(), "1000,00");
    EXPECT_EQ(foco(), form->TabSheetF->EditFVlrReajuste);
    EXPECT_FALSE(form->LIBEROU);

    // Released: the lower value stands.
    form->TabSheetF->EditFVlrReajuste->setText(QStringLiteral("900"));
    enter(form->TabSheetF->EditFVlrReajuste);
    ASSERT_TRUE(form->PanelSenha->isVisible());
    digitar(form->PanelSenha->EditSenhaLiberar, QStringLiteral("TOTAL"));
    form->PanelSenha->ButtonConfirmarLibSenha->click();
    pump();
    EXPECT_FALSE(form->PanelSenha->isVisible());
    EXPECT_TRUE(form->LIBEROU);
    EXPECT_TRUE(form->PanelBotoes->BitBtnConfirmar->isEnabled());
    EXPECT_EQ(form->TabSheetF->EditFVlrReajuste->text(), "900,00");
    EXPECT_EQ(foco(), form->TabSheetF->EditF1Venc);
}

TEST_F(TabF, TheConfirmationTakesOnlyTheGridOfTheReadjustedValue)
{
    abrir(QStringLiteral("F"), {Conta().de("600.00"), Conta().de("400.00")});
    refinanciar(QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("30"));
    const QString recusa = QStringLiteral("Parcelas não conferem com o valor reajustado, VERIFIQUE!");

    // A grid that no longer adds up, or made for another number of instalments.
    form->TabSheetF->StringGridFinanciar->cells().setCell(1, 3, QStringLiteral("300,00"));
    form->PanelBotoes->BitBtnConfirmar->click();
    pump();
    EXPECT_EQ(mensagens(), QStringList{recusa});
    EXPECT_TRUE(escritas->escritas().isEmpty());
    EXPECT_TRUE(form->PanelBotoes->BitBtnConfirmar->isEnabled());

    form->TabSheetF->StringGridFinanciar->cells().setCell(1, 3, QStringLiteral("366,66"));
    form->TabSheetF->EditFNParcelas->setText(QStringLiteral("4"));
    form->PanelBotoes->BitBtnConfirmar->click();
    pump();
    EXPECT_EQ(mensagens(), QStringList{recusa});
    EXPECT_TRUE(escritas->escritas().isEmpty());

    form->TabSheetF->EditFNParcelas->setText(QStringLiteral("3"));
    form->PanelBotoes->BitBtnConfirmar->click();
    pump();
    EXPECT_TRUE(mensagens().isEmpty());
    ASSERT_EQ(escritas->escritas(), QStringList{"ConfirmaFinanciamento"});
    const acerto::Settlement &acerto = escritas->acertos.front();
    EXPECT_EQ(acerto.modo, acerto::ModoAcerto::Financiar);
    EXPECT_EQ(acerto.totalNotas, money("1000"));
    EXPECT_EQ(acerto.vlrReajuste, money("1100"));
    EXPECT_EQ(acerto.reajustePorc, money("10"));
    EXPECT_EQ(acerto.nParcelas, "3");
    EXPECT_EQ(acerto.primeiroVenc, "30");
    ASSERT_EQ(acerto.parcelas.size(), 3u);
    EXPECT_EQ(acerto.parcelas[2].vencimento, QDate(2024, 6, 18));
    EXPECT_EQ(acerto.parcelas[2].valorTexto, "366,66");
    EXPECT_EQ(acerto.parcelas[2].valor, money("366.66"));
    EXPECT_EQ(acerto.notas.size(), 2u);
    EXPECT_TRUE(acerto.pagamentos.empty());

    // The refinancing panel.
    EXPECT_TRUE(form->PageControl1->isVisible());
    EXPECT_EQ(form->PageControl1->currentWidget(), form->PageControl1->TSFinanciamneto);
    EXPECT_FALSE(form->PanelBotoes->isEnabled());
    EXPECT_FALSE(form->TabSheetF->isEnabled());
    EXPECT_EQ(foco(), form->PageControl1->BotaoFinanc);
}

}  // namespace
