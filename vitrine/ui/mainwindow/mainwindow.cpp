// The main window's frame: the page control and its pages, the
// restricted-access panel and the status bar, named and placed as the
// window is designed.
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "shared/ui/forms.h"
#include "vitrine/ui/mainwindow/pages/configpage.h"
#include "vitrine/ui/mainwindow/pages/enviapage.h"
#include "vitrine/ui/mainwindow/pages/nfcepage.h"
#include "vitrine/ui/mainwindow/pages/recebepage.h"
#include "vitrine/ui/mainwindow/pages/sincoc4page.h"
#include "vitrine/ui/widgets/pagecontrol.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vitrine {

using namespace shared::ui;

const QString TFormPrincipal::kCaption = QStringLiteral("Integração e-commerce");

TFormPrincipal::TFormPrincipal(TDMLocal &local, TDMWeb &web, QStringList arguments, QWidget *parent)
    : QMainWindow(parent), local_(local), web_(web), arguments_(std::move(arguments))
{
    setWindowTitle(kCaption);
    auto *client = new QWidget(this);
    setCentralWidget(client);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);

    PageControl1 = new PageControl(client);
    TabSheetEnvia = new EnviaPage;
    TabSheetRecebe = new RecebePage;
    TabSheetConfig = new ConfigPage;
    TSNFCe_NF = new NfcePage;
    TabSheetSincOC4 = new SincOC4Page;
    PageControl1->addPage(TabSheetEnvia, QStringLiteral("   Envia   "));
    PageControl1->addPage(TabSheetRecebe, QStringLiteral("   Recebe   "));
    PageControl1->addPage(TabSheetConfig, QStringLiteral(" Configurações Iniciais "));
    PageControl1->addPage(TSNFCe_NF, QStringLiteral("NFCe / NFe"));
    PageControl1->addPage(TabSheetSincOC4, QStringLiteral("Sincronizar OC4"));
    // Only the restricted access code shows it, also after a start that
    // stopped before it chose the pages.
    PageControl1->setTabVisible(TabSheetConfig, false);
    PageControl1->setCurrentWidget(TabSheetSincOC4);
    layout->addWidget(PageControl1, 1);

    buildPanelOpcoes(client);
    layout->addWidget(PanelOpcoes);
    buildStatusBar();

    connect(ButtonAcessoRestrito, &QPushButton::clicked, this, &TFormPrincipal::ButtonAcessoRestritoClick);
    connect(Button3, &QPushButton::clicked, this, &TFormPrincipal::Button3Click);
    connect(TabSheetRecebe->Button1, &QPushButton::clicked, this, &TFormPrincipal::Button1Click);
    ligarRecebe();
    ligarEnvia();
    ligarSincOC4();
    ligarConfig();
    ligarNfce();
}

TFormPrincipal::~TFormPrincipal() { runner_.shutDown(); }

void TFormPrincipal::ligarRecebe()
{
    RecebePage *recebe = TabSheetRecebe;
    connect(recebe->BTVerificar, &QPushButton::clicked, this, &TFormPrincipal::BTVerificarClick);
    connect(recebe->BTCarregarPedido, &QPushButton::clicked, this, &TFormPrincipal::BTCarregarPedidoClick);
    connect(recebe, &RecebePage::linhaClicada, this, &TFormPrincipal::StringGrid1Click);
    connect(recebe->RBAguardado_Pgto, &QRadioButton::clicked, this, &TFormPrincipal::RBAguardado_PgtoClick);
    connect(recebe->Pgto_Confirmado, &QRadioButton::clicked, this, &TFormPrincipal::Pgto_ConfirmadoClick);
    // A click in the restaurant's sale grid runs the order grid's handler.
    for (QTableView *grid : {recebe->DBGridPedido, recebe->DBGridPedidoRest})
        connect(grid, &QTableView::clicked, this, &TFormPrincipal::DBGridPedidoCellClick);
    connect(recebe->PageControlRecebe, &PageControl::paginaMostrada, this, [this](QWidget *page) {
        if (page == TabSheetRecebe->TSReceberPed) TSReceberPedShow();
    });
    connect(recebe->ButtonImpPed, &QPushButton::clicked, this, &TFormPrincipal::ButtonImpPedClick);
    connect(recebe->ButtonImpAll, &QPushButton::clicked, this, &TFormPrincipal::ButtonImpAllClick);
    connect(recebe->SpeedButton2, &QToolButton::clicked, this, &TFormPrincipal::SpeedButton2Click);
    connect(recebe->SpeedButton3, &QToolButton::clicked, this, &TFormPrincipal::SpeedButton3Click);
}

void TFormPrincipal::buildPanelOpcoes(QWidget *client)
{
    PanelOpcoes = panel(client);
    PanelOpcoes->setFixedHeight(40);
    label(PanelOpcoes, QStringLiteral("Acesso restrito:"), QPoint(8, 12));
    EditAcessoRestrito = edit(PanelOpcoes, QRect(112, 9, 120, 22));
    EditAcessoRestrito->setEchoMode(QLineEdit::Password);
    ButtonAcessoRestrito = button(PanelOpcoes, QStringLiteral("Acessar"), QRect(240, 8, 80, 24));
    // Enter moves on, as in every field: a second Enter presses "Acessar".
    connect(EditAcessoRestrito, &QLineEdit::returnPressed, ButtonAcessoRestrito,
            qOverload<>(&QWidget::setFocus));
    Button3 = button(PanelOpcoes, QStringLiteral("Button3"), QRect(330, 8, 80, 24));
    Button3->hide();
}

void TFormPrincipal::buildStatusBar()
{
    const std::array<int, 4> widths{200, 150, 150, 500};
    for (size_t i = 0; i < widths.size(); ++i) {
        StatusBar1[i] = new QLabel(this);
        StatusBar1[i]->setFixedWidth(widths[i]);
        statusBar()->addWidget(StatusBar1[i]);
    }
}

PageControl *TFormPrincipal::pageControlOf(QWidget *page) const
{
    return PageControl1->indexOf(page) >= 0 ? PageControl1 : TabSheetRecebe->PageControlRecebe;
}

bool TFormPrincipal::tabVisivel(QWidget *page) const
{
    PageControl *control = pageControlOf(page);
    return control->isTabVisible(control->indexOf(page));
}

void TFormPrincipal::setTabVisivel(QWidget *page, bool visible) { pageControlOf(page)->setTabVisible(page, visible); }

void TFormPrincipal::setPaginaAtual(QWidget *page) { pageControlOf(page)->setCurrentWidget(page); }

QList<QWidget *> TFormPrincipal::runButtons() const
{
    const RecebePage *recebe = TabSheetRecebe;
    return {recebe->BTVerificar,          recebe->BTCarregarPedido, recebe->ButtonImpPed,
            recebe->ButtonImpAll,         recebe->Button1,          TabSheetEnvia->ImageEnviar,
            TSNFCe_NF->SBGOLMOnLine,      TabSheetSincOC4->Button2, TabSheetConfig->ButtonConfEnviaEmp,
            TabSheetConfig->ButtonConfEnviaGrupo, TabSheetConfig->ButtonConfEnviaProd};
}

void TFormPrincipal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TFormPrincipal::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

}  // namespace vitrine
