// The frame: controls, trace, tray, first show and closing.
#include "caravela/ui/mainwindow/mainwindow.h"

#include "caravela/core/api/client.h"
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/orders/import.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "caravela/ui/mainwindow/orders.h"
#include "caravela/ui/mainwindow/pages/sincronizar.h"
#include "platform/dialogs/dialogs.h"
#include "shared/core/utils.h"
#include "shared/ui/forms.h"
#include "shared/ui/tray.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

namespace caravela {

namespace {

constexpr int kTickIntervalMs = 300000;
constexpr int kFirstTickMs = 600;
// The trace of months of ticks would grow without end.
constexpr int kTraceLines = 10000;

}  // namespace

TFrPrincipal::TFrPrincipal(TDM &dm, QWidget *parent)
    : QWidget(parent), escondeNaBandeja(shared::ui::trayAvailable()), dm_(dm)
{
    setObjectName(QStringLiteral("FrPrincipal"));
    setFixedSize(1012, 656);
    shared::ui::keepOnScreen(this, shared::ui::Centre::OnScreen);

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 0, 1012, 496);
    TSSinc = new SincronizarPage;
    PageControl1->addTab(TSSinc, QStringLiteral("Sincronizar"));
    connect(TSSinc->ChHabilitarLog, &QCheckBox::toggled, this, [](bool on) { setLogHabilitado(on); });
    bindOrderGrids(*this);
    passos.importarPedidos = [this] { Importar_Pedido(dm_, pedidos_, opcoesBusca_, ImportMode::Todos); };
    passos.buscarPedidos = [this] { BuscarPedidos(dm_, pedidos_, opcoesBusca_); };
    ligarExportacao();
    ligarModoSuporte();

    Memo5 = new QPlainTextEdit(this);
    Memo5->setGeometry(0, 496, 1012, 160);
    Memo5->setReadOnly(true);
    Memo5->setMaximumBlockCount(kTraceLines);
    Memo5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo5->setStyleSheet(QStringLiteral("QPlainTextEdit { background: navy; color: white; }"));
    setTraceSink([this](const QString &line) { appendTrace(line); });

    const shared::ui::Tray tray = shared::ui::showTrayIcon(
        *this, style()->standardIcon(QStyle::SP_ComputerIcon), QStringLiteral("GOLM Caravela"),
        [this] { TrayIcon1Click(); }, [this] { Abrir1Click(); }, [this] { Sair1Click(); });
    TrayIcon1 = tray.icon;
    PopupMenu1 = tray.menu;
    Abrir1 = tray.abrir;
    Sair1 = tray.sair;

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTickIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TFrPrincipal::Timer1Timer);
    Timer1->start();
    TimerExecutaIncio = new QTimer(this);
    TimerExecutaIncio->setInterval(kFirstTickMs);
    connect(TimerExecutaIncio, &QTimer::timeout, this, &TFrPrincipal::TimerExecutaIncioTimer);
    TimerExecutaIncio->start();
}

TFrPrincipal::~TFrPrincipal()
{
    // The job goes first: until it has ended it may still trace.
    runner_.shutDown();
    setTraceSink({});
    setApiExchangeViewer({});
}

void TFrPrincipal::appendTrace(const QString &line)
{
    if (QThread::currentThread() == thread()) {
        Memo5->appendPlainText(line);
        return;
    }
    runner_.post([this, line] { Memo5->appendPlainText(line); });
}

void TFrPrincipal::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Once: the window comes back from the tray as it was left.
    if (std::exchange(shown_, true)) return;
    FormShow();
}

void TFrPrincipal::FormShow()
{
    setWindowTitle(QStringLiteral("GOLM Caravela  v") +
                   shared::versaoPontuada(shared::VersaoArquivo(QCoreApplication::applicationFilePath())));
    vProcessando = 0;
    TSSinc->CBDiasRetro->setCurrentIndex(1);
    PageControl1->setCurrentWidget(TSSinc);
    dm_.ConectarBanco();
    if (const auto aviso = dm_.avisoVersaoGolm())
        dialogs::messageDlg(*aviso, dialogs::DlgType::Warning, dialogs::Button::Ok);
    const TDM::Empresa empresa = dm_.empresa();
    vIdEmpresa = empresa.FV_IDEMPRESA;
    TSSinc->setNomeEmpresa(empresa.NOME);
    MemoResposta.clear();
}

void TFrPrincipal::closeEvent(QCloseEvent *event)
{
    shared::ui::closeIntoTray(*event, *this, *TrayIcon1, escondeNaBandeja);
}

void TFrPrincipal::TrayIcon1Click() { Abrir1Click(); }

void TFrPrincipal::Abrir1Click() { shared::ui::showFromTray(*this, *TrayIcon1); }

void TFrPrincipal::Sair1Click()
{
    ending_ = true;
    Timer1->stop();
    TimerExecutaIncio->stop();
    if (runner_.isRunning())
        runner_.requestStop();
    else
        QCoreApplication::exit(0);
}

}  // namespace caravela
