#include "acerto/ui/dialogs/formacerto/confirmationpanel.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/amounts.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto/fields.h"
#include "acerto/ui/dialogs/formacerto/partpaymenttab.h"
#include "acerto/ui/dialogs/formacerto/payinfulltab.h"
#include "acerto/ui/dialogs/formacerto/refinancingtab.h"
#include "acerto/ui/dialogs/formacerto/resultpanel.h"
#include "acerto/ui/dialogs/formaspagto.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace acerto {

using namespace shared::ui;
using text::Currency;

namespace {

const QString kAtencao = QStringLiteral("Atenção");

void error(const QString &text, const QString &title)
{
    dialogs::messageBox(text, title, dialogs::Icon::Error);
}

// A password field the operator sees must be filled: the refinancing's
// employee check lets a blank one through without comparing it.
bool passwordMissing(const QLineEdit &password)
{
    if (password.isHidden() || !password.text().trimmed().isEmpty()) return false;
    dialogs::showMessage(QStringLiteral("Senha não informada, VERIFIQUE!"));
    return true;
}

}  // namespace

ConfirmationPanel::ConfirmationPanel(TFormAcerto &form) : QFrame(&form), form_(form)
{
    setFrameShape(QFrame::StyledPanel);
    setGeometry(8, 488, form.width() - 16, 56);
    BitBtnConfirmar = button(this, QStringLiteral("Confirmar"), QRect(400, 10, 100, 36));
    BitBtnCancelar = button(this, QStringLiteral("Cancelar"), QRect(510, 10, 100, 36));
    BitBtnSair = button(this, QStringLiteral("Sair"), QRect(620, 10, 100, 36));
    connect(BitBtnConfirmar, &QPushButton::clicked, this, &ConfirmationPanel::BitBtnConfirmarClick);
    connect(BitBtnCancelar, &QPushButton::clicked, this, &ConfirmationPanel::BitBtnCancelarClick);
    connect(BitBtnSair, &QPushButton::clicked, &form_, &QWidget::close);
}

void ConfirmationPanel::closeStatus()
{
    form_.dm().Status({});
}

void ConfirmationPanel::focusRefused(CampoAcerto field)
{
    const QString modo = form_.mode();
    const bool q = modo == QLatin1String("Q");
    const bool d = modo == QLatin1String("D");
    const PayInFullTab &tabQ = *form_.TabSheetQ;
    const PartPaymentTab &tabD = *form_.TabSheetD;
    const RefinancingTab &tabF = *form_.TabSheetF;
    QWidget *target = nullptr;
    switch (field) {
    case CampoAcerto::Nenhum: return;
    case CampoAcerto::CodFunc: target = q ? tabQ.EditQCodFunc : d ? tabD.EditDCodFunc : tabF.EditFCodFunc; break;
    case CampoAcerto::SenhaFunc:
        target = q ? tabQ.EditQSenhaFunc : d ? tabD.EditDSenhaFunc : tabF.EditFSenhaFunc;
        break;
    case CampoAcerto::VlrRecebido: target = d ? tabD.EditDVlrRecebido : tabQ.EditQVlrRecebido; break;
    case CampoAcerto::DataRestante: target = tabD.MaskEditDDataRest; break;
    case CampoAcerto::NParcelas: target = tabF.EditFNParcelas; break;
    case CampoAcerto::VlrReajuste: target = tabF.EditFVlrReajuste; break;
    case CampoAcerto::PrimeiroVenc: target = tabF.EditF1Venc; break;
    }
    target->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(target)) line->selectAll();
}

void ConfirmationPanel::BitBtnConfirmarClick()
{
    SettlementWrites *writes = escritasAcerto();
    if (!writes) return;
    PayInFullTab &tabQ = *form_.TabSheetQ;
    PartPaymentTab &tabD = *form_.TabSheetD;
    RefinancingTab &tabF = *form_.TabSheetF;
    const QString modo = form_.mode().trimmed();
    const bool zeroRefused = form_.dm().VerParamConfTela(QStringLiteral("AC_VR_ZERADO")) == QLatin1String("NAO");

    writes->SetarGeradorContrec();
    if (vLinhasPagto == 0) {
        warningBox(QStringLiteral("Recebimento não informado,\r") +
                   (zeroRefused ? QStringLiteral("não pode ser zerado")
                                : QStringLiteral("pode ser zerado, só não pode ser em branco")));
        tabQ.ImageQFormasPagtoClick();
        return;
    }
    if (tabQ.EditQPorcent->text().trimmed().isEmpty()) tabQ.EditQPorcent->setText(QStringLiteral("0"));
    if (!text::tryParseNumber(tabF.EditFReajustePorc->text())) tabF.EditFReajustePorc->setText(QStringLiteral("0"));
    if (!tabQ.EditQTotalNotas->text().isEmpty() && zeroRefused && amountOf(tabQ.EditQTotalNotas) < Currency()) {
        warningBox(
            QStringLiteral("Detectado um crédito, favor usar o DEU POR conta\rpara gerar um restante do crédito."));
        return;
    }
    if (!tabD.EditDVlrRecebido->text().isEmpty() && amountOf(tabD.EditDVlrRecebido).isZero() && zeroRefused &&
        modo != QLatin1String("F") && vTotalPagto.isZero()) {
        warningBox(QStringLiteral("Recebimento zerado, valor obrigatório!"));
        tabQ.ImageQFormasPagtoClick();
        return;
    }
    const QLineEdit *code = modo == QLatin1String("D")   ? tabD.EditDCodFunc
                            : modo == QLatin1String("F") ? tabF.EditFCodFunc
                                                         : tabQ.EditQCodFunc;
    if (!form_.BuscaFuncionario(modo, code->text())) {
        warningBox(QStringLiteral("Verifique funcionário e a senha."));
        return;
    }
    if (modo == QLatin1String("Q") && !tabQ.VerificarDescontoFuncionario(tabQ.EditQCodFunc->text())) {
        tabQ.EditQPorcent->setText(QStringLiteral("0"));
        tabQ.EditQPorcent->setFocus();
        return;
    }
    if (modo != QLatin1String("F") && zeroRefused &&
        form_.dm().VerParamConfTela(QStringLiteral("COND_PGTO_DAV")) == QLatin1String("SIM") &&
        form_.FormFormasPagto->ConferirCondicao_pgto().isZero()) {
        dialogs::messageBox(QStringLiteral("Condição de pagamento não informado, VERIFIQUE!"), kAtencao,
                            dialogs::Icon::Warning);
        tabQ.EditQVlrRecebido->setFocus();
        return;
    }
    // The split must pay the amount the settlement records.
    if (modo == QLatin1String("Q") || modo == QLatin1String("D")) {
        const std::optional<Currency> recebido =
            text::tryParseNumber((modo == QLatin1String("D") ? tabD.EditDVlrRecebido : tabQ.EditQVlrRecebido)->text());
        if (recebido && *recebido != vTotalPagto) {
            warningBox(QStringLiteral("Valor das formas de pagamento diferente do valor recebido, VERIFIQUE!"));
            if (modo == QLatin1String("D")) tabD.ImageDFormasPagtoClick();
            else tabQ.ImageQFormasPagtoClick();
            return;
        }
    }

    form_.dm().Status(QStringLiteral("Aguarde, executando operação..."));
    {
        const TFormAcerto::QuietFocus quiet(form_);
        tabQ.setEnabled(false);
        BitBtnConfirmar->setEnabled(false);
    }
    if (vValorCheque > Currency() && vChequeConfere == QLatin1String("N")) {
        dialogs::messageBox(QStringLiteral("Total de parcelas do cheque não confere, VERIFIQUE!"), kAtencao,
                            dialogs::Icon::Warning);
        closeStatus();
        tabQ.setEnabled(true);
        return;
    }
    writes->SetarGeradorNotasPg();
    if (modo == QLatin1String("F") && !tabF.ValidarData()) {
        closeStatus();
        tabQ.setEnabled(true);
        BitBtnConfirmar->setEnabled(true);
        return;
    }
    if (!form_.VERIFICOU) {
        writes->Verificador_de_Campos();
        form_.VERIFICOU = true;
    }
    if (modo == QLatin1String("Q")) confirmPayInFull(*writes);
    else if (modo == QLatin1String("D")) confirmPartPayment(*writes);
    else if (modo == QLatin1String("F")) confirmRefinancing(*writes);
    else endSettlement();
}

void ConfirmationPanel::confirmPayInFull(SettlementWrites &writes)
{
    PayInFullTab &tabQ = *form_.TabSheetQ;
    QWidget *missing = nullptr;
    if (tabQ.EditQCodFunc->text().isEmpty()) {
        dialogs::showMessage(QStringLiteral("Funcionário não informado, VERIFIQUE!"));
        missing = tabQ.EditQCodFunc;
    } else if (passwordMissing(*tabQ.EditQSenhaFunc)) {
        missing = tabQ.EditQSenhaFunc;
    } else if (tabQ.EditQVlrRecebido->text().isEmpty()) {
        missing = tabQ.EditQVlrRecebido;
    }
    if (missing) {
        closeStatus();
        tabQ.setEnabled(true);
        missing->setFocus();
        return;
    }
    const Ampulheta hourglass;
    tabQ.followReceivedAmount();
    const RespostaAcerto answer = writes.ConfirmaQuitar(form_.currentSettlement());
    if (!answer.ok) {
        closeStatus();
        error(QStringLiteral("Não foi possível quitar."), QStringLiteral("::: ERRO 002 :::"));
        tabQ.setEnabled(true);
        BitBtnConfirmar->setEnabled(true);
        focusRefused(answer.foco);
        return;
    }
    written(answer.numero);
    vLinhasPagto = 0;
    form_.PageControl1->BTImpRecibo->setFocus();
}

void ConfirmationPanel::written(int number)
{
    vNumContrecQuit = number;
    form_.forgetPixCharge();
    form_.PageControl1->showReceipt();
    closeStatus();
}

void ConfirmationPanel::confirmPartPayment(SettlementWrites &writes)
{
    PartPaymentTab &tabD = *form_.TabSheetD;
    const Ampulheta hourglass;
    const RespostaAcerto answer = writes.ConfirmaDeuPorConta(form_.currentSettlement());
    if (!answer.ok) {
        closeStatus();
        error(QStringLiteral("Não foi possível dar por conta."), QStringLiteral("::: ERRO 004 :::"));
        form_.TabSheetQ->setEnabled(true);
        BitBtnConfirmar->setEnabled(true);
        if (!answer.restComJuros.isEmpty()) tabD.ComboBoxDRestCJuros->setCurrentText(answer.restComJuros);
        if (answer.vlrRestante)
            tabD.EditDVlrRest->setText(text::FormatFloat(QStringLiteral("###,##0.00"), *answer.vlrRestante));
        focusRefused(answer.foco);
        return;
    }
    written(answer.numero);
    {
        const TFormAcerto::QuietFocus quiet(form_);
        form_.TabSheetQ->setEnabled(true);
        tabD.setEnabled(false);
        form_.PageControl1->GroupBoxRecibo->show();
    }
    form_.PageControl1->BTImpRecibo->setFocus();
}

void ConfirmationPanel::confirmRefinancing(SettlementWrites &writes)
{
    RefinancingTab &tabF = *form_.TabSheetF;
    if (passwordMissing(*tabF.EditFSenhaFunc)) {
        closeStatus();
        form_.TabSheetQ->setEnabled(true);
        BitBtnConfirmar->setEnabled(true);
        tabF.EditFSenhaFunc->setFocus();
        return;
    }
    const Ampulheta hourglass;
    const RespostaAcerto answer = writes.ConfirmaFinanciamento(form_.currentSettlement());
    closeStatus();
    if (answer.ok) {
        vNumContrecQuit = answer.numero;
        form_.PageControl1->showRefinancing();
    } else {
        error(QStringLiteral("Não foi possível Financiar."), QStringLiteral("::: ERRO 006 :::"));
        form_.TabSheetQ->setEnabled(true);
        focusRefused(answer.foco);
    }
    BitBtnConfirmar->setEnabled(true);
}

void ConfirmationPanel::endSettlement()
{
    closeStatus();
    form_.LIBEROU = false;
    form_.LimpaFormPrincipal();
    form_.reconnect();
    form_.close();
}

void ConfirmationPanel::BitBtnCancelarClick()
{
    form_.BotaoSairFinancClick();
    form_.close();
}

}  // namespace acerto
