#include "acerto/ui/dialogs/formaspagto.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/errors.h"
#include "acerto/core/program/state.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/conversionerror.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/pix/pagamentopix.h"
#include "shared/core/texts.h"
#include "shared/ui/desktop.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"
#include "shared/ui/warningbox.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace acerto {

using namespace shared::ui;
using shared::payment::PaymentRows;
using text::Currency;

namespace {

// Six entries a row, two payments; a received "0" is an amount handed over.
const shared::payment::SplitShape kSplitShape{6, 2, true};

constexpr int kIdColumn = 0;
constexpr int kMethodColumn = 1;
constexpr int kConditionIdColumn = 3;
constexpr int kConditionColumn = 4;
constexpr int kAccountColumn = 5;

QTableWidget *floatingList(QWidget *parent, const QStringList &titulos, const QRect &geometry)
{
    auto *lista = new QTableWidget(0, static_cast<int>(titulos.size()), parent);
    lista->setGeometry(geometry);
    lista->setHorizontalHeaderLabels(titulos);
    lista->verticalHeader()->hide();
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->hide();
    return lista;
}

void fillList(QTableWidget *lista, const std::vector<QStringList> &linhas)
{
    lista->setRowCount(static_cast<int>(linhas.size()));
    for (int row = 0; row < lista->rowCount(); ++row) {
        const QStringList &celulas = linhas[static_cast<std::size_t>(row)];
        for (int column = 0; column < celulas.size(); ++column)
            lista->setItem(row, column, new QTableWidgetItem(celulas[column]));
    }
    if (lista->rowCount() > 0) lista->setCurrentCell(0, 0);
}

using shared::ui::warningBox;

}  // namespace

TFormFormasPagto::TFormFormasPagto(TDM &dm, shared::UltimaCobrancaPix &ultimaPix, QWidget *parent)
    : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FormFormasPagto"));
    setWindowTitle(QStringLiteral("Formas de pagamentos"));
    setFixedSize(700, 520);
    keepOnScreen(this, Centre::OnOwner);
    // Enter in a field moves on through the field's own handler.
    enterPressesNoDefaultButton(*this);

    Panel1 = panel(this, QRect(8, 8, 684, 40));
    LabelVlrRecebido = label(Panel1, QStringLiteral("Valor recebido:"), QRect(8, 10, 110, 20));
    EditVlrRecebido = readOnlyEdit(Panel1, QRect(120, 8, 120, 24));
    EditVlrRecebido->setAlignment(Qt::AlignRight);
    Label3 = label(Panel1, QStringLiteral("Recebido:"), QRect(270, 10, 70, 20));
    EDVrRecebido = moneyEdit(Panel1, QRect(340, 8, 110, 24));
    Label4 = label(Panel1, QStringLiteral("Troco:"), QRect(470, 10, 50, 20));
    EDTroco = moneyEdit(Panel1, QRect(520, 8, 110, 24));

    label(this, QStringLiteral("Formas de pagamento"), QPoint(8, 60));
    ListBoxFormasPagto = new QListWidget(this);
    ListBoxFormasPagto->setGeometry(8, 80, 290, 150);

    Label5 = label(this, QStringLiteral("Condição:"), QPoint(310, 60));
    Edit1 = readOnlyEdit(this, QRect(310, 80, 50, 24));
    Edit2 = readOnlyEdit(this, QRect(364, 80, 200, 24));
    DBForm_Condicao = floatingList(this, {QStringLiteral("ID"), QStringLiteral("Condição")}, QRect(310, 105, 300, 140));

    Label6 = label(this, QStringLiteral("Conta"), QPoint(310, 112));
    EDConta = edit(this, QRect(310, 132, 60, 24));
    Edit4 = readOnlyEdit(this, QRect(374, 132, 190, 24));
    GridContas = floatingList(this,
                                {QStringLiteral("Código"), QStringLiteral("Banco"), QStringLiteral("Nome"),
                                 QStringLiteral("Conta")},
                                QRect(324, 180, 360, 150));

    LabelValorEM = label(this, QStringLiteral("Valor:"), QRect(310, 170, 250, 20));
    EditValor = moneyEdit(this, QRect(310, 192, 130, 24));

    StringGridHistorico = new StringGrid(2, {40, 150, 90, 30, 170, 70}, QRect(8, 240, 684, 180), this);
    StringGridHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridHistorico->setFocusPolicy(Qt::NoFocus);

    label(this, QStringLiteral("Total:"), QPoint(8, 432));
    LabelTotalParcial = label(this, QStringLiteral("0,00"), QRect(60, 430, 100, 20));
    label(this, QStringLiteral("Restante:"), QPoint(180, 432));
    LabelRestante = label(this, QStringLiteral("0,00"), QRect(250, 430, 100, 20));
    ImageHelp = label(this, QStringLiteral("?"), QRect(660, 430, 24, 24));
    ImageHelp->setToolTip(QStringLiteral("F1 - Mostra uma pequena ajuda"));

    BitBtnConfirmar = button(this, QStringLiteral("Confirmar"), QRect(360, 470, 100, 34));
    BitBtnLimpar = button(this, QStringLiteral("Limpar"), QRect(470, 470, 100, 34));
    BitBtnCancelar = button(this, QStringLiteral("Cancelar"), QRect(580, 470, 100, 34));
    for (QPushButton *botao : {BitBtnConfirmar, BitBtnLimpar, BitBtnCancelar}) botao->setAutoDefault(false);

    setTabOrder(EDVrRecebido, ListBoxFormasPagto);
    setTabOrder(ListBoxFormasPagto, EditValor);

    frPagamentoPix = new shared::TfrPagamentoPix(
        shared::ProgramaPix::Acerto, ultimaPix,
        [](const QString &falha) { registrarFalhaNaoTratada(falha, QStringLiteral("Exception")); },
        [&dm] { return lerDadosPix(dm); },
        {vValorPix, nullptr, vPixPago}, this);

    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->window() == this) control->installEventFilter(this);
    }
    connect(ListBoxFormasPagto, &QListWidget::currentRowChanged, this, [this] { loadMethodConditions(); });
    connect(ListBoxFormasPagto, &QListWidget::itemClicked, this, [this] { chooseMethod(); });
    connect(EditVlrRecebido, &QLineEdit::textChanged, this, [this] {
        LabelTotalParcial->setText(QStringLiteral("0,00"));
        BitBtnConfirmar->setEnabled(false);
    });
    connect(BitBtnConfirmar, &QPushButton::clicked, this, &TFormFormasPagto::BitBtnConfirmarClick);
    connect(BitBtnLimpar, &QPushButton::clicked, this, &TFormFormasPagto::BitBtnLimparClick);
    connect(BitBtnCancelar, &QPushButton::clicked, this, &TFormFormasPagto::BitBtnCancelarClick);
}

TFormFormasPagto::~TFormFormasPagto() = default;

void TFormFormasPagto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TFormFormasPagto::FormShow()
{
    bankReconciliation_ = dm_.VerParamConfTela(QStringLiteral("CONCILIACAO_BANCO")) == QLatin1String("SIM");
    for (QWidget *conta : std::initializer_list<QWidget *>{Label6, EDConta, Edit4}) conta->setVisible(bankReconciliation_);
    GridContas->hide();
    const QString condicao = dm_.VerParamConfTela(QStringLiteral("COND_PGTO_DAV"));
    withCondition_ = condicao == QLatin1String("SIM");
    const bool condicaoVisivel = !(condicao.isEmpty() || condicao == QLatin1String("NAO"));
    for (QWidget *controle : std::initializer_list<QWidget *>{Label5, Edit1, Edit2}) controle->setVisible(condicaoVisivel);
    DBForm_Condicao->hide();
    StringGridHistorico->setColumnHidden(kConditionIdColumn, !condicaoVisivel);
    StringGridHistorico->setColumnHidden(kConditionColumn, !condicaoVisivel);
    StringGridHistorico->setColumnHidden(kAccountColumn, !bankReconciliation_);
    zeroRefused_ = dm_.VerParamConfTela(QStringLiteral("AC_VR_ZERADO")) == QLatin1String("NAO");
    pixIntegrated_ = dm_.VerParamConfTela(QStringLiteral("PIX_INTEGRA_BANCO")) == QLatin1String("SIM");

    vValorCheque = {};
    vRecebidoPagto = {};
    vTrocoPagto = {};
    vLinhasPagto = 0;
    // Each split asks for its own cheques: an earlier "S" does not pass this one.
    vChequeConfere = QStringLiteral("N");
    confirmed_ = false;
    Inicializar();

    const bool comRecebido = dm_.VerParamConfTela(QStringLiteral("DAV_SUPERMEC")) == QLatin1String("SIM") ||
                             dm_.VerParamConfTela(QStringLiteral("DAV_HAB_VRRECEB")) == QLatin1String("SIM");
    for (QWidget *campo : std::initializer_list<QWidget *>{Label3, EDVrRecebido, Label4, EDTroco})
        campo->setVisible(comRecebido);
    if (comRecebido) {
        EDVrRecebido->setText(QStringLiteral("0,00"));
        EDTroco->setText(QStringLiteral("0,00"));
        EDVrRecebido->setFocus();
    } else {
        ListBoxFormasPagto->setFocus();
    }
}

void TFormFormasPagto::Inicializar()
{
    Limpar();
    shared::TextGrid &grade = StringGridHistorico->cells();
    if (!loaded_) {
        const QStringList titulos{QStringLiteral("ID"),  QStringLiteral("Forma Pgto"), QStringLiteral("Valor"),
                                  QString(),             QStringLiteral("Condição Pagto"), QStringLiteral("Conta")};
        for (int column = 0; column < titulos.size(); ++column) grade.setCell(column, 0, titulos[column]);
        fitColumnsToTitleRow(StringGridHistorico);
        methods_ = lerFormasPagto(dm_, dm_.VerParamConfTela(QStringLiteral("COND_DAV_PRAZO")) == QLatin1String("SIM"),
                                 dm_.VerParamConfTela(QStringLiteral("DES_AC_PRAZ")) == QLatin1String("SIM"));
        for (const FormaPagto &forma : methods_) ListBoxFormasPagto->addItem(forma.descricao);
        loaded_ = true;
    }
    if (ListBoxFormasPagto->count() > 0) ListBoxFormasPagto->setCurrentRow(0);
}

void TFormFormasPagto::Limpar()
{
    shared::TextGrid &grade = StringGridHistorico->cells();
    grade.clearCells(1);
    grade.setRowCount(2);
    EDVrRecebido->clear();
    EDTroco->clear();
    EditValor->clear();
    LabelTotalParcial->setText(QStringLiteral("0,00"));
    LabelRestante->setText(QStringLiteral("0,00"));
    BitBtnConfirmar->setEnabled(false);
}

PaymentRows TFormFormasPagto::paymentRows() const
{
    const shared::TextGrid &grade = StringGridHistorico->cells();
    PaymentRows rows;
    for (int row = 1; row < grade.rowCount(); ++row) {
        if (grade.cell(kMethodColumn, row).isEmpty()) continue;
        rows.push_back(grade.row(row));
    }
    return rows;
}

Currency TFormFormasPagto::SomaPagamentos() const
{
    return shared::payment::SomaPagamentos(paymentRows());
}

QString TFormFormasPagto::BuscaIDControle(const QString &descricao) const
{
    for (const FormaPagto &forma : methods_) {
        if (forma.descricao == descricao) return forma.id;
    }
    return {};
}

std::vector<PagamentoAcerto> TFormFormasPagto::payments() const
{
    std::vector<PagamentoAcerto> lista;
    for (const QStringList &row : paymentRows()) {
        lista.push_back({row.value(kIdColumn), row.value(kMethodColumn), row.value(shared::payment::kValueColumn),
                         text::parseNumberOrZero(row.value(shared::payment::kValueColumn)),
                         row.value(kConditionIdColumn), row.value(kConditionColumn), row.value(kAccountColumn)});
    }
    return lista;
}

Currency TFormFormasPagto::BuscaVlrPagto(const QString &FormaPagto) const
{
    return acerto::BuscaVlrPagto(payments(), FormaPagto);
}

Currency TFormFormasPagto::ConferirCondicao_pgto() const
{
    return SomaPagamentos();
}

// --- Keys -------------------------------------------------------------------------

bool TFormFormasPagto::filterAmountKey(QLineEdit *field, QKeyEvent *event)
{
    return shared::ui::typesDecimalComma(event, field) || shared::ui::refusesAmountKey(event, {.minus = true});
}

bool TFormFormasPagto::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == ImageHelp) {
        showHelp();
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == ListBoxFormasPagto) {
            Edit1->clear();
            Edit2->clear();
        } else if (watched == EDConta) {
            std::vector<QStringList> linhasContas;
            for (const ContaBanco &conta : lerContas(dm_))
                linhasContas.push_back({conta.codigo, conta.banco, conta.nome.left(15), conta.conta});
            fillList(GridContas, linhasContas);
            GridContas->show();
            GridContas->raise();
        } else if (watched == EditValor) {
            EditValorEnter();
        }
    }
    if (event->type() == QEvent::FocusOut && watched == EDConta && isLeaving(event)) EDContaExit();
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);

    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
        showHelp();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        BitBtnCancelarClick();
        return true;
    }
    if (key->key() == Qt::Key_L && key->modifiers() == Qt::ControlModifier) {
        if (BitBtnLimpar->isEnabled()) BitBtnLimparClick();
        return true;
    }
    if (watched == EDVrRecebido) {
        if (isEnter(key)) {
            EDVrRecebidoEnter();
            return true;
        }
        return filterAmountKey(EDVrRecebido, key);
    }
    if (watched == ListBoxFormasPagto && isEnter(key)) {
        chooseMethod();
        return true;
    }
    if (watched == DBForm_Condicao && isEnter(key)) {
        chooseCondition();
        return true;
    }
    if (watched == EDConta && isEnter(key)) {
        EditValor->setFocus();
        return true;
    }
    if (watched == EditValor) {
        if (isEnter(key)) {
            addPayment();
            return true;
        }
        if (key->key() == Qt::Key_Up) {
            ListBoxFormasPagto->setFocus();
            return true;
        }
        return filterAmountKey(EditValor, key);
    }
    return QDialog::eventFilter(watched, event);
}

void TFormFormasPagto::showHelp()
{
    dialogs::messageBox(QStringLiteral("Ctrl + L = Limpar\rEsc = Cancelar / Voltar\r\r"), QStringLiteral("::: ATALHOS :::"),
                        dialogs::Icon::Information);
}

// --- Received amount, method, condition, account ------------------------------------

void TFormFormasPagto::EDVrRecebidoEnter()
{
    const QString recebido = EDVrRecebido->text().trimmed();
    if (recebido.isEmpty()) return;
    try {
        EditVlrRecebido->setText(
            text::FormatFloat(QStringLiteral("#####0.00"), text::parseNumber(EditVlrRecebido->text())));
        const shared::payment::ReceivedOutcome outcome =
            shared::payment::receivedEntered(recebido, EditVlrRecebido->text(), kSplitShape);
        if (outcome.kind == shared::payment::ReceivedOutcome::Kind::CopyAmount)
            EDVrRecebido->setText(EditVlrRecebido->text());
        else if (outcome.kind == shared::payment::ReceivedOutcome::Kind::Change)
            EDTroco->setText(outcome.troco);
    } catch (const text::ConversionError &e) {
        registrarFalhaNaoTratada(e);
        return;
    }
    ListBoxFormasPagto->setFocus();
}

void TFormFormasPagto::loadMethodConditions()
{
    const int atual = ListBoxFormasPagto->currentRow();
    conditions_ = atual < 0 ? std::vector<CondicaoPagto>{}
                           : lerCondicoes(dm_, methods_[static_cast<std::size_t>(atual)].id);
    std::vector<QStringList> linhasCondicao;
    for (const CondicaoPagto &condicao : conditions_) linhasCondicao.push_back({condicao.id, condicao.descricao});
    fillList(DBForm_Condicao, linhasCondicao);
}

void TFormFormasPagto::chooseMethod()
{
    QListWidgetItem *item = ListBoxFormasPagto->currentItem();
    if (!item) return;
    LabelValorEM->setText(item->text() + QLatin1Char(':'));
    if (withCondition_) {
        DBForm_Condicao->move(310, 105);
        DBForm_Condicao->show();
        DBForm_Condicao->raise();
        DBForm_Condicao->setFocus();
    } else {
        EditValor->setFocus();
    }
}

void TFormFormasPagto::chooseCondition()
{
    const int atual = DBForm_Condicao->currentRow();
    if (atual >= 0 && atual < static_cast<int>(conditions_.size())) {
        Edit1->setText(conditions_[static_cast<std::size_t>(atual)].id);
        Edit2->setText(conditions_[static_cast<std::size_t>(atual)].descricao);
    }
    DBForm_Condicao->hide();
    (bankReconciliation_ ? EDConta : EditValor)->setFocus();
}

void TFormFormasPagto::EDContaExit()
{
    GridContas->hide();
    if (EDConta->text().trimmed().isEmpty()) return;
    Edit4->setText(bancoDaConta(dm_, EDConta->text().trimmed()).value_or(QString()));
}

void TFormFormasPagto::EditValorEnter()
{
    if (!Edit1->text().isEmpty() || !withCondition_) return;
    dialogs::showMessage(QStringLiteral("Condição de Pagamento não informado!"));
    DBForm_Condicao->show();
    DBForm_Condicao->raise();
    DBForm_Condicao->setFocus();
}

// --- Payment rows ---------------------------------------------------------------------

void TFormFormasPagto::addPayment()
{
    if (bankReconciliation_ && Edit2->text().trimmed() == QLatin1String("PIX") && EDConta->text().isEmpty()) {
        dialogs::messageDlg(QStringLiteral("Pagamento em PIX precisa da conta!"), dialogs::DlgType::Information,
                            dialogs::Button::Ok);
        EDConta->setFocus();
        return;
    }
    if (shared::payment::rowLimitReached(paymentRows(), kSplitShape)) {
        warningBox(shared::payment::rowLimitMessage(kSplitShape));
        return;
    }
    QListWidgetItem *forma = ListBoxFormasPagto->currentItem();
    if (!forma) return;
    const QString valor =
        shared::payment::valueOrRest(EditValor->text(), LabelRestante->text(), EditVlrRecebido->text());
    if (zeroRefused_ && valor.startsWith(u'-')) {
        warningBox(QStringLiteral("Valor não pode ser negativo! VERIFIQUE"));
        return;
    }
    Currency quantia;
    try {
        quantia = text::parseNumber(valor);
    } catch (const text::ConversionError &e) {
        registrarFalhaNaoTratada(e);
        return;
    }
    shared::TextGrid &grade = StringGridHistorico->cells();
    const int row = grade.rowCount() - 1;
    grade.setCell(kIdColumn, row, BuscaIDControle(forma->text()));
    grade.setCell(kMethodColumn, row, forma->text());
    grade.setCell(shared::payment::kValueColumn, row, shared::payment::formatValue(quantia));
    grade.setCell(kConditionIdColumn, row, Edit1->text().isEmpty() ? QStringLiteral("0") : Edit1->text());
    grade.setCell(kConditionColumn, row, Edit2->text());
    grade.setCell(kAccountColumn, row, EDConta->text());
    grade.setRowCount(grade.rowCount() + 1);

    showTotals();
    for (QLineEdit *campo : {EditValor, Edit1, Edit2, EDConta, Edit4}) campo->clear();
}

void TFormFormasPagto::showTotals()
{
    Currency aPagar;
    try {
        aPagar = text::parseNumber(EditVlrRecebido->text());
    } catch (const text::ConversionError &e) {
        registrarFalhaNaoTratada(e);
        return;
    }
    const shared::payment::SplitTotals totais = shared::payment::totalsFor(paymentRows(), aPagar);
    LabelTotalParcial->setText(totais.totalParcial);
    LabelRestante->setText(totais.restante);
    BitBtnConfirmar->setEnabled(totais.confirmEnabled);
    (totais.confirmEnabled ? static_cast<QWidget *>(BitBtnConfirmar) : ListBoxFormasPagto)->setFocus();
}

// --- Buttons ----------------------------------------------------------------------------

void TFormFormasPagto::BitBtnConfirmarClick()
{
    const PaymentRows rows = paymentRows();
    vTotalPagto = text::parseNumber(LabelTotalParcial->text());
    confirmed_ = true;
    for (QLineEdit *campo : {EDVrRecebido, EDTroco}) {
        if (campo->text().trimmed().isEmpty()) campo->setText(QStringLiteral("0"));
    }
    try {
        EDVrRecebido->setText(text::FormatFloat(QStringLiteral("#####0.00"),
                                                text::parseNumber(EDVrRecebido->text())));
        vRecebidoPagto = text::parseNumber(EDVrRecebido->text());
        vTrocoPagto = text::parseNumber(EDTroco->text());
    } catch (const text::ConversionError &e) {
        registrarFalhaNaoTratada(e);
        return;
    }
    vFormasPagto = shared::payment::packRows(rows, kSplitShape);
    // Every cheque row goes to the cheque instalments.
    vValorCheque = {};
    bool temPix = false;
    for (const QStringList &row : rows) {
        const Currency valor = text::parseNumber(row.value(shared::payment::kValueColumn));
        if (row.value(kMethodColumn) == QLatin1String("Cheque")) vValorCheque += valor;
        if (row.value(kConditionColumn) == QLatin1String("PIX") || row.value(kMethodColumn) == QLatin1String("PIX")) {
            temPix = true;
            vValorPix = row.value(shared::payment::kValueColumn);
        }
    }
    vLinhasPagto = static_cast<int>(rows.size()) + 2;
    if (!pixIntegrated_ || !temPix) {
        accept();
        return;
    }
    dialogFactories().showModal(*frPagamentoPix);
    if (vPixPago == QLatin1String("S")) accept();
}

void TFormFormasPagto::BitBtnLimparClick()
{
    Limpar();
    EditValor->setFocus();
}

void TFormFormasPagto::BitBtnCancelarClick()
{
    reject();
}

void TFormFormasPagto::reject()
{
    Limpar();
    // A cancelled split hands nothing over, also after an unpaid PIX confirmation.
    confirmed_ = false;
    vLinhasPagto = 0;
    vTotalPagto = {};
    vValorCheque = {};
    QDialog::reject();
}

}  // namespace acerto
