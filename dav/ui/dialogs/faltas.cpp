#include "dav/ui/dialogs/faltas.h"

#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/ui/widgets/recordlist.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kLargura = 780;
constexpr int kAltura = 540;

const QString kOutroLancamento = QStringLiteral("Fazer outro lançamento?");

bool isEnterOrRight(const QEvent *event)
{
    return isEnter(event) ||
           (event->type() == QEvent::KeyPress && static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Right);
}

QString quantidade(text::Currency valor) { return text::CurrToStr(valor); }

QString codigoTexto(int codigo) { return codigo == 0 ? QString() : QString::number(codigo); }

}  // namespace

ModalDialog faltasDialog(TDM_NEW &dm)
{
    return [&dm](QWidget *parent) {
        TFRFaltas dialog(dm, parent);
        dialog.exec();
    };
}

TFRFaltas::TFRFaltas(TDM_NEW &dm, QWidget *parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FRFaltas"));
    setWindowTitle(QStringLiteral("GOLM"));
    setFixedSize(kLargura, kAltura);
    keepOnScreen(this, Centre::OnOwner);

    views = new QStackedWidget(this);
    views->setGeometry(0, 0, kLargura, kAltura);
    buildSearchView();
    buildEntryView();
    views->addWidget(searchView);
    views->addWidget(entryView);

    // F2 (the customer status on the main window) deletes the current row
    // here from anywhere in the form, after the same question as "Excluir".
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, [this] { BTExcluirClick(); });
    Ativar();
}

void TFRFaltas::buildSearchView()
{
    searchView = new QWidget;
    QLabel *title = label(searchView, QStringLiteral("Pesquisa de Faltas"), QPoint(8, 6));
    setFontOf(title, 12, true);
    MaskEdit1 = edit(searchView, QRect(8, 36, 300, 24));
    BTBuscar = button(searchView, QStringLiteral("Buscar"), QRect(316, 34, 90, 28));
    registerGrid = recordList(searchView,
                              {QStringLiteral("Código"), QStringLiteral("Nome do Produto"), QStringLiteral("Qtde "),
                               QStringLiteral("Nome do Fornecedor"), QStringLiteral("Selec.")},
                              {70, 330, 70, 230, 50}, QRect(8, 70, kLargura - 16, 360));
    label(searchView, QStringLiteral("Cód. Fabricante:"), QPoint(8, 444));
    registerFactoryCode = readOnlyEdit(searchView, QRect(110, 440, 200, 24));
    label(searchView, QStringLiteral("Fabricante:"), QPoint(330, 444));
    registerMaker = readOnlyEdit(searchView, QRect(410, 440, 200, 24));
    BTRetornar = button(searchView, QStringLiteral("Cadastro"), QRect(8, 490, 100, 32));
    BTSairPesquisa = button(searchView, QStringLiteral("Sair"), QRect(kLargura - 108, 490, 100, 32));

    MaskEdit1->installEventFilter(this);
    registerGrid->installEventFilter(this);
    connect(MaskEdit1, &QLineEdit::returnPressed, BTBuscar, qOverload<>(&QWidget::setFocus));
    connect(BTBuscar, &QPushButton::clicked, this, [this] { BTBuscarClick(); });
    connect(registerGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        atual_ = row;
        mostrarFaltas();
    });
    connect(BTRetornar, &QPushButton::clicked, this, [this] { BTRetornarClick(); });
    connect(BTSairPesquisa, &QPushButton::clicked, this, &QDialog::reject);
}

void TFRFaltas::buildEntryView()
{
    entryView = new QWidget;
    QLabel *title = label(entryView, QStringLiteral("Lançamento de Faltas"), QPoint(8, 6));
    setFontOf(title, 12, true);

    label(entryView, QStringLiteral("Código:"), QPoint(8, 40));
    codeField = edit(entryView, QRect(8, 58, 90, 24));
    label(entryView, QStringLiteral("Descrição:"), QPoint(106, 40));
    nameField = edit(entryView, QRect(106, 58, 400, 24));
    label(entryView, QStringLiteral("Qtde. Sugestiva:"), QPoint(514, 40));
    quantityField = moneyEdit(entryView, QRect(514, 58, 110, 24));

    Edit10 = edit(entryView, QRect(8, 88, 498, 24));
    Edit10->hide();
    alreadyListed = label(entryView, QStringLiteral("PRODUTO JÁ LANÇADO EM FALTAS"), QRect(514, 90, 258, 20));
    alreadyListed->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    alreadyListed->hide();

    freeDescriptionLabel = label(entryView, QStringLiteral("Informe a Descrição:"), QPoint(8, 120));
    freeDescription = edit(entryView, QRect(8, 138, 498, 24));
    freeFactoryCodeLabel = label(entryView, QStringLiteral("Cód. Fabricante:"), QPoint(8, 168));
    freeFactoryCode = edit(entryView, QRect(8, 186, 240, 24));
    freeMakerLabel = label(entryView, QStringLiteral("Fabricante:"), QPoint(256, 168));
    freeMaker = edit(entryView, QRect(256, 186, 250, 24));
    mostrarCamposLivres(false);

    buildDetails(entryView);
    buildButtons(entryView);

    productList =
        recordList(entryView,
                   {QStringLiteral("Código"), QStringLiteral("Descrição do Produto"), QStringLiteral("Est. Atual"),
                    QStringLiteral("Est. Médio"), QStringLiteral("Preço"), QStringLiteral(" ")},
                   {70, 300, 80, 80, 90, 90}, QRect(8, 114, kLargura - 16, 240));
    productList->hide();

    for (QWidget *watched : {static_cast<QWidget *>(codeField), static_cast<QWidget *>(nameField),
                             static_cast<QWidget *>(quantityField), static_cast<QWidget *>(productList)})
        watched->installEventFilter(this);
    connect(Edit10, &QLineEdit::returnPressed, this, [this] { Edit10KeyEnter(); });
    connect(quantityField, &QLineEdit::returnPressed, BTOK, qOverload<>(&QWidget::setFocus));
    connect(freeDescription, &QLineEdit::returnPressed, freeFactoryCode, qOverload<>(&QWidget::setFocus));
    connect(freeFactoryCode, &QLineEdit::returnPressed, freeMaker, qOverload<>(&QWidget::setFocus));
    connect(freeMaker, &QLineEdit::returnPressed, quantityField, qOverload<>(&QWidget::setFocus));
    setTabOrder(freeDescription, freeFactoryCode);
    setTabOrder(freeFactoryCode, freeMaker);
    setTabOrder(freeMaker, quantityField);
}

void TFRFaltas::buildDetails(QWidget *view)
{
    auto field = [view](const QString &caption, int x, int y, int width) {
        label(view, caption, QPoint(x, y + 4));
        return readOnlyEdit(view, QRect(x + 120, y, width, 24));
    };
    factoryCodeValue = field(QStringLiteral("Cód. Fabricante:"), 8, 228, 200);
    makerValue = field(QStringLiteral("Fabricante:"), 400, 228, 200);
    stockValue = field(QStringLiteral("Estoque:"), 8, 258, 110);
    averageStockValue = field(QStringLiteral("Estoque Médio:"), 400, 258, 110);
    lastPurchaseValue = field(QStringLiteral("Ultima Compra:"), 8, 288, 110);
    lastSaleValue = field(QStringLiteral("Ultima Venda:"), 400, 288, 110);
    supplierCodeValue = field(QStringLiteral("Fornecedor:"), 8, 318, 70);
    supplierNameValue = readOnlyEdit(view, QRect(206, 318, 320, 24));
    barcodeValue = field(QStringLiteral("Código da Barros:"), 8, 348, 200);
}

void TFRFaltas::buildButtons(QWidget *view)
{
    firstButton = button(view, QStringLiteral("|<"), QRect(8, 400, 40, 30));
    previousButton = button(view, QStringLiteral("<"), QRect(52, 400, 40, 30));
    nextButton = button(view, QStringLiteral(">"), QRect(96, 400, 40, 30));
    lastButton = button(view, QStringLiteral(">|"), QRect(140, 400, 40, 30));
    BTIncluir = button(view, QStringLiteral("&Lançar"), QRect(8, 440, 100, 32));
    BTAlterar = button(view, QStringLiteral("&Alterar"), QRect(112, 440, 100, 32));
    BTExcluir = button(view, QStringLiteral("Excluir"), QRect(216, 440, 100, 32));
    BTPesquisar = button(view, QStringLiteral("Pesquisar"), QRect(320, 440, 100, 32));
    BTSair = button(view, QStringLiteral("&Sair"), QRect(kLargura - 108, 440, 100, 32));
    BTOK = button(view, QStringLiteral("&OK"), QRect(8, 490, 100, 32));
    BTCancelar = button(view, QStringLiteral("&Cancelar"), QRect(112, 490, 100, 32));

    connect(firstButton, &QPushButton::clicked, this, [this] { mover(0); });
    connect(previousButton, &QPushButton::clicked, this, [this] { mover(atual_ - 1); });
    connect(nextButton, &QPushButton::clicked, this, [this] { mover(atual_ + 1); });
    connect(lastButton, &QPushButton::clicked, this, [this] { mover(static_cast<int>(faltas_.size()) - 1); });
    connect(BTIncluir, &QPushButton::clicked, this, [this] { BTIncluirClick(); });
    connect(BTAlterar, &QPushButton::clicked, this, [this] { BTAlterarClick(); });
    connect(BTExcluir, &QPushButton::clicked, this, [this] { BTExcluirClick(); });
    connect(BTPesquisar, &QPushButton::clicked, this, [this] { BTPesquisarClick(); });
    connect(BTSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(BTOK, &QPushButton::clicked, this, [this] { BTOKClick(); });
    connect(BTCancelar, &QPushButton::clicked, this, [this] { BTCancelarClick(); });
}

// --- Search view -------------------------------------------------------------

void TFRFaltas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TFRFaltas::FormShow()
{
    views->setCurrentWidget(searchView);
    try {
        vPosicao = QStringLiteral("Faltas01");
        ajustes_ = lerAjustesFaltas(dm_);
        limparMarcasFaltas(dm_);
        abrirFaltas(QString());
    } catch (const std::exception &e) {
        TratarErro(e);
    }
    MaskEdit1->setFocus();
}

void TFRFaltas::abrirFaltas(const QString &busca, int nreg)
{
    vPosicao = QStringLiteral("Faltas02");
    faltas_ = buscarFaltas(dm_, busca);
    busca_ = busca;
    std::vector<QStringList> rows;
    atual_ = faltas_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < faltas_.size(); ++i) {
        const Falta &f = faltas_[i];
        rows.push_back({codigoTexto(f.codProd), f.nomeProduto, quantidade(f.qtdeSugestiva), f.nomeFor, f.marq});
        if (nreg != 0 && f.nreg == nreg) atual_ = static_cast<int>(i);
    }
    showRecords(registerGrid, rows);
    mostrarFaltas();
}

// The current row in the grid, below it and in the entry view.
void TFRFaltas::mostrarFaltas()
{
    if (atual_ >= 0 && registerGrid->currentRow() != atual_) {
        const QSignalBlocker blocker(registerGrid);
        registerGrid->setCurrentCell(atual_, 0);
    }
    const Falta *f = atual();
    registerFactoryCode->setText(f ? f->codFabrica : QString());
    registerMaker->setText(f ? f->marca : QString());
    if (!editando_) {
        linha_ = f ? *f : Falta{};
        mostrarLinha();
        quantityField->setText(f ? quantidade(f->qtdeSugestiva) : QString());
        mostrarProduto(f ? produtoDe(f->codProd) : std::nullopt);
    }
}

const Falta *TFRFaltas::atual() const
{
    if (atual_ < 0 || atual_ >= static_cast<int>(faltas_.size())) return nullptr;
    return &faltas_[static_cast<std::size_t>(atual_)];
}

void TFRFaltas::BTBuscarClick()
{
    try {
        abrirFaltas(MaskEdit1->text());
    } catch (const std::exception &e) {
        TratarErro(e);
    }
    registerGrid->setFocus();
}

void TFRFaltas::alternarMarca()
{
    const Falta *f = atual();
    if (!f) return;
    const std::optional<QString> marca = marcaAlternada(f->marq);
    if (!marca) return;
    try {
        vPosicao = QStringLiteral("Faltas03");
        gravarMarca(dm_, f->nreg, *marca);
    } catch (const std::exception &e) {
        TratarErro(e);
        return;
    }
    faltas_[static_cast<std::size_t>(atual_)].marq = *marca;
    registerGrid->item(atual_, 4)->setText(*marca);
    if (atual_ + 1 < static_cast<int>(faltas_.size())) registerGrid->setCurrentCell(atual_ + 1, 0);
}

void TFRFaltas::BTRetornarClick()
{
    alreadyListed->hide();
    Edit10->hide();
    views->setCurrentWidget(entryView);
    BTSair->setFocus();
}

void TFRFaltas::mostrarPesquisa()
{
    try {
        abrirFaltas(QString());
    } catch (const std::exception &e) {
        TratarErro(e);
    }
    views->setCurrentWidget(searchView);
}

// --- Entry view --------------------------------------------------------------

void TFRFaltas::Ativar() { mudarEstado(false); }

void TFRFaltas::Desativar() { mudarEstado(true); }

// The buttons of browsing and of editing are enabled in turn; the entry
// fields take typing only while editing. Moving to another row would drop
// the row being edited, so the first and last buttons stop with the others.
void TFRFaltas::mudarEstado(bool editando)
{
    editando_ = editando;
    for (QPushButton *b : {BTOK, BTCancelar}) b->setEnabled(editando);
    for (QPushButton *b :
         {BTIncluir, BTAlterar, BTExcluir, previousButton, nextButton, BTSair, BTPesquisar, firstButton, lastButton})
        b->setEnabled(!editando);
    for (QLineEdit *field : {codeField, nameField, quantityField}) {
        field->setReadOnly(!editando);
        field->setFocusPolicy(editando ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void TFRFaltas::mover(int linha)
{
    if (editando_ || faltas_.empty()) return;
    atual_ = std::clamp(linha, 0, static_cast<int>(faltas_.size()) - 1);
    mostrarFaltas();
}

void TFRFaltas::primeiraLinha()
{
    atual_ = faltas_.empty() ? -1 : 0;
    mostrarFaltas();
}

void TFRFaltas::mostrarLinha()
{
    codeField->setText(codigoTexto(linha_.codProd));
    nameField->setText(linha_.nomeProduto);
    factoryCodeValue->setText(linha_.codFabrica);
    makerValue->setText(linha_.marca);
    supplierNameValue->setText(linha_.nomeFor);
}

void TFRFaltas::mostrarProduto(const std::optional<ProdutoFalta> &produto)
{
    const ProdutoFalta p = produto.value_or(ProdutoFalta{});
    const QString est1 = produto ? text::CurrToStr(p.est1) : QString();
    const QString estMedio = produto ? text::CurrToStr(p.estMedio) : QString();
    stockValue->setText(ajustes_.usarPdv ? estMedio : est1);
    averageStockValue->setText(ajustes_.usarPdv ? est1 : estMedio);
    lastPurchaseValue->setText(p.dataUltimaCompra.isValid() ? text::DateToStr(p.dataUltimaCompra) : QString());
    lastSaleValue->setText(p.dataUltimaVenda);
    supplierCodeValue->setText(codigoTexto(p.codFor));
    barcodeValue->setText(p.codBarros);
}

std::optional<ProdutoFalta> TFRFaltas::produtoDe(int codProd)
{
    if (codProd == 0 || codProd == kProdutoForaDoCatalogo) return std::nullopt;
    try {
        return produtoFalta(dm_, codProd, ajustes_.precoNotaFiscal);
    } catch (const std::exception &e) {
        TratarErro(e);
        return std::nullopt;
    }
}

void TFRFaltas::iniciarLinhaNova()
{
    linha_ = Falta{};
    foraDoCatalogo_ = false;
    mostrarLinha();
    quantityField->clear();
    mostrarProduto(std::nullopt);
}

void TFRFaltas::BTIncluirClick()
{
    Desativar();
    iniciarLinhaNova();
    Edit10->clear();
    Edit10->show();
    Edit10->setFocus();
}

void TFRFaltas::BTAlterarClick()
{
    // An empty register has no row to change: a new one is started instead.
    if (!atual()) {
        BTIncluirClick();
        return;
    }
    Desativar();
    quantityField->setFocus();
}

void TFRFaltas::BTExcluirClick()
{
    const Falta *f = atual();
    if (!f) {
        dialogs::showMessage(QStringLiteral("Arquivo vazio, não existe registro a ser excluído!"));
        return;
    }
    if (dialogs::messageDlg(QStringLiteral("Confirma Exclusão ?"), dialogs::DlgType::Confirmation,
                            dialogs::Button::Yes | dialogs::Button::No) != dialogs::Button::Yes)
        return;
    try {
        vPosicao = QStringLiteral("Faltas04");
        const int linha = atual_;
        excluirFalta(dm_, f->nreg);
        // With F2 while a row is entered or changed: that entry goes too.
        if (editando_) abandonarLancamento();
        abrirFaltas(busca_);
        mover(linha);
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void TFRFaltas::BTPesquisarClick() { mostrarPesquisa(); }

void TFRFaltas::mostrarCamposLivres(bool mostrar)
{
    for (QWidget *w : std::initializer_list<QWidget *>{freeDescriptionLabel, freeDescription, freeFactoryCodeLabel,
                                                       freeFactoryCode, freeMakerLabel, freeMaker})
        w->setVisible(mostrar);
}

void TFRFaltas::esconderBuscaDeProduto()
{
    productList->hide();
    Edit10->hide();
}

// Enter in the product search: the product of the new row.
void TFRFaltas::Edit10KeyEnter()
{
    const QString busca = Edit10->text().trimmed();
    if (busca.isEmpty()) {
        esconderBuscaDeProduto();
        Ativar();
        primeiraLinha();
        return;
    }
    foraDoCatalogo_ = busca == QString::number(kProdutoForaDoCatalogo);
    if (foraDoCatalogo_) {
        linha_.codProd = kProdutoForaDoCatalogo;
        mostrarLinha();
        for (QLineEdit *field : {freeDescription, freeFactoryCode, freeMaker}) field->clear();
        mostrarCamposLivres(true);
        freeDescription->setFocus();
        return;
    }
    try {
        vPosicao = QStringLiteral("Faltas05");
        produtos_ = buscarProdutosFalta(dm_, busca, ajustes_.precoNotaFiscal);
    } catch (const std::exception &e) {
        TratarErro(e);
        return;
    }
    if (produtos_.empty()) {
        dialogs::showMessage(QStringLiteral("Produto Inexistente"));
        productList->hide();
        return;
    }
    escolherProduto(linha_, produtos_.front());
    mostrarLinha();
    const bool porNome = !buscaPorCodigo(busca);
    std::vector<QStringList> rows;
    for (const ProdutoFalta &p : produtos_) {
        rows.push_back({QString::number(p.codigo), p.descricao, text::CurrToStr(p.est1), text::CurrToStr(p.estMedio),
                        text::moneyText(p.preco),
                        porNome ? text::moneyText(p.valocomrAcrescimo) : QString()});
    }
    showRecords(productList, rows);
    productList->show();
    productList->raise();
    productList->setFocus();
}

// Enter or Right arrow in the product list.
void TFRFaltas::escolherDaLista()
{
    const int linha = productList->currentRow();
    if (linha < 0 || linha >= static_cast<int>(produtos_.size())) return;
    const ProdutoFalta produto = produtos_[static_cast<std::size_t>(linha)];
    try {
        vPosicao = QStringLiteral("Faltas06");
        if (const std::optional<int> nlanc = pedidoEmAberto(dm_, produto.codigo)) {
            dialogs::showMessage(QStringLiteral("Produto já foi pedido n. lançamento:[ ") + QString::number(*nlanc) +
                                 QStringLiteral(" ].VERIFIQUE!"));
            productList->hide();
        }
        if (const std::optional<Falta> existente = faltaDoProduto(dm_, produto.codigo)) {
            alreadyListed->show();
            linha_ = *existente;
            mostrarLinha();
            quantityField->setText(quantidade(linha_.qtdeSugestiva));
            mostrarProduto(produto);
            esconderBuscaDeProduto();
            quantityField->setFocus();
            return;
        }
        alreadyListed->hide();
        escolherProduto(linha_, produto);
        if (produto.codFor != 0) linha_.nomeFor = nomeFornecedor(dm_, produto.codFor);
    } catch (const std::exception &e) {
        TratarErro(e);
        return;
    }
    Edit10->setText(produto.descricao);
    mostrarLinha();
    mostrarProduto(produto);
    esconderBuscaDeProduto();
    quantityField->setFocus();
}

// The quantity gets the focus: the row takes the product's own columns.
void TFRFaltas::entrarNaQuantidade()
{
    if (linha_.codProd == 0 || linha_.codProd == kProdutoForaDoCatalogo) return;
    std::optional<ProdutoFalta> produto;
    try {
        vPosicao = QStringLiteral("Faltas07");
        produto = produtoFalta(dm_, linha_.codProd, ajustes_.precoNotaFiscal);
    } catch (const std::exception &e) {
        TratarErro(e);
        return;
    }
    if (!produto) {
        dialogs::showMessage(QStringLiteral("Código Inexistente"));
        codeField->setFocus();
        return;
    }
    completarComProduto(linha_, *produto);
    mostrarLinha();
    mostrarProduto(produto);
}

void TFRFaltas::entrarNoCodigo()
{
    Edit10->clear();
    showRecords(productList, {});
    Edit10->show();
    Edit10->setFocus();
}

void TFRFaltas::BTOKClick()
{
    if (quantityField->text().trimmed().isEmpty()) {
        dialogs::showMessage(QStringLiteral("Valor não foi informado! VERIFIQUE"));
        quantityField->setFocus();
        return;
    }
    int nreg = 0;
    try {
        vPosicao = QStringLiteral("Faltas08");
        Falta falta = linha_;
        falta.qtdeSugestiva = text::StrToCurr(quantityField->text().trimmed());
        if (foraDoCatalogo_)
            preencherForaDoCatalogo(falta, freeDescription->text(), freeFactoryCode->text(), freeMaker->text());
        nreg = gravarFalta(dm_, falta);
    } catch (const std::exception &e) {
        TratarErro(e);
        return;
    }
    Ativar();
    foraDoCatalogo_ = false;
    try {
        abrirFaltas(busca_, nreg);
    } catch (const std::exception &e) {
        TratarErro(e);
    }
    if (dialogs::messageDlg(kOutroLancamento, dialogs::DlgType::Confirmation,
                            dialogs::Button::Yes | dialogs::Button::No) == dialogs::Button::Yes)
        BTIncluirClick();
    else
        mostrarPesquisa();
    mostrarCamposLivres(false);
}

void TFRFaltas::abandonarLancamento()
{
    mostrarCamposLivres(false);
    esconderBuscaDeProduto();
    Ativar();
    foraDoCatalogo_ = false;
}

void TFRFaltas::BTCancelarClick()
{
    abandonarLancamento();
    primeiraLinha();
    views->setCurrentWidget(searchView);
}

// --- Keys --------------------------------------------------------------------

void TFRFaltas::keyPressEvent(QKeyEvent *event)
{
    // Enter moves between the fields (their own handlers) and Esc does not
    // leave the register: neither reaches the dialog's default handling.
    if (isEnter(event) || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFRFaltas::eventFilter(QObject *watched, QEvent *event)
{
    if (isEntering(event)) {
        if (watched == MaskEdit1) {
            try {
                abrirFaltas(QString());
            } catch (const std::exception &e) {
                TratarErro(e);
            }
            MaskEdit1->clear();
        } else if (watched == nameField && editando_) {
            codeField->setFocus();
        } else if (watched == codeField && editando_) {
            entrarNoCodigo();
        } else if (watched == quantityField && editando_) {
            entrarNaQuantidade();
        }
    } else if (isEnterOrRight(event)) {
        if (watched == registerGrid) {
            alternarMarca();
            return true;
        }
        if (watched == productList) {
            escolherDaLista();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace dav
