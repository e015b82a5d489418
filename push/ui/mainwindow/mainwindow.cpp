// The frame: controls, menus, status bar, tray, each showing and the access
// code.
#include "push/ui/mainwindow/mainwindow.h"

#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "push/core/mensageiro/datamodule.h"
#include "push/core/mensageiro/servicecommands.h"
#include "push/core/mensageiro/testejson.h"
#include "push/ui/mainwindow/pages/api.h"
#include "push/ui/mainwindow/pages/configgestao.h"
#include "push/ui/mainwindow/pages/empresas.h"
#include "push/ui/mainwindow/pages/log.h"
#include "push/ui/mainwindow/pages/senha.h"
#include "push/ui/mainwindow/pages/testejson.h"
#include "shared/core/utils.h"
#include "shared/ui/forms.h"
#include "shared/ui/tabs.h"
#include "shared/ui/tray.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace mensageiro {

namespace {

constexpr int kClientWidth = 757;
constexpr int kClientHeight = 562;
constexpr int kWatchdogTickMs = 1000;
constexpr int kAnimationMs = 200;

void setTabShown(QTabWidget *tabs, QWidget *page, bool shown)
{
    tabs->setTabVisible(tabs->indexOf(page), shown);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QList<QStandardItem *> companyRow(const shared::Empresa &empresa)
{
    QList<QStandardItem *> row;
    for (const QString &text : {QString::number(empresa.id), empresa.razao, empresa.cnpj, empresa.fantasia,
                                empresa.golm_db, empresa.frente_db})
        row << new QStandardItem(text);
    return row;
}

}  // namespace

TFrmPrincipal::TFrmPrincipal(TDM &dm, service::ServiceControl &control, push::TListaMultiThread &lista,
                             QWidget *parent)
    : QMainWindow(parent),
      escondeNaBandeja(shared::ui::trayAvailable()),
      dm_(dm),
      control_(control),
      watchdog_(dm, control),
      lista_(lista)
{
    setObjectName(QStringLiteral("FrmPrincipal"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    today_ = wallclock::today();

    PageControl1 = new QTabWidget;
    TSSenha = new SenhaPage;
    TSConfigGestao = new ConfigGestaoPage;
    TSEmpresas = new EmpresasPage;
    TSApi = new ApiPage;
    TSLog = new LogPage;
    TSJson_processar = new TesteJsonPage;
    PageControl1->addTab(TSSenha, QStringLiteral("Logar"));
    PageControl1->addTab(TSConfigGestao, QStringLiteral("Config. Gestão"));
    PageControl1->addTab(TSEmpresas, QStringLiteral("Empresas"));
    PageControl1->addTab(TSApi, QStringLiteral("Aba Desativada"));
    PageControl1->addTab(TSLog, QStringLiteral("Log"));
    PageControl1->addTab(TSJson_processar, QStringLiteral("Teste Json"));
    setCentralWidget(PageControl1);

    DSMultEmpresa = new QStandardItemModel(0, 6, this);
    DSMultEmpresa->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("RAZÃO SOCIAL"),
                                              QStringLiteral("CNPJ"), QStringLiteral("NOME FANTASIA"),
                                              QStringLiteral("GOLM"), QStringLiteral("FRENTE")});
    showCompanyList(TSEmpresas->DBGrid1, DSMultEmpresa);
    showCompanyList(TSApi->DBGridEmpresa, DSMultEmpresa);
    TSJson_processar->EDLink->setText(linkInicial());

    buildMenus();
    buildStatusBar();
    buildTray();
    buildPush();
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    shared::ui::keepOnScreen(this, shared::ui::Centre::OnScreen);

    connect(TSSenha->Button6, &QPushButton::clicked, this, &TFrmPrincipal::Button6Click);
    connect(TSConfigGestao->SpeedButton1, &QPushButton::clicked, this, &TFrmPrincipal::SpeedButton1Click);
    connect(TSConfigGestao->SpeedButton4, &QPushButton::clicked, this, &TFrmPrincipal::SpeedButton4Click);
    connect(TSConfigGestao->SpeedButton2, &QPushButton::clicked, this, &TFrmPrincipal::SpeedButton2Click);
    connect(TSConfigGestao->SpeedButton3, &QPushButton::clicked, this, &TFrmPrincipal::SpeedButton3Click);
    connect(TSConfigGestao->SpeedButton5, &QPushButton::clicked, this, &TFrmPrincipal::SpeedButton5Click);
    connect(TSLog->BTLog, &QPushButton::clicked, this, &TFrmPrincipal::BTLogClick);
    connect(TSJson_processar->Button2, &QPushButton::clicked, this, &TFrmPrincipal::Button2Click);
    connect(TSJson_processar->BTEnviar, &QPushButton::clicked, this, &TFrmPrincipal::BTEnviarClick);
    connect(TSJson_processar->Button7, &QPushButton::clicked, this, &TFrmPrincipal::Button7Click);
    connect(TSApi->BTEnciarAPI, &QPushButton::clicked, this, &TFrmPrincipal::BTEnciarAPIClick);
    // Enter in an edit: MEditSenhaKeyDown, or on as Tab does.
    for (QLineEdit *edit : findChildren<QLineEdit *>()) edit->installEventFilter(this);
    // Ctrl+Tab goes past the tabs the code did not open, as every tab
    // widget's input (shared/ui/tabs.h); a focus left in the old page would
    // move to the new page's first control ("Instalar serviço"): on the tab,
    // as after the code.
    shared::ui::focusTabBarAfterCtrlTab(*PageControl1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kWatchdogTickMs);
    connect(Timer1, &QTimer::timeout, this, &TFrmPrincipal::Timer1Timer);
    Timer1->start();
}

TFrmPrincipal::~TFrmPrincipal()
{
    // The push and the jobs go first: their ends still reach the controls.
    aguardarEnvio();
    commands_.shutDown();
    watchdogJob_.shutDown();
}

void TFrmPrincipal::showAtStart()
{
    if (!escondeNaBandeja) show();
}

void TFrmPrincipal::buildMenus()
{
    QMenu *acao = menuBar()->addMenu(QStringLiteral("Ação"));
    acao->addAction(QStringLiteral("Login"))->setShortcut(QKeySequence(Qt::Key_F12));
    acao->addAction(QStringLiteral("Sair"));
    acao->menuAction()->setEnabled(false);
    QMenu *ajuda = menuBar()->addMenu(QStringLiteral("Ajuda"));
    ajuda->addAction(QStringLiteral("Atualizar"));
    ajuda->addAction(QStringLiteral("Sobre"));
    ajuda->menuAction()->setEnabled(false);
    S1 = menuBar()->addAction(QStringLiteral("Sair"), this, &TFrmPrincipal::Sair1Click);
}

void TFrmPrincipal::buildStatusBar()
{
    const std::array widths{250, 150, 50};
    for (size_t i = 0; i < widths.size(); ++i) {
        StatusBar1Panels[i] = new QLabel;
        StatusBar1Panels[i]->setFixedWidth(widths[i]);
        statusBar()->addWidget(StatusBar1Panels[i]);
    }
}

void TFrmPrincipal::buildTray()
{
    for (const QStyle::StandardPixmap picture :
         {QStyle::SP_ArrowUp, QStyle::SP_ArrowRight, QStyle::SP_ArrowDown, QStyle::SP_ArrowLeft})
        ImageList1 << style()->standardIcon(picture);
    const shared::ui::Tray tray = shared::ui::showTrayIcon(
        *this, ImageList1.first(), QStringLiteral("Mensageiro"), [this] { TrayIcon1Click(); },
        [this] { Abrir1Click(); }, [this] { Sair1Click(); });
    TrayIcon1 = tray.icon;
    PopupMenu1 = tray.menu;
    Abrir1 = tray.abrir;
    Sair1 = tray.sair;
    animation_ = new QTimer(this);
    animation_->setInterval(kAnimationMs);
    connect(animation_, &QTimer::timeout, this, [this] {
        animationFrame_ = (animationFrame_ + 1) % ImageList1.size();
        TrayIcon1->setIcon(ImageList1[animationFrame_]);
    });
}

void TFrmPrincipal::startTrayAnimation() { animation_->start(); }

void TFrmPrincipal::stopTrayAnimation()
{
    animation_->stop();
    animationFrame_ = 0;
    TrayIcon1->setIcon(ImageList1.first());
}

bool TFrmPrincipal::trayAnimating() const { return animation_->isActive(); }

void TFrmPrincipal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Each time the window comes out of hiding, not when the desktop
    // restores it.
    if (!event->spontaneous()) FormShow();
}

void TFrmPrincipal::FormShow()
{
    setWindowTitle(legendaJanela(shared::VersaoArquivo(QCoreApplication::applicationFilePath())));
    today_ = wallclock::today();
    carregarEmpresas();
    for (QWidget *page : std::initializer_list<QWidget *>{TSApi, TSConfigGestao, TSLog, TSJson_processar, TSEmpresas})
        setTabShown(PageControl1, page, false);
    setTabShown(PageControl1, TSSenha, true);
    PageControl1->setCurrentWidget(TSSenha);
    TSSenha->MEditSenha->clear();
    TSSenha->MEditSenha->setFocus();
    mostrarEstadoServico();
}

void TFrmPrincipal::carregarEmpresas()
{
    if (!shared::existeMultiEmp()) return;
    DSMultEmpresa->removeRows(0, DSMultEmpresa->rowCount());
    try {
        for (const shared::Empresa &empresa : dm_.QMultEmpresa()) DSMultEmpresa->appendRow(companyRow(empresa));
        TSApi->DBGridEmpresa->show();
    } catch (const std::exception &e) {
        dialogs::messageDlg(QStringLiteral("Não foi possível carregar o arquivo de configurações Multiemp, "
                                           "VERIFIQUE!\n\n") +
                                QString::fromUtf8(e.what()),
                            dialogs::DlgType::Error, dialogs::Button::Ok);
    }
}

void TFrmPrincipal::mostrarEstadoServico()
{
    QLineEdit *state = TSConfigGestao->txtStatusServico;
    const bool installed = VerificarService(control_);
    state->setText(installed ? QStringLiteral("Instalado no Linux!")
                             : QStringLiteral("Não instalado ou sem permissão!"));
    setTextColour(state, installed ? QColor(Qt::blue) : QColor(Qt::red));
}

void TFrmPrincipal::Button6Click()
{
    const Visao visao = visaoDoCodigo(TSSenha->MEditSenha->text());
    if (visao == Visao::Nenhuma) {
        dialogs::messageDlg(QStringLiteral("Senha incorreta, VERIFIQUE!"), dialogs::DlgType::Warning,
                            dialogs::Button::Ok);
        return;
    }
    abrirVisao(visao);
}

void TFrmPrincipal::abrirVisao(Visao visao)
{
    const bool completa = visao == Visao::Completa;
    if (completa) progressLines_ = true;
    setTabShown(PageControl1, TSApi, completa);
    setTabShown(PageControl1, TSConfigGestao, true);
    PageControl1->setCurrentWidget(TSConfigGestao);
    setTabShown(PageControl1, TSJson_processar, completa);
    setTabShown(TSApi->PageControl2, TSApi->TSJson, completa);
    setTabShown(PageControl1, TSEmpresas, true);
    if (completa) setTabShown(PageControl1, TSLog, true);
    setTabShown(PageControl1, TSSenha, false);
    // On the tab the code opened, not on the first control of its page: one
    // more Enter must not install or remove the service.
    PageControl1->tabBar()->setFocus();
}

void TFrmPrincipal::closeEvent(QCloseEvent *event)
{
    shared::ui::closeIntoTray(*event, *this, *TrayIcon1, escondeNaBandeja);
}

void TFrmPrincipal::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || !escondeNaBandeja) return;
    // After the state change has been handled.
    QTimer::singleShot(0, this, &TFrmPrincipal::hideIntoTray);
}

void TFrmPrincipal::hideIntoTray()
{
    shared::ui::hideIntoTray(*this, *TrayIcon1);
    startTrayAnimation();
}

void TFrmPrincipal::TrayIcon1Click() { Abrir1Click(); }

void TFrmPrincipal::Abrir1Click() { shared::ui::showFromTray(*this, *TrayIcon1); }

void TFrmPrincipal::Sair1Click()
{
    // Not quit(): it asks the windows to close first, and this one refuses.
    QCoreApplication::exit(0);
}

bool TFrmPrincipal::MEditSenhaKeyDown(QEvent *event)
{
    if (!shared::ui::isEnter(event)) return false;
    TSSenha->Button6->setFocus();
    return true;
}

bool TFrmPrincipal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TSSenha->MEditSenha) return MEditSenhaKeyDown(event) || QMainWindow::eventFilter(watched, event);
    if (!shared::ui::isEnter(event)) return QMainWindow::eventFilter(watched, event);
    // Enter moves on as Tab does.
    focusNextChild();
    return true;
}

}  // namespace mensageiro
