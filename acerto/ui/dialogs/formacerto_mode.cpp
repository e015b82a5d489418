// The settlement form's mode letter, the employee of each tab (code,
// password, the "Ir / Caixa" and "Ir / Comissão" flags, the check against
// CONSPW) and the supervisor release panel.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/errors.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/lookups.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto_keys.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/texts.h"
#include "shared/ui/forms.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace acerto {

using shared::ui::isEnter;
using shared::ui::refusesAmountKey;
using text::Currency;

namespace {

using shared::kAviso;
const QString kSenhaInvalida = QStringLiteral("Senha inválida, VERIFIQUE!");
const QString kPreenchaCodigo = QStringLiteral("Preencha o código do funcionário antes de prosseguir.");
const QString kPreenchaSenha = QStringLiteral("Preencha a senha do funcionário antes de prosseguir.");

}  // namespace

bool TFormAcerto::habilitado(const QWidget *control)
{
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

void TFormAcerto::mostrarAviso(const QString &texto, bool erro)
{
    dialogs::messageBox(texto, kAviso, erro ? dialogs::Icon::Error : dialogs::Icon::Warning);
}

// --- Keys of the mode, the employee fields and the release panel ------------------

bool TFormAcerto::teclaModo(QObject *watched, QKeyEvent *event)
{
    if (watched == EditOpcoes) {
        CapsLock_ONOFF(false);
        if (teclas::backspace(event)) {
            EditOpcoes->clear();
            return true;
        }
        if ((isEnter(event) || teclas::tab(event)) && EditOpcoes->text().isEmpty()) {
            mostrarAviso(QStringLiteral("Preencha o campo antes de prosseguir."));
            return true;
        }
        if (!isEnter(event) && shared::ui::typedCharacter(event).isNull()) return false;
        if (!isEnter(event)) {
            const QChar letra = shared::ui::typedCharacter(event).toUpper();
            if (letra != u'D' && letra != u'F' && letra != u'Q') return true;
            EditOpcoes->setText(QString(letra));
        }
        TabSheetQ->setEnabled(true);
        focusNextChild();
        return true;
    }
    for (QLineEdit *codigo : {EditQCodFunc, EditDCodFunc, EditFCodFunc}) {
        if (watched != codigo) continue;
        if (teclas::backspace(event)) {
            codigo->clear();
            return true;
        }
        if (isEnter(event) || teclas::tab(event)) {
            codigoFuncionarioEnter(codigo);
            return true;
        }
        return refusesAmountKey(event);
    }
    if (isEnter(event)) {
        if (watched == EditQSenhaFunc) {
            EditQIrCaixa->setText(QStringLiteral("S"));
            (habilitado(EditQIrCaixa) ? EditQIrCaixa : EditQAcresDesc)->setFocus();
            return true;
        }
        if (watched == EditDSenhaFunc) {
            EditDIrCaixa->setText(QStringLiteral("S"));
            if (habilitado(EditDIrCaixa)) EditDIrCaixa->setFocus();
            else if (habilitado(EditDVlrRecebido)) EditDVlrRecebido->setFocus();
            else caminhoCredito();
            return true;
        }
        if (watched == EditFSenhaFunc) {
            EditFNParcelas->setFocus();
            return true;
        }
        if (watched == EditSenhaLiberar) {
            ButtonConfirmarLibSenha->setFocus();
            return true;
        }
    }
    if (watched == EditQIrCaixa || watched == EditDIrCaixa || watched == EDIR_Comissao) {
        if (isEnter(event)) {
            focusNextChild();
            return true;
        }
        return teclas::letra(event, static_cast<QLineEdit *>(watched), QStringLiteral("SN"));
    }
    return false;
}

// --- Mode -------------------------------------------------------------------------------

void TFormAcerto::EditOpcoesEnter()
{
    PanelBotoes->setEnabled(true);
    TabSheetF->setEnabled(true);
    CapsLock_ONOFF(false);
}

void TFormAcerto::EditOpcoesExit()
{
    const QString modo = EditOpcoes->text();
    QWidget *aba = modo == QLatin1String("Q")   ? TabSheetQ
                   : modo == QLatin1String("D") ? TabSheetD
                   : modo == QLatin1String("F") ? TabSheetF
                                                : nullptr;
    {
        const Quieto quieto(*this);
        PageControlAcerto->setEnabled(true);
        PageControlAcerto->setVisible(!modo.isEmpty());
        if (!aba) return;
        for (QWidget *tab : {TabSheetQ, TabSheetD, TabSheetF})
            PageControlAcerto->setTabVisible(PageControlAcerto->indexOf(tab), tab == aba);
        PageControlAcerto->setCurrentWidget(aba);
        if (aba == TabSheetQ) {
            EditQVlrRecebido->setEnabled(true);
            TabSheetQShow();
        }
        PreencheValoresAcerto(modo);
    }
    if (aba == TabSheetD && habilitado(TabSheetD)) focar(EditDCodFunc);
    else if (aba == TabSheetF) focar(EditFCodFunc);
    else if (aba == TabSheetQ && habilitado(TabSheetQ)) focar(EditQCodFunc);
}

void TFormAcerto::PreencheValoresAcerto(const QString &)
{
    // The mode shown decides, whatever the caller names.
    const QString modo = EditOpcoes->text();
    const TFormPrincipal &w = principal_;
    if (modo == QLatin1String("Q")) {
        EditQTotalNotas->setText(w.EditDebitoSJuros->text());
        EditQTotalCJuros->setText(w.EditDebitoCJuros->text());
        EditQJuros->setText(w.LabelJurosCalc->text());
    } else if (modo == QLatin1String("D")) {
        EditDTotalNotas->setText(w.EditDebitoSJuros->text());
        EditDTotalCJuros->setText(w.EditDebitoCJuros->text());
        EditDJuros->setText(w.LabelJurosCalc->text());
        // A credit receives nothing: the rest is the credit.
        const bool credito = EditDTotalNotas->text().startsWith(u'-');
        if (credito) EditDVlrRecebido->setText(QStringLiteral("0"));
        EditDVlrRecebido->setEnabled(!credito);
    } else if (modo == QLatin1String("F")) {
        EditFValor->setText(w.EditDebitoSJuros->text());
    }
}

// --- Employee -----------------------------------------------------------------------------

void TFormAcerto::codigoFuncionarioEnter(QLineEdit *codigo)
{
    QLineEdit *nome = codigo == EditQCodFunc ? EditQNomeFunc : codigo == EditDCodFunc ? EditDNomeFunc : EditFNomeFunc;
    if (codigo->text().isEmpty()) {
        nome->clear();
        mostrarAviso(kPreenchaCodigo);
        return;
    }
    if (codigo == EditFCodFunc) {
        BuscaFuncionario(QStringLiteral("F"), codigo->text());
        return;
    }
    std::optional<Funcionario> funcionario;
    try {
        if (const std::optional<int> numero = text::tryStrToInt(codigo->text()))
            funcionario = lerFuncionario(dm_, *numero);
    } catch (const std::exception &e) {
        registrarFalhaNaoTratada(e);
    }
    nome->setText(funcionario ? funcionario->nomeFunc : QString());
    if (codigo == EditQCodFunc) {
        (EditQSenhaFunc->isHidden() ? EditQAcresDesc : EditQSenhaFunc)->setFocus();
    } else if (!EditDSenhaFunc->isHidden()) {
        EditDSenhaFunc->setFocus();
    } else if (habilitado(EditDVlrRecebido)) {
        EditDVlrRecebido->setFocus();
    } else {
        caminhoCredito();
    }
}

void TFormAcerto::EditDCodFuncEnter()
{
    if (dm_.VerParamConfTela(QStringLiteral("HABIL_RAT_AC")) != QLatin1String("NAO")) return;
    if (tipoComissao(dm_) != QLatin1String("PRODUTO")) return;
    if (text::StrToIntDef(principal_.EditCuponsSel->text(), 0) <= 1) return;
    mostrarAviso(QStringLiteral("Não é permitido DEU POR CONTA para mais de uma nota quando a COMISSÃO POR PRODUTO "
                                "esta ativada, VERIFIQUE!"));
    EditOpcoes->setEnabled(true);
    EditOpcoes->clear();
    focar(EditOpcoes);
}

bool TFormAcerto::BuscaFuncionario(const QString &Opcao, const QString &Func)
{
    std::optional<Funcionario> funcionario;
    try {
        if (const std::optional<int> numero = text::tryStrToInt(Func)) funcionario = lerFuncionario(dm_, *numero);
    } catch (const std::exception &e) {
        dm_.GravarErros(QString::fromUtf8(e.what()));
    }
    if (!funcionario) {
        mostrarAviso(QStringLiteral("Funcionário não existe, tente outro!"), true);
        return false;
    }
    QLineEdit *nome = nullptr;
    QLineEdit *senhaCampo = nullptr;
    if (Opcao == QLatin1String("Q")) {
        nome = EditQNomeFunc;
        senhaCampo = EditQSenhaFunc;
    } else if (Opcao == QLatin1String("D")) {
        nome = EditDNomeFunc;
        senhaCampo = EditDSenhaFunc;
    } else if (Opcao == QLatin1String("F")) {
        nome = EditFNomeFunc;
        senhaCampo = EditFSenhaFunc;
    } else {
        return false;
    }
    nome->setText(funcionario->nomeFunc);
    SENHA_FUNC = funcionario->senha;
    const QString digitada = senhaCampo->text().trimmed();
    const bool recusada = !senhaCampo->isHidden() && SENHA_FUNC != digitada;
    if (Opcao != QLatin1String("F") || !digitada.isEmpty()) {
        if (recusada) mostrarAviso(kSenhaInvalida, true);
        return !recusada;
    }
    focar(senhaCampo->isHidden() ? EditFNParcelas : senhaCampo);
    return true;
}

void TFormAcerto::EditQSenhaFuncExit()
{
    if (EditQSenhaFunc->text().isEmpty()) {
        mostrarAviso(kPreenchaSenha);
        QCoreApplication::processEvents();
        focar(EditQCodFunc);
        return;
    }
    const bool aceito = BuscaFuncionario(EditOpcoes->text(), EditQCodFunc->text());
    QCoreApplication::processEvents();
    if (!aceito) focar(EditQCodFunc);
    else focar(habilitado(EditQIrCaixa) ? EditQIrCaixa : EditQAcresDesc);
}

void TFormAcerto::EditDSenhaFuncExit()
{
    if (EditDSenhaFunc->text().isEmpty()) {
        if (EditDCodFunc->text().isEmpty()) {
            EditDNomeFunc->clear();
            mostrarAviso(kPreenchaCodigo);
        } else {
            mostrarAviso(kPreenchaSenha);
        }
        QCoreApplication::processEvents();
        focar(EditDCodFunc);
        return;
    }
    const bool aceito = BuscaFuncionario(EditOpcoes->text(), EditDCodFunc->text());
    QCoreApplication::processEvents();
    if (!aceito) focar(EditDCodFunc);
    else if (habilitado(EditDVlrRecebido)) focar(EditDVlrRecebido);
    else caminhoCredito();
}

void TFormAcerto::EditFSenhaFuncExit()
{
    if (EditFSenhaFunc->text().isEmpty()) {
        if (EditFCodFunc->text().isEmpty()) {
            EditFNomeFunc->clear();
            mostrarAviso(kPreenchaCodigo);
        } else {
            mostrarAviso(kPreenchaSenha);
        }
        QCoreApplication::processEvents();
        focar(EditFCodFunc);
        return;
    }
    if (EditFSenhaFunc->text().trimmed() != SENHA_FUNC) {
        mostrarAviso(QStringLiteral("Senha inválida."), true);
        QCoreApplication::processEvents();
        focar(EditFSenhaFunc);
    }
}

// --- Release panel ---------------------------------------------------------------------------

void TFormAcerto::abrirLiberacao(bool comPaginas)
{
    {
        const Quieto quieto(*this);
        PanelSenha->move(246, 245);
        PanelSenha->show();
        PanelSenha->raise();
        PanelOpcoes->setEnabled(false);
        if (comPaginas) PageControlAcerto->setEnabled(false);
        vDescLiberado.clear();
        BitBtnConfirmar->setEnabled(false);
    }
    focar(EditSenhaLiberar);
}

void TFormAcerto::fecharLiberacao()
{
    const Quieto quieto(*this);
    EditSenhaLiberar->clear();
    PanelSenha->hide();
    PageControlAcerto->setEnabled(true);
    PanelOpcoes->setEnabled(true);
}

void TFormAcerto::recusarAjusteQ()
{
    fecharLiberacao();
    vDescLiberado.clear();
    for (QLineEdit *campoQ : {EditQAcresDesc, EditQPorcent, EditQVlrPorcent, EditQVlrRecebido}) campoQ->clear();
    EditQVlrDesc->setText(QStringLiteral("0"));
    EditQVlrAcres->setText(QStringLiteral("0"));
    LIBEROU = false;
    focar(EditQAcresDesc);
}

void TFormAcerto::recusarReajusteF()
{
    fecharLiberacao();
    vDescLiberado.clear();
    EditFVlrReajuste->setText(EditFValor->text());
    LIBEROU = false;
    focar(EditFVlrReajuste);
}

void TFormAcerto::ButtonConfirmarLibSenhaClick()
{
    std::optional<SenhasSupervisor> senhas;
    try {
        senhas = lerSenhasSupervisor(dm_);
    } catch (const std::exception &e) {
        registrarFalhaNaoTratada(e);
        return;
    }
    const QString modo = EditOpcoes->text();
    if (senhas && modo == QLatin1String("Q")) {
        const Liberacao liberacao = conferirSupervisor(*senhas, EditSenhaLiberar->text());
        if (liberacao == Liberacao::Recusada) {
            mostrarAviso(QStringLiteral("Senha inválida."), true);
            recusarAjusteQ();
        } else {
            fecharLiberacao();
            if (const std::optional<Currency> recebido = text::tryParseNumber(EditQVlrRecebido->text()))
                EditQVlrRecebido->setText(text::FormatFloat(QStringLiteral("###,##0.00"), *recebido));
            if (liberacao == Liberacao::PorDesconto) AplicaPercentual(QStringLiteral("True"));
            vDescLiberado = QStringLiteral("S");
            LIBEROU = true;
            EditQVlrRecebido->setEnabled(false);
            ImageQFormasPagtoClick();
            focar(EditQObs);
        }
    } else if (senhas && modo == QLatin1String("F")) {
        if (conferirSupervisor(*senhas, EditSenhaLiberar->text()) == Liberacao::Recusada) {
            mostrarAviso(QStringLiteral("Senha inválida."), true);
            recusarReajusteF();
        } else {
            fecharLiberacao();
            focar(EditF1Venc);
            if (const std::optional<Currency> reajustado = text::tryParseNumber(EditFVlrReajuste->text()))
                EditFVlrReajuste->setText(text::FormatFloat(QStringLiteral("###,##0.00"), *reajustado));
            LIBEROU = true;
        }
    }
    BitBtnConfirmar->setEnabled(LIBEROU);
    EditQVlrRecebido->setEnabled(!LIBEROU);
}

void TFormAcerto::Button1Click()
{
    // Refinancing: the readjustment is dropped and typed again.
    if (EditOpcoes->text() == QLatin1String("F")) recusarReajusteF();
    else recusarAjusteQ();
}

}  // namespace acerto
