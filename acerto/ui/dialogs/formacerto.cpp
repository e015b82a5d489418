// The settlement form's frame: its controls, the dispatch of their events to
// the handlers of each concern, showing, clearing and closing the form, the
// main window's clean-up and the result panel's "Sair".
#include "acerto/ui/dialogs/formacerto.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/dialogs/formaspagto.h"
#include "acerto/ui/dialogs/parccheque.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/clock/clock.h"
#include "platform/text/datetimeformat.h"
#include "shared/ui/capslock.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace acerto {

using namespace shared::ui;

namespace {

constexpr int kLargura = 760;
constexpr int kAltura = 560;
const QString kRestSim = QStringLiteral("SIM");
const QString kRestNao = QStringLiteral("NAO");

// A caption and its edit on one line.
QLineEdit *campo(QWidget *parent, const QString &caption, int x, int y, int largura,
                 QLineEdit *(*make)(QWidget *, const QRect &) = edit, QLabel **rotulo = nullptr)
{
    QLabel *created = label(parent, caption, QRect(x, y + 2, 110, 20));
    if (rotulo) *rotulo = created;
    return make(parent, QRect(x + 112, y, largura, 24));
}

QLineEdit *bandeira(QWidget *parent, const QRect &geometry)
{
    QLineEdit *flag = upperCaseEdit(parent, 1, geometry);
    flag->setText(QStringLiteral("S"));
    return flag;
}

QLineEdit *campoData(QWidget *parent, const QRect &geometry)
{
    QLineEdit *created = edit(parent, geometry);
    created->setInputMask(QStringLiteral("99/99/9999; "));
    return created;
}

QLineEdit *senha(QWidget *parent, const QRect &geometry)
{
    QLineEdit *created = upperCaseEdit(parent, 20, geometry);
    created->setEchoMode(QLineEdit::Password);
    return created;
}

}  // namespace

TFormAcerto::TFormAcerto(TDM &dm, TFormPrincipal &principal, QWidget *parent)
    : QDialog(parent), dm_(dm), principal_(principal)
{
    setObjectName(QStringLiteral("FormAcerto"));
    setFixedSize(kLargura, kAltura);
    buildTop();
    buildTabQ();
    buildTabD();
    buildTabF();
    buildBottom();
    FormFormasPagto = new TFormFormasPagto(dm_, ultimaPix_, this);
    FrParcCheque = new TFrParcCheque(this);
    connectControls();
}

TFormAcerto::~TFormAcerto() = default;

void TFormAcerto::buildTop()
{
    LabelModos = label(this, QStringLiteral("Q - Quitar / D - Deu por conta / F - Financiar"), QRect(8, 6, 500, 22));
    setFontOf(LabelModos, 11, true);
    PanelOpcoes = panel(this, QRect(8, 32, kLargura - 16, 40));
    label(PanelOpcoes, QStringLiteral("Informe Q/D/F:"), QRect(8, 10, 100, 20));
    EditOpcoes = upperCaseEdit(PanelOpcoes, 1, QRect(110, 8, 30, 24));
    LabelIrComissao = label(PanelOpcoes, QStringLiteral("Ir / Comissão:"), QRect(170, 10, 100, 20));
    EDIR_Comissao = bandeira(PanelOpcoes, QRect(270, 8, 30, 24));
    label(PanelOpcoes, QStringLiteral("Data Baixa:"), QRect(520, 10, 80, 20));
    MaskEditDataBaixa = campoData(PanelOpcoes, QRect(600, 8, 100, 24));
    MaskEditDataBaixa->setEnabled(false);

    PageControlAcerto = new QTabWidget(this);
    PageControlAcerto->setGeometry(8, 80, kLargura - 16, 400);
    TabSheetQ = new QWidget;
    TabSheetD = new QWidget;
    TabSheetF = new QWidget;
    PageControlAcerto->addTab(TabSheetQ, QStringLiteral("Quitar"));
    PageControlAcerto->addTab(TabSheetD, QStringLiteral("Deu por conta"));
    PageControlAcerto->addTab(TabSheetF, QStringLiteral("Financiar"));
}

void TFormAcerto::buildTabQ()
{
    QWidget *q = TabSheetQ;
    EditQCodFunc = campo(q, QStringLiteral("Funcionário:"), 8, 10, 50);
    EditQCodFunc->setMaxLength(3);
    EditQNomeFunc = readOnlyEdit(q, QRect(180, 10, 260, 24));
    EditQSenhaFunc = senha(q, QRect(560, 10, 100, 24));
    LabelQSenha = label(q, QStringLiteral("Senha:"), QRect(500, 12, 60, 20));
    LabelQIrCaixa = label(q, QStringLiteral("Ir / Caixa:"), QRect(500, 44, 60, 20));
    EditQIrCaixa = bandeira(q, QRect(560, 42, 30, 24));
    EditQTotalNotas = campo(q, QStringLiteral("Total Notas:"), 8, 42, 110, readOnlyEdit);
    EditQJuros = campo(q, QStringLiteral("Juros:"), 8, 74, 110, readOnlyEdit);
    EditQTotalCJuros = campo(q, QStringLiteral("Total c/ Juros:"), 8, 106, 110, readOnlyEdit);
    EditQAcresDesc = campo(q, QStringLiteral("Acrés/Desc:"), 8, 146, 30, [](QWidget *p, const QRect &r) {
        return upperCaseEdit(p, 1, r);
    });
    label(q, QStringLiteral("%"), QRect(170, 148, 20, 20));
    EditQPorcent = moneyEdit(q, QRect(190, 146, 90, 24));
    label(q, QStringLiteral("R$"), QRect(290, 148, 20, 20))->hide();
    EditQVlrPorcent = moneyEdit(q, QRect(310, 146, 90, 24));
    EditQVlrPorcent->hide();
    EditQVlrRecebido = campo(q, QStringLiteral("Vlr Recebido:"), 8, 178, 110, moneyEdit);
    ImageQFormasPagto = button(q, QStringLiteral("$"), QRect(240, 178, 28, 24));
    ImageQFormasPagto->setToolTip(QStringLiteral("Várias formas de pagamentos"));
    ImageQFormasPagto->setFocusPolicy(Qt::NoFocus);
    EditQVlrDesc = campo(q, QStringLiteral("Desconto:"), 8, 210, 110, readOnlyEdit);
    EditQVlrAcres = campo(q, QStringLiteral("Acréscimo:"), 8, 242, 110, readOnlyEdit);
    EditQObs = campo(q, QStringLiteral("Observação:"), 8, 282, 480);
    EditQObs->setMaxLength(60);
}

void TFormAcerto::buildTabD()
{
    QWidget *d = TabSheetD;
    EditDCodFunc = campo(d, QStringLiteral("Funcionário:"), 8, 10, 50);
    EditDCodFunc->setMaxLength(3);
    EditDNomeFunc = readOnlyEdit(d, QRect(180, 10, 260, 24));
    EditDSenhaFunc = senha(d, QRect(560, 10, 100, 24));
    LabelDSenha = label(d, QStringLiteral("Senha:"), QRect(500, 12, 60, 20));
    LabelDIrCaixa = label(d, QStringLiteral("Ir / Caixa:"), QRect(500, 44, 60, 20));
    EditDIrCaixa = bandeira(d, QRect(560, 42, 30, 24));
    EditDTotalNotas = campo(d, QStringLiteral("Total Notas:"), 8, 42, 110, readOnlyEdit);
    EditDJuros = campo(d, QStringLiteral("Juros:"), 8, 74, 110, readOnlyEdit);
    EditDTotalCJuros = campo(d, QStringLiteral("Total c/ Juros:"), 8, 106, 110, readOnlyEdit);
    EditDVlrRecebido = campo(d, QStringLiteral("Vlr Recebido:"), 8, 146, 110, moneyEdit);
    ImageDFormasPagto = button(d, QStringLiteral("$"), QRect(240, 146, 28, 24));
    ImageDFormasPagto->setToolTip(QStringLiteral("Várias formas de pagamentos"));
    ImageDFormasPagto->setFocusPolicy(Qt::NoFocus);
    label(d, QStringLiteral("Restante c/ Juros:"), QRect(8, 180, 110, 20));
    ComboBoxDRestCJuros = comboBox(d, {kRestSim, kRestNao}, kRestNao);
    ComboBoxDRestCJuros->setGeometry(120, 178, 80, 24);
    EditDVlrRest = campo(d, QStringLiteral("Valor Restante:"), 8, 210, 110, readOnlyEdit);
    label(d, QStringLiteral("Data Restante:"), QRect(8, 244, 110, 20));
    MaskEditDDataRest = campoData(d, QRect(120, 242, 100, 24));
    EditDObs = campo(d, QStringLiteral("Observação:"), 8, 282, 480);
    EditDObs->setMaxLength(60);
}

void TFormAcerto::buildTabF()
{
    QWidget *f = TabSheetF;
    EditFCodFunc = campo(f, QStringLiteral("Funcionário:"), 8, 10, 50);
    EditFCodFunc->setMaxLength(3);
    EditFNomeFunc = readOnlyEdit(f, QRect(180, 10, 200, 24));
    LabelFSenha = label(f, QStringLiteral("Senha:"), QRect(8, 44, 110, 20));
    EditFSenhaFunc = senha(f, QRect(120, 42, 100, 24));
    EditFValor = campo(f, QStringLiteral("Valor:"), 8, 74, 110, moneyEdit);
    EditFValor->setEnabled(false);
    EditFNParcelas = campo(f, QStringLiteral("Nº Parcelas:"), 8, 106, 50);
    EditFReajustePorc = campo(f, QStringLiteral("Reajuste % :"), 8, 138, 80, moneyEdit);
    EditFVlrReajuste = campo(f, QStringLiteral("Valor Reajust.:"), 8, 170, 110, moneyEdit);
    EditF1Venc = campo(f, QStringLiteral("1º Venc. em:"), 8, 202, 50);
    label(f, QStringLiteral("dias"), QRect(176, 204, 40, 20));

    label(f, QStringLiteral("PARCELAS"), QRect(420, 8, 120, 20));
    StringGridFinanciar = new StringGrid(2, {120, 110}, QRect(420, 30, 250, 200), f);
    StringGridFinanciar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MKDTFina = campoData(f, QRect(420, 236, 110, 24));
    EDValor = moneyEdit(f, QRect(540, 236, 110, 24));
    label(f, QStringLiteral("Valor Total"), QRect(420, 270, 110, 20));
    LBTotal_Financ = label(f, QString(), QRect(540, 270, 110, 20));
    label(f, QStringLiteral("Valor Parcelas"), QRect(420, 294, 110, 20));
    LabelValorParcelas = label(f, QString(), QRect(540, 294, 110, 20));
    Label46 = label(f, QStringLiteral("Valor Diferença"), QRect(420, 318, 110, 20));
    LBDifFinanc = label(f, QString(), QRect(540, 318, 110, 20));
}

void TFormAcerto::buildBottom()
{
    PanelBotoes = panel(this, QRect(8, 488, kLargura - 16, 56));
    BitBtnConfirmar = button(PanelBotoes, QStringLiteral("Confirmar"), QRect(400, 10, 100, 36));
    BitBtnCancelar = button(PanelBotoes, QStringLiteral("Cancelar"), QRect(510, 10, 100, 36));
    BitBtnSair = button(PanelBotoes, QStringLiteral("Sair"), QRect(620, 10, 100, 36));

    PanelSenha = panel(this, QRect(246, 245, 280, 110));
    label(PanelSenha, QStringLiteral("Senha do supervisor:"), QRect(10, 10, 200, 20));
    EditSenhaLiberar = senha(PanelSenha, QRect(10, 34, 160, 24));
    ButtonConfirmarLibSenha = button(PanelSenha, QStringLiteral("Confirmar"), QRect(10, 68, 100, 30));
    Button1 = button(PanelSenha, QStringLiteral("Cancelar"), QRect(120, 68, 100, 30));
    PanelSenha->hide();

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(180, 160, 400, 180);
    TSFinanciamneto = new QWidget;
    BotaoFinanc = button(TSFinanciamneto, QStringLiteral("Imprimir Negociação"), QRect(20, 40, 160, 40));
    SpeedButtonGerar = button(TSFinanciamneto, QStringLiteral("Gerar Carnê"), QRect(200, 40, 160, 40));
    BotaoSairFinanc = button(TSFinanciamneto, QStringLiteral("Sair"), QRect(110, 96, 160, 32));
    TSRecibo = new QWidget;
    GroupBoxRecibo = new QGroupBox(QStringLiteral("Recibo"), TSRecibo);
    GroupBoxRecibo->setGeometry(10, 10, 370, 120);
    BTImpRecibo = button(GroupBoxRecibo, QStringLiteral("Imprimir Recibo"), QRect(20, 40, 160, 40));
    BitBtnSairRecibo = button(GroupBoxRecibo, QStringLiteral("Sair"), QRect(200, 40, 140, 40));
    PageControl1->addTab(TSFinanciamneto, QStringLiteral("Financiamento"));
    PageControl1->addTab(TSRecibo, QStringLiteral("Recibo"));
    PageControl1->hide();

    for (QPushButton *botao : findChildren<QPushButton *>()) botao->setAutoDefault(false);
}

void TFormAcerto::connectControls()
{
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->window() == this) control->installEventFilter(this);
    }
    connect(BitBtnConfirmar, &QPushButton::clicked, this, &TFormAcerto::BitBtnConfirmarClick);
    connect(BitBtnCancelar, &QPushButton::clicked, this, &TFormAcerto::BitBtnCancelarClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(ButtonConfirmarLibSenha, &QPushButton::clicked, this, &TFormAcerto::ButtonConfirmarLibSenhaClick);
    connect(Button1, &QPushButton::clicked, this, &TFormAcerto::Button1Click);
    connect(BotaoFinanc, &QPushButton::clicked, this, &TFormAcerto::BotaoFinancClick);
    connect(SpeedButtonGerar, &QPushButton::clicked, this, &TFormAcerto::SpeedButtonGerarClick);
    connect(BotaoSairFinanc, &QPushButton::clicked, this, &TFormAcerto::BotaoSairFinancClick);
    connect(BTImpRecibo, &QPushButton::clicked, this, &TFormAcerto::BTImpReciboClick);
    connect(BitBtnSairRecibo, &QPushButton::clicked, this, &TFormAcerto::BotaoSairFinancClick);
    connect(ImageQFormasPagto, &QPushButton::clicked, this, [this] { ImageQFormasPagtoClick(); });
    connect(ImageDFormasPagto, &QPushButton::clicked, this, &TFormAcerto::ImageDFormasPagtoClick);
    // The split's confirmation marks tab D's amount; any change of it unmarks.
    connect(EditDVlrRecebido, &QLineEdit::textChanged, this, [this] {
        recebidoDConfirmado_ = false;
        EditDVlrRecebido->setStyleSheet({});
    });
    connect(StringGridFinanciar->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) { StringGridFinanciarSelectCell(atual.row()); });
}

// --- Event dispatch --------------------------------------------------------------

void TFormAcerto::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the focus; in a field it moves on
    // through the field's own handler, never pressing another button.
    if (isEnter(event)) {
        if (auto *botao = qobject_cast<QPushButton *>(focusWidget())) botao->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFormAcerto::eventFilter(QObject *watched, QEvent *event)
{
    if (silencio_ == 0 && (isEntering(event) || isLeaving(event))) {
        // A handler that moves the focus waits until this move is over.
        emEventoDeFoco_ = true;
        if (event->type() == QEvent::FocusIn) entrou(watched);
        else saiu(watched);
        emEventoDeFoco_ = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (teclaModo(watched, key) || teclaQ(watched, key) || teclaD(watched, key) || teclaF(watched, key)) return true;
    return QDialog::eventFilter(watched, event);
}

void TFormAcerto::entrou(QObject *watched)
{
    if (watched == EditOpcoes) EditOpcoesEnter();
    else if (watched == EditDCodFunc) EditDCodFuncEnter();
    else if (watched == EditQAcresDesc) CapsLock_ONOFF(false);
    else if (watched == EditQVlrRecebido) EditQVlrRecebidoEnter();
    else if (watched == EditDVlrRecebido) EditDVlrRecebidoEnter();
    else if (watched == MaskEditDDataRest) MaskEditDDataRestEnter();
}

void TFormAcerto::saiu(QObject *watched)
{
    if (watched == EditOpcoes) EditOpcoesExit();
    else if (watched == EditQCodFunc || watched == EditDCodFunc) vCodFunc = static_cast<QLineEdit *>(watched)->text();
    else if (watched == EditQSenhaFunc) EditQSenhaFuncExit();
    else if (watched == EditDSenhaFunc) EditDSenhaFuncExit();
    else if (watched == EditFSenhaFunc) EditFSenhaFuncExit();
    else if (watched == EditQVlrRecebido) EditQVlrRecebidoExit();
    else if (watched == EditDVlrRecebido) EditDVlrRecebidoExit();
    else if (watched == EditFVlrReajuste) EditFVlrReajusteExit();
    else if (watched == ComboBoxDRestCJuros && ComboBoxDRestCJuros->currentIndex() < 0)
        ComboBoxDRestCJuros->setCurrentText(kRestNao);
}

void TFormAcerto::focar(QWidget *control)
{
    if (!emEventoDeFoco_) {
        control->setFocus();
        return;
    }
    QTimer::singleShot(0, control, [control] { control->setFocus(); });
}

TFormAcerto::Quieto::Quieto(TFormAcerto &form) : form_(form)
{
    ++form_.silencio_;
}

TFormAcerto::Quieto::~Quieto()
{
    --form_.silencio_;
}

// --- Show, switches, initialisation -------------------------------------------------

void TFormAcerto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

QString TFormAcerto::Verificar_ConfTela(const QString &Sigla)
{
    return dm_.VerParamConfTela(Sigla) == kRestSim ? kRestSim : kRestNao;
}

void TFormAcerto::FormShow()
{
    const Quieto quieto(*this);
    PageControl1->move(180, 160);
    setWindowTitle(QStringLiteral("GOLM Acerto - ") + vVersao);
    if (Verificar_ConfTela(QStringLiteral("AC_REST_JURO")) == kRestSim) ComboBoxDRestCJuros->setCurrentText(kRestSim);
    MaskEditDataBaixa->setText(principal_.MaskEditCliData->text());
    // A new settlement has no split yet: the rows an earlier one left in the
    // split are not its payments.
    vTotalPagto = {};
    vLinhasPagto = 0;
    PageControl1->setTabVisible(PageControl1->indexOf(TSFinanciamneto), false);
    PageControl1->setTabVisible(PageControl1->indexOf(TSRecibo), false);
    vTela = QStringLiteral("UAcerto");
    vDescLiberado.clear();

    const bool comissao = Verificar_ConfTela(QStringLiteral("HB_IRCOMI_ACERTO")) == kRestSim;
    if (!comissao) EDIR_Comissao->setText(QStringLiteral("S"));
    EDIR_Comissao->setVisible(comissao);
    LabelIrComissao->setVisible(comissao);

    const bool senhas = Verificar_ConfTela(QStringLiteral("VIS_SENHA_F_AC")) == kRestSim;
    for (QWidget *campoSenha : std::initializer_list<QWidget *>{EditQSenhaFunc, LabelQSenha, EditDSenhaFunc,
                                                                LabelDSenha, EditFSenhaFunc, LabelFSenha})
        campoSenha->setVisible(senhas);

    const bool irCaixa = Verificar_ConfTela(QStringLiteral("HABL_IRCAIX_ACERTO")) == kRestSim;
    if (!irCaixa) EditQIrCaixa->setText(QStringLiteral("S"));
    for (QWidget *campoCaixa :
         std::initializer_list<QWidget *>{EditQIrCaixa, LabelQIrCaixa, EditDIrCaixa, LabelDIrCaixa})
        campoCaixa->setVisible(irCaixa);
    EditQIrCaixa->setEnabled(irCaixa);
    EditDIrCaixa->setEnabled(irCaixa);
    SpeedButtonGerar->setVisible(principal_.gerarCarne);

    Inicializar();
    // The control the form opens on is entered as any other.
    if (QWidget *inicial = focusWidget()) entrou(inicial);
    QCoreApplication::processEvents();
}

void TFormAcerto::Inicializar()
{
    {
        const Quieto quieto(*this);
        MaskEditDataBaixa->setText(vDataBaixa.isEmpty() ? text::DateToStr(wallclock::today()) : vDataBaixa);
        BitBtnConfirmar->setEnabled(false);
        // A refinancing left the buttons and tab F disabled; a new settlement starts with them.
        PanelBotoes->setEnabled(true);
        TabSheetF->setEnabled(true);
        EditOpcoes->clear();
        for (QLineEdit *total : {EditQTotalNotas, EditQJuros, EditQTotalCJuros, EditDTotalNotas, EditDJuros,
                                 EditDTotalCJuros, EditFValor})
            total->clear();
        for (QWidget *tab : {TabSheetQ, TabSheetD, TabSheetF})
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

// --- Closing and clearing -------------------------------------------------------------

void TFormAcerto::closeEvent(QCloseEvent *event)
{
    const Quieto quieto(*this);
    LimparFormAcerto();
    PanelSenha->hide();
    PanelOpcoes->setEnabled(true);
    PageControlAcerto->setEnabled(true);
    QDialog::closeEvent(event);
}

void TFormAcerto::LimparFormAcerto()
{
    const Quieto quieto(*this);
    EditOpcoes->clear();
    for (QWidget *tab : {TabSheetQ, TabSheetD, TabSheetF}) {
        for (QLineEdit *campoTab : tab->findChildren<QLineEdit *>()) campoTab->clear();
    }
    EditQIrCaixa->setText(QStringLiteral("S"));
    EditDIrCaixa->setText(QStringLiteral("S"));
    EditQVlrRecebido->setStyleSheet({});
    EditDVlrRecebido->setStyleSheet({});
    recebidoDConfirmado_ = false;
    ComboBoxDRestCJuros->setCurrentText(Verificar_ConfTela(QStringLiteral("AC_REST_JURO")) == kRestSim ? kRestSim
                                                                                                        : kRestNao);
    StringGridFinanciar->cells().clearCells();
    StringGridFinanciar->cells().setRowCount(2);
    for (QLabel *rotulo : {LBTotal_Financ, LabelValorParcelas, LBDifFinanc}) rotulo->clear();
}

void TFormAcerto::LimpaFormPrincipal()
{
    TFormPrincipal &w = principal_;
    limparContas(w.StringGridContasCli->cells());
    for (QLineEdit *cliente : {w.EditNControle, w.EditCliCod, w.EditCliNome, w.EditCliLimite, w.EditCliSaldo})
        cliente->clear();
    for (QLineEdit *total : {w.EditDebitoSJuros, w.EditDebitoCJuros, w.EditValorRec, w.EditCuponsSel})
        total->setText(QStringLiteral("0"));
    for (QLabel *total : {w.LabelJurosCalc, w.Label9, w.Label11}) total->setText(QStringLiteral("0,00"));
    w.EditCliCod->setFocus();
    const Quieto quieto(*this);
    for (QWidget *tab : {TabSheetQ, TabSheetD, TabSheetF})
        PageControlAcerto->setTabVisible(PageControlAcerto->indexOf(tab), false);
}

void TFormAcerto::reconectar()
{
    try {
        dm_.connectTo(dm_.databaseName());
    } catch (const std::exception &) {
        // The next settlement's reads report a connection that did not come back.
    }
}

void TFormAcerto::BotaoSairFinancClick()
{
    {
        const Quieto quieto(*this);
        TabSheetQ->setEnabled(true);
        EditOpcoes->clear();
        for (QLineEdit *campoQ : TabSheetQ->findChildren<QLineEdit *>()) campoQ->clear();
        EditQIrCaixa->setText(QStringLiteral("S"));
        PageControl1->hide();
        TabSheetD->setEnabled(true);
        PanelOpcoes->setEnabled(true);
        FrParcCheque->LimparGrade();
        for (QLineEdit *campoF : TabSheetF->findChildren<QLineEdit *>()) campoF->clear();
        LIBEROU = false;
    }
    LimpaFormPrincipal();
    reconectar();
    close();
}

void TFormAcerto::BitBtnCancelarClick()
{
    BotaoSairFinancClick();
    close();
}

void TFormAcerto::CapsLock_ONOFF(bool State)
{
    shared::ui::setCapsLock(State);
}

}  // namespace acerto
