// The settlement's payment split on its own: two payments at most, the list
// of six entries a row, the cheque part, the account of a PIX payment, the
// sign rule, the methods and conditions offered, and the PIX charge.
#include "acerto/core/program/state.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "shared/ui/pix/pagamentopix.h"
#include "shared/ui/stringgrid.h"
#include "tests/acerto/form/formacerto_fixture.h"
#include "tests/support/gridtexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Split : public FormAcertoTest {
protected:
    // The split on its own, for `valor`.
    acerto::TFormFormasPagto &abrirSplit(const QString &valor = QStringLiteral("100,00"))
    {
        split = std::make_unique<acerto::TFormFormasPagto>(dm, ultima);
        split->EditVlrRecebido->setText(valor);
        split->show();
        pump();
        return *split;
    }
    QStringList formas() const
    {
        QStringList nomes;
        for (int i = 0; i < split->ListBoxFormasPagto->count(); ++i) nomes << split->ListBoxFormasPagto->item(i)->text();
        return nomes;
    }

    shared::UltimaCobrancaPix ultima;
    std::unique_ptr<acerto::TFormFormasPagto> split;
};

TEST_F(Split, TwoPaymentsFillTwelveEntriesAndTheChequePart)
{
    acerto::vChequeConfere = QStringLiteral("S");
    acerto::TFormFormasPagto &s = abrirSplit();
    EXPECT_EQ(cutCells(*s.StringGridHistorico, 0), QStringList());
    EXPECT_EQ(acerto::vChequeConfere, "N");
    EXPECT_EQ(formas(), (QStringList{"Dinheiro", "Cheque", "Cartao", "PIX"}));
    lancar(s, QStringLiteral("Dinheiro"), QStringLiteral("40"));
    EXPECT_FALSE(s.BitBtnConfirmar->isEnabled());
    EXPECT_EQ(s.LabelRestante->text(), "60,00");
    // An empty value takes what is left.
    lancar(s, QStringLiteral("Cheque"));
    EXPECT_TRUE(s.BitBtnConfirmar->isEnabled());
    EXPECT_EQ(s.LabelTotalParcial->text(), "100,00");

    // No room for a third.
    lancar(s, QStringLiteral("Cartao"), QStringLiteral("1"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Limite de 2 formas de pagamento, VERIFIQUE!")});
    EXPECT_EQ(s.payments().size(), 2u);

    s.BitBtnConfirmar->click();
    pump();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(s.confirmed());
    EXPECT_EQ(acerto::vFormasPagto.mid(0, 12),
              (QStringList{"1", "Dinheiro", "40,00", "0", "", "", "2", "Cheque", "60,00", "0", "", ""}));
    EXPECT_EQ(acerto::vFormasPagto.size(), 24);
    EXPECT_EQ(acerto::vFormasPagto.mid(12), QStringList(12));
    EXPECT_EQ(acerto::vLinhasPagto, 4);
    EXPECT_EQ(acerto::vValorCheque, money("60"));
    EXPECT_EQ(acerto::vTotalPagto, money("100"));
    // Read after it closed, case ignored.
    EXPECT_EQ(s.BuscaVlrPagto(QStringLiteral("CHEQUE")), money("60"));
    EXPECT_EQ(s.BuscaVlrPagto(QStringLiteral("dinheiro")), money("40"));
    EXPECT_EQ(s.ConferirCondicao_pgto(), money("100"));
}

TEST_F(Split, CardFoundWhateverTheCaseAndEveryChequeRowCounts)
{
    acerto::TFormFormasPagto &s = abrirSplit(QStringLiteral("80,00"));
    lancar(s, QStringLiteral("Cheque"), QStringLiteral("30"));
    lancar(s, QStringLiteral("Cheque"), QStringLiteral("50"));
    s.BitBtnConfirmar->click();
    pump();
    EXPECT_EQ(acerto::vValorCheque, money("80"));

    abrirSplit(QStringLiteral("80,00"));
    lancar(*split, QStringLiteral("Cartao"));
    split->BitBtnConfirmar->click();
    pump();
    EXPECT_EQ(split->BuscaVlrPagto(QStringLiteral("CARTAO")), money("80"));
    EXPECT_EQ(acerto::vValorCheque, money("0"));
}

TEST_F(Split, SignAndAccountRules)
{
    setSwitch(QStringLiteral("AC_VR_ZERADO"), QStringLiteral("NAO"));
    acerto::TFormFormasPagto &s = abrirSplit();
    lancar(s, QStringLiteral("Dinheiro"), QStringLiteral("-10"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Valor não pode ser negativo! VERIFIQUE")});
    EXPECT_TRUE(s.payments().empty());

    setSwitch(QStringLiteral("AC_VR_ZERADO"), QStringLiteral("SIM"));
    abrirSplit();
    lancar(*split, QStringLiteral("Dinheiro"), QStringLiteral("-10"));
    ASSERT_EQ(split->payments().size(), 1u);
    EXPECT_EQ(split->payments()[0].valorTexto, "-10,00");
    EXPECT_EQ(split->LabelRestante->text(), "110,00");

    // Under bank reconciliation a PIX payment needs its account.
    setSwitch(QStringLiteral("CONCILIACAO_BANCO"), QStringLiteral("SIM"));
    exec(QStringLiteral("INSERT INTO CONTA (CODIGO, BANCO, NOME, CONTA) VALUES (7, 'BANCO SETE', 'LOJA', '123-4')"));
    abrirSplit();
    EXPECT_TRUE(split->EDConta->isVisible());
    split->Edit1->setText(QStringLiteral("9"));
    split->Edit2->setText(QStringLiteral("PIX"));
    split->EditValor->setText(QStringLiteral("100"));
    QTest::keyClick(split->EditValor, Qt::Key_Return);
    pump();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Pagamento em PIX precisa da conta!")});
    EXPECT_EQ(foco(), split->EDConta);
    QTest::keyClicks(split->EDConta, QStringLiteral("7"));
    QTest::keyClick(split->EDConta, Qt::Key_Return);
    pump();
    EXPECT_EQ(split->Edit4->text(), "BANCO SETE");
    QTest::keyClick(split->EditValor, Qt::Key_Return);
    pump();
    ASSERT_EQ(split->payments().size(), 1u);
    EXPECT_EQ(split->payments()[0].conta, "7");
    EXPECT_EQ(split->payments()[0].condicao, "PIX");
}

TEST_F(Split, MethodsAndConditionsOffered)
{
    exec(QStringLiteral("INSERT INTO CONTROLE (ID, DESCRICAO, ATIVO) VALUES (3, 'Prazo', 'SIM')"));
    exec(QStringLiteral("INSERT INTO CONTROLE (ID, DESCRICAO, ATIVO) VALUES (8, 'Vale', 'S')"));
    exec(QStringLiteral("INSERT INTO FORM_CODICAO (ID, DESCRICAO, ID_CONTROLE) VALUES (1, 'BOLETO', 3)"));
    exec(QStringLiteral("INSERT INTO FORM_CODICAO (ID, DESCRICAO, ID_CONTROLE) VALUES (2, 'CARNE', 3)"));
    exec(QStringLiteral("INSERT INTO FORM_CODICAO (ID, DESCRICAO, ID_CONTROLE) VALUES (3, 'A VISTA', 1)"));
    exec(QStringLiteral("INSERT INTO FORM_CODICAO (ID, DESCRICAO, ID_CONTROLE) VALUES (4, 'TROCO', 1)"));
    setSwitch(QStringLiteral("COND_PGTO_DAV"), QStringLiteral("SIM"));
    acerto::TFormFormasPagto &s = abrirSplit();
    // Only "SIM" is active.
    EXPECT_EQ(formas(), (QStringList{"Dinheiro", "Cheque", "Prazo", "Cartao", "PIX"}));
    s.ListBoxFormasPagto->setCurrentRow(2);
    pump();
    EXPECT_EQ(s.DBForm_Condicao->rowCount(), 1);
    EXPECT_EQ(s.DBForm_Condicao->item(0, 1)->text(), "BOLETO");
    s.ListBoxFormasPagto->setCurrentRow(0);
    pump();
    EXPECT_EQ(s.DBForm_Condicao->rowCount(), 2);

    // The condition chosen goes with the row.
    s.ListBoxFormasPagto->setFocus();
    QTest::keyClick(s.ListBoxFormasPagto, Qt::Key_Return);
    pump();
    ASSERT_EQ(foco(), s.DBForm_Condicao);
    s.DBForm_Condicao->setCurrentCell(1, 0);
    QTest::keyClick(s.DBForm_Condicao, Qt::Key_Return);
    pump();
    EXPECT_EQ(foco(), s.EditValor);
    QTest::keyClick(s.EditValor, Qt::Key_Return);
    pump();
    ASSERT_EQ(s.payments().size(), 1u);
    EXPECT_EQ(s.payments()[0].idCondicao, "4");
    EXPECT_EQ(s.payments()[0].condicao, "TROCO");

    setSwitch(QStringLiteral("DES_AC_PRAZ"), QStringLiteral("SIM"));
    abrirSplit();
    EXPECT_FALSE(formas().contains("Prazo"));
}

TEST_F(Split, ReceivedAmountAndChange)
{
    setSwitch(QStringLiteral("DAV_HAB_VRRECEB"), QStringLiteral("SIM"));
    acerto::TFormFormasPagto &s = abrirSplit(QStringLiteral("87,50"));
    ASSERT_EQ(foco(), s.EDVrRecebido);
    s.EDVrRecebido->setText(QStringLiteral("100"));
    QTest::keyClick(s.EDVrRecebido, Qt::Key_Return);
    pump();
    EXPECT_EQ(s.EDTroco->text(), "12,50");
    EXPECT_EQ(foco(), s.ListBoxFormasPagto);
    // "0" is an amount handed over; "0,00" asks for the amount to pay.
    s.EDVrRecebido->setText(QStringLiteral("0"));
    QTest::keyClick(s.EDVrRecebido, Qt::Key_Return);
    EXPECT_EQ(s.EDTroco->text(), "-87,50");
    s.EDVrRecebido->setText(QStringLiteral("0,00"));
    QTest::keyClick(s.EDVrRecebido, Qt::Key_Return);
    EXPECT_EQ(s.EDVrRecebido->text(), "87,50");

    lancar(s, QStringLiteral("Dinheiro"));
    s.BitBtnConfirmar->click();
    pump();
    EXPECT_EQ(acerto::vRecebidoPagto, money("87.5"));
    EXPECT_EQ(acerto::vTrocoPagto, money("-87.5"));
}

TEST_F(Split, PixPaymentClosesTheSplitOnlyWhenPaid)
{
    setSwitch(QStringLiteral("PIX_INTEGRA_BANCO"), QStringLiteral("SIM"));
    int cobrancas = 0;
    QString pago = QStringLiteral("N");
    acerto::dialogFactories().showModal = [&](QDialog &dialog) {
        if (&dialog != static_cast<QDialog *>(split->frPagamentoPix)) return;
        ++cobrancas;
        EXPECT_EQ(acerto::vValorPix, "30,00");
        acerto::vPixPago = pago;
    };
    acerto::TFormFormasPagto &s = abrirSplit();
    lancar(s, QStringLiteral("Dinheiro"), QStringLiteral("70"));
    lancar(s, QStringLiteral("PIX"));
    s.BitBtnConfirmar->click();
    pump();
    EXPECT_EQ(cobrancas, 1);
    EXPECT_TRUE(s.isVisible());

    pago = QStringLiteral("S");
    s.BitBtnConfirmar->click();
    pump();
    EXPECT_EQ(cobrancas, 2);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(acerto::vLinhasPagto, 4);

    // Without the integration no charge is made.
    setSwitch(QStringLiteral("PIX_INTEGRA_BANCO"), QStringLiteral("NAO"));
    abrirSplit();
    lancar(*split, QStringLiteral("PIX"));
    split->BitBtnConfirmar->click();
    pump();
    EXPECT_EQ(cobrancas, 0 + 2);
    EXPECT_FALSE(split->isVisible());
}

TEST_F(Split, CancelHandsNothingOverAndHelpShowsTheKeys)
{
    setSwitch(QStringLiteral("PIX_INTEGRA_BANCO"), QStringLiteral("SIM"));
    acerto::dialogFactories().showModal = [](QDialog &) { acerto::vPixPago = QStringLiteral("N"); };
    acerto::TFormFormasPagto &s = abrirSplit();
    lancar(s, QStringLiteral("PIX"));
    s.BitBtnConfirmar->click();
    pump();
    ASSERT_TRUE(s.isVisible());
    QTest::keyClick(s.ListBoxFormasPagto, Qt::Key_F1);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Ctrl + L = Limpar\rEsc = Cancelar / Voltar\r\r")});
    EXPECT_EQ(dialogs->shown().back().title, "::: ATALHOS :::");
    QTest::keyClick(s.ListBoxFormasPagto, Qt::Key_Escape);
    pump();
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.confirmed());
    EXPECT_EQ(acerto::vLinhasPagto, 0);
    EXPECT_TRUE(s.payments().empty());
}

}  // namespace
