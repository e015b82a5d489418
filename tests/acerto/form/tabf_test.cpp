// Tab F (refinancing): the readjusted value, the instalment grid and its
// editing, a value below the debt, and the grid the confirmation accepts.
#include "acerto/core/program/state.h"
#include "shared/ui/stringgrid.h"
#include "tests/acerto/form/formacerto_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class TabF : public FormAcertoTest {
protected:
    void refinanciar(const QString &parcelas, const QString &porcent, const QString &dias)
    {
        digitar(form->EditFCodFunc, QStringLiteral("12"));
        enter(form->EditFCodFunc);
        ASSERT_EQ(foco(), form->EditFNParcelas);
        digitar(form->EditFNParcelas, parcelas);
        enter(form->EditFNParcelas);
        form->EditFReajustePorc->clear();
        digitar(form->EditFReajustePorc, porcent);
        enter(form->EditFReajustePorc);
        ASSERT_EQ(foco(), form->EditFVlrReajuste);
        enter(form->EditFVlrReajuste);
        if (form->PanelSenha->isVisible()) return;
        form->EditF1Venc->clear();
        digitar(form->EditF1Venc, dias);
        enter(form->EditF1Venc);
    }

    QStringList linhas() const
    {
        const shared::TextGrid &grade = form->StringGridFinanciar->cells();
        QStringList texto;
        for (int row = 0; row < grade.rowCount(); ++row) texto << grade.cell(0, row) + "|" + grade.cell(1, row);
        return texto;
    }
};

TEST_F(TabF, ReadjustedValueInEqualInstalmentsThatAddUp)
{
    abrir(QStringLiteral("F"), {Conta().de("1000.00")});
    EXPECT_EQ(form->EditFValor->text(), "1.000,00");
    refinanciar(QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("30"));
    EXPECT_EQ(acerto::vLinhasPagto, 3);
    EXPECT_EQ(form->EditFValor->text(), "1000,00");
    EXPECT_EQ(form->EditFVlrReajuste->text(), "1100,00");
    EXPECT_TRUE(form->BitBtnConfirmar->isEnabled());
    EXPECT_EQ(linhas(), (QStringList{"   Data|   Valor", "19/04/2024|366,67", "19/05/2024|366,67",
                                     "18/06/2024|366,66"}));
    EXPECT_EQ(form->LBTotal_Financ->text(), "1100,00");
    EXPECT_EQ(form->LabelValorParcelas->text(), "1100,00");
    EXPECT_EQ(form->LBDifFinanc->text(), "0,00");
    EXPECT_EQ(foco(), form->MKDTFina);
    EXPECT_EQ(form->MKDTFina->text(), "19/04/2024");
    EXPECT_EQ(form->EDValor->text(), "366,67");

    // Enter on an unchanged value keeps the rows adding up.
    enter(form->MKDTFina);
    enter(form->EDValor);
    EXPECT_EQ(form->LBDifFinanc->text(), "0,00");
    EXPECT_EQ(form->StringGridFinanciar->currentRow(), 2);

    // An edited row shows the difference in red, until it is brought back.
    form->EDValor->setText(QStringLiteral("300,00"));
    enter(form->EDValor);
    EXPECT_EQ(form->LabelValorParcelas->text(), "1033,33");
    EXPECT_EQ(form->LBDifFinanc->text(), "66,67");
    EXPECT_TRUE(form->LBDifFinanc->styleSheet().contains("red"));
    form->StringGridFinanciar->setCurrentCell(2, 0);
    form->EDValor->setText(QStringLiteral("366,67"));
    enter(form->EDValor);
    EXPECT_EQ(form->LBDifFinanc->text(), "0,00");
    EXPECT_FALSE(form->LBDifFinanc->styleSheet().contains("red"));
}

TEST_F(TabF, FirstDueTodayThenSixtyDays)
{
    abrir(QStringLiteral("F"), {Conta().de("1000.00")});
    refinanciar(QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_EQ(linhas(), (QStringList{"   Data|   Valor", "20/03/2024|500,00", "19/05/2024|500,00"}));
}

TEST_F(TabF, BelowTheDebtAsksTheSupervisor)
{
    exec(QStringLiteral("INSERT INTO PWSUPER (SENHADESCACERTO, ACERTOTOTAL) VALUES ('', 'TOTAL')"));
    abrir(QStringLiteral("F"), {Conta().de("1000.00")});
    refinanciar(QStringLiteral("3"), QStringLiteral("-10"), QStringLiteral("30"));
    EXPECT_EQ(form->EditFVlrReajuste->text(), "900,00");
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Valor reajustado menor que o valor devido.")});
    ASSERT_TRUE(form->PanelSenha->isVisible());
    EXPECT_FALSE(form->BitBtnConfirmar->isEnabled());

    // Cancelled: the readjustment is dropped and typed again.
    form->Button1->click();
    pump();
    EXPECT_EQ(form->EditFVlrReajuste->text(), "1000,00");
    EXPECT_EQ(foco(), form->EditFVlrReajuste);
    EXPECT_FALSE(form->LIBEROU);

    // Released: the lower value stands.
    form->EditFVlrReajuste->setText(QStringLiteral("900"));
    enter(form->EditFVlrReajuste);
    ASSERT_TRUE(form->PanelSenha->isVisible());
    digitar(form->EditSenhaLiberar, QStringLiteral("TOTAL"));
    form->ButtonConfirmarLibSenha->click();
    pump();
    EXPECT_FALSE(form->PanelSenha->isVisible());
    EXPECT_TRUE(form->LIBEROU);
    EXPECT_TRUE(form->BitBtnConfirmar->isEnabled());
    EXPECT_EQ(form->EditFVlrReajuste->text(), "900,00");
    EXPECT_EQ(foco(), form->EditF1Venc);
}

TEST_F(TabF, TheConfirmationTakesOnlyTheGridOfTheReadjustedValue)
{
    abrir(QStringLiteral("F"), {Conta().de("600.00"), Conta().de("400.00")});
    refinanciar(QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("30"));
    const QString recusa = QStringLiteral("Parcelas não conferem com o valor reajustado, VERIFIQUE!");

    // A grid that no longer adds up, or made for another number of instalments.
    form->StringGridFinanciar->cells().setCell(1, 3, QStringLiteral("300,00"));
    form->BitBtnConfirmar->click();
    pump();
    EXPECT_EQ(mensagens(), QStringList{recusa});
    EXPECT_TRUE(escritas->escritas().isEmpty());
    EXPECT_TRUE(form->BitBtnConfirmar->isEnabled());

    form->StringGridFinanciar->cells().setCell(1, 3, QStringLiteral("366,66"));
    form->EditFNParcelas->setText(QStringLiteral("4"));
    form->BitBtnConfirmar->click();
    pump();
    EXPECT_EQ(mensagens(), QStringList{recusa});
    EXPECT_TRUE(escritas->escritas().isEmpty());

    form->EditFNParcelas->setText(QStringLiteral("3"));
    form->BitBtnConfirmar->click();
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
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TSFinanciamneto);
    EXPECT_FALSE(form->PanelBotoes->isEnabled());
    EXPECT_FALSE(form->TabSheetF->isEnabled());
    EXPECT_EQ(foco(), form->BotaoFinanc);
}

}  // namespace
