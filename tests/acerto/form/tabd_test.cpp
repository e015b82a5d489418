// Tab D (part payment): the amount received through the split, the rest from
// the total with or without interest, a credit, and the refusal under the
// commission per product.
#include "acerto/core/program/state.h"
#include "tests/acerto/form/formacerto_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class TabD : public FormAcertoTest {
protected:
    // 300,00 ten days late (306,00 with interest) and 100,00 due today.
    void abrirD()
    {
        abrir(QStringLiteral("D"), {Conta().de("300.00").vence(kHoje.addDays(-10)), Conta().de("100.00")});
        ASSERT_EQ(form->TabSheetD->EditDTotalNotas->text(), "400,00");
        ASSERT_EQ(form->TabSheetD->EditDTotalCJuros->text(), "406,00");
    }

    void receber(const QString &valor)
    {
        digitar(form->TabSheetD->EditDCodFunc, QStringLiteral("12"));
        enter(form->TabSheetD->EditDCodFunc);
        ASSERT_EQ(foco(), form->TabSheetD->EditDVlrRecebido);
        digitar(form->TabSheetD->EditDVlrRecebido, valor);
        enter(form->TabSheetD->EditDVlrRecebido);
        enter(form->TabSheetD->EditDVlrRecebido);
    }
};

TEST_F(TabD, TheSplitTakesTheAmountAndTheRestFollowsTheChoice)
{
    abrirD();
    QString pago;
    noSplit = [&pago](acerto::TFormFormasPagto &split) {
        pago = split.LabelVlrRecebido->text() + " " + split.EditVlrRecebido->text();
        lancar(split, QStringLiteral("Dinheiro"));
        split.BitBtnConfirmar->click();
    };
    receber(QStringLiteral("150"));
    EXPECT_EQ(pago, "Valor recebido: 150,00");
    EXPECT_EQ(splits, 1);
    // The second Enter finds the amount taken over and moves on.
    EXPECT_EQ(foco(), form->TabSheetD->ComboBoxDRestCJuros);
    EXPECT_EQ(form->TabSheetD->EditDVlrRest->text(), "250,00");
    EXPECT_EQ(form->TabSheetD->ComboBoxDRestCJuros->currentText(), "NAO");
    EXPECT_EQ(form->TabSheetD->MaskEditDDataRest->text(), "20/03/2024");
    EXPECT_TRUE(form->PanelBotoes->BitBtnConfirmar->isEnabled());
    EXPECT_EQ(acerto::vLinhasPagto, 3);

    form->TabSheetD->ComboBoxDRestCJuros->setCurrentText(QStringLiteral("SIM"));
    enter(form->TabSheetD->ComboBoxDRestCJuros);
    EXPECT_EQ(form->TabSheetD->EditDVlrRest->text(), "256,00");
    EXPECT_EQ(foco(), form->TabSheetD->MaskEditDDataRest);

    // A new amount is no longer the split's: Enter opens it again.
    form->TabSheetD->EditDVlrRecebido->setFocus();
    pump();
    form->TabSheetD->EditDVlrRecebido->setText(QStringLiteral("450"));
    enter(form->TabSheetD->EditDVlrRecebido);
    EXPECT_EQ(splits, 2);
}

TEST_F(TabD, SwitchTakesTheRestWithInterestAndMoreThanTheTotalLeavesANegativeRest)
{
    setSwitch(QStringLiteral("AC_REST_JURO"), QStringLiteral("SIM"));
    abrirD();
    EXPECT_EQ(form->TabSheetD->ComboBoxDRestCJuros->currentText(), "SIM");
    receber(QStringLiteral("150"));
    EXPECT_EQ(form->TabSheetD->EditDVlrRest->text(), "256,00");

    reabrir(QStringLiteral("D"));
    form->TabSheetD->ComboBoxDRestCJuros->setCurrentText(QStringLiteral("NAO"));
    setSwitch(QStringLiteral("AC_REST_JURO"), QStringLiteral("NAO"));
    receber(QStringLiteral("450"));
    EXPECT_EQ(form->TabSheetD->EditDVlrRest->text(), "-50,00");
}

TEST_F(TabD, ACreditReceivesNothingAndItsRestIsTheCredit)
{
    abrir(QStringLiteral("D"), {Conta().de("-80.00")});
    EXPECT_EQ(form->TabSheetD->EditDVlrRecebido->text(), "0");
    EXPECT_FALSE(form->TabSheetD->EditDVlrRecebido->isEnabled());
    QString pago;
    noSplit = [&pago](acerto::TFormFormasPagto &split) {
        pago = split.EditVlrRecebido->text();
        lancar(split, QStringLiteral("Dinheiro"));
        split.BitBtnConfirmar->click();
    };
    digitar(form->TabSheetD->EditDCodFunc, QStringLiteral("12"));
    enter(form->TabSheetD->EditDCodFunc);
    EXPECT_EQ(splits, 1);
    EXPECT_EQ(pago, "0,00");
    EXPECT_EQ(foco(), form->TabSheetD->ComboBoxDRestCJuros);
    enter(form->TabSheetD->ComboBoxDRestCJuros);
    EXPECT_EQ(form->TabSheetD->EditDVlrRest->text(), "-80,00");
}

TEST_F(TabD, CommissionPerProductRefusesAPartPaymentOfSeveralNotes)
{
    setSwitch(QStringLiteral("HABIL_RAT_AC"), QStringLiteral("NAO"));
    setCompany({{QStringLiteral("TIPOCOMISSAO"), QStringLiteral("PRODUTO")}});
    abrir(QStringLiteral("D"), {Conta().de("300.00"), Conta().de("100.00")});
    EXPECT_EQ(dialogs->shownTexts(),
              QStringList{QStringLiteral("Não é permitido DEU POR CONTA para mais de uma nota quando a COMISSÃO POR "
                                         "PRODUTO esta ativada, VERIFIQUE!")});
    EXPECT_TRUE(form->EditOpcoes->text().isEmpty());
    EXPECT_EQ(foco(), form->EditOpcoes);

    // One note, or no stored switch, may be paid in part.
    exec(QStringLiteral("DELETE FROM CONFTELA WHERE SIGLA = 'HABIL_RAT_AC'"));
    reabrir(QStringLiteral("D"));
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(foco(), form->TabSheetD->EditDCodFunc);
}

}  // namespace
