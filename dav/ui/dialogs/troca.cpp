#include "dav/ui/dialogs/troca.h"

#include "dav/core/cashdesk/trocawrites.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/desktop.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"
#include "shared/ui/warningbox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace dav {

using namespace shared::ui;
using text::Currency;

namespace {

constexpr int kFormWidth = 943;
constexpr int kFormHeight = 798;
const QString kMask2 = QStringLiteral("###0.00");
const QString kMask3 = QStringLiteral("###0.000");
const QString kPeriodo = QStringLiteral("PERÍODO");

QTableWidget *listGrid(QWidget *parent, const QStringList &headers, const QRect &geometry)
{
    auto *grid = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    grid->setGeometry(geometry);
    grid->setHorizontalHeaderLabels(headers);
    grid->verticalHeader()->hide();
    fitColumnsToTitles(grid);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

void fillGrid(QTableWidget *grid, const std::vector<QStringList> &rows)
{
    const QSignalBlocker blocker(grid);
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QStringList &cells = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < cells.size(); ++column)
            grid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    if (grid->rowCount() > 0) grid->setCurrentCell(0, 0);
}

QString dateText(const QDate &date)
{
    return text::DateToStr(date);
}

// A field's amount; an empty field counts as 0, a text that is no number as none.
std::optional<Currency> amountOf(const QLineEdit *field)
{
    const QString text = field->text().trimmed();
    if (text.isEmpty()) return Currency();
    return text::tryParseNumber(text);
}

using shared::ui::warningBox;

// A labelled field at (x, y), the label above it.
QLineEdit *field(QWidget *parent, const QString &caption, const QRect &geometry, bool editable)
{
    label(parent, caption, QPoint(geometry.x(), geometry.y() - 18));
    return editable ? edit(parent, geometry) : readOnlyEdit(parent, geometry);
}

}  // namespace

ModalDialog exchangeDialog(TDM_NEW &dm)
{
    return [&dm](QWidget *parent) {
        TFrTroca dialog(dm, parent);
        dialog.exec();
    };
}

TFrTroca::TFrTroca(TDM_NEW &dm, QWidget *parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FrTroca"));
    setWindowTitle(QStringLiteral("Troca de Mercadoria"));
    setFixedSize(kFormWidth, kFormHeight);
    keepOnScreen(this, Centre::OnOwner);
    // Enter moves between the fields through their own handlers.
    enterPressesNoDefaultButton(*this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 0, kFormWidth, kFormHeight);
    tsPesquisar = buildSearchPage();
    TSTroca = buildExchangePage();
    TSPesquisaProd = buildProductPage();
    PageControl1->addTab(tsPesquisar, QStringLiteral("Pesquisar"));
    PageControl1->addTab(TSTroca, QStringLiteral("Trocar"));
    PageControl1->addTab(TSPesquisaProd, QStringLiteral("Pesquisa Produto"));
}

QWidget *TFrTroca::buildSearchPage()
{
    auto *page = new QWidget;
    CBSelecao = comboBox(page, {QStringLiteral("DAV"), QStringLiteral("CLIENTE"), kPeriodo}, QStringLiteral("DAV"));
    CBSelecao->setGeometry(8, 28, 120, 24);
    label(page, QStringLiteral("NÚMERO DAV:"), QPoint(140, 10));
    EdDAV = edit(page, QRect(140, 28, 300, 24));
    MaskEdit1 = edit(page, QRect(450, 28, 100, 24));
    MaskEdit2 = edit(page, QRect(560, 28, 100, 24));
    for (QLineEdit *date : {MaskEdit1, MaskEdit2}) {
        date->setInputMask(QStringLiteral("99/99/9999;_"));
        date->hide();
    }
    BTBusca = button(page, QStringLiteral("Buscar"), QRect(670, 26, 100, 28));
    DBGrid1 = listGrid(page,
                       {QStringLiteral("DAV"), QStringLiteral("Data"), QStringLiteral("Codigo"),
                        QStringLiteral("Cliente"), QStringLiteral("Valor"), QStringLiteral("Func"),
                        QStringLiteral("STATUS")},
                       QRect(8, 64, kFormWidth - 24, 620));
    Button2 = button(page, QStringLiteral("Trocar"), QRect(kFormWidth - 124, 694, 100, 32));

    CBSelecao->installEventFilter(this);
    connect(CBSelecao, &QComboBox::currentIndexChanged, this, [this] { CBSelecaoChange(); });
    connect(EdDAV, &QLineEdit::returnPressed, this, [this] { BTBusca->setFocus(); });
    connect(BTBusca, &QPushButton::clicked, this, [this] { BTBuscaClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    return page;
}

QWidget *TFrTroca::buildExchangePage()
{
    auto *page = new QWidget;
    EdDavtroca = field(page, QStringLiteral("DAV"), QRect(8, 26, 90, 24), false);
    EDNomeCliDAV = field(page, QStringLiteral("CLIENTE"), QRect(106, 26, 380, 24), false);
    Edit6 = field(page, QStringLiteral("VALOR"), QRect(494, 26, 110, 24), false);
    Edit7 = field(page, QStringLiteral("DATA"), QRect(612, 26, 100, 24), false);
    Edit12 = field(page, QStringLiteral("FUNCIONARIO"), QRect(720, 26, 110, 24), false);

    label(page, QStringLiteral("Itens"), QPoint(8, 58));
    DBGrid2 = listGrid(page,
                       {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"),
                        QStringLiteral("Vr.Unit"), QStringLiteral("Vr.Total"), QStringLiteral("Func")},
                       QRect(8, 76, kFormWidth - 24, 180));

    auto *entrada = new QGroupBox(QStringLiteral("Entrada de Mercadoria"), page);
    entrada->setGeometry(8, 264, kFormWidth - 24, 64);
    EDCodigo_E = field(entrada, QStringLiteral("Código"), QRect(8, 34, 80, 24), false);
    EDDescricao_E = field(entrada, QStringLiteral("Descrição"), QRect(96, 34, 400, 24), false);
    EdQtde_E = field(entrada, QStringLiteral("Qtde"), QRect(504, 34, 80, 24), true);
    EDValor_E = field(entrada, QStringLiteral("Valor"), QRect(592, 34, 100, 24), false);
    EdTotal_E = field(entrada, QStringLiteral("Total"), QRect(700, 34, 100, 24), false);

    auto *saida = new QGroupBox(QStringLiteral("Saída de Mercadoria"), page);
    saida->setGeometry(8, 336, kFormWidth - 24, 64);
    EDCodigo_S = field(saida, QStringLiteral("Código"), QRect(8, 34, 80, 24), true);
    BTBuscaProd = button(saida, QStringLiteral("..."), QRect(90, 32, 28, 28));
    EDDescricao_S = field(saida, QStringLiteral("Descrição"), QRect(124, 34, 372, 24), false);
    EdQtde_S = field(saida, QStringLiteral("Qtde"), QRect(504, 34, 80, 24), true);
    EDValor_S = field(saida, QStringLiteral("Valor"), QRect(592, 34, 100, 24), false);
    EdTotal_S = field(saida, QStringLiteral("Total"), QRect(700, 34, 100, 24), false);
    BTInserir = button(page, QStringLiteral("Inserir"), QRect(kFormWidth - 124, 406, 100, 30));

    label(page, QStringLiteral("Itens para troca"), QPoint(8, 424));
    const QList<int> widths{80, 40, 360, 80, 90, 90, 90};
    const QStringList captions{QStringLiteral("CÓDIGO"),   QStringLiteral("E/S"),      QStringLiteral("DESCRIÇÃO DE TROCA"),
                               QStringLiteral("QTDE"),     QStringLiteral("VR.UNIT"),  QStringLiteral("VR.TOTAL"),
                               QStringLiteral("DIFERENÇA")};
    int x = 8;
    for (int column = 0; column < captions.size(); ++column) {
        label(page, captions[column], QPoint(x + 2, 444));
        x += widths[column];
    }
    SGTroca = new StringGrid(1, widths, QRect(8, 462, kFormWidth - 24, 220), page);
    SGTroca->setEditTriggers(QAbstractItemView::NoEditTriggers);

    label(page, QStringLiteral("A Diferença gerou um:"), QPoint(8, 694));
    label(page, QStringLiteral("Débito:"), QPoint(8, 716));
    LbDifTroca = label(page, QStringLiteral("0,00"), QRect(70, 712, 140, 24));
    setFontOf(LbDifTroca, 12, true);
    Button1 = button(page, QStringLiteral("Processar"), QRect(kFormWidth - 232, 704, 100, 32));
    Button4 = button(page, QStringLiteral("Sair"), QRect(kFormWidth - 124, 704, 100, 32));

    DBGrid2->installEventFilter(this);
    EDCodigo_S->installEventFilter(this);
    connect(DBGrid2, &QTableWidget::cellClicked, this, [this](int row) { DBGrid2CellClick(row); });
    connect(EDCodigo_S, &QLineEdit::returnPressed, this, [this] { BTInserir->setFocus(); });
    connect(EdQtde_S, &QLineEdit::textEdited, this, [this] { recomputeOutgoingTotal(); });
    connect(BTBuscaProd, &QPushButton::clicked, this, [this] { BTBuscaProdClick(); });
    connect(BTInserir, &QPushButton::clicked, this, [this] { BTInserirClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, &TFrTroca::reject);
    return page;
}

QWidget *TFrTroca::buildProductPage()
{
    auto *page = new QWidget;
    EDBuscaProdPDV = upperCaseEdit(page, 60, QRect(8, 28, 500, 24));
    RadioButtonDescricao = new QRadioButton(QStringLiteral("Código, Cod.Barra,Descrição"), page);
    RadioButtonDescricao->setGeometry(520, 28, 220, 24);
    RadioButtonDescricao->setChecked(true);
    ButtonConcluir = button(page, QStringLiteral("Adicionar"), QRect(kFormWidth - 124, 26, 100, 28));
    DBGrid4 = listGrid(page,
                       {QStringLiteral("Código"), QStringLiteral("Código de Barra"), QStringLiteral("Descrição"),
                        QStringLiteral("Ref"), QStringLiteral("Est. Médio"), QStringLiteral("Preço"),
                        QStringLiteral("Fabricante"), QStringLiteral("N.Fabricante"), QStringLiteral("NPECA"),
                        QStringLiteral("PV.Prom."), QStringLiteral("DATAPROMO_INI_DAV"),
                        QStringLiteral("DATAPROMOCAO_DAV")},
                       QRect(8, 64, kFormWidth - 24, 660));

    EDBuscaProdPDV->installEventFilter(this);
    DBGrid4->installEventFilter(this);
    connect(EDBuscaProdPDV, &QLineEdit::textChanged, this, [this] { BuscaPeloCampo(); });
    connect(ButtonConcluir, &QPushButton::clicked, this, [this] { ButtonConcluirClick(); });
    return page;
}

void TFrTroca::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFrTroca::FormShow()
{
    showOnly(tsPesquisar);
    EdDAV->setFocus();
}

void TFrTroca::showOnly(QWidget *page)
{
    for (int index = 0; index < PageControl1->count(); ++index)
        PageControl1->setTabVisible(index, PageControl1->widget(index) == page);
    PageControl1->setCurrentWidget(page);
}

bool TFrTroca::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CBSelecao && event->type() == QEvent::FocusIn) EdDAV->clear();
    if (watched == EDCodigo_S && event->type() == QEvent::FocusOut) EDCodigo_SExit();
    if (watched == DBGrid2 && isEnter(event)) {
        DBGrid2CellClick(DBGrid2->currentRow());
        return true;
    }
    if (watched == EDBuscaProdPDV && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
        DBGrid4->setFocus();
        return true;
    }
    if (watched == DBGrid4 && isEnter(event)) {
        ButtonConcluirClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrTroca::CBSelecaoChange()
{
    const bool periodo = CBSelecao->currentText() == kPeriodo;
    MaskEdit1->setVisible(periodo);
    MaskEdit2->setVisible(periodo);
}

void TFrTroca::BTBuscaClick()
{
    BuscaDav busca;
    busca.periodo = CBSelecao->currentText() == kPeriodo;
    busca.texto = EdDAV->text();
    if (busca.periodo) {
        busca.de = text::StrToDate(MaskEdit1->text());
        busca.ate = text::StrToDate(MaskEdit2->text());
    }
    davs_ = buscarDavs(dm_, busca);
    std::vector<QStringList> rows;
    for (const DavTroca &dav : davs_) {
        rows.push_back({QString::number(dav.numero), dateText(dav.data), QString::number(dav.codc), dav.nomeCli,
                        text::moneyText(dav.valor), QString::number(dav.codFunc), dav.status});
    }
    fillGrid(DBGrid1, rows);
    fillHeader(davs_.empty() ? nullptr : &davs_.front());
}

void TFrTroca::fillHeader(const DavTroca *dav)
{
    EdDavtroca->setText(dav ? QString::number(dav->numero) : QString());
    EDNomeCliDAV->setText(dav ? dav->nomeCli : QString());
    Edit6->setText(dav ? text::moneyText(dav->valor) : QString());
    Edit7->setText(dav ? dateText(dav->data) : QString());
    Edit12->setText(dav ? QString::number(dav->codFunc) : QString());
}

void TFrTroca::Button2Click()
{
    showOnly(TSTroca);
    const int current = DBGrid1->currentRow();
    const DavTroca *dav = current >= 0 && current < static_cast<int>(davs_.size()) ? &davs_[std::size_t(current)]
                                                                                 : nullptr;
    fillHeader(dav);
    itens_ = dav ? itensDav(dm_, dav->numero) : std::vector<ItemDavTroca>{};
    std::vector<QStringList> rows;
    for (const ItemDavTroca &item : itens_) {
        rows.push_back({QString::number(item.codp), item.descricao, text::CurrToStr(item.qtdeMov),
                        text::CurrToStr(item.valorUnit), text::CurrToStr(item.valorTotal),
                        QString::number(item.codFunc)});
    }
    fillGrid(DBGrid2, rows);
    // A new DAV starts a new exchange, which may be processed once.
    itemDevolvido_.reset();
    SGTroca->cells().setRowCount(0);
    SGTroca->cells().setRowCount(1);
    LbDifTroca->setText(QStringLiteral("0,00"));
    Button1->setEnabled(true);
    DBGrid2->setFocus();
}

void TFrTroca::DBGrid2CellClick(int row)
{
    if (row < 0 || row >= static_cast<int>(itens_.size())) return;
    const ItemDavTroca &item = itens_[std::size_t(row)];
    itemDevolvido_ = item;
    EDCodigo_E->setText(QString::number(item.codp));
    EDDescricao_E->setText(item.descricao);
    EdQtde_E->setText(text::CurrToStr(item.qtdeMov));
    EDValor_E->setText(text::CurrToStr(item.valorUnit));
    EdTotal_E->setText(text::CurrToStr(item.valorTotal));
    clearOutgoing();
    EdQtde_E->setFocus();
}

void TFrTroca::clearOutgoing()
{
    for (QLineEdit *side : {EDCodigo_S, EDDescricao_S, EdQtde_S, EDValor_S, EdTotal_S}) side->clear();
}

void TFrTroca::fillOutgoing(int codigo, const QString &descricao, Currency pvenda)
{
    EDCodigo_S->setText(QString::number(codigo));
    EDDescricao_S->setText(descricao);
    EdQtde_S->setText(EdQtde_E->text());
    EDValor_S->setText(text::CurrToStr(pvenda));
    recomputeOutgoingTotal();
}

// The outgoing total follows its quantity, also when the quantity is
// changed after the product was chosen.
void TFrTroca::recomputeOutgoingTotal()
{
    const std::optional<Currency> qtde = amountOf(EdQtde_S);
    const std::optional<Currency> valor = amountOf(EDValor_S);
    EdTotal_S->setText(qtde && valor ? text::FormatFloat(kMask3, *valor * *qtde) : QString());
}

void TFrTroca::EDCodigo_SExit()
{
    if (EDCodigo_S->text().trimmed().isEmpty()) return;
    const std::optional<ProdutoTroca> produto = produtoTroca(dm_, EDCodigo_S->text().trimmed());
    if (!produto) {
        clearOutgoing();
        return;
    }
    fillOutgoing(produto->codigo, produto->descricao, produto->pvenda);
}

void TFrTroca::BTBuscaProdClick()
{
    produtos_.clear();
    fillGrid(DBGrid4, {});
    {
        const QSignalBlocker blocker(EDBuscaProdPDV);
        EDBuscaProdPDV->clear();
    }
    showOnly(TSPesquisaProd);
    EDBuscaProdPDV->setFocus();
}

void TFrTroca::BuscaPeloCampo()
{
    produtos_ = dav::BuscaPeloCampo(dm_, EDBuscaProdPDV->text());
    std::vector<QStringList> rows;
    for (const ProdutoPesquisa &p : produtos_) {
        rows.push_back({QString::number(p.codigo), p.codigoBarra, p.descricao, p.ref, text::CurrToStr(p.est1),
                        text::moneyText(p.pvenda), p.fabricante, p.nFabrica, p.nPeca, text::moneyText(p.precoPromocao),
                        dateText(p.promoIni), dateText(p.promoFim)});
    }
    fillGrid(DBGrid4, rows);
}

void TFrTroca::ButtonConcluirClick()
{
    showOnly(TSTroca);
    const int current = DBGrid4->currentRow();
    if (current >= 0 && current < static_cast<int>(produtos_.size())) {
        const ProdutoPesquisa &p = produtos_[std::size_t(current)];
        fillOutgoing(p.codigo, p.descricao, p.pvenda);
    }
    BTInserir->setFocus();
}

void TFrTroca::BTInserirClick()
{
    if (!itemDevolvido_) {
        warningBox(QStringLiteral("Escolha nos itens da DAV o item que volta, VERIFIQUE!"));
        return;
    }
    const std::optional<Currency> devolvida = amountOf(EdQtde_E);
    const std::optional<Currency> levada = amountOf(EdQtde_S);
    if (!devolvida || !levada) {
        warningBox(QStringLiteral("Quantidade inválida, VERIFIQUE!"));
        return;
    }
    if (const std::optional<QString> recusa = recusaQuantidade(*devolvida, itemDevolvido_->qtdeMov)) {
        warningBox(*recusa);
        EdQtde_E->setFocus();
        return;
    }
    const ItemDavTroca &item = *itemDevolvido_;
    const Currency totalE = totalDevolvido(*devolvida, item.qtdeMov, item.valorTotal);
    EdTotal_E->setText(text::CurrToStr(totalE));
    const LadoTroca entrada{EDCodigo_E->text(), EDDescricao_E->text(), *devolvida, item.valorUnit, totalE};
    // The pair's total from the exact product, not from the three decimals
    // the field shows: one rounding, to the cents the grid keeps.
    const Currency valorS = amountOf(EDValor_S).value_or(Currency());
    const LadoTroca saida{EDCodigo_S->text(), EDDescricao_S->text(), *levada, valorS, rowTotal(*levada, valorS)};
    inserirParTroca(SGTroca->cells(), entrada, saida);
    LbDifTroca->setText(text::FormatFloat(kMask2, BuscaValorTroca()));
}

Currency TFrTroca::BuscaValorTroca() const
{
    return dav::BuscaValorTroca(SGTroca->cells());
}

// The payment split settles the difference; true when it was confirmed
// with at least one payment.
bool TFrTroca::paymentConfirmed()
{
    const ModalDialog &split = dialogFactories().FormFormasPagto;
    if (!split) return false;
    vValorAPagar = LbDifTroca->text();
    vOrigemTroca = QStringLiteral("troca");
    vCancelouPagto.clear();
    vValorPagtoDigitado = 0;
    split(this);
    vOrigemTroca.clear();
    const bool confirmed = vCancelouPagto != QLatin1String("S") && vValorPagtoDigitado == 1;
    vCancelouPagto.clear();
    return confirmed;
}

void TFrTroca::Button1Click()
{
    if (!Button1->isEnabled()) return;
    const std::vector<MovimentoTroca> movimentos = movimentosTroca(SGTroca->cells());
    if (movimentos.empty()) {
        warningBox(QStringLiteral("Nenhum item inserido para troca, VERIFIQUE!"));
        return;
    }
    if (!paymentConfirmed()) return;
    const PagamentoTroca pagamento = escanearPagamento(dm_, vFormasPagto);
    if (dialogs::messageDlg(QStringLiteral("Confirma a troca?"), dialogs::DlgType::Information,
                            dialogs::Button::Yes | dialogs::Button::No) != dialogs::Button::Yes)
        return;
    const TrocaParaGravar troca{text::StrToInt(EdDavtroca->text()), EDNomeCliDAV->text(),
                                SGTroca->cells().rowCount(), movimentos, pagamento};
    try {
        gravarTroca(dm_, troca);
    } catch (const std::exception &e) {
        dm_.Status({});
        TratarErro(e);
        dialogs::messageBox(QStringLiteral("Não foi possível gravar a troca, VERIFIQUE!\n") + errorMessage(e), kAviso,
                            dialogs::Icon::Error);
        return;
    }
    dm_.Status({});
    // Stock has moved: processing the same exchange again would move it twice.
    Button1->setEnabled(false);
}

}  // namespace dav
