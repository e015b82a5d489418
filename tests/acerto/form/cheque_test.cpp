// The cheque instalments: the proposed cheques, editing a row, the two
// buttons that say whether the cheques add up, and the close box.
#include "acerto/core/program/state.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "shared/ui/stringgrid.h"
#include "tests/acerto/form/formacerto_fixture.h"
#include "tests/support/gridtexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Cheques : public FormAcertoTest {
protected:
    acerto::TFrParcCheque &abrirCheques(const char *valor)
    {
        acerto::vValorCheque = money(valor);
        cheques.show();
        pump();
        return cheques;
    }
    void gerar(const QString &quantidade)
    {
        cheques.EDQtdeCheque->setText(quantidade);
        QTest::keyClick(cheques.EDQtdeCheque, Qt::Key_Return);
        pump();
    }
    QStringList rows() const
    {
        const shared::TextGrid &grade = cheques.StringGridCheque->cells();
        QStringList texto;
        for (int row = 1; row < grade.rowCount(); ++row)
            texto << grade.cell(0, row) + "|" + grade.cell(1, row) + "|" + grade.cell(2, row);
        return texto;
    }

    acerto::TFrParcCheque cheques;
};

TEST_F(Cheques, ProposedEvery30DaysThenCutToTheNewQuantity)
{
    abrirCheques("1000.00");
    EXPECT_EQ(cheques.StringGridCheque->cells().row(0), (QStringList{"N.Cheque", "DataVenc", "Valor"}));
    EXPECT_EQ(cutCells(*cheques.StringGridCheque, 0), QStringList());
    EXPECT_EQ(cheques.LBTotal_Cheque->text(), "1000,00");
    EXPECT_EQ(cheques.EDQtdeCheque->text(), "1");
    gerar(QStringLiteral("3"));
    EXPECT_EQ(rows(), (QStringList{"|19/04/2024|333,33", "|19/05/2024|333,33", "|18/06/2024|333,34"}));
    EXPECT_EQ(cheques.LBRECCheque->text(), "1000,00");
    EXPECT_EQ(cheques.MKDTCheque->text(), "19/04/2024");
    EXPECT_EQ(cheques.EDVRCheque->text(), "333,33");
    EXPECT_EQ(foco(), cheques.EDNCheque);

    // Fewer cheques leave no stale rows behind.
    gerar(QStringLiteral("1"));
    EXPECT_EQ(rows(), QStringList{"|19/04/2024|1000,00"});

    for (const char *invalida : {"0", "x", "361"}) gerar(QString::fromLatin1(invalida));
    EXPECT_EQ(mensagens(), QStringList(3, QStringLiteral("Quantidade inválida, VERIFIQUE!")));
    EXPECT_EQ(rows(), QStringList{"|19/04/2024|1000,00"});
    // At most 360 cheques, and a field no longer than that.
    EXPECT_EQ(cheques.EDQtdeCheque->maxLength(), 3);
    gerar(QStringLiteral("360"));
    EXPECT_EQ(rows().size(), 360);
    EXPECT_TRUE(mensagens().isEmpty());
}

// 360 cheques of 2,01 would be 359 of 0,01 and one of -1,58.
TEST_F(Cheques, MoreChequesThanTheAmountHasCentsAreRefused)
{
    abrirCheques("2.01");
    const QStringList antes = rows();
    gerar(QStringLiteral("360"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Quantidade inválida, VERIFIQUE!")});
    EXPECT_EQ(rows(), antes);
    EXPECT_EQ(foco(), cheques.EDQtdeCheque);

    gerar(QStringLiteral("201"));
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(rows().size(), 201);
    EXPECT_TRUE(rows().last().endsWith("|0,01")) << rows().last().toStdString();
}

TEST_F(Cheques, EditedRowShowsTheDifferenceAndFecharRefusesIt)
{
    abrirCheques("1000.00");
    gerar(QStringLiteral("3"));
    QTest::keyClicks(cheques.EDNCheque, QStringLiteral("000123"));
    QTest::keyClick(cheques.EDNCheque, Qt::Key_Return);
    QTest::keyClick(cheques.MKDTCheque, Qt::Key_Return);
    // "." types the decimal comma.
    cheques.EDVRCheque->clear();
    QTest::keyClicks(cheques.EDVRCheque, QStringLiteral("300.00"));
    QTest::keyClick(cheques.EDVRCheque, Qt::Key_Return);
    pump();
    EXPECT_EQ(rows().value(0), "000123|19/04/2024|300,00");
    EXPECT_EQ(cheques.LBRECCheque->text(), "966,67");
    EXPECT_EQ(cheques.LBDif_Cheque->text(), "33,33");
    EXPECT_TRUE(cheques.LBDif_Cheque->styleSheet().contains("red"));
    EXPECT_EQ(cheques.StringGridCheque->currentRow(), 2);
    EXPECT_EQ(foco(), cheques.EDNCheque);

    cheques.BRRecCheque->click();
    pump();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Total de parcelas com diferênças, VERIFIQUE!")});
    EXPECT_TRUE(cheques.isVisible());
    EXPECT_EQ(acerto::vChequeConfere, "N");

    // "Cancelar" closes in any case, saying whether they add up.
    cheques.Button6->click();
    pump();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Total de parcelas não confere, VERIFIQUE!")});
    EXPECT_FALSE(cheques.isVisible());
    EXPECT_EQ(acerto::vChequeConfere, "N");

    abrirCheques("1000.00");
    gerar(QStringLiteral("2"));
    cheques.Button6->click();
    pump();
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(acerto::vChequeConfere, "S");
}

TEST_F(Cheques, ChequesNeverClosedStopTheSettlementThoseClosedGoWithIt)
{
    abrir(QStringLiteral("Q"));
    // A split with a cheque part whose cheques were left by the close box:
    // the split asked for new cheques, so an earlier "S" does not pass.
    noSplit = [](acerto::TFormFormasPagto &split) {
        lancar(split, QStringLiteral("Cheque"));
        split.BitBtnConfirmar->click();
    };
    noCheque = [](acerto::TFrParcCheque &parcelas) {
        parcelas.EDQtdeCheque->setText(QStringLiteral("2"));
        QTest::keyClick(parcelas.EDQtdeCheque, Qt::Key_Return);
    };
    acerto::vChequeConfere = QStringLiteral("S");
    tabQAteRecebido();
    digitar(form->TabSheetQ->EditQVlrRecebido, QStringLiteral("100,00"));
    enter(form->TabSheetQ->EditQVlrRecebido);
    EXPECT_EQ(chequesAbertos, 1);
    EXPECT_EQ(acerto::vChequeConfere, "N");
    form->PanelBotoes->BitBtnConfirmarClick();
    pump();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Total de parcelas do cheque não confere, VERIFIQUE!")});
    EXPECT_TRUE(escritas->escritas().isEmpty());

    // Closed with "Fechar", the two cheques go with the settlement.
    noCheque = [](acerto::TFrParcCheque &parcelas) {
        parcelas.EDQtdeCheque->setText(QStringLiteral("2"));
        QTest::keyClick(parcelas.EDQtdeCheque, Qt::Key_Return);
        parcelas.BRRecCheque->click();
    };
    acerto::dialogFactories().showModal(*form->FrParcCheque);
    EXPECT_EQ(acerto::vChequeConfere, "S");
    form->TabSheetQ->setEnabled(true);
    form->PanelBotoes->BitBtnConfirmarClick();
    pump();
    ASSERT_EQ(escritas->acertos.size(), 1u);
    const acerto::Settlement &a = escritas->acertos.front();
    EXPECT_EQ(a.valorCheque, money("100"));
    ASSERT_EQ(a.cheques.size(), 2u);
    EXPECT_EQ(a.cheques[0].valor, money("50"));
    EXPECT_EQ(a.cheques[1].vencimento, QDate(2024, 5, 19));
    EXPECT_TRUE(a.cheques[1].numero.isEmpty());
}

}  // namespace
