#include "dav/core/program/outsideprograms.h"

#include "dav/core/program/connection.h"
#include "platform/process/launcher.h"

#include <QStringList>

#include <stdexcept>

namespace dav {

namespace {

// True when the program started or is not installed; false when it is
// there and did not start.
bool startIfInstalled(const QString &key, const QStringList &args)
{
    return proc::current().start(key, args) || !proc::configuredCommand(key, args);
}

void startReporting(const QString &key, const QStringList &args)
{
    if (!startIfInstalled(key, args))
        throw std::runtime_error(QStringLiteral("Não foi possível iniciar %1").arg(key).toStdString());
}

}  // namespace

void startAcerto() { startReporting(QStringLiteral("Acerto"), {vConexao}); }

void startGrafilo(int numeroDav) { startReporting(QStringLiteral("Grafilo"), {QString::number(numeroDav), vConexao}); }

void startCalculadora() { startIfInstalled(QStringLiteral("Calculadora"), {}); }

void runDavBat() { startIfInstalled(QStringLiteral("DavBat"), {}); }

}  // namespace dav
