#pragma once
// The panel's window TFrmPrincipal: six tabs that an access code opens, the
// status bar, the menu bar and the tray icon, and the watchdog's timer.
// The window is hidden at start; closing or minimising hides it into the
// tray again, and every showing starts at the "Logar" tab. Waits for the
// service control, the web services and the watchdog's database read run
// as jobs off the window's thread.

#include "push/core/mensageiro/manualpush.h"
#include "push/core/mensageiro/panel.h"
#include "push/core/mensageiro/watchdog.h"
#include "shared/core/jobrunner.h"

#include <QDate>
#include <QIcon>
#include <QList>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStandardItemModel;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;

namespace push {
class TListaMultiThread;
}

namespace mensageiro {

class ApiPage;
class ConfigGestaoPage;
class EmpresasPage;
class LogPage;
class SenhaPage;
class TDM;
class TesteJsonPage;

class TFrmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // FormCreate: the controls, the tray icon (visible) and the watchdog's
    // timer (running); the window itself stays hidden. The manual push runs
    // on a thread of `lista`.
    TFrmPrincipal(TDM &dm, service::ServiceControl &control, push::TListaMultiThread &lista,
                  QWidget *parent = nullptr);
    // A manual push still running is stopped and waited for first.
    ~TFrmPrincipal() override;

    // At start the window stays hidden behind its tray icon; on a desktop
    // without a tray nothing could open it, so it starts shown there.
    void showAtStart();

    // --- What the manual push reads and sets ---------------------------------
    // Switched on by access code 2 or 3, never off again.
    bool progressLinesOn() const { return progressLines_; }
    // The tray icon cycling through its pictures every 200 ms.
    void startTrayAnimation();
    void stopTrayAnimation();
    bool trayAnimating() const;

    // --- Handlers --------------------------------------------------------------
    // A key in the code edit: Enter moves the focus to "Ok". True when the
    // key was taken.
    bool MEditSenhaKeyDown(QEvent *event);
    // "Ok" of "Logar": the view the code opens, or "Senha incorreta, VERIFIQUE!".
    void Button6Click();
    // The tray icon and its "Abrir": the window shown again, at "Logar".
    void TrayIcon1Click();
    void Abrir1Click();
    // "Sair" of the menu bar and of the tray's menu: the program ends.
    void Sair1Click();
    // "Ler arquivo log": LerArquivoLog.
    void SpeedButton5Click();
    // While "Config. Gestão" is the active tab, the log's lines added to
    // MemoLog, or "Erro na abertura do arquivo !!!".
    void LerArquivoLog();
    // "visualizar Log": Memo3 holds the log's lines.
    void BTLogClick();
    // "Teste Json": the POST to EDLink + Edit1, whose answer goes to Memo2;
    // the field-sales calendars' status in a box; the JSON reader.
    void Button2Click();
    void BTEnviarClick();
    void Button7Click();
    // The service buttons: install and start (their output in Memo),
    // uninstall and stop (not waited for).
    void SpeedButton1Click();
    void SpeedButton4Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // The watchdog's tick: in a listed minute not checked yet, the check
    // runs off the window's thread; a start it asks puts its output in Memo.
    void Timer1Timer();
    // "Envar API": the manual push over the company list when it has a row,
    // else over the single company; the icon turning and the button off
    // until it has ended.
    void BTEnciarAPIClick();
    // Each hands its cycle to a thread of the list: over the company list's
    // rows, or over the single company; when no thread starts, "Envar API"
    // is enabled again.
    void EnviarMultEmpresas(std::vector<shared::Empresa> empresas);
    void EnviarNormal();
    // The push's end step: the icon still, "Envar API" enabled again.
    void fimDoEnvio();
    // Runs the command off the window's thread, then Memo holds everything
    // it wrote; one that could not run is said "Erro ao executar o
    // comando.". False, nothing run, while another command runs.
    bool ExecutarComandoNoConsole(std::function<service::Outcome()> comando);

    // Whether a command of the buttons, or the watchdog's check, is running.
    bool commandRunning() const { return commands_.isRunning(); }
    bool watchdogRunning() const { return watchdogJob_.isRunning(); }

    QTabWidget *PageControl1;
    SenhaPage *TSSenha;
    ConfigGestaoPage *TSConfigGestao;
    EmpresasPage *TSEmpresas;
    ApiPage *TSApi;
    LogPage *TSLog;
    TesteJsonPage *TSJson_processar;
    // The company list of DBGrid1 and DBGridEmpresa.
    QStandardItemModel *DSMultEmpresa;
    // The company's name, its CNPJ, and an empty one.
    std::array<QLabel *, 3> StatusBar1Panels;
    QAction *S1;  // "Sair" of the menu bar
    QTimer *Timer1;
    QSystemTrayIcon *TrayIcon1;
    QList<QIcon> ImageList1;
    QMenu *PopupMenu1;
    QAction *Abrir1;
    QAction *Sair1;

    // Closing and minimising hide the window into the tray where the
    // desktop has one; elsewhere they minimise it.
    bool escondeNaBandeja;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildTray();
    void buildStatusBar();
    void FormShow();
    void carregarEmpresas();
    void mostrarEstadoServico();
    void abrirVisao(Visao visao);
    void hideIntoTray();
    void showOutput(const service::Outcome &outcome);
    // Runs `job` as the one command of the buttons, their buttons off until
    // it has ended; `done` then runs here with what it threw.
    bool runCommand(shared::JobRunner::Job job, std::function<void(std::exception_ptr)> done);
    void setCommandButtonsEnabled(bool enabled);
    void buildPush();
    // Hands the push over `empresas` (none: the single company) to a
    // thread of the list; the end step when no thread starts.
    void entregar(std::vector<shared::Empresa> empresas);
    // Stops a running push and waits for its thread, the events going on
    // meanwhile: the push may be waiting for a box of this thread.
    void aguardarEnvio();

    TDM &dm_;
    service::ServiceControl &control_;
    Watchdog watchdog_;
    // The push's working day: today when the window was created and at each
    // showing.
    QDate today_;
    bool progressLines_ = false;
    QTimer *animation_;
    int animationFrame_ = 0;
    shared::JobRunner commands_;
    shared::JobRunner watchdogJob_;
    push::TListaMultiThread &lista_;
    std::unique_ptr<PushScreen> pushScreen_;
    std::unique_ptr<ManualPush> push_;
};

}  // namespace mensageiro
