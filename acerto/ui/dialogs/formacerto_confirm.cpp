// The settlement form's confirmation: the checks in their order, the one
// Settlement handed to the writes, the cash-desk posting, the result panels
// and their buttons.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/core/settlement/amounts.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formaspagto.h"
#include "acerto/ui/dialogs/parccheque.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/texts.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace acerto {

using text::Currency;

namespace {

using shared::kAviso;
const QString kAtencao = QStringLiteral("Atenção");

using shared::ui::Ampulheta;

void erro(const QString &texto, const QString &titulo)
{
    dialogs::messageBox(texto, titulo, dialogs::Icon::Error);
}

void avisar(const QString &texto, const QString &titulo = kAviso)
{
    dialogs::messageBox(texto, titulo, dialogs::Icon::Warning);
}

// A password field the operator sees must be filled: the refinancing's
// employee check lets a blank one through without comparing it.
bool senhaNaoInformada(const QLineEdit &senha)
{
    if (senha.isHidden() || !senha.text().trimmed().isEmpty()) return false;
    dialogs::showMessage(QStringLiteral("Senha não informada, VERIFIQUE!"));
    return true;
}

std::vector<NotaMarcada> notasMarcadas(const shared::TextGrid &grade)
{
    std::vector<NotaMarcada> notas;
    for (int row = 1; row < grade.rowCount(); ++row) {
        if (!marcada(grade, row)) continue;
        notas.push_back({text::StrToIntDef(grade.cell(coluna::kId, row), 0), grade.cell(coluna::kNota, row),
                         grade.cell(coluna::kFunc, row),
                         text::tryStrToDate(grade.cell(coluna::kVencimento, row)).value_or(QDate()),
                         text::tryParseNumber(grade.cell(coluna::kValor, row)).value_or(Currency()),
                         text::tryParseNumber(grade.cell(coluna::kValorJuros, row)).value_or(Currency())});
    }
    return notas;
}

Currency dinheiro(const QLineEdit *campo)
{
    return text::tryParseNumber(campo->text()).value_or(Currency());
}

}  // namespace

// --- The settlement as the form holds it ---------------------------------------------

Settlement TFormAcerto::lerAcerto() const
{
    Settlement s;
    const QString modo = EditOpcoes->text();
    s.modo = modo == QLatin1String("D")   ? ModoAcerto::DeuPorConta
             : modo == QLatin1String("F") ? ModoAcerto::Financiar
                                          : ModoAcerto::Quitar;
    s.codCli = principal_.EditCliCod->text();
    s.nomeCli = principal_.EditCliNome->text();
    s.dataBaixa = text::tryStrToDate(MaskEditDataBaixa->text()).value_or(QDate());
    s.irComissao = EDIR_Comissao->text();
    s.codFuncNota = vCodFuncNota;
    s.versao = vVersao;
    s.notas = notasMarcadas(principal_.StringGridContasCli->cells());

    switch (s.modo) {
    case ModoAcerto::Quitar:
        s.codFunc = EditQCodFunc->text();
        s.nomeFunc = EditQNomeFunc->text();
        s.senhaEmBranco = !EditQSenhaFunc->isHidden() && EditQSenhaFunc->text().isEmpty();
        s.irCaixa = EditQIrCaixa->text() == QLatin1String("S");
        s.totalNotas = dinheiro(EditQTotalNotas);
        s.juros = dinheiro(EditQJuros);
        s.totalComJuros = dinheiro(EditQTotalCJuros);
        s.vlrRecebido = text::tryParseNumber(EditQVlrRecebido->text());
        s.obs = EditQObs->text();
        s.acresDesc = EditQAcresDesc->text();
        s.porcent = dinheiro(EditQPorcent);
        s.desconto = text::tryParseNumber(EditQVlrDesc->text());
        s.acrescimo = text::tryParseNumber(EditQVlrAcres->text());
        s.liberou = LIBEROU;
        break;
    case ModoAcerto::DeuPorConta:
        s.codFunc = EditDCodFunc->text();
        s.nomeFunc = EditDNomeFunc->text();
        s.senhaEmBranco = !EditDSenhaFunc->isHidden() && EditDSenhaFunc->text().isEmpty();
        s.irCaixa = EditDIrCaixa->text() == QLatin1String("S");
        s.totalNotas = dinheiro(EditDTotalNotas);
        s.juros = dinheiro(EditDJuros);
        s.totalComJuros = dinheiro(EditDTotalCJuros);
        s.vlrRecebido = text::tryParseNumber(EditDVlrRecebido->text());
        s.obs = EditDObs->text();
        s.restComJuros = ComboBoxDRestCJuros->currentText();
        s.vlrRestante = text::tryParseNumber(EditDVlrRest->text());
        s.dataRestante = text::tryStrToDate(MaskEditDDataRest->text());
        break;
    case ModoAcerto::Financiar:
        s.codFunc = EditFCodFunc->text();
        s.nomeFunc = EditFNomeFunc->text();
        s.senhaEmBranco = !EditFSenhaFunc->isHidden() && EditFSenhaFunc->text().isEmpty();
        s.totalNotas = dinheiro(EditFValor);
        s.nParcelas = EditFNParcelas->text();
        s.reajustePorc = dinheiro(EditFReajustePorc);
        s.vlrReajuste = text::tryParseNumber(EditFVlrReajuste->text());
        s.primeiroVenc = EditF1Venc->text();
        for (const ParcelaGrade &parcela : parcelasF()) {
            s.parcelas.push_back({text::tryStrToDate(parcela.vencimento).value_or(QDate()), parcela.vencimento,
                                  text::tryParseNumber(parcela.valor).value_or(Currency()), parcela.valor});
        }
        return s;
    }
    s.pagamentos = FormFormasPagto->pagamentos();
    s.totalPagto = vTotalPagto;
    s.recebidoPagto = vRecebidoPagto;
    s.trocoPagto = vTrocoPagto;
    s.valorCheque = vValorCheque;
    if (vValorCheque > Currency()) s.cheques = FrParcCheque->cheques();
    return s;
}

// --- Confirmation --------------------------------------------------------------------

void TFormAcerto::fecharStatus()
{
    dm_.Status({});
}

void TFormAcerto::focarCampo(CampoAcerto campo)
{
    const QString modo = EditOpcoes->text();
    const bool q = modo == QLatin1String("Q");
    const bool d = modo == QLatin1String("D");
    QWidget *alvo = nullptr;
    switch (campo) {
    case CampoAcerto::Nenhum: return;
    case CampoAcerto::CodFunc: alvo = q ? EditQCodFunc : d ? EditDCodFunc : EditFCodFunc; break;
    case CampoAcerto::SenhaFunc: alvo = q ? EditQSenhaFunc : d ? EditDSenhaFunc : EditFSenhaFunc; break;
    case CampoAcerto::VlrRecebido: alvo = d ? EditDVlrRecebido : EditQVlrRecebido; break;
    case CampoAcerto::DataRestante: alvo = MaskEditDDataRest; break;
    case CampoAcerto::NParcelas: alvo = EditFNParcelas; break;
    case CampoAcerto::VlrReajuste: alvo = EditFVlrReajuste; break;
    case CampoAcerto::PrimeiroVenc: alvo = EditF1Venc; break;
    }
    alvo->setFocus();
    if (auto *linha = qobject_cast<QLineEdit *>(alvo)) linha->selectAll();
}

void TFormAcerto::BitBtnConfirmarClick()
{
    SettlementWrites *escritas = escritasAcerto();
    if (!escritas) return;
    const QString modo = EditOpcoes->text().trimmed();
    const bool valorZeradoProibido = dm_.VerParamConfTela(QStringLiteral("AC_VR_ZERADO")) == QLatin1String("NAO");

    escritas->SetarGeradorContrec();
    if (vLinhasPagto == 0) {
        avisar(QStringLiteral("Recebimento não informado,\r") +
               (valorZeradoProibido ? QStringLiteral("não pode ser zerado")
                                    : QStringLiteral("pode ser zerado, só não pode ser em branco")));
        ImageQFormasPagtoClick();
        return;
    }
    if (EditQPorcent->text().trimmed().isEmpty()) EditQPorcent->setText(QStringLiteral("0"));
    if (!text::tryParseNumber(EditFReajustePorc->text())) EditFReajustePorc->setText(QStringLiteral("0"));
    if (!EditQTotalNotas->text().isEmpty() && valorZeradoProibido &&
        dinheiro(EditQTotalNotas) < Currency()) {
        avisar(QStringLiteral("Detectado um crédito, favor usar o DEU POR conta\rpara gerar um restante do crédito."));
        return;
    }
    if (!EditDVlrRecebido->text().isEmpty() && dinheiro(EditDVlrRecebido).isZero() && valorZeradoProibido &&
        modo != QLatin1String("F") && vTotalPagto.isZero()) {
        avisar(QStringLiteral("Recebimento zerado, valor obrigatório!"));
        ImageQFormasPagtoClick();
        return;
    }
    QLineEdit *codigo = modo == QLatin1String("D") ? EditDCodFunc : modo == QLatin1String("F") ? EditFCodFunc
                                                                                                : EditQCodFunc;
    if (!BuscaFuncionario(modo, codigo->text())) {
        avisar(QStringLiteral("Verifique funcionário e a senha."));
        return;
    }
    if (modo == QLatin1String("Q") && !VerificarDescontoFuncionario(EditQCodFunc->text())) {
        EditQPorcent->setText(QStringLiteral("0"));
        EditQPorcent->setFocus();
        return;
    }
    if (modo != QLatin1String("F") && valorZeradoProibido &&
        dm_.VerParamConfTela(QStringLiteral("COND_PGTO_DAV")) == QLatin1String("SIM") &&
        FormFormasPagto->ConferirCondicao_pgto().isZero()) {
        avisar(QStringLiteral("Condição de pagamento não informado, VERIFIQUE!"), kAtencao);
        EditQVlrRecebido->setFocus();
        return;
    }
    // The split must pay the amount the settlement records.
    if (modo == QLatin1String("Q") || modo == QLatin1String("D")) {
        const std::optional<Currency> recebido =
            text::tryParseNumber((modo == QLatin1String("D") ? EditDVlrRecebido : EditQVlrRecebido)->text());
        if (recebido && *recebido != vTotalPagto) {
            avisar(QStringLiteral("Valor das formas de pagamento diferente do valor recebido, VERIFIQUE!"));
            if (modo == QLatin1String("D")) ImageDFormasPagtoClick();
            else ImageQFormasPagtoClick();
            return;
        }
    }

    dm_.Status(QStringLiteral("Aguarde, executando operação..."));
    {
        const Quieto quieto(*this);
        TabSheetQ->setEnabled(false);
        BitBtnConfirmar->setEnabled(false);
    }
    if (vValorCheque > Currency() && vChequeConfere == QLatin1String("N")) {
        avisar(QStringLiteral("Total de parcelas do cheque não confere, VERIFIQUE!"), kAtencao);
        fecharStatus();
        TabSheetQ->setEnabled(true);
        return;
    }
    escritas->SetarGeradorNotasPg();
    if (modo == QLatin1String("F") && !ValidarData()) {
        fecharStatus();
        TabSheetQ->setEnabled(true);
        BitBtnConfirmar->setEnabled(true);
        return;
    }
    if (!VERIFICOU) {
        escritas->Verificador_de_Campos();
        VERIFICOU = true;
    }
    if (modo == QLatin1String("Q")) confirmarQuitar(*escritas);
    else if (modo == QLatin1String("D")) confirmarDeuPorConta(*escritas);
    else if (modo == QLatin1String("F")) confirmarFinanciamento(*escritas);
    else encerrarAcerto();
}

void TFormAcerto::confirmarQuitar(SettlementWrites &escritas)
{
    QWidget *falta = nullptr;
    if (EditQCodFunc->text().isEmpty()) {
        dialogs::showMessage(QStringLiteral("Funcionário não informado, VERIFIQUE!"));
        falta = EditQCodFunc;
    } else if (senhaNaoInformada(*EditQSenhaFunc)) {
        falta = EditQSenhaFunc;
    } else if (EditQVlrRecebido->text().isEmpty()) {
        falta = EditQVlrRecebido;
    }
    if (falta) {
        fecharStatus();
        TabSheetQ->setEnabled(true);
        falta->setFocus();
        return;
    }
    const Ampulheta ampulheta;
    // An adjustment nobody released follows the amount received.
    if (!LIBEROU) {
        const std::optional<Currency> total = text::tryParseNumber(EditQTotalNotas->text());
        const std::optional<Currency> recebido = text::tryParseNumber(EditQVlrRecebido->text());
        if (total && recebido) mostrarAjusteQ(ajusteDoRecebido(ajusteQ(), *total, *recebido));
    }
    const Settlement acerto = lerAcerto();
    const RespostaAcerto resposta = escritas.ConfirmaQuitar(acerto);
    if (!resposta.ok) {
        fecharStatus();
        erro(QStringLiteral("Não foi possível quitar."), QStringLiteral("::: ERRO 002 :::"));
        TabSheetQ->setEnabled(true);
        BitBtnConfirmar->setEnabled(true);
        focarCampo(resposta.foco);
        return;
    }
    vNumContrecQuit = resposta.numero;
    ultimaPix_.reset();
    if (acerto.irCaixa && !escritas.EnviarPCaixa(acerto, resposta.numero))
        erro(QStringLiteral("Não foi possível Enviar p/ Caixa - Quitar."), QStringLiteral("::: ERRO 003 :::"));
    abrirRecibo();
    fecharStatus();
    vLinhasPagto = 0;
    BTImpRecibo->setFocus();
}

void TFormAcerto::confirmarDeuPorConta(SettlementWrites &escritas)
{
    const Ampulheta ampulheta;
    const Settlement acerto = lerAcerto();
    const RespostaAcerto resposta = escritas.ConfirmaDeuPorConta(acerto);
    if (!resposta.ok) {
        fecharStatus();
        erro(QStringLiteral("Não foi possível dar por conta."), QStringLiteral("::: ERRO 004 :::"));
        TabSheetQ->setEnabled(true);
        BitBtnConfirmar->setEnabled(true);
        if (!resposta.restComJuros.isEmpty()) ComboBoxDRestCJuros->setCurrentText(resposta.restComJuros);
        if (resposta.vlrRestante)
            EditDVlrRest->setText(text::FormatFloat(QStringLiteral("###,##0.00"), *resposta.vlrRestante));
        focarCampo(resposta.foco);
        return;
    }
    vNumContrecQuit = resposta.numero;
    ultimaPix_.reset();
    if (acerto.irCaixa && !escritas.EnviarPCaixa(acerto, resposta.numero))
        erro(QStringLiteral("Não foi possível Enviar p/ Caixa - Deu por conta."), QStringLiteral("::: ERRO 005 :::"));
    abrirRecibo();
    fecharStatus();
    {
        const Quieto quieto(*this);
        TabSheetQ->setEnabled(true);
        TabSheetD->setEnabled(false);
        GroupBoxRecibo->show();
    }
    BTImpRecibo->setFocus();
}

void TFormAcerto::confirmarFinanciamento(SettlementWrites &escritas)
{
    if (senhaNaoInformada(*EditFSenhaFunc)) {
        fecharStatus();
        TabSheetQ->setEnabled(true);
        BitBtnConfirmar->setEnabled(true);
        EditFSenhaFunc->setFocus();
        return;
    }
    const Ampulheta ampulheta;
    const RespostaAcerto resposta = escritas.ConfirmaFinanciamento(lerAcerto());
    fecharStatus();
    if (resposta.ok) {
        vNumContrecQuit = resposta.numero;
        abrirFinanciamento();
    } else {
        erro(QStringLiteral("Não foi possível Financiar."), QStringLiteral("::: ERRO 006 :::"));
        TabSheetQ->setEnabled(true);
        focarCampo(resposta.foco);
    }
    BitBtnConfirmar->setEnabled(true);
}

void TFormAcerto::encerrarAcerto()
{
    fecharStatus();
    LIBEROU = false;
    LimpaFormPrincipal();
    reconectar();
    close();
}

// --- Result panels ----------------------------------------------------------------------

void TFormAcerto::abrirRecibo()
{
    const Quieto quieto(*this);
    PageControlAcerto->setEnabled(false);
    PageControl1->move(180, 160);
    PageControl1->setTabVisible(PageControl1->indexOf(TSRecibo), true);
    PageControl1->setTabVisible(PageControl1->indexOf(TSFinanciamneto), false);
    PageControl1->setCurrentWidget(TSRecibo);
    PageControl1->show();
    PageControl1->raise();
}

void TFormAcerto::abrirFinanciamento()
{
    {
        const Quieto quieto(*this);
        PageControl1->setTabVisible(PageControl1->indexOf(TSFinanciamneto), true);
        PageControl1->setTabVisible(PageControl1->indexOf(TSRecibo), false);
        PageControl1->setCurrentWidget(TSFinanciamneto);
        PageControl1->show();
        PageControl1->raise();
        PageControlAcerto->setEnabled(false);
        TabSheetF->setEnabled(false);
        PanelBotoes->setEnabled(false);
        TabSheetQ->setEnabled(true);
    }
    BotaoFinanc->setFocus();
}

void TFormAcerto::BTImpReciboClick()
{
    if (dialogFactories().ImprimirRecibo) dialogFactories().ImprimirRecibo(*this);
    else BotaoSairFinancClick();
}

void TFormAcerto::BotaoFinancClick()
{
    TabSheetQ->setEnabled(true);
    // A receipt that did not print keeps the panel open for another try.
    if (dialogFactories().ImprimeNegociacao && !dialogFactories().ImprimeNegociacao(*this)) return;
    BotaoSairFinancClick();
}

void TFormAcerto::SpeedButtonGerarClick()
{
    TabSheetQ->setEnabled(true);
    for (QLineEdit *exigido : {EditFCodFunc, EditFSenhaFunc, EditFNParcelas, EditFVlrReajuste, EditF1Venc}) {
        if (exigido == EditFSenhaFunc && EditFSenhaFunc->isHidden()) continue;
        if (exigido->text().isEmpty()) {
            exigido->setFocus();
            return;
        }
    }
    if (dialogFactories().GerarCarne && !dialogFactories().GerarCarne(*this)) return;
    BotaoSairFinancClick();
}

}  // namespace acerto
