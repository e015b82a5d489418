// The service buttons, the console output and the watchdog.
#include "push/ui/mainwindow/mainwindow.h"

#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/service/servicecontrol.h"
#include "push/core/mensageiro/datamodule.h"
#include "push/core/mensageiro/servicecommands.h"
#include "push/ui/mainwindow/pages/configgestao.h"
#include "push/ui/mainwindow/pages/testejson.h"
#include "push/ui/startup/errorhandler.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <memory>
#include <stdexcept>

namespace mensageiro {

namespace {

// Sentinela not named, missing or not started is said and logged like any
// error.
void sayFailure(const proc::LaunchResult &result)
{
    const QString falha = falhaDoSentinela(result);
    if (falha.isEmpty()) return;
    const std::runtime_error failure(falha.toStdString());
    handleError(&failure);
}

}  // namespace

void TFrmPrincipal::SpeedButton1Click()
{
    ExecutarComandoNoConsole([this] { return InstalarServico(dm_); });
}

void TFrmPrincipal::SpeedButton4Click() { sayFailure(DesinstalarServico()); }

void TFrmPrincipal::SpeedButton2Click()
{
    ExecutarComandoNoConsole([this] { return control_.start(); });
}

void TFrmPrincipal::SpeedButton3Click()
{
    marcarParada(dm_);
    runCommand([this](std::stop_token) { control_.stop(); }, [](std::exception_ptr) {});
}

bool TFrmPrincipal::ExecutarComandoNoConsole(std::function<service::Outcome()> comando)
{
    auto outcome = std::make_shared<service::Outcome>();
    const bool started = runCommand([comando = std::move(comando), outcome](std::stop_token) { *outcome = comando(); },
                                    [this, outcome](std::exception_ptr failure) {
                                        if (failure) return handleFailure(failure);
                                        showOutput(*outcome);
                                        if (outcome->exitCode == -1)
                                            dialogs::showMessage(QStringLiteral("Erro ao executar o comando."));
                                    });
    if (started) TSConfigGestao->Memo->clear();
    return started;
}

void TFrmPrincipal::showOutput(const service::Outcome &outcome)
{
    TSConfigGestao->Memo->setPlainText(outcome.output);
}

bool TFrmPrincipal::runCommand(shared::JobRunner::Job job, std::function<void(std::exception_ptr)> done)
{
    const bool started = commands_.start(std::move(job), [this, done = std::move(done)](std::exception_ptr failure) {
        setCommandButtonsEnabled(true);
        done(failure);
    });
    if (started) setCommandButtonsEnabled(false);
    return started;
}

void TFrmPrincipal::setCommandButtonsEnabled(bool enabled)
{
    const QList<QPushButton *> buttons{TSConfigGestao->SpeedButton1, TSConfigGestao->SpeedButton2,
                                       TSConfigGestao->SpeedButton3, TSJson_processar->Button2,
                                       TSJson_processar->BTEnviar};
    // A button switched off would hand the focus to the next one, and the
    // next Enter would press it ("Desinstalar serviço" after "Instalar"):
    // the focus goes back to the page's tab.
    if (!enabled && buttons.contains(qobject_cast<QPushButton *>(focusWidget())))
        PageControl1->tabBar()->setFocus();
    for (QPushButton *button : buttons) button->setEnabled(enabled);
}

void TFrmPrincipal::Timer1Timer()
{
    const QDateTime now = wallclock::now();
    if (watchdogJob_.isRunning() || !watchdog_.due(now)) return;
    auto check = std::make_shared<Watchdog::Check>();
    watchdogJob_.start([this, now, check](std::stop_token) { *check = watchdog_.check(now); },
                       [this, check](std::exception_ptr failure) {
                           if (failure) return handleFailure(failure);
                           if (check->result == Watchdog::Result::Started) showOutput(check->start);
                       });
}

}  // namespace mensageiro
