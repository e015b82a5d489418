#include "dav/ui/dialogs/formaspagto.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/closingpayment.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"
#include "shared/core/utils.h"
#include "shared/ui/warningbox.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

namespace dav {

using namespace shared::ui;
using shared::payment::PaymentRows;
using text::Currency;

namespace {

constexpr int kLargura = 640;
constexpr int kAltura = 470;
constexpr int kColunas = PaymentSplit::kEntriesPerRow;
constexpr int kColValor = shared::payment::kValueColumn;
// The condition grid's rows of an even record number.
const QColor kVerdeClaro(0xD8, 0xED, 0xE2);
const QString kPrazo = QStringLiteral("Prazo");
const QString kPix = QStringLiteral("PIX");

// A red frame around `around`, shown while it has the focus.
QFrame *focusFrame(QWidget *parent, const QWidget *around)
{
    QFrame *frame = panel(parent, around->geometry().adjusted(-2, -2, 2, 2));
    frame->setStyleSheet(QStringLiteral("QFrame { border: 2px solid red; }"));
    frame->lower();
    frame->hide();
    return frame;
}

bool isKey(const QEvent *event, int key)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent *>(event)->key() == key;
}

}  // namespace

ModalDialog paymentSplitDialog(TDM_NEW &dm, FormasPagtoJanela janela)
{
    return [&dm, janela](QWidget *parent) {
        TFormFormasPagto form(dm, janela, parent);
        form.exec();
    };
}

TFormFormasPagto::TFormFormasPagto(TDM_NEW &dm, FormasPagtoJanela janela, QWidget *parent)
    : QDialog(parent), dm_(dm), janela_(std::move(janela))
{
    setObjectName(QStringLiteral("FormFormasPagto"));
    setWindowTitle(QStringLiteral("Formas de pagamentos"));
    setFixedSize(kLargura, kAltura);
    keepOnScreen(this, Centre::OnOwner);

    Panel1 = panel(this, QRect(10, 8, 300, 34));
    LabelVlrRecebido = label(Panel1, QStringLiteral("Valor a pagar:"), QRect(6, 8, 100, 18));
    EditVlrRecebido = moneyEdit(Panel1, QRect(110, 5, 180, 24));
    EditVlrRecebido->setText(vValorAPagar);

    Label3 = label(this, QStringLiteral("Valor Recebido:"), QRect(330, 14, 100, 18));
    EDVrRecebido = moneyEdit(this, QRect(430, 10, 100, 24));
    Label4 = label(this, QStringLiteral("Troco:"), QRect(330, 44, 100, 18));
    EDTroco = moneyEdit(this, QRect(430, 40, 100, 24));

    label(this, QStringLiteral("Forma de Pagamento:"), QRect(10, 52, 200, 18));
    ListBoxFormasPagto = new QListWidget(this);
    ListBoxFormasPagto->setGeometry(10, 72, 200, 150);
    ShapeFocoList = focusFrame(this, ListBoxFormasPagto);
    Label5 = label(this, QStringLiteral("Condição:"), QRect(230, 76, 70, 18));
    Edit1 = edit(this, QRect(300, 72, 40, 24));
    Edit2 = readOnlyEdit(this, QRect(346, 72, 180, 24));
    DBForm_Condicao = grid(this, 0, {50, 200}, QRect(230, 100, 290, 120));
    DBForm_Condicao->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBForm_Condicao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBForm_Condicao->hide();
    LabelValorEM = label(this, {}, QRect(230, 232, 160, 18));
    EditValor = moneyEdit(this, QRect(390, 228, 140, 24));
    ShapeFocoEdit = focusFrame(this, EditValor);

    StringGridHistorico = new StringGrid(2, {40, 160, 90, 40, 200}, QRect(10, 262, 620, 120), this);
    label(this, QStringLiteral("Total:"), QRect(10, 392, 50, 18));
    LabelTotalParcial = label(this, QStringLiteral("0,00"), QRect(60, 392, 100, 18));
    label(this, QStringLiteral("Restante:"), QRect(180, 392, 70, 18));
    LabelRestante = label(this, QStringLiteral("0,00"), QRect(250, 392, 100, 18));

    BitBtnConfirmar = button(this, QStringLiteral("Confirmar"), QRect(300, 424, 100, 30));
    BitBtnLimpar = button(this, QStringLiteral("Limpar"), QRect(410, 424, 100, 30));
    BitBtnCancelar = button(this, QStringLiteral("Cancelar"), QRect(520, 424, 100, 30));
    for (QPushButton *b : {BitBtnConfirmar, BitBtnLimpar, BitBtnCancelar}) b->setAutoDefault(false);

    const auto guarded = [](auto work) {
        return [work] {
            try {
                work();
            } catch (const std::exception &e) {
                TratarErro(e);
            }
        };
    };
    connect(BitBtnConfirmar, &QPushButton::clicked, this, guarded([this] { BitBtnConfirmarClick(); }));
    connect(BitBtnLimpar, &QPushButton::clicked, this, [this] {
        Limpar();
        EditValor->setFocus();
    });
    connect(BitBtnCancelar, &QPushButton::clicked, this, [this] {
        cancel();
        done(QDialog::Rejected);
    });
    auto *limpar = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(limpar, &QShortcut::activated, this, [this] {
        if (BitBtnLimpar->isEnabled()) BitBtnLimpar->click();
    });
    connect(ListBoxFormasPagto, &QListWidget::currentRowChanged, this, guarded([this] { loadConditions(); }));
    connect(EditVlrRecebido, &QLineEdit::textEdited, this, [this] {
        LabelTotalParcial->setText(QStringLiteral("0,00"));
        BitBtnConfirmar->setEnabled(false);
    });
    for (QObject *watched : std::initializer_list<QObject *>{EDVrRecebido, ListBoxFormasPagto, DBForm_Condicao, Edit1,
                                                              EditValor})
        watched->installEventFilter(this);
}

void TFormFormasPagto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    try {
        FormShow();
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void TFormFormasPagto::FormShow()
{
    daTroca_ = vOrigemTroca == QLatin1String("troca");
    Panel1->setVisible(daTroca_ && !dm_.switchOn(QStringLiteral("DESAB_VRPGDAV")));
    if (daTroca_) {
        LabelVlrRecebido->setText(QStringLiteral("Valor"));
        vOrigemTroca.clear();
    }
    const QString condicoes = dm_.VerParamConfTela(QStringLiteral("COND_PGTO_DAV"));
    condicoes_ = !condicoes.isEmpty() && condicoes != QLatin1String("NAO");
    for (QWidget *control : std::initializer_list<QWidget *>{Label5, Edit1, Edit2}) control->setVisible(condicoes_);
    DBForm_Condicao->hide();
    for (int column = 3; column < kColunas; ++column) StringGridHistorico->setColumnHidden(column, !condicoes_);
    vValorRecebido = {};
    vValorTroco = {};
    vValorPagtoDigitado = 0;
    Inicializar();
    const bool recebido = asksReceivedAmount(dm_);
    for (QWidget *control : std::initializer_list<QWidget *>{Label3, EDVrRecebido, Label4, EDTroco})
        control->setVisible(recebido);
    if (recebido) {
        EDVrRecebido->setText(QStringLiteral("0,00"));
        EDTroco->setText(QStringLiteral("0,00"));
        EDVrRecebido->setFocus();
    } else {
        ListBoxFormasPagto->setFocus();
    }
    if (janela_.EDOP() == QLatin1String("1") && ListBoxFormasPagto->count() > 1) ListBoxFormasPagto->setCurrentRow(1);
}

void TFormFormasPagto::Inicializar()
{
    Limpar();
    if (!carregado_) {
        const QStringList titulos{QStringLiteral("ID"), QStringLiteral("Forma Pgto"), QStringLiteral("Valor"), {},
                                  QStringLiteral("Condição Pagto")};
        for (int column = 0; column < kColunas; ++column)
            StringGridHistorico->cells().setCell(column, 0, titulos[column]);
        fitColumnsToTitleRow(StringGridHistorico);
        for (const QString &forma : formasDePagamento(dm_, dm_.switchOn(QStringLiteral("COND_DAV_PRAZO"))))
            ListBoxFormasPagto->addItem(forma);
        carregado_ = true;
    }
    ListBoxFormasPagto->setCurrentRow(ListBoxFormasPagto->count() > 0 ? 0 : -1);
}

void TFormFormasPagto::Limpar()
{
    shared::TextGrid &grid = StringGridHistorico->cells();
    grid.clearCells(1);
    grid.setRowCount(2);
    for (QLineEdit *field : {EDVrRecebido, EDTroco, EditValor}) field->clear();
    LabelTotalParcial->setText(QStringLiteral("0,00"));
    LabelRestante->setText(QStringLiteral("0,00"));
    BitBtnConfirmar->setEnabled(false);
}

Currency TFormFormasPagto::SomaPagamentos() const { return shared::payment::SomaPagamentos(paymentRows()); }

PaymentRows TFormFormasPagto::paymentRows() const
{
    const shared::TextGrid &grid = StringGridHistorico->cells();
    PaymentRows rows;
    for (int row = 1; row < grid.rowCount() - 1; ++row) rows.push_back(grid.row(row));
    return rows;
}

bool TFormFormasPagto::eventFilter(QObject *watched, QEvent *event)
{
    try {
        const bool enter = isEnter(event);
        if (watched == EDVrRecebido) {
            if (enter) EDVrRecebidoKeyPress();
            return enter || refusesAmountKey(event, {.minus = true});
        }
        if (watched == ListBoxFormasPagto) {
            if (isEntering(event)) {
                Edit1->clear();
                Edit2->clear();
            }
            if (event->type() == QEvent::FocusIn) ShapeFocoList->show();
            if (event->type() == QEvent::FocusOut) ShapeFocoList->hide();
            if (enter) ListBoxFormasPagtoKeyPress();
            return enter;
        }
        if (watched == DBForm_Condicao) {
            if (enter) DBForm_CondicaoKeyPress();
            return enter;
        }
        if (watched == Edit1) {
            if (isEntering(event)) loadConditions();
            if (isLeaving(event) && focusWidget() != DBForm_Condicao) DBForm_Condicao->hide();
            if (event->type() == QEvent::KeyPress) {
                EditValor->setFocus();
                return true;
            }
            return false;
        }
        if (watched == EditValor) {
            if (event->type() == QEvent::FocusIn) ShapeFocoEdit->show();
            if (event->type() == QEvent::FocusOut) ShapeFocoEdit->hide();
            if (isEntering(event)) EditValorEnter();
            if (enter) EditValorKeyPress();
            if (isKey(event, Qt::Key_Up)) ListBoxFormasPagto->setFocus();
            return enter || isKey(event, Qt::Key_Up) || refusesAmountKey(event, {.minus = true});
        }
    } catch (const std::exception &e) {
        TratarErro(e);
        return isEnter(event);
    }
    return QDialog::eventFilter(watched, event);
}

void TFormFormasPagto::EDVrRecebidoKeyPress()
{
    const shared::payment::ReceivedOutcome outcome =
        shared::payment::receivedEntered(EDVrRecebido->text(), EditVlrRecebido->text(), PaymentSplit::kShape);
    using Kind = shared::payment::ReceivedOutcome::Kind;
    if (outcome.kind == Kind::Change) EDTroco->setText(outcome.troco);
    else if (outcome.kind == Kind::CopyAmount) EDVrRecebido->setText(EditVlrRecebido->text());
    ListBoxFormasPagto->setFocus();
}

void TFormFormasPagto::ListBoxFormasPagtoKeyPress()
{
    const QListWidgetItem *forma = ListBoxFormasPagto->currentItem();
    if (!forma) return;
    LabelValorEM->setText(forma->text() + u':');
    if (!condicoes_) {
        EditValor->setFocus();
        return;
    }
    loadConditions();
    DBForm_Condicao->show();
    DBForm_Condicao->raise();
    DBForm_Condicao->setFocus();
}

// The conditions of the method under the cursor, every other row light green.
void TFormFormasPagto::loadConditions()
{
    if (!condicoes_) return;
    const QListWidgetItem *forma = ListBoxFormasPagto->currentItem();
    const std::vector<CondicaoPagamento> lista = forma ? condicoesDaForma(dm_, forma->text())
                                                       : std::vector<CondicaoPagamento>{};
    DBForm_Condicao->setRowCount(static_cast<int>(lista.size()));
    for (int row = 0; row < static_cast<int>(lista.size()); ++row) {
        const QStringList cells{lista[row].id, lista[row].descricao};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (row % 2 == 1) item->setBackground(kVerdeClaro);
            DBForm_Condicao->setItem(row, column, item);
        }
    }
    if (!lista.empty()) DBForm_Condicao->setCurrentCell(0, 0);
}

void TFormFormasPagto::DBForm_CondicaoKeyPress()
{
    const int row = DBForm_Condicao->currentRow();
    if (row < 0) return;
    Edit1->setText(DBForm_Condicao->item(row, 0)->text());
    Edit2->setText(DBForm_Condicao->item(row, 1)->text());
    DBForm_Condicao->hide();
    EditValor->setFocus();
}

void TFormFormasPagto::EditValorEnter()
{
    if (condicoes_ && Edit1->text().isEmpty()) {
        dialogs::showMessage(QStringLiteral("Condição de Pagamento não informado!"));
        loadConditions();
        DBForm_Condicao->show();
        DBForm_Condicao->raise();
        DBForm_Condicao->setFocus();
        return;
    }
    prazoRefused(true);
}

bool TFormFormasPagto::prazoRefused(bool focusList)
{
    const QListWidgetItem *forma = ListBoxFormasPagto->currentItem();
    if (!forma || forma->text() != kPrazo) return false;
    if (dm_.VerParamConfTela(QStringLiteral("T_DAV_DESC_PRAZO")) == QLatin1String("NAO") &&
        vValorDescAcresc > Currency()) {
        dialogs::showMessage(QStringLiteral("Não é permitido desconto na DAV para venda a PRAZO, VERIFIQUE!"));
        if (focusList) ListBoxFormasPagto->setFocus();
        return true;
    }
    if (dm_.switchOn(QStringLiteral("DAV_APRAZ_SEMCLI")) &&
        janela_.EditCliNome().trimmed() == QLatin1String("VENDA CONSUMIDOR")) {
        dialogs::showMessage(QStringLiteral("Cliente não informado para venda a prazo!"));
        return true;
    }
    return false;
}

void TFormFormasPagto::EditValorKeyPress()
{
    const QListWidgetItem *forma = ListBoxFormasPagto->currentItem();
    if (!forma) return;
    const PaymentRows rows = paymentRows();
    if (shared::payment::rowLimitReached(rows, PaymentSplit::kShape)) {
        shared::ui::warningBox(shared::payment::rowLimitMessage(PaymentSplit::kShape));
        return;
    }
    const QString valor =
        shared::payment::valueOrRest(EditValor->text(), LabelRestante->text(), EditVlrRecebido->text());
    if (prazoRefused(true)) return;
    if (Edit2->isVisible() && Edit2->text().trimmed().isEmpty()) {
        shared::ui::warningBox(QStringLiteral("Condição de pagamento não informado"));
        return;
    }
    const QString operacao = janela_.EditOperacao();
    Currency quantia = text::parseNumber(valor);
    if (operacao == QLatin1String("V") && !daTroca_ && quantia.isNegative()) {
        shared::ui::warningBox(QStringLiteral("O valor de venda não pode ser igual ou menor que 0,00!"));
        return;
    }
    if (operacao == QLatin1String("3") && !daTroca_ && !valor.startsWith(u'-')) quantia = -quantia;

    vValorPagtoDigitado = 1;
    shared::TextGrid &grid = StringGridHistorico->cells();
    const int row = grid.rowCount() - 1;
    if (Edit1->text().isEmpty()) Edit1->setText(QStringLiteral("0"));
    const QStringList cells{BuscaIDControle(dm_, forma->text()), forma->text(), shared::payment::formatValue(quantia),
                            Edit1->text(), Edit2->text()};
    for (int column = 0; column < kColunas; ++column) grid.setCell(column, row, cells[column]);
    grid.setRowCount(row + 2);
    for (QLineEdit *field : {EditValor, Edit1, Edit2}) field->clear();
    refreshTotals();
}

void TFormFormasPagto::refreshTotals()
{
    const shared::payment::SplitTotals totals =
        shared::payment::totalsFor(paymentRows(), text::parseNumber(EditVlrRecebido->text()));
    LabelTotalParcial->setText(totals.totalParcial);
    LabelRestante->setText(totals.restante);
    BitBtnConfirmar->setEnabled(totals.confirmEnabled);
    if (totals.confirmEnabled) BitBtnConfirmar->setFocus();
    else ListBoxFormasPagto->setFocus();
}

void TFormFormasPagto::BitBtnConfirmarClick()
{
    for (QLineEdit *field : {EDVrRecebido, EDTroco})
        if (field->text().trimmed().isEmpty()) field->setText(QStringLiteral("0"));
    if (EDVrRecebido->text().startsWith(u'-')) EDVrRecebido->setText(shared::LimpaValorMoeda(EDVrRecebido->text()));
    vValorRecebido = text::parseNumberOrZero(EDVrRecebido->text());
    vValorTroco = text::parseNumberOrZero(EDTroco->text());

    const PaymentRows rows = paymentRows();
    std::vector<PaymentRow> split;
    std::optional<Currency> pix;
    for (const QStringList &row : rows) {
        split.push_back({row[0], row[1], row[2], row[3], row[4]});
        if (row[1] == kPix || row[4] == kPix)
            pix = pix.value_or(Currency()) + text::parseNumber(row[kColValor]);
    }
    vFormasPagto.setRows(split);
    if (!pix || !dm_.switchOn(QStringLiteral("PIX_INTEGRA_BANCO"))) {
        accept();
        return;
    }
    vValorPix = shared::payment::formatValue(*pix);
    // The charge form answers "S" once paid; one that is not installed leaves the charge unpaid.
    vPixPago = QStringLiteral("N");
    openIfInstalled(dialogFactories().frPagamentoPix, this);
    if (vPixPago == QLatin1String("S")) accept();
}

void TFormFormasPagto::cancel()
{
    Limpar();
    vCancelouPagto = QStringLiteral("S");
}

void TFormFormasPagto::reject()
{
    cancel();
    vValorPagtoDigitado = 0;
    vTelaRetorno = QStringLiteral("FormasPgto");
    if (janela_.habilitarConcluir) janela_.habilitarConcluir();
    QDialog::reject();
}

}  // namespace dav
