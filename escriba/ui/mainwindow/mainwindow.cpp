// The main window's frame: its controls, named and placed as the window is
// designed, the menu in its order, the status bar and the wiring of every
// command, hidden ones included.
#include "escriba/ui/mainwindow/mainwindow.h"

#include "shared/ui/forms.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace escriba {

using namespace shared::ui;

namespace {

constexpr int kClientWidth = 896;
constexpr int kClientHeight = 624;

using Command = void (TPrinc::*)();

QAction *wired(QAction *action, TPrinc &w, Command command)
{
    QObject::connect(action, &QAction::triggered, &w, [&w, command] { (w.*command)(); });
    return action;
}

QPushButton *wired(QPushButton *button, TPrinc &w, Command command)
{
    QObject::connect(button, &QPushButton::clicked, &w, [&w, command] { (w.*command)(); });
    return button;
}

}  // namespace

const QString TPrinc::kCaption = QStringLiteral("MÓDULO SINTEGRA  - v1.0.5.6 - 16/06/2026");

TPrinc::TPrinc(TDtm04 &dm, QWidget *parent) : QMainWindow(parent), dm_(dm)
{
    setWindowTitle(kCaption);
    auto *client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    setCentralWidget(client);

    buildButtons();
    buildMenu();
    buildStatusBar();
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    keepOnScreen(this, Centre::OnScreen);
}

void TPrinc::buildButtons()
{
    QWidget *client = centralWidget();
    BitBtn1 = wired(button(client, QStringLiteral("Gerar Sintegra"), QRect(40, 40, 240, 50)), *this,
                    &TPrinc::BitBtn1Click);
    BitBtn5 = wired(button(client, QStringLiteral("Abrir pasta Sintegra"), QRect(40, 104, 240, 50)), *this,
                    &TPrinc::BitBtn5Click);
    BitBtn6 = wired(button(client, QStringLiteral("Abrir Validador"), QRect(40, 168, 240, 50)), *this,
                    &TPrinc::ValidadorClick);
    BitBtn3 = wired(button(client, QStringLiteral("Sincronizar"), QRect(300, 40, 240, 50)), *this,
                    &TPrinc::BitBtn3Click);
    BitBtn2 = wired(button(client, QStringLiteral("Resumo Detalhado"), QRect(300, 104, 240, 50)), *this,
                    &TPrinc::BitBtn2Click);
    BitBtn4 = button(client, QStringLiteral("1º Importação de Dados"), QRect(300, 168, 240, 50));
    BitBtn4->setEnabled(false);
    for (QPushButton *hidden : {BitBtn3, BitBtn2, BitBtn4}) hidden->hide();

    SpeedButton12 = new QToolButton(client);
    SpeedButton12->setText(QStringLiteral("Sair"));
    SpeedButton12->setToolTip(QStringLiteral("Sair"));
    SpeedButton12->setGeometry(40, 520, 240, 40);
    connect(SpeedButton12, &QToolButton::clicked, this, &QWidget::close);

    // Right of the buttons and within the client area, where it is seen.
    Panel1 = new SalesReportPanel(*this, client);
    Panel1->setGeometry(kClientWidth - 400 - 16, 40, 400, 300);
    Panel1->hide();
}

void TPrinc::buildMenu()
{
    QMenuBar *bar = menuBar();
    MenuRestruturar = bar->addMenu(QStringLiteral("Restruturar"));
    MenuPDV = MenuRestruturar->addAction(QStringLiteral("PDV"));
    MenuModulo = wired(MenuRestruturar->addAction(QStringLiteral("Módulo")), *this, &TPrinc::ModuloClick);
    MenuImportarDadosECF =
        wired(bar->addAction(QStringLiteral("Importar Dados ECF")), *this, &TPrinc::ImportarDadosECFClick);
    MenuManutencao = bar->addMenu(QStringLiteral("[ Manutenção ]"));
    MenuRestruturarSintegra =
        wired(MenuManutencao->addAction(QStringLiteral("Restruturar ")), *this, &TPrinc::RestruturarClick);
    MenuZerarImportacao = wired(MenuManutencao->addAction(QStringLiteral("Zerar Importação no Período")), *this,
                                &TPrinc::ZerarImportacaoClick);
    MenuRelatorio = bar->addMenu(QStringLiteral("Relatório "));
    MenuRelatorioVendas =
        wired(MenuRelatorio->addAction(QStringLiteral("Relatório de Vendas")), *this, &TPrinc::RelatorioVendasClick);
    MenuValidador = wired(bar->addAction(QStringLiteral("[ Validador do Estado ]")), *this, &TPrinc::ValidadorClick);
    MenuProcessarTXT =
        wired(bar->addAction(QStringLiteral("[    Processar Arquivo TXT    ]")), *this, &TPrinc::ProcessarTXTClick);
    MenuSair = bar->addAction(QStringLiteral("[ Sair ]"));

    for (QAction *hidden : {MenuRestruturar->menuAction(), MenuPDV, MenuModulo, MenuImportarDadosECF,
                            MenuRelatorio->menuAction(), MenuProcessarTXT})
        hidden->setVisible(false);
}

void TPrinc::buildStatusBar()
{
    StatusPanel0 = new QLabel(this);
    StatusPanel0->setFixedWidth(400);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setFixedWidth(50);
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addWidget(StatusPanel1);
}

}  // namespace escriba
