// The confirmation: each check that stops it with its message and without a
// write, the one Settlement handed to the writes, the cash-desk posting and
// the boxes of a failed write.
#include "acerto/core/program/state.h"
#include "tests/acerto/form/formacerto_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class Confirmacao : public FormAcertoTest {
protected:
    // Tab Q paid: 100,00 received 90,00 (discount 10,00), the split paying it in cash.
    void quitar(const QString &recebido = QStringLiteral("90,00"))
    {
        abrir(QStringLiteral("Q"));
        tabQAteRecebido();
        digitar(form->TabSheetQ->EditQVlrRecebido, recebido);
        enter(form->TabSheetQ->EditQVlrRecebido);
        ASSERT_EQ(foco(), form->TabSheetQ->EditQObs);
        form->TabSheetQ->EditQObs->setText(QStringLiteral("pago no balcão"));
        enter(form->TabSheetQ->EditQObs);
        ASSERT_EQ(foco(), form->PanelBotoes->BitBtnConfirmar);
    }

    void confirmar()
    {
        form->PanelBotoes->BitBtnConfirmarClick();
        pump();
    }
};

TEST_F(Confirmacao, EachCheckStopsWithItsMessageAndWritesNothing)
{
    struct Parada {
        const char *nome;
        QString modo;
        std::function<void()> preparar;
        QStringList mensagens;
    };
    const QString semRecebimento = QStringLiteral("Recebimento não informado,\r");
    const std::vector<Parada> paradas{
        {"no split yet", "Q", [] { acerto::vLinhasPagto = 0; },
         {semRecebimento + QStringLiteral("pode ser zerado, só não pode ser em branco")}},
        {"no split, zero refused", "Q",
         [this] {
             setSwitch(QStringLiteral("AC_VR_ZERADO"), QStringLiteral("NAO"));
             acerto::vLinhasPagto = 0;
         },
         {semRecebimento + QStringLiteral("não pode ser zerado")}},
        {"a credit paid in full", "Q",
         [this] {
             setSwitch(QStringLiteral("AC_VR_ZERADO"), QStringLiteral("NAO"));
             form->TabSheetQ->EditQTotalNotas->setText(QStringLiteral("-50,00"));
         },
         {QStringLiteral("Detectado um crédito, favor usar o DEU POR conta\rpara gerar um restante do crédito.")}},
        {"nothing received in part", "D",
         [this] {
             setSwitch(QStringLiteral("AC_VR_ZERADO"), QStringLiteral("NAO"));
             form->TabSheetD->EditDCodFunc->setText(QStringLiteral("12"));
             form->TabSheetD->EditDVlrRecebido->setText(QStringLiteral("0"));
             acerto::vTotalPagto = {};
         },
         {QStringLiteral("Recebimento zerado, valor obrigatório!")}},
        {"employee not a number", "Q", [this] { form->TabSheetQ->EditQCodFunc->setText(QStringLiteral("ab")); },
         {QStringLiteral("Funcionário não existe, tente outro!"), QStringLiteral("Verifique funcionário e a senha.")}},
        {"discount above the limit", "Q",
         [this] {
             form->TabSheetQ->EditQAcresDesc->setText(QStringLiteral("D"));
             form->TabSheetQ->EditQPorcent->setText(QStringLiteral("15"));
         },
         {QStringLiteral("Desconto maior que o permitido, Verifique!")}},
        {"no condition", "Q",
         [this] {
             setSwitch(QStringLiteral("AC_VR_ZERADO"), QStringLiteral("NAO"));
             setSwitch(QStringLiteral("COND_PGTO_DAV"), QStringLiteral("SIM"));
             form->FormFormasPagto->Limpar();
         },
         {QStringLiteral("Condição de pagamento não informado, VERIFIQUE!")}},
        {"split of another amount", "Q", [] { acerto::vTotalPagto = money("90"); },
         {QStringLiteral("Valor das formas de pagamento diferente do valor recebido, VERIFIQUE!")}},
        {"cheques that do not add up", "Q",
         [] {
             acerto::vValorCheque = money("50");
             acerto::vChequeConfere = QStringLiteral("N");
         },
         {QStringLiteral("Total de parcelas do cheque não confere, VERIFIQUE!")}},
    };
    abrir(QStringLiteral("Q"));
    noSplit = {};
    for (const Parada &p : paradas) {
        SCOPED_TRACE(p.nome);
        exec(QStringLiteral("DELETE FROM CONFTELA"));
        reabrir(p.modo);
        // A settlement otherwise ready: employee 12, 100,00 received and split.
        (p.modo == "D" ? form->TabSheetD->EditDCodFunc : form->TabSheetQ->EditQCodFunc)->setText(QStringLiteral("12"));
        form->TabSheetQ->EditQVlrRecebido->setText(QStringLiteral("100,00"));
        acerto::vLinhasPagto = 3;
        acerto::vTotalPagto = money("100");
        acerto::vValorCheque = {};
        form->LIBEROU = false;
        p.preparar();
        confirmar();
        EXPECT_EQ(mensagens(), p.mensagens);
        EXPECT_TRUE(escritas->escritas().isEmpty());
        EXPECT_FALSE(form->PageControl1->isVisible());
    }
}

TEST_F(Confirmacao, OneSettlementGoesToTheWritesThenTheReceiptPanel)
{
    quitar();
    confirmar();
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(escritas->chamadas, (QStringList{"SetarGeradorContrec", "SetarGeradorNotasPg", "Verificador_de_Campos",
                                               "ConfirmaQuitar"}));
    ASSERT_EQ(escritas->acertos.size(), 1u);
    const acerto::Settlement &a = escritas->acertos.front();
    EXPECT_EQ(a.modo, acerto::ModoAcerto::Quitar);
    EXPECT_EQ(a.codCli, "2");
    EXPECT_EQ(a.nomeCli, "ANA PAULA FERREIRA");
    EXPECT_EQ(a.dataBaixa, kHoje);
    EXPECT_EQ(a.codFunc, "12");
    EXPECT_EQ(a.nomeFunc, "JOAO");
    EXPECT_FALSE(a.senhaEmBranco);
    EXPECT_TRUE(a.irCaixa);
    EXPECT_EQ(a.irComissao, "S");
    ASSERT_EQ(a.notas.size(), 1u);
    EXPECT_EQ(a.notas[0].valor, money("100"));
    EXPECT_EQ(a.notas[0].vencimento, kHoje);
    EXPECT_EQ(a.totalNotas, money("100"));
    EXPECT_EQ(a.totalComJuros, money("100"));
    EXPECT_EQ(a.vlrRecebido, money("90"));
    EXPECT_EQ(a.acresDesc, "D");
    EXPECT_EQ(a.desconto, money("10"));
    EXPECT_EQ(a.acrescimo, money("0"));
    EXPECT_EQ(a.obs, QStringLiteral("pago no balcão"));
    ASSERT_EQ(a.pagamentos.size(), 1u);
    EXPECT_EQ(a.pagamentos[0].formaPagto, "Dinheiro");
    EXPECT_EQ(a.pagamentos[0].idControle, "1");
    EXPECT_EQ(a.pagamentos[0].valorTexto, "90,00");
    EXPECT_EQ(a.pagamentos[0].idCondicao, "0");
    EXPECT_EQ(a.totalPagto, money("90"));
    EXPECT_TRUE(a.cheques.empty());

    EXPECT_EQ(acerto::vNumContrecQuit, 42);
    EXPECT_EQ(acerto::vLinhasPagto, 0);
    EXPECT_TRUE(form->PageControl1->isVisible());
    EXPECT_EQ(form->PageControl1->currentWidget(), form->PageControl1->TSRecibo);
    EXPECT_FALSE(form->PageControlAcerto->isEnabled());
    EXPECT_EQ(foco(), form->PageControl1->BTImpRecibo);

    // The receipt's "Sair" clears the main window for the next customer.
    form->PageControl1->BotaoSairFinanc->click();
    pump();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(window->EditCliCod->text().isEmpty());
    EXPECT_EQ(window->EditCuponsSel->text(), "0");
    EXPECT_EQ(grade().cells().rowCount(), 2);
    // The "Total:" band of the list no longer shows the settled customer's sums.
    EXPECT_EQ(window->Label20->text(), "0,00");
    EXPECT_EQ(window->Label23->text(), "0,00");
}

TEST_F(Confirmacao, TheTabsCashDeskFlagTellsTheWritesWhetherToPost)
{
    setSwitch(QStringLiteral("HABL_IRCAIX_ACERTO"), QStringLiteral("SIM"));
    quitar();
    form->TabSheetQ->EditQIrCaixa->setText(QStringLiteral("N"));
    confirmar();
    EXPECT_FALSE(escritas->acertos.back().irCaixa);

    form->TabSheetQ->EditQIrCaixa->setText(QStringLiteral("S"));
    form->PageControlAcerto->setEnabled(true);
    form->TabSheetQ->setEnabled(true);
    acerto::vLinhasPagto = 3;
    confirmar();
    EXPECT_EQ(escritas->escritas(), (QStringList{"ConfirmaQuitar", "ConfirmaQuitar"}));
    EXPECT_TRUE(escritas->acertos.back().irCaixa);
    EXPECT_FALSE(escritas->chamadas.mid(4).contains("Verificador_de_Campos"));
}

TEST_F(Confirmacao, AFailedWriteShowsTheModesErrorAndLeavesTheFormAsItWas)
{
    struct Caso {
        QString modo;
        QString texto;
        QString titulo;
    };
    const Caso casos[] = {
        {"Q", QStringLiteral("Não foi possível quitar."), "::: ERRO 002 :::"},
        {"D", QStringLiteral("Não foi possível dar por conta."), "::: ERRO 004 :::"},
        {"F", QStringLiteral("Não foi possível Financiar."), "::: ERRO 006 :::"},
    };
    abrir(QStringLiteral("Q"));
    escritas->resposta = {false, 0, acerto::CampoAcerto::CodFunc};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo.toStdString());
        reabrir(c.modo);
        escritas->chamadas.clear();
        QLineEdit *codigo = c.modo == "Q" ? form->TabSheetQ->EditQCodFunc : c.modo == "D" ? form->TabSheetD->EditDCodFunc : form->TabSheetF->EditFCodFunc;
        codigo->setText(QStringLiteral("12"));
        form->TabSheetQ->EditQVlrRecebido->setText(QStringLiteral("100,00"));
        form->TabSheetD->EditDVlrRecebido->setText(QStringLiteral("100,00"));
        acerto::vLinhasPagto = 3;
        acerto::vTotalPagto = money("100");
        if (c.modo == "F") {
            form->TabSheetF->EditFNParcelas->setText(QStringLiteral("1"));
            form->TabSheetF->EditFVlrReajuste->setText(QStringLiteral("100,00"));
            form->TabSheetF->EditF1Venc->setText(QStringLiteral("0"));
            form->TabSheetF->GeraParcelas();
        }
        confirmar();
        EXPECT_EQ(mensagens(), QStringList{c.texto});
        EXPECT_EQ(dialogs->shown().back().title, c.titulo);
        EXPECT_EQ(escritas->escritas().size(), 1);
        EXPECT_FALSE(form->PageControl1->isVisible());
        EXPECT_TRUE(form->PanelBotoes->BitBtnConfirmar->isEnabled());
        EXPECT_EQ(foco(), codigo);
    }
}

TEST_F(Confirmacao, ARefinancingWithTheEmployeePasswordShownNeedsItTyped)
{
    struct Caso {
        QString senha;
        QStringList mensagens;
        bool grava;
    };
    const QString naoInformada = QStringLiteral("Senha não informada, VERIFIQUE!");
    const Caso casos[] = {
        {QString(), {naoInformada}, false},
        {QStringLiteral("   "), {naoInformada}, false},
        {QStringLiteral("999"),
         {QStringLiteral("Senha inválida, VERIFIQUE!"), QStringLiteral("Verifique funcionário e a senha.")},
         false},
        {QStringLiteral("123"), {}, true},
    };
    setSwitch(QStringLiteral("VIS_SENHA_F_AC"), QStringLiteral("SIM"));
    abrir(QStringLiteral("F"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.senha.toStdString());
        reabrir(QStringLiteral("F"));
        escritas->chamadas.clear();
        ASSERT_TRUE(form->TabSheetF->EditFSenhaFunc->isVisibleTo(form.get()));
        form->TabSheetF->EditFCodFunc->setText(QStringLiteral("12"));
        form->TabSheetF->EditFSenhaFunc->setText(c.senha);
        form->TabSheetF->EditFNParcelas->setText(QStringLiteral("1"));
        form->TabSheetF->EditFVlrReajuste->setText(QStringLiteral("100,00"));
        form->TabSheetF->EditF1Venc->setText(QStringLiteral("0"));
        form->TabSheetF->GeraParcelas();
        acerto::vLinhasPagto = 3;
        confirmar();
        EXPECT_EQ(mensagens(), c.mensagens);
        EXPECT_EQ(escritas->escritas(), c.grava ? QStringList{"ConfirmaFinanciamento"} : QStringList{});
        EXPECT_EQ(form->PageControl1->isVisible(), c.grava);
        if (c.mensagens != QStringList{naoInformada}) continue;
        EXPECT_EQ(foco(), form->TabSheetF->EditFSenhaFunc);
        EXPECT_TRUE(form->PanelBotoes->BitBtnConfirmar->isEnabled());
    }
}

TEST_F(Confirmacao, APartPaymentWhoseRestWasMissingShowsTheRestTheWritesComputed)
{
    abrir(QStringLiteral("D"));
    form->TabSheetD->EditDCodFunc->setText(QStringLiteral("12"));
    form->TabSheetD->EditDVlrRecebido->setText(QStringLiteral("40,00"));
    acerto::vLinhasPagto = 3;
    acerto::vTotalPagto = money("40");
    escritas->resposta = {false, 0, acerto::CampoAcerto::DataRestante, QStringLiteral("NAO"), money("60")};
    form->TabSheetD->ComboBoxDRestCJuros->setCurrentIndex(-1);
    confirmar();
    const acerto::Settlement &a = escritas->acertos.front();
    EXPECT_EQ(a.modo, acerto::ModoAcerto::DeuPorConta);
    EXPECT_EQ(a.vlrRecebido, money("40"));
    EXPECT_FALSE(a.vlrRestante.has_value());
    EXPECT_TRUE(a.restComJuros.isEmpty());
    EXPECT_EQ(form->TabSheetD->ComboBoxDRestCJuros->currentText(), "NAO");
    EXPECT_EQ(form->TabSheetD->EditDVlrRest->text(), "60,00");
    EXPECT_EQ(foco(), form->TabSheetD->MaskEditDDataRest);
}

TEST_F(Confirmacao, ASplitOfAnEarlierShowIsNeverTakenOver)
{
    // A debt and a credit that cancel out: nothing to receive.
    abrir(QStringLiteral("Q"), {Conta().de("50.00"), Conta().de("-50.00").nota(QStringLiteral("502"))});
    tabQAteRecebido();
    form->TabSheetQ->EditQVlrRecebido->setText(QStringLiteral("30,00"));
    ASSERT_TRUE(form->TabSheetQ->ImageQFormasPagtoClick());
    ASSERT_EQ(acerto::vLinhasPagto, 3);

    // Shown again, 0,00 left with Tab: no split was made for this settlement.
    reabrir(QStringLiteral("Q"));
    noSplit = {};
    tabQAteRecebido();
    digitar(form->TabSheetQ->EditQVlrRecebido, QStringLiteral("0,00"));
    form->TabSheetQ->EditQObs->setFocus();
    pump();
    confirmar();
    EXPECT_TRUE(escritas->escritas().isEmpty());
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Recebimento não informado,\r"
                                                      "pode ser zerado, só não pode ser em branco")});
}

}  // namespace
