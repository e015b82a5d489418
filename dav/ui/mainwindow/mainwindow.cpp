// The main window's frame: the header, the pages, the totals strip and the
// floating panels, built as the window is designed.
#include "dav/ui/mainwindow/mainwindow.h"

#include "dav/core/customer/creditcheck.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "dav/ui/dialogs/balanca.h"
#include "dav/ui/dialogs/cartaofidelidade.h"
#include "dav/ui/dialogs/comanda.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/dialogs/faltas.h"
#include "dav/ui/dialogs/formaspagto.h"
#include "dav/ui/dialogs/imprimir.h"
#include "dav/ui/dialogs/menu.h"
#include "dav/ui/dialogs/pagamentopix.h"
#include "dav/ui/dialogs/quantidadepreco.h"
#include "dav/ui/dialogs/suprisang.h"
#include "dav/ui/dialogs/troca.h"
#include "dav/ui/mainwindow/closing.h"
#include "dav/ui/mainwindow/customer.h"
#include "dav/ui/mainwindow/instalments.h"
#include "dav/ui/mainwindow/itemgrid.h"
#include "dav/ui/mainwindow/keypreview.h"
#include "dav/ui/mainwindow/searchpages.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/configtab.h"
#include "dav/ui/mainwindow/pages/customerlist.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/opendavspage.h"
#include "dav/ui/mainwindow/pages/orderpadspage.h"
#include "dav/ui/mainwindow/pages/pdvsearchpage.h"
#include "dav/ui/mainwindow/pages/productsearchpage.h"
#include "dav/ui/mainwindow/pages/profitpage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/startup/traducao.h"
#include "dav/ui/widgets/productlistmodel.h"
#include "dav/ui/widgets/screenfitform.h"
#include "shared/ui/forms.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

namespace dav {

using namespace shared::ui;

const QString kTituloDAV = QStringLiteral("DAV - DOCUMENTO AUXILIAR DE VENDA");
const QString kSemConexao = QStringLiteral("Não foi possível conectar no Banco!, VERIFIQUE!");

std::unique_ptr<TFormPrincipal> createMainWindow(TDM_NEW &dm)
{
    auto window = std::make_unique<TFormPrincipal>(dm);
    const ReceiptPrinterAccess printer = printerAccessOf(*window->TSConfig);
    dialogFactories().FrSupri_Sang = cashDialog(dm, printer);
    dialogFactories().FrImprimir = printDialog(dm, printer);
    dialogFactories().FrMenu = cashMenu(dm, *window, printer);
    dialogFactories().frmQuantidadePreco = quantityPriceDialog(dm);
    dialogFactories().FRBalanca = scaleDialog(dm);
    dialogFactories().frPagamentoPix =
        pixDialog(dm, [w = window.get()] { return vNumeroDAV + QLatin1Char('/') + w->CODIGO_CLIENTE; });
    dialogFactories().FRFaltas = faltasDialog(dm);
    dialogFactories().FRCartaoFidelidade = cartaoFidelidadeDialog(dm, [w = window.get()] {
        return EntradaCartao{w->TabSheetFecha->EDCodCliente->text(), w->TabSheetFecha->EditCliNome->text()};
    });
    dialogFactories().FrTroca = exchangeDialog(dm);
    dialogFactories().FrComanda = orderPadDialog(dm, *window);
    dialogFactories().FormFormasPagto = paymentSplitDialog(dm, paymentFormWindow(*window));
    installCustomerDialogs(*window, dm);
    return window;
}

namespace {

constexpr int kLargura = 1020;
constexpr int kAltura = 676;
constexpr int kAlturaCabecalho = 62;
constexpr int kAlturaRodape = 40;
constexpr int kMaxSenhaEntrada = 50;
constexpr int kMaxNomeCliente = 60;  // CLIENTES.NOME

void buildHeader(TFormPrincipal &w)
{
    w.FrPrincipal = panel(&w, QRect(0, 0, kLargura, kAlturaCabecalho));
    w.LabelNomeEmpresa = label(w.FrPrincipal, {}, QRect(8, 4, 560, 28));
    setFontOf(w.LabelNomeEmpresa, 16, true);
    w.LabelUltDav = label(w.FrPrincipal, {}, QRect(8, 38, 220, 18));
    w.LBCliente = label(w.FrPrincipal, QStringLiteral("Cliente:"), QRect(240, 38, 50, 18));
    w.EDCodcli = edit(w.FrPrincipal, QRect(292, 35, 60, 22));
    w.EDCLIENTE = upperCaseEdit(w.FrPrincipal, kMaxNomeCliente, QRect(356, 35, 250, 22));
    for (QWidget *customer : {static_cast<QWidget *>(w.LBCliente), static_cast<QWidget *>(w.EDCodcli),
                              static_cast<QWidget *>(w.EDCLIENTE)})
        customer->hide();
    w.LabelDataAtual = label(w.FrPrincipal, QStringLiteral("Data: "), QRect(600, 8, 40, 18));
    w.MKData = edit(w.FrPrincipal, QRect(642, 5, 92, 22));
    w.MKData->setInputMask(QStringLiteral("99/99/9999;_"));
    w.Label109 = label(w.FrPrincipal, {}, QRect(744, 8, 80, 18));
    w.Label98 = label(w.FrPrincipal, {}, QRect(640, 38, 370, 18));
    w.Label98->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFontOf(w.Label98, 10, true);
    w.IMG_Limite = label(w.FrPrincipal, {}, QRect(560, 4, 32, 32));
    w.IMG_Limite->setPixmap(w.style()->standardPixmap(QStyle::SP_MessageBoxWarning));
    w.IMG_Limite->hide();
    w.PanelLiberacao = panel(w.FrPrincipal, QRect(830, 2, 186, 30));
    label(w.PanelLiberacao, QStringLiteral("Senha:"), QRect(4, 6, 44, 18));
    w.EDSenha = edit(w.PanelLiberacao, QRect(50, 3, 130, 24));
    w.EDSenha->setEchoMode(QLineEdit::Password);
    w.PanelLiberacao->hide();
}

void buildPages(TFormPrincipal &w, TDM_NEW &dm)
{
    w.PageControl = new QTabWidget(&w);
    w.PageControl->setGeometry(0, kAlturaCabecalho, kLargura, kAltura - kAlturaCabecalho - kAlturaRodape);
    // Locked until a login, also when the configuration load stops part-way.
    w.PageControl->setEnabled(false);
    auto addPage = [&w](auto *page, const QString &caption) {
        w.PageControl->addTab(page, caption);
        return page;
    };
    w.TabSheetItens = addPage(new ItemsPage, QStringLiteral("Produtos"));
    w.TabSheetFecha = addPage(new ClosingPage, QStringLiteral("Fechamento"));
    w.TabSheetContaRec = addPage(new ReceivablesPage, QStringLiteral("Contas à receber"));
    w.TabSheetPesqProd = addPage(new ProductSearchPage, QStringLiteral("Pesquisa Produto"));
    w.TSDavAberto = addPage(new OpenDavsPage, QStringLiteral("Dav Aberto"));
    w.TSCheque = addPage(new ChequesPage, QStringLiteral("Controle Cheque"));
    w.TSLucratic = addPage(new ProfitPage, QStringLiteral("Custo"));
    w.TSConfig = addPage(new ConfigTab(dm), QStringLiteral("Config"));
    w.TSIMPMEMO = addPage(new QWidget, QStringLiteral("ImpMemo"));
    w.TSComanda = addPage(new OrderPadsPage, QStringLiteral("Comanda"));
    w.TSPDV = addPage(new CheckoutPage, QStringLiteral("Caixa"));
    w.TSPesqProdPDV = addPage(new PdvSearchPage, QStringLiteral("Pesq. Produto PDV"));
}

void buildTotalsStrip(TFormPrincipal &w)
{
    w.PanelFecha = panel(&w, QRect(0, kAltura - kAlturaRodape, kLargura, kAlturaRodape));
    int x = 10;
    auto total = [&](const QString &caption) {
        label(w.PanelFecha, caption, QRect(x, 10, 110, 20));
        QLabel *value = label(w.PanelFecha, QStringLiteral("0,00"), QRect(x + 110, 6, 180, 26));
        setFontOf(value, 14, true);
        x += 330;
        return value;
    };
    w.LabelGeralVlrTotal = total(QStringLiteral("Valor Total:"));
    w.LabelGeralAcresDesc = total(QStringLiteral("Acres./Desc.:"));
    w.LabelGeralVlrPagar = total(QStringLiteral("Valor à Pagar:"));
}

void buildFloatingPanels(TFormPrincipal &w)
{
    w.PanelSenha = panel(&w, QRect(405, 260, 210, 96));
    w.PanelSenha->setAutoFillBackground(true);
    QLabel *titulo = label(w.PanelSenha, QStringLiteral("Senha de Acesso"), QRect(10, 6, 190, 20));
    setFontOf(titulo, 11, true);
    w.LBMSN_Senha = label(w.PanelSenha, {}, QRect(10, 30, 190, 18));
    // Kept in capitals, as typed passwords are compared.
    w.EditSenhaEntrada = upperCaseEdit(w.PanelSenha, kMaxSenhaEntrada, QRect(10, 54, 190, 30));
    w.EditSenhaEntrada->setEchoMode(QLineEdit::Password);
    w.PanelSenha->hide();

    w.DBGridCliente = new CustomerListPanel(&w);
    w.DBGridCliente->hide();
    w.PanelPesquisa = panel(&w, QRect(10, 120, 800, 400));
    w.DBGridProdutos = productList(w.PanelPesquisa);
    label(w.PanelPesquisa, QStringLiteral("Imagem:"), QRect(976, 2, 72, 16));
    w.Image1 = label(w.PanelPesquisa, {}, QRect(976, 20, 72, 130));
    w.Image2 = label(w.PanelPesquisa, {}, QRect(976, 160, 72, 130));
    for (QLabel *image : {w.Image1, w.Image2}) image->setScaledContents(true);
    w.PanelPesquisa->hide();
    w.PUnidadeFranciona = new UnidadeFracionaPanel(&w);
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
    buildHeader(*this);
    buildPages(*this, dm_);
    buildTotalsStrip(*this);
    buildFloatingPanels(*this);

    auto *keys = new KeyPreview(*this);
    // A page's own show marks the screen in use, as it comes into view.
    for (QWidget *watched : {static_cast<QWidget *>(EditSenhaEntrada), static_cast<QWidget *>(TabSheetItens),
                             static_cast<QWidget *>(TabSheetFecha), static_cast<QWidget *>(TabSheetPesqProd),
                             static_cast<QWidget *>(TSDavAberto)})
        watched->installEventFilter(keys);
    bindItemGrid(*this, dm_);
    bindPriceRelease(*this, dm_);
    bindItemPanel(*this, dm_);
    bindPdv(*this, dm_);
    bindOpenDavs(*this, dm_);
    bindOrderPads(*this, dm_);
    bindProductSearch(*this, dm_);
    bindProfitTab(*this, dm_);

    connectCustomerHandlers(*this);
    bindClosingTab(*this, dm_);
    bindClosingDiscount(*this, dm_);
    bindClosingCoupon(*this, dm_);
    bindClosingFields(*this, dm_);
    bindInstalmentTabs(*this, dm_);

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
    keepOnScreen(this, Centre::OnScreen);
}

TFormPrincipal::~TFormPrincipal() = default;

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


}  // namespace dav
