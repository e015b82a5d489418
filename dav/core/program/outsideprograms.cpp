#include "dav/core/program/outsideprograms.h"

#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "platform/process/launcher.h"

#include <QStringList>

namespace dav {

namespace {

// The launcher's answer, once a missing program has been said.
proc::LaunchResult start(const QString &key, const QStringList &args)
{
    const proc::LaunchResult result = proc::current().start(key, args);
    if (result.status == proc::LaunchStatus::NotFound) TratarErro(proc::LaunchError(result));
    return result;
}

void startReporting(const QString &key, const QStringList &args)
{
    const proc::LaunchResult result = start(key, args);
    if (result.status == proc::LaunchStatus::NotStarted) throw proc::LaunchError(result);
}

}  // namespace

void startAcerto() { startReporting(QStringLiteral("Acerto"), {vConexao}); }

void startGrafilo(int numeroDav) { startReporting(QStringLiteral("Grafilo"), {QString::number(numeroDav), vConexao}); }

void startCalculadora() { start(QStringLiteral("Calculadora"), {}); }

void runDavBat() { start(QStringLiteral("DavBat"), {}); }

}  // namespace dav
