#include "push/core/service/srvgolm.h"

#include "platform/clock/clock.h"
#include "platform/service/servicecontrol.h"
#include "push/core/cycle/schedule.h"
#include "push/core/datamodule/datamodule.h"
#include "push/core/program/service.h"
#include "push/core/threads/multithread.h"
#include "shared/core/multiempdb.h"

#include <QMetaObject>

#include <chrono>
#include <exception>
#include <thread>

namespace push {

namespace {

QString verdade(bool valor)
{
    return valor ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

TsrvGolm::TsrvGolm(TDM &dm, TListaMultiThread &lista, PushDatasets &datasets)
    : dm_(dm), lista_(lista), ciclo_(dm, datasets, [this] { AjustarIntervalo(); })
{
    Timer1_.setInterval(intervaloMs(vSincHora.get(), vSincMin.get()));
    connect(&Timer1_, &QTimer::timeout, this, &TsrvGolm::Timer1Timer);
    vParar = false;
    dm_.doSaveLog(QStringLiteral("--- GOLM SERVIÇO INICIADO ---"));
}

TsrvGolm::~TsrvGolm()
{
    vParar = true;
}

void TsrvGolm::ServiceStart()
{
    try {
        Timer1_.start();
        productFixDone = false;
        vMultiemp = shared::existeMultiEmp();
        if (vMultiemp) dm_.doSaveLog(QStringLiteral("Multiemp ativado"));
        vExecutando = false;
        ExecutarRotina();
    } catch (const std::exception &e) {
        dm_.doSaveLog(QStringLiteral("ServiceStart: ") + QString::fromUtf8(e.what()));
    }
}

void TsrvGolm::ServiceExecute()
{
    try {
        AjustarIntervalo();
        Timer1_.start();
    } catch (const std::exception &e) {
        dm_.doSaveLog(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
}

void TsrvGolm::ServicePause()
{
    vParar = true;
    dm_.doSaveLog(QStringLiteral("--- GOLM SERVIÇO PAUSADO ---"));
}

void TsrvGolm::ServiceContinue()
{
    vParar = false;
    dm_.doSaveLog(QStringLiteral("ServiceContinue"));
}

void TsrvGolm::ServiceStop()
{
    vParar = true;
    Timer1_.stop();
    while (vExecutando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    dm_.doSaveLog(QStringLiteral("--- GOLM SERVIÇO PARADO ---"));
}

int TsrvGolm::ServiceInstall(service::ServiceControl &control, QString &output)
{
    dm_.doSaveLog(QStringLiteral("ServiceBeforeinstall"));
    const service::Outcome outcome = control.install();
    output = outcome.output;
    return outcome.succeeded() ? 0 : 1;
}

int TsrvGolm::ServiceUninstall(service::ServiceControl &control, QString &output)
{
    dm_.doSaveLog(QStringLiteral("ServiceBeforeUninstall"));
    const service::Outcome outcome = control.uninstall();
    output = outcome.output;
    if (!outcome.succeeded()) return 1;
    dm_.doSaveLog(QStringLiteral("ServiceAfterUninstall"));
    return 0;
}

void TsrvGolm::trace()
{
    vMinuto.set(QString::number(wallclock::currentTime().minute()));
    if (dm_.LeIni_Mensageiro(QStringLiteral("CONFIG"), QStringLiteral("Habilitar_log")) != QLatin1String("S")) return;
    dm_.doSaveLog(QStringLiteral("vMinuto: ") + vMinuto.get() + QStringLiteral("  vMinProcessado: ") +
                  vMinProcessado.get() + QStringLiteral("  vExecutando: ") + verdade(vExecutando));
}

void TsrvGolm::Timer1Timer()
{
    trace();
    ExecutarRotina();
}

void TsrvGolm::ExecutarRotina()
{
    trace();
    // A paused service pushes nothing until it is continued.
    if (vParar || vExecutando.exchange(true)) return;
    vMinProcessado.set(QStringLiteral("0"));
    try {
        if (vMultiemp) {
            lista_.Start({[this] { ciclo_.RotinaMultiemp(); }});
        } else {
            lista_.Start({[this] { ciclo_.RotinaEmpresaUnica(); }});
        }
    } catch (...) {
        vExecutando = false;
        throw;
    }
}

void TsrvGolm::AjustarIntervalo()
{
    const int ms = intervaloMs(vSincHora.get(), vSincMin.get());
    QMetaObject::invokeMethod(&Timer1_, [this, ms] { Timer1_.setInterval(ms); });
}

}  // namespace push
