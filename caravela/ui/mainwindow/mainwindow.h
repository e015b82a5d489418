#pragma once
// The main window TFrPrincipal of the field-sales bridge: its tabs, the
// on-screen trace Memo5, the two timers of the synchronisation tick and the
// tray icon. The window runs the tick and every button's work as jobs on
// one worker thread, one at a time, and shows what they trace; closing it
// only hides it, and only the tray's "Sair" ends the program.

#include "caravela/core/cycle/tick.h"
#include "caravela/core/export/export.h"
#include "caravela/core/orders/fetch.h"
#include "shared/core/jobrunner.h"

#include <QWidget>

#include <exception>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QPlainTextEdit;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;

namespace caravela {

class DevPage;
class ExportarPage;
class SincronizarPage;
class TDM;
struct ApiExchange;

class TFrPrincipal : public QWidget {
    Q_OBJECT
public:
    // FormCreate: the controls, the tray icon and the timers, running.
    explicit TFrPrincipal(TDM &dm, QWidget *parent = nullptr);
    ~TFrPrincipal() override;

    // The steps of the tick; the export and the imports fill them.
    TickSteps passos;

    // The tick: nothing while a job runs; on Sunday and Saturday after
    // 14:00 only its trace line; else the tick's job, quiet.
    void Timer1Timer();
    // The first tick, once, 600 ms after start.
    void TimerExecutaIncioTimer();
    // Runs `work` as a job: vSincronizando set (and vSilencioso when
    // `quiet`), the buttons that start work disabled until it ends; what it
    // throws is traced " Except: ". False, nothing started, while another
    // job runs or the program is ending.
    bool runJob(shared::JobRunner::Job work, bool quiet = false);

    // "Buscar Pedidos": the fetch of the pending orders, as a job.
    void Button10Click();
    // "Importar Pedido": the selected order ("Selecionado", asking first
    // whether one marked "SIM" is to be written again) or every listed
    // order ("Todos"), as a job.
    void Button11Click();
    // Another order selected in the order grid, by mouse or keyboard: its
    // items, as a job.
    void StringGrid1Click();

    // A click on the tray icon and its menu's "Abrir": the window back in
    // front. "Sair": the program ends, once the job under way (if any) has
    // reached the end of its step.
    void TrayIcon1Click();
    void Abrir1Click();
    void Sair1Click();

    // "Exportar p/ FV": the progress bars to 0, the tab "Enviar Servidor"
    // shown and made the current page.
    void Button12Click();
    // "Enviar Servidor": the export as a job that shows its progress.
    void Button9Click();

    // The form previews the keys: F12 asks for the support code, which
    // switches support mode on for the rest of the run.
    void FormKeyDown(int key);
    // The buttons of the tab "Dev": the selected test, the JSON of Memo1 to
    // the address of EdtUrl, and the marks of a first synchronisation.
    void Button1Click();
    void Button8Click();
    void BTAtualizarDataClick();

    QTabWidget *PageControl1;
    SincronizarPage *TSSinc;
    ExportarPage *TSExportar;  // "Enviar Servidor"
    DevPage *TSEnviar;         // "Dev"
    QPlainTextEdit *Memo5;
    QTimer *Timer1;
    QTimer *TimerExecutaIncio;
    QSystemTrayIcon *TrayIcon1;
    QMenu *PopupMenu1;
    QAction *Abrir1;
    QAction *Sair1;

    // Closing hides the window into the tray where the desktop has one;
    // elsewhere it is minimised, so the window stays within reach.
    bool escondeNaBandeja;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    // The tab "Enviar Servidor" and the tick's export.
    void ligarExportacao();
    // The export, on the job's thread.
    void exportar();
    void mostrarAbaExportar();
    void concluirExportacao(bool modoSuporte);
    void dizer(const std::vector<AvisoExportacao> &avisos);
    // F12, the tab "Dev" and the memos that show the exchanges with the server.
    void ligarModoSuporte();
    void ativarModoSuporte();
    void mostrarTroca(const ApiExchange &troca);
    // A job of the tab "Dev"; what it throws is shown in an error box.
    void runDevJob(std::function<void()> work);
    void appendTrace(const QString &line);
    void jobEnded(std::exception_ptr failure);
    // The order and item grids, MemoPedido and MemoClientes as the last
    // job left them.
    void showOrders();

    TDM &dm_;
    // What the fetches list and the imports read; only jobs change it.
    FetchedOrders pedidos_;
    // pedidos_.listings when the order grid was last shown.
    int listingsShown_ = 0;
    // The fetch's options as the tab had them when the job started.
    FetchOptions opcoesBusca_;
    shared::JobRunner runner_;
    bool shown_ = false;
    bool ending_ = false;
};

}  // namespace caravela
