#include "dav/ui/mainwindow/mainwindow.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "dav/core/startup/configuracao.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/dialogs/suprisang.h"
#include "dav/ui/mainwindow/pages/configtab.h"
#include "dav/ui/startup/traducao.h"
#include "dav/ui/widgets/screenfitform.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "shared/utils.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>

namespace dav {

const QString kTituloDAV = QStringLiteral("DAV - DOCUMENTO AUXILIAR DE VENDA");
const QString kSemConexao = QStringLiteral("Não foi possível conectar no Banco!, VERIFIQUE!");

std::unique_ptr<TFormPrincipal> createMainWindow(TDM_NEW &dm)
{
    auto window = std::make_unique<TFormPrincipal>(dm);
    supriSangDialog() = cashDialog(dm, printerAccessOf(*window->configTab));
    return window;
}

namespace {

constexpr int kLargura = 1020;
constexpr int kAltura = 676;
constexpr int kAlturaCabecalho = 62;
constexpr int kAlturaRodape = 40;

// Fields whose text is kept in capitals, as typed passwords are compared.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

QFrame *panel(QWidget *parent, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(geometry);
    return frame;
}

QLabel *label(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *created = new QLabel(text, parent);
    created->setGeometry(geometry);
    return created;
}

QLineEdit *edit(QWidget *parent, const QRect &geometry)
{
    auto *created = new QLineEdit(parent);
    created->setGeometry(geometry);
    return created;
}

QTableWidget *grid(QWidget *parent, int rows, const QList<int> &columnWidths, const QRect &geometry)
{
    auto *created = new QTableWidget(rows, static_cast<int>(columnWidths.size()), parent);
    created->horizontalHeader()->hide();
    created->verticalHeader()->hide();
    for (int column = 0; column < columnWidths.size(); ++column) created->setColumnWidth(column, columnWidths[column]);
    created->setGeometry(geometry);
    return created;
}

void setFontOf(QWidget *widget, int pointSize, bool bold)
{
    QFont font = widget->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    widget->setFont(font);
}

}  // namespace

TFormPrincipal::TFormPrincipal(TDM_NEW &dm, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      horaServidor(dateTimeServiceFetcher()),
      dm_(dm)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(kTituloDAV);
    setFixedSize(kLargura, kAltura);
    buildHeader();
    buildPages();
    buildTotalsStrip();
    buildFloatingPanels();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFormPrincipal::Timer1Timer);
    Timer1->start();

    TTraducao::ChangeValues();
    if (vModeloDAV == QLatin1String("PDV")) {
        // The barcode layout fills whatever screen the counter has.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        ScaleForm(this, false);
    }
}

TFormPrincipal::~TFormPrincipal() = default;

void TFormPrincipal::buildHeader()
{
    FrPrincipal = panel(this, QRect(0, 0, kLargura, kAlturaCabecalho));
    LabelNomeEmpresa = label(FrPrincipal, {}, QRect(8, 4, 560, 28));
    setFontOf(LabelNomeEmpresa, 16, true);
    LabelUltDav = label(FrPrincipal, {}, QRect(8, 38, 220, 18));
    LBCliente = label(FrPrincipal, QStringLiteral("Cliente:"), QRect(240, 38, 50, 18));
    EDCodcli = edit(FrPrincipal, QRect(292, 35, 60, 22));
    EDCLIENTE = edit(FrPrincipal, QRect(356, 35, 250, 22));
    for (QWidget *customer : {static_cast<QWidget *>(LBCliente), static_cast<QWidget *>(EDCodcli),
                              static_cast<QWidget *>(EDCLIENTE)})
        customer->hide();
    LabelDataAtual = label(FrPrincipal, QStringLiteral("Data: "), QRect(600, 8, 40, 18));
    MKData = edit(FrPrincipal, QRect(642, 5, 92, 22));
    MKData->setInputMask(QStringLiteral("99/99/9999;_"));
    Label109 = label(FrPrincipal, {}, QRect(744, 8, 80, 18));
    Label98 = label(FrPrincipal, {}, QRect(640, 38, 370, 18));
    Label98->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFontOf(Label98, 10, true);
    PanelLiberacao = panel(FrPrincipal, QRect(830, 2, 186, 30));
    PanelLiberacao->hide();
}

void TFormPrincipal::buildPages()
{
    PageControl = new QTabWidget(this);
    PageControl->setGeometry(0, kAlturaCabecalho, kLargura, kAltura - kAlturaCabecalho - kAlturaRodape);
    // Locked until a login, also when the configuration load stops part-way.
    PageControl->setEnabled(false);
    auto addPage = [this](QWidget *page, const QString &caption) {
        PageControl->addTab(page, caption);
        return page;
    };
    TabSheetItens = addPage(buildProdutosPage(), QStringLiteral("Produtos"));
    TabSheetFecha = addPage(buildFechamentoPage(), QStringLiteral("Fechamento"));

    TabSheetContaRec = addPage(new QWidget, QStringLiteral("Contas à receber"));
    StringGridContaRec = grid(TabSheetContaRec, 2, {120, 120, 120, 120}, QRect(10, 10, 600, 300));
    TabSheetPesqProd = addPage(new QWidget, QStringLiteral("Pesquisa Produto"));
    TSDavAberto = addPage(new QWidget, QStringLiteral("Dav Aberto"));
    TSCheque = addPage(new QWidget, QStringLiteral("Controle Cheque"));
    StringGridCheque = grid(TSCheque, 2, {120, 120, 120, 120, 120}, QRect(10, 10, 700, 300));
    TSLucratic = addPage(new QWidget, QStringLiteral("Custo"));

    TSConfig = addPage(new QWidget, QStringLiteral("Config"));
    configTab = new ConfigTab(dm_, TSConfig);
    auto *configLayout = new QVBoxLayout(TSConfig);
    configLayout->addWidget(configTab);

    TSIMPMEMO = addPage(new QWidget, QStringLiteral("ImpMemo"));
    TSComanda = addPage(new QWidget, QStringLiteral("Comanda"));
    TSPDV = addPage(buildCaixaPage(), QStringLiteral("Caixa"));
    TSPesqProdPDV = addPage(new QWidget, QStringLiteral("Pesq. Produto PDV"));

    // A page's own show marks the screen in use, as it comes into view.
    for (QWidget *page : {TabSheetItens, TabSheetPesqProd, TSDavAberto}) page->installEventFilter(this);
}

QWidget *TFormPrincipal::buildProdutosPage()
{
    auto *page = new QWidget;

    PanelGrid = panel(page, QRect(0, 0, 700, 547));
    const QList<int> widths{80, 292, 70, 80, 60, 80, 0, 30, 0};
    int x = 2;
    const QStringList titles{QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"),
                             QStringLiteral("Vr. Unit.")};
    for (int column = 0; column < titles.size(); ++column) {
        label(PanelGrid, titles[column], QRect(x, 2, widths[column], 16));
        x += widths[column];
    }
    LabelTitDesconto = label(PanelGrid, QStringLiteral("Desc. %"), QRect(x, 2, widths[4], 16));
    x += widths[4];
    label(PanelGrid, QStringLiteral("Total"), QRect(x, 2, widths[5], 16));
    x += widths[5];
    LabelTitNSerie = label(PanelGrid, QStringLiteral("N.Série"), QRect(x, 2, 60, 16));
    LabelTitNSerie->hide();
    // The grid ends above the product details, which take the lower part of the page.
    StringGridItem = grid(PanelGrid, 1, widths, QRect(2, 20, 696, 318));
    LabelNItens = label(PanelGrid, QStringLiteral("0"), QRect(4, 340, 120, 16));

    PanelItens = panel(page, QRect(0, 0, 700, 26));
    label(PanelItens, QStringLiteral("Descrição:"), QRect(4, 4, 70, 18));
    EdDesc = edit(PanelItens, QRect(76, 2, 400, 22));

    GroupBoxAtalhos = new QGroupBox(QStringLiteral("Atalhos"), page);
    GroupBoxAtalhos->setGeometry(705, 0, 305, 225);
    int y = 18;
    auto atalho = [&](const QString &text) {
        QLabel *created = label(GroupBoxAtalhos, text, QRect(10, y, 285, 16));
        y += 17;
        return created;
    };
    LabelAtalhoF1 = atalho(QStringLiteral("F1 - Menu"));
    LabelAtalhoF2 = atalho(QStringLiteral("F2 - Consulta de Clientes"));
    LabelAtalhoF3 = atalho(QStringLiteral("F3 - Calculadora"));
    LabelAtalhoF4 = atalho(QStringLiteral("F4 - Calcular custo (%)"));
    LabelAtalhoF5 = atalho(QStringLiteral("F5 - Acerto"));
    BtnAtalhoF6 = new QPushButton(QStringLiteral("F6 - Condicional / Orçam."), GroupBoxAtalhos);
    BtnAtalhoF6->setFlat(true);
    BtnAtalhoF6->setStyleSheet(QStringLiteral("text-align: left; padding: 0;"));
    BtnAtalhoF6->setGeometry(10, y, 285, 16);
    y += 17;
    LabelAtalhoF7 = atalho(QStringLiteral("F7 - Pesquisa produtos"));
    LabelAtalhoF8 = atalho(QStringLiteral("F8 - Sair"));
    LabelAtalhoF9 = atalho(QStringLiteral("F9 - Comanda"));
    LabelAtalhoF10 = atalho(QStringLiteral("F10 - Impressão"));
    LabelAtalhoF11 = atalho(QStringLiteral("F11 - Fechamento"));
    LabelAtalhoCtrlF = atalho(QStringLiteral("CTRL+F  Faltas"));

    Panel17 = panel(page, QRect(705, 229, 305, 318));
    label(Panel17, QStringLiteral("Total:"), QRect(8, 8, 100, 22));
    LabelTotalGeral = label(Panel17, QStringLiteral("0,00"), QRect(110, 8, 185, 22));
    LabelTotalGeral->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFontOf(LabelTotalGeral, 14, true);
    LabelTitTotalVista = label(Panel17, QStringLiteral("Total à Vista:"), QRect(8, 34, 100, 20));
    LabelTotalVista = label(Panel17, QStringLiteral("0,00"), QRect(110, 34, 185, 20));
    LabelTotalVista->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Panel11 = panel(Panel17, QRect(8, 58, 289, 36));
    label(Panel11, QStringLiteral("Desconto:"), QRect(6, 8, 80, 18));
    GroupBox3 = new QGroupBox(QStringLiteral("Preços"), Panel17);
    GroupBox3->setGeometry(8, 98, 289, 80);
    GroupBoxPgtoVista = new QGroupBox(QStringLiteral("Para pgto a vista"), Panel17);
    GroupBoxPgtoVista->setGeometry(8, 182, 289, 60);
    DBGrid3 = grid(Panel17, 0, {140, 140}, QRect(8, 246, 289, 64));
    DBGrid3->hide();

    PanelDetalhes = panel(page, QRect(0, 360, 345, 187));
    Label144 = label(PanelDetalhes, QStringLiteral("P. Custo.........:"), QRect(6, 6, 120, 18));
    DBText25 = label(PanelDetalhes, {}, QRect(130, 6, 200, 18));
    LabelPVAtacado = label(PanelDetalhes, QStringLiteral("PV. Atacado.......:"), QRect(6, 28, 120, 18));
    DBTextPNF = label(PanelDetalhes, {}, QRect(130, 28, 200, 18));
    LabelEstoque = label(PanelDetalhes, QStringLiteral("Estoque..........:"), QRect(6, 50, 120, 18));
    DBTextEstoque = label(PanelDetalhes, {}, QRect(130, 50, 200, 18));
    LabelTamanho = label(PanelDetalhes, QStringLiteral("Tamanho:"), QRect(6, 72, 120, 18));
    DBTextTamanho = label(PanelDetalhes, {}, QRect(130, 72, 200, 18));
    for (QLabel *hidden : {LabelPVAtacado, DBTextPNF, LabelTamanho, DBTextTamanho}) hidden->hide();

    PanelSimilares = panel(page, QRect(350, 360, 350, 187));
    label(PanelSimilares, QStringLiteral("Produtos similares"), QRect(6, 4, 200, 16));
    grid(PanelSimilares, 0, {80, 250}, QRect(4, 22, 342, 160));
    return page;
}

QWidget *TFormPrincipal::buildFechamentoPage()
{
    auto *page = new QWidget;
    int y = 10;
    // A caption and its field on the current line; the next call goes one line down.
    auto line = [&](const QString &caption, QLineEdit *&field, int width) {
        QLabel *created = label(page, caption, QRect(10, y + 3, 110, 18));
        field = edit(page, QRect(124, y, width, 24));
        y += 30;
        return created;
    };
    auto beside = [&](QLineEdit *&field, const QLineEdit *after, int width) {
        field = edit(page, QRect(after->geometry().right() + 6, after->y(), width, 24));
    };

    line(QStringLiteral("Cliente:"), EDCodCliente, 70);
    beside(EditCliNome, EDCodCliente, 320);
    line(QStringLiteral("CPF/CNPJ:"), EditCliCpf, 160);
    line(QStringLiteral("Operação:"), EditOperacao, 40);
    line(QStringLiteral("Acres./Desc. %:"), EditAcresDescPorcent, 70);
    beside(EditAcrescDescValor, EditAcresDescPorcent, 100);
    line(QStringLiteral("Entregar:"), EditEntregar, 40);
    line(QStringLiteral("Vendedor:"), EditCodVendedor, 70);
    beside(EditNomeVendedor, EditCodVendedor, 250);
    Label44 = label(page, QStringLiteral("Senha:"), QRect(EditNomeVendedor->geometry().right() + 10, EditNomeVendedor->y() + 3, 45, 18));
    EditSenhaVendedor = edit(page, QRect(Label44->geometry().right() + 4, EditNomeVendedor->y(), 100, 24));
    EditSenhaVendedor->setEchoMode(QLineEdit::Password);
    LabelCaixa = line(QStringLiteral("Caixa:"), EditCodCaixa, 70);
    beside(EditNomeCaixa, EditCodCaixa, 250);
    Label156 = label(page, QStringLiteral("Senha:"), QRect(EditNomeCaixa->geometry().right() + 10, EditNomeCaixa->y() + 3, 45, 18));
    EDSenhaCaixa = edit(page, QRect(Label156->geometry().right() + 4, EditNomeCaixa->y(), 100, 24));
    EDSenhaCaixa->setEchoMode(QLineEdit::Password);
    LabelEntregador = line(QStringLiteral("Entregador:"), EDCodProfiss, 70);
    beside(EDNomeProfiss, EDCodProfiss, 250);
    LabelNLote = line(QStringLiteral("N. Lote:"), EditNLote, 160);
    LBCupomDesc = line(QStringLiteral("CUPOM:"), EDCupomDesc, 160);
    LabelComissao = line(QStringLiteral("Comissão:"), EditComissao, 70);
    LabelComissaoPerc = label(page, QStringLiteral("%"), QRect(EditComissao->geometry().right() + 4, EditComissao->y() + 3, 20, 18));

    y = 10;
    auto right = [&](const QString &caption, QWidget *field, int width) {
        QLabel *created = label(page, caption, QRect(640, y + 3, 100, 18));
        field->setParent(page);
        field->setGeometry(744, y, width, 24);
        y += 30;
        return created;
    };
    EDOP = new QLineEdit;
    LabelOP = right(QStringLiteral("OP:"), EDOP, 60);
    ComboBoxUsarIndice = new QComboBox;
    ComboBoxUsarIndice->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    LabelUsarIndice = right(QStringLiteral("Usar Índice:"), ComboBoxUsarIndice, 80);
    EDQtdePgto = new QLineEdit;
    LabelQtdePgto = right(QStringLiteral("Qtde Pgto:"), EDQtdePgto, 60);
    LBTotalPrazo = new QLabel(QStringLiteral("0,00"));
    LabelTotalPrazo = right(QStringLiteral("Total à Prazo:"), LBTotalPrazo, 120);

    for (QWidget *hidden : std::initializer_list<QWidget *>{
             LabelEntregador, EDCodProfiss, EDNomeProfiss, LabelNLote, EditNLote, LBCupomDesc, EDCupomDesc,
             LabelComissao, EditComissao, LabelComissaoPerc, LabelOP, EDOP, LabelUsarIndice, ComboBoxUsarIndice,
             LabelQtdePgto, EDQtdePgto, LabelTotalPrazo, LBTotalPrazo})
        hidden->hide();
    return page;
}

QWidget *TFormPrincipal::buildCaixaPage()
{
    auto *page = new QWidget;
    LBUsuario = label(page, {}, QRect(10, 6, 380, 20));
    setFontOf(LBUsuario, 11, true);
    label(page, QStringLiteral("Caixa:"), QRect(400, 6, 45, 20));
    lbNCaixa = label(page, {}, QRect(448, 6, 80, 20));
    setFontOf(lbNCaixa, 11, true);
    SGCAB = grid(page, 1, {40, 100, 300, 80, 90, 90}, QRect(10, 30, 704, 26));
    SG_PDV = grid(page, 1, {40, 100, 300, 80, 90, 90, 0}, QRect(10, 58, 704, 400));
    label(page, QStringLiteral("Código de barras:"), QRect(10, 470, 130, 20));
    EDCodBarra = edit(page, QRect(140, 464, 300, 30));
    setFontOf(EDCodBarra, 14, true);
    label(page, QStringLiteral("NItens:"), QRect(460, 470, 50, 20));
    LabelItens = label(page, QStringLiteral("0"), QRect(512, 470, 60, 20));

    auto *atalhos = new QGroupBox(QStringLiteral("Atalhos"), page);
    atalhos->setGeometry(724, 30, 280, 160);
    int y = 18;
    for (const char16_t *text : {u"F1 - Menu", u"F3 - Produtos", u"F4 - Calculadora", u"F6 - Canc. Itens",
                                 u"F7 - Canc. DAV", u"F8 - Sair", u"F10 - Fech. Cliente", u"F11 - Fechamento"}) {
        label(atalhos, QString::fromUtf16(text), QRect(10, y, 260, 16));
        y += 17;
    }
    return page;
}

void TFormPrincipal::buildTotalsStrip()
{
    PanelFecha = panel(this, QRect(0, kAltura - kAlturaRodape, kLargura, kAlturaRodape));
    int x = 10;
    auto total = [&](const QString &caption) {
        label(PanelFecha, caption, QRect(x, 10, 110, 20));
        QLabel *value = label(PanelFecha, QStringLiteral("0,00"), QRect(x + 110, 6, 180, 26));
        setFontOf(value, 14, true);
        x += 330;
        return value;
    };
    LabelGeralVlrTotal = total(QStringLiteral("Valor Total:"));
    LabelGeralAcresDesc = total(QStringLiteral("Acres./Desc.:"));
    LabelGeralVlrPagar = total(QStringLiteral("Valor à Pagar:"));
}

void TFormPrincipal::buildFloatingPanels()
{
    PanelSenha = panel(this, QRect(405, 260, 210, 96));
    PanelSenha->setAutoFillBackground(true);
    QLabel *titulo = label(PanelSenha, QStringLiteral("Senha de Acesso"), QRect(10, 6, 190, 20));
    setFontOf(titulo, 11, true);
    LBMSN_Senha = label(PanelSenha, {}, QRect(10, 30, 190, 18));
    EditSenhaEntrada = edit(PanelSenha, QRect(10, 54, 190, 30));
    EditSenhaEntrada->setEchoMode(QLineEdit::Password);
    EditSenhaEntrada->setMaxLength(50);
    EditSenhaEntrada->setValidator(new UpperCaseValidator(EditSenhaEntrada));
    EditSenhaEntrada->installEventFilter(this);
    PanelSenha->hide();

    DBGridCliente = grid(this, 0, {80, 400, 200}, QRect(10, 120, 700, 300));
    DBGridCliente->hide();
    PanelPesquisa = panel(this, QRect(10, 120, 800, 400));
    PanelPesquisa->hide();
    PUnidadeFranciona = panel(this, QRect(300, 260, 420, 120));
    label(PUnidadeFranciona, QStringLiteral("Não pode fracionar produto UN"), QRect(10, 10, 400, 24));
    PUnidadeFranciona->hide();
}

bool TFormPrincipal::isTabVisible(QWidget *page) const { return PageControl->isTabVisible(PageControl->indexOf(page)); }

void TFormPrincipal::setTabVisible(QWidget *page, bool visible)
{
    PageControl->setTabVisible(PageControl->indexOf(page), visible);
}

void TFormPrincipal::showPage(QWidget *page)
{
    setTabVisible(page, true);
    PageControl->setCurrentWidget(page);
}

void TFormPrincipal::pageShown(const QWidget *page)
{
    if (page == TabSheetItens) {
        vTela = QStringLiteral("VENDA_PROD");
        COLUNA_DESCONTO = QStringLiteral("SIM");
        vSomaPrazo = {};
        vSomaCheque = {};
    } else if (page == TabSheetPesqProd) {
        vTela = QStringLiteral("PESQUISAPROD");
    } else if (page == TSDavAberto) {
        vTela = QStringLiteral("DAV_ABERTA");
    }
}

QString TFormPrincipal::tituloComUsuario() const
{
    return kTituloDAV + QStringLiteral(" - ") + vVersao + QStringLiteral("    F: ") + vCodFunc + QLatin1Char('-') +
           vNomeFunc;
}

void TFormPrincipal::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TFormPrincipal::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The header keeps the top and the totals strip the bottom; the pages take
    // the rest, also when the "PDV" layout maximises the window.
    FrPrincipal->setGeometry(0, 0, width(), FrPrincipal->height());
    PanelFecha->setGeometry(0, height() - PanelFecha->height(), width(), PanelFecha->height());
    PageControl->setGeometry(0, FrPrincipal->height(), width(), height() - FrPrincipal->height() - PanelFecha->height());
}

void TFormPrincipal::closeEvent(QCloseEvent *event)
{
    tbSetCapsLock(false);
    event->accept();
}

bool TFormPrincipal::eventFilter(QObject *watched, QEvent *event)
{
    // A window restored from the taskbar shows its pages again spontaneously;
    // that is no change of screen and must not reset the screen tag.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType())
        pageShown(static_cast<QWidget *>(watched));
    if (watched == EditSenhaEntrada) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                EditSenhaEntradaKeyPress();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // Coming back from a message box or another window is no entry
            // into the field.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) EditSenhaEntradaEnter();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormPrincipal::FormShow()
{
    if (!dm_.Conectado()) {
        dialogs::messageDlg(kSemConexao + QStringLiteral("\n\n") + vConexao, dialogs::DlgType::Error,
                            dialogs::Button::Ok);
        requestEnd(1);
        return;
    }
    if (!vParamSenha.isEmpty()) EditSenhaEntrada->setText(vParamSenha.toUpper());
    vVersao = versaoFromDigits(shared::VersaoArquivo(QCoreApplication::applicationFilePath()));
    dm_.Status(QStringLiteral("Aguarde, carregando configurações..."));
    AbrirConfiguracao();
    if (endRequested()) return;

    const QString sincronizar = dm_.VerParamConfTela(QStringLiteral("DAV_DEST_SINCDT"));
    if (sincronizar.isEmpty() || sincronizar == QLatin1String("NAO")) SincronizarDataHora(horaServidor);
    if (switchOn(QStringLiteral("CUPOM_DESCONTO"))) setCouponVisible();

    vTentativasConexao = 1;
    PageControl->setEnabled(false);
    LBMSN_Senha->clear();
    if (switchOn(QStringLiteral("HB_MEN_LELE"))) LabelAtalhoF2->hide();
    setWindowTitle(tituloComUsuario());
    vPrecoLiberado = QStringLiteral("N");

    showPasswordPanel();
    if (vModeloDAV != QLatin1String("PDV")) PanelSenha->move(405, 260);

    QCoreApplication::processEvents();
    dm_.Status({});
    vIPMaquina = dm_.retornaIP();
    vNomeMaquina = dm_.GetComputer_Name();
    vCNPJEmpresa = readCompanySettings(dm_).cpfCgc;
}

QString TFormPrincipal::Posicionar_Tela_Principal()
{
    if (vModeloDAV == QLatin1String("PDV")) {
        setTabVisible(TabSheetItens, false);
        showPage(TSPDV);
        setWindowState(windowState() | Qt::WindowMaximized);
        const QStringList heading{{}, QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"),
                                  QStringLiteral("Vr. Unit"), QStringLiteral("Vr. Total")};
        for (int column = 0; column < heading.size(); ++column)
            SGCAB->setItem(0, column, new QTableWidgetItem(heading[column]));
        return QStringLiteral("PDV");
    }
    setTabVisible(TSPDV, false);
    showPage(TabSheetItens);
    StringGridItem->setFocus();
    return QStringLiteral("PEDIDO");
}

void TFormPrincipal::Timer1Timer() { Label109->setText(text::TimeToStr(wallclock::currentTime())); }

void TFormPrincipal::showPasswordPanel()
{
    PanelSenha->show();
    PanelSenha->raise();
    if (vModeloDAV == QLatin1String("PDV"))
        PanelSenha->move((width() - PanelSenha->width()) / 2, (height() - PanelSenha->height()) / 2);
    EditSenhaEntrada->setFocus();
    EditSenhaEntrada->selectAll();
}

void TFormPrincipal::hidePasswordPanel()
{
    PanelSenha->hide();
    // The field loses the focus with its panel.
    EditSenhaEntradaExit();
}

}  // namespace dav
