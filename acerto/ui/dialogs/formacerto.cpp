// The settlement form's frame: the mode panel, the tabs and panels, the
// dispatch of the controls' events to them, showing, clearing and closing
// the form, the employee check, the main window's clean-up and the result
// panel's "Sair".
#include "acerto/ui/dialogs/formacerto.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/errors.h"
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/core/settlement/amounts.h"
#include "acerto/core/settlement/lookups.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/dialogs/formacerto/confirmationpanel.h"
#include "acerto/ui/dialogs/formacerto/fieldkeys.h"
#include "acerto/ui/dialogs/formacerto/fields.h"
#include "acerto/ui/dialogs/formacerto/partpaymenttab.h"
#include "acerto/ui/dialogs/formacerto/payinfulltab.h"
#include "acerto/ui/dialogs/formacerto/refinancingtab.h"
#include "acerto/ui/dialogs/formacerto/releasepanel.h"
#include "acerto/ui/dialogs/formacerto/resultpanel.h"
#include "acerto/ui/dialogs/formaspagto.h"
#include "acerto/ui/dialogs/parccheque.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/texts.h"
#include "shared/ui/desktop.h"
#include "shared/ui/forms.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace acerto {

using namespace shared::ui;

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 560;
const QString kSim = QStringLiteral("SIM");
const QString kNao = QStringLiteral("NAO");

std::vector<NotaMarcada> markedNotes(const shared::TextGrid &grade)
{
    std::vector<NotaMarcada> notas;
    for (int row = 1; row < grade.rowCount(); ++row) {
        if (!marcada(grade, row)) continue;
        notas.push_back({text::StrToIntDef(grade.cell(coluna::kId, row), 0), grade.cell(coluna::kNota, row),
                         grade.cell(coluna::kFunc, row),
                         text::tryStrToDate(grade.cell(coluna::kVencimento, row)).value_or(QDate()),
                         text::tryParseNumber(grade.cell(coluna::kValor, row)).value_or(text::Currency()),
                         text::tryParseNumber(grade.cell(coluna::kValorJuros, row)).value_or(text::Currency())});
    }
    return notas;
}

}  // namespace

TFormAcerto::TFormAcerto(TDM &dm, TFormPrincipal &principal, QWidget *parent)
    : QDialog(parent), dm_(dm), principal_(principal)
{
    setObjectName(QStringLiteral("FormAcerto"));
    setFixedSize(kWidth, kHeight);
    keepOnScreen(this, Centre::OnOwner);
    // Enter in a field moves on through the field's own handler.
    enterPressesNoDefaultButton(*this);
    buildTop();
    TabSheetQ = new PayInFullTab(*this);
    TabSheetD = new PartPaymentTab(*this);
    TabSheetF = new RefinancingTab(*this);
    PageControlAcerto->addTab(TabSheetQ, QStringLiteral("Quitar"));
    PageControlAcerto->addTab(TabSheetD, QStringLiteral("Deu por conta"));
    PageControlAcerto->addTab(TabSheetF, QStringLiteral("Financiar"));
    PanelBotoes = new ConfirmationPanel(*this);
    PanelSenha = new ReleasePanel(*this);
    PageControl1 = new ResultPanel(*this);
    for (QPushButton *botao : findChildren<QPushButton *>()) botao->setAutoDefault(false);
    FormFormasPagto = new TFormFormasPagto(dm_, lastPix_, this);
    FrParcCheque = new TFrParcCheque(this);
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->window() == this) control->installEventFilter(this);
    }
}

TFormAcerto::~TFormAcerto() = default;

void TFormAcerto::buildTop()
{
    LabelModos = label(this, QStringLiteral("Q - Quitar / D - Deu por conta / F - Financiar"), QRect(8, 6, 500, 22));
    setFontOf(LabelModos, 11, true);
    PanelOpcoes = panel(this, QRect(8, 32, kWidth - 16, 40));
    label(PanelOpcoes, QStringLiteral("Informe Q/D/F:"), QRect(8, 10, 100, 20));
    EditOpcoes = upperCaseEdit(PanelOpcoes, 1, QRect(110, 8, 30, 24));
    LabelIrComissao = label(PanelOpcoes, QStringLiteral("Ir / Comissão:"), QRect(170, 10, 100, 20));
    EDIR_Comissao = flagField(PanelOpcoes, QRect(270, 8, 30, 24));
    label(PanelOpcoes, QStringLiteral("Data Baixa:"), QRect(520, 10, 80, 20));
    MaskEditDataBaixa = dateField(PanelOpcoes, QRect(600, 8, 100, 24));
    MaskEditDataBaixa->setEnabled(false);

    PageControlAcerto = new QTabWidget(this);
    PageControlAcerto->setGeometry(8, 80, kWidth - 16, 400);
}

// --- Event dispatch --------------------------------------------------------------

bool TFormAcerto::eventFilter(QObject *watched, QEvent *event)
{
    if (quiet_ == 0 && (isEntering(event) || isLeaving(event))) {
        // A handler that moves the focus waits until this move is over.
        inFocusEvent_ = true;
        if (event->type() == QEvent::FocusIn) entered(watched);
        else left(watched);
        inFocusEvent_ = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (modeKey(watched, key) || TabSheetQ->keyPressed(watched, key) || TabSheetD->keyPressed(watched, key) ||
        TabSheetF->keyPressed(watched, key) || PanelSenha->keyPressed(watched, key))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TFormAcerto::entered(QObject *watched)
{
    if (watched == EditOpcoes) {
        EditOpcoesEnter();
        return;
    }
    TabSheetQ->entered(watched);
    TabSheetD->entered(watched);
}

void TFormAcerto::left(QObject *watched)
{
    if (watched == EditOpcoes) {
        EditOpcoesExit();
        return;
    }
    TabSheetQ->left(watched);
    TabSheetD->left(watched);
    TabSheetF->left(watched);
}

void TFormAcerto::moveFocus(QWidget *control)
{
    if (!inFocusEvent_) {
        control->setFocus();
        return;
    }
    QTimer::singleShot(0, control, [control] { control->setFocus(); });
}

bool TFormAcerto::ownEnabled(const QWidget *control)
{
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

TFormAcerto::QuietFocus::QuietFocus(TFormAcerto &form) : form_(form)
{
    ++form_.quiet_;
}

TFormAcerto::QuietFocus::~QuietFocus()
{
    --form_.quiet_;
}

bool TFormAcerto::employeeCodeKey(QKeyEvent *event, QLineEdit *code, const std::function<void()> &entered)
{
    if (fieldkeys::isBackspace(event)) {
        code->clear();
        return true;
    }
    if (isEnter(event) || fieldkeys::isTab(event)) {
        entered();
        return true;
    }
    return shared::ui::refusesAmountKey(event);
}

bool TFormAcerto::flagKey(QKeyEvent *event, QLineEdit *flag)
{
    if (isEnter(event)) {
        focusNextChild();
        return true;
    }
    return fieldkeys::takeLetter(event, flag, QStringLiteral("SN"));
}

// --- Show, switches, initialisation -------------------------------------------------

void TFormAcerto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

QString TFormAcerto::Verificar_ConfTela(const QString &Sigla)
{
    return dm_.VerParamConfTela(Sigla) == kSim ? kSim : kNao;
}

void TFormAcerto::FormShow()
{
    const QuietFocus quiet(*this);
    PageControl1->move(180, 160);
    setWindowTitle(QStringLiteral("GOLM Acerto - ") + vVersao);
    if (Verificar_ConfTela(QStringLiteral("AC_REST_JURO")) == kSim)
        TabSheetD->ComboBoxDRestCJuros->setCurrentText(kSim);
    MaskEditDataBaixa->setText(principal_.MaskEditCliData->text());
    // A new settlement has no split yet: the rows an earlier one left in the
    // split are not its payments.
    vTotalPagto = {};
    vLinhasPagto = 0;
    PageControl1->hidePages();
    vTela = QStringLiteral("UAcerto");
    vDescLiberado.clear();

    const bool comissao = Verificar_ConfTela(QStringLiteral("HB_IRCOMI_ACERTO")) == kSim;
    if (!comissao) EDIR_Comissao->setText(QStringLiteral("S"));
    EDIR_Comissao->setVisible(comissao);
    LabelIrComissao->setVisible(comissao);

    const bool senhas = Verificar_ConfTela(QStringLiteral("VIS_SENHA_F_AC")) == kSim;
    for (QWidget *password : std::initializer_list<QWidget *>{TabSheetQ->EditQSenhaFunc, TabSheetQ->LabelQSenha,
                                                              TabSheetD->EditDSenhaFunc, TabSheetD->LabelDSenha,
                                                              TabSheetF->EditFSenhaFunc, TabSheetF->LabelFSenha})
        password->setVisible(senhas);

    const bool irCaixa = Verificar_ConfTela(QStringLiteral("HABL_IRCAIX_ACERTO")) == kSim;
    if (!irCaixa) TabSheetQ->EditQIrCaixa->setText(QStringLiteral("S"));
    for (QWidget *cashDesk : std::initializer_list<QWidget *>{TabSheetQ->EditQIrCaixa, TabSheetQ->LabelQIrCaixa,
                                                              TabSheetD->EditDIrCaixa, TabSheetD->LabelDIrCaixa})
        cashDesk->setVisible(irCaixa);
    TabSheetQ->EditQIrCaixa->setEnabled(irCaixa);
    TabSheetD->EditDIrCaixa->setEnabled(irCaixa);
    PageControl1->SpeedButtonGerar->setVisible(principal_.offersBooklet);

    Inicializar();
    // The control the form opens on is entered as any other.
    if (QWidget *first = focusWidget()) entered(first);
    QCoreApplication::processEvents();
}

void TFormAcerto::Inicializar()
{
    {
        const QuietFocus quiet(*this);
        MaskEditDataBaixa->setText(vDataBaixa.isEmpty() ? text::DateToStr(wallclock::today()) : vDataBaixa);
        PanelBotoes->BitBtnConfirmar->setEnabled(false);
        // A refinancing left the buttons and tab F disabled; a new settlement starts with them.
        PanelBotoes->setEnabled(true);
        TabSheetF->setEnabled(true);
        EditOpcoes->clear();
        for (QLineEdit *total : {TabSheetQ->EditQTotalNotas, TabSheetQ->EditQJuros, TabSheetQ->EditQTotalCJuros,
                                 TabSheetD->EditDTotalNotas, TabSheetD->EditDJuros, TabSheetD->EditDTotalCJuros,
                                 TabSheetF->EditFValor})
            total->clear();
        for (QWidget *tab : std::initializer_list<QWidget *>{TabSheetQ, TabSheetD, TabSheetF})
            PageControlAcerto->setTabVisible(PageControlAcerto->indexOf(tab), false);
        PageControlAcerto->hide();
    }
    if (ATALHO == QLatin1String("Q") || ATALHO == QLatin1String("D") || ATALHO == QLatin1String("F")) {
        EditOpcoes->setText(ATALHO);
        EditOpcoesExit();
        ATALHO.clear();
    } else {
        EditOpcoes->setFocus();
    }
}

// --- Mode -------------------------------------------------------------------------------

QString TFormAcerto::mode() const
{
    return EditOpcoes->text();
}

bool TFormAcerto::modeKey(QObject *watched, QKeyEvent *event)
{
    if (watched == EDIR_Comissao) return flagKey(event, EDIR_Comissao);
    if (watched != EditOpcoes) return false;
    if (fieldkeys::isBackspace(event)) {
        EditOpcoes->clear();
        return true;
    }
    if ((isEnter(event) || fieldkeys::isTab(event)) && EditOpcoes->text().isEmpty()) {
        showNotice(QStringLiteral("Preencha o campo antes de prosseguir."));
        return true;
    }
    if (!isEnter(event) && shared::ui::typedCharacter(event).isNull()) return false;
    if (!isEnter(event)) {
        const QChar letter = shared::ui::typedCharacter(event).toUpper();
        if (letter != u'D' && letter != u'F' && letter != u'Q') return true;
        EditOpcoes->setText(QString(letter));
    }
    TabSheetQ->setEnabled(true);
    focusNextChild();
    return true;
}

void TFormAcerto::EditOpcoesEnter()
{
    PanelBotoes->setEnabled(true);
    TabSheetF->setEnabled(true);
}

void TFormAcerto::EditOpcoesExit()
{
    const QString modo = mode();
    QWidget *tab = modo == QLatin1String("Q")   ? static_cast<QWidget *>(TabSheetQ)
                   : modo == QLatin1String("D") ? static_cast<QWidget *>(TabSheetD)
                   : modo == QLatin1String("F") ? static_cast<QWidget *>(TabSheetF)
                                                : nullptr;
    {
        const QuietFocus quiet(*this);
        PageControlAcerto->setEnabled(true);
        PageControlAcerto->setVisible(!modo.isEmpty());
        if (!tab) return;
        for (QWidget *each : std::initializer_list<QWidget *>{TabSheetQ, TabSheetD, TabSheetF})
            PageControlAcerto->setTabVisible(PageControlAcerto->indexOf(each), each == tab);
        PageControlAcerto->setCurrentWidget(tab);
        if (tab == TabSheetQ) {
            TabSheetQ->EditQVlrRecebido->setEnabled(true);
            TabSheetQ->TabSheetQShow();
        }
        PreencheValoresAcerto(modo);
    }
    if (tab == TabSheetD && ownEnabled(TabSheetD)) moveFocus(TabSheetD->EditDCodFunc);
    else if (tab == TabSheetF) moveFocus(TabSheetF->EditFCodFunc);
    else if (tab == TabSheetQ && ownEnabled(TabSheetQ)) moveFocus(TabSheetQ->EditQCodFunc);
}

void TFormAcerto::PreencheValoresAcerto(const QString &)
{
    const QString modo = mode();
    const TFormPrincipal &w = principal_;
    if (modo == QLatin1String("Q")) {
        TabSheetQ->EditQTotalNotas->setText(w.EditDebitoSJuros->text());
        TabSheetQ->EditQTotalCJuros->setText(w.EditDebitoCJuros->text());
        TabSheetQ->EditQJuros->setText(w.LabelJurosCalc->text());
    } else if (modo == QLatin1String("D")) {
        QLineEdit *recebido = TabSheetD->EditDVlrRecebido;
        TabSheetD->EditDTotalNotas->setText(w.EditDebitoSJuros->text());
        TabSheetD->EditDTotalCJuros->setText(w.EditDebitoCJuros->text());
        TabSheetD->EditDJuros->setText(w.LabelJurosCalc->text());
        // A credit receives nothing: the rest is the credit.
        const bool credito = TabSheetD->EditDTotalNotas->text().startsWith(u'-');
        if (credito) recebido->setText(QStringLiteral("0"));
        recebido->setEnabled(!credito);
    } else if (modo == QLatin1String("F")) {
        TabSheetF->EditFValor->setText(w.EditDebitoSJuros->text());
    }
}

// --- Employee -----------------------------------------------------------------------------

void TFormAcerto::showNotice(const QString &text, bool error)
{
    dialogs::messageBox(text, shared::kAviso, error ? dialogs::Icon::Error : dialogs::Icon::Warning);
}

bool TFormAcerto::requireEmployeeCode(const QLineEdit *code, QLineEdit *name)
{
    if (!code->text().isEmpty()) return true;
    name->clear();
    showNotice(QStringLiteral("Preencha o código do funcionário antes de prosseguir."));
    return false;
}

QString TFormAcerto::employeeName(const QString &code)
{
    try {
        if (const std::optional<int> numero = text::tryStrToInt(code)) {
            if (const std::optional<Funcionario> funcionario = lerFuncionario(dm_, *numero))
                return funcionario->nomeFunc;
        }
    } catch (const std::exception &e) {
        registrarFalhaNaoTratada(e);
    }
    return {};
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
        showNotice(QStringLiteral("Funcionário não existe, tente outro!"), true);
        return false;
    }
    QLineEdit *name = nullptr;
    QLineEdit *password = nullptr;
    if (Opcao == QLatin1String("Q")) {
        name = TabSheetQ->EditQNomeFunc;
        password = TabSheetQ->EditQSenhaFunc;
    } else if (Opcao == QLatin1String("D")) {
        name = TabSheetD->EditDNomeFunc;
        password = TabSheetD->EditDSenhaFunc;
    } else if (Opcao == QLatin1String("F")) {
        name = TabSheetF->EditFNomeFunc;
        password = TabSheetF->EditFSenhaFunc;
    } else {
        return false;
    }
    name->setText(funcionario->nomeFunc);
    SENHA_FUNC = funcionario->senha;
    const QString typed = password->text().trimmed();
    const bool refused = !password->isHidden() && SENHA_FUNC != typed;
    if (Opcao != QLatin1String("F") || !typed.isEmpty()) {
        if (refused) showNotice(QStringLiteral("Senha inválida, VERIFIQUE!"), true);
        return !refused;
    }
    moveFocus(password->isHidden() ? TabSheetF->EditFNParcelas : password);
    return true;
}

// --- What the tabs share ---------------------------------------------------------------

void TFormAcerto::reportInvalidValues(const QString &failure)
{
    dm_.GravarErros(failure);
    dialogs::messageBox(QStringLiteral("Valores inválido."), shared::kAviso, dialogs::Icon::Error);
}

bool TFormAcerto::openSplit(const QString &caption, const QString &amount, const QString &kind,
                            text::Currency notesTotal)
{
    TFormFormasPagto &split = *FormFormasPagto;
    split.LabelVlrRecebido->setText(caption);
    split.EditVlrRecebido->setText(amount);
    split.TIPO = kind;
    split.VALOR_NOTAS = notesTotal;
    // A remembered PIX charge belongs to the customer it was made for.
    if (principal_.EditCliCod->text() != pixCustomer_) {
        lastPix_.reset();
        pixCustomer_ = principal_.EditCliCod->text();
    }
    dialogFactories().showModal(split);
    if (split.confirmed()) TabSheetD->markReceivedTakenOver();
    return split.confirmed();
}

void TFormAcerto::openCheques()
{
    if (vValorCheque > text::Currency()) dialogFactories().showModal(*FrParcCheque);
}

void TFormAcerto::forgetPixCharge()
{
    lastPix_.reset();
}

// --- The settlement as the form holds it ----------------------------------------------

Settlement TFormAcerto::currentSettlement() const
{
    Settlement s;
    const QString modo = mode();
    s.modo = modo == QLatin1String("D")   ? ModoAcerto::DeuPorConta
             : modo == QLatin1String("F") ? ModoAcerto::Financiar
                                          : ModoAcerto::Quitar;
    s.codCli = principal_.EditCliCod->text();
    s.nomeCli = principal_.EditCliNome->text();
    s.dataBaixa = text::tryStrToDate(MaskEditDataBaixa->text()).value_or(QDate());
    s.irComissao = EDIR_Comissao->text();
    s.codFuncNota = vCodFuncNota;
    s.versao = vVersao;
    s.notas = markedNotes(principal_.StringGridContasCli->cells());
    switch (s.modo) {
    case ModoAcerto::Quitar: TabSheetQ->readInto(s); break;
    case ModoAcerto::DeuPorConta: TabSheetD->readInto(s); break;
    case ModoAcerto::Financiar: TabSheetF->readInto(s); return s;
    }
    s.pagamentos = FormFormasPagto->payments();
    s.totalPagto = vTotalPagto;
    s.recebidoPagto = vRecebidoPagto;
    s.trocoPagto = vTrocoPagto;
    s.valorCheque = vValorCheque;
    if (vValorCheque > text::Currency()) s.cheques = FrParcCheque->cheques();
    return s;
}

// --- Closing and clearing -------------------------------------------------------------

void TFormAcerto::closeEvent(QCloseEvent *event)
{
    const QuietFocus quiet(*this);
    LimparFormAcerto();
    PanelSenha->hide();
    PanelOpcoes->setEnabled(true);
    PageControlAcerto->setEnabled(true);
    QDialog::closeEvent(event);
}

void TFormAcerto::LimparFormAcerto()
{
    const QuietFocus quiet(*this);
    EditOpcoes->clear();
    TabSheetQ->clear();
    TabSheetD->clear();
    TabSheetF->clear();
}

void TFormAcerto::LimpaFormPrincipal()
{
    TFormPrincipal &w = principal_;
    limparContas(w.StringGridContasCli->cells());
    for (QLineEdit *cliente : {w.EditNControle, w.EditCliCod, w.EditCliNome, w.EditCliLimite, w.EditCliSaldo})
        cliente->clear();
    for (QLineEdit *total : {w.EditDebitoSJuros, w.EditDebitoCJuros, w.EditValorRec, w.EditCuponsSel})
        total->setText(QStringLiteral("0"));
    // The interest and the "Total:" band of the list.
    for (QLabel *total : {w.LabelJurosCalc, w.Label20, w.Label23}) total->setText(QStringLiteral("0,00"));
    w.EditCliCod->setFocus();
    const QuietFocus quiet(*this);
    for (QWidget *tab : std::initializer_list<QWidget *>{TabSheetQ, TabSheetD, TabSheetF})
        PageControlAcerto->setTabVisible(PageControlAcerto->indexOf(tab), false);
}

void TFormAcerto::reconnect()
{
    // A connection that did not come back is met by the next reads.
    dm_.reconnect();
}

void TFormAcerto::BotaoSairFinancClick()
{
    {
        const QuietFocus quiet(*this);
        TabSheetQ->setEnabled(true);
        EditOpcoes->clear();
        TabSheetQ->clear();
        PageControl1->hide();
        TabSheetD->setEnabled(true);
        PanelOpcoes->setEnabled(true);
        FrParcCheque->clearRows();
        TabSheetF->clear();
        LIBEROU = false;
    }
    LimpaFormPrincipal();
    reconnect();
    close();
}

}  // namespace acerto
