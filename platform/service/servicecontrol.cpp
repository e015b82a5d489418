#include "platform/service/servicecontrol.h"

#include "platform/process/launcher.h"

#include <QProcess>
#include <QStandardPaths>

namespace service {

SystemdServiceControl::SystemdServiceControl(QString unit, std::chrono::milliseconds timeout)
    : unit_(std::move(unit)), timeout_(timeout)
{
}

Outcome SystemdServiceControl::systemctl(const QStringList &arguments) const
{
    const QString name = QStringLiteral("systemctl");
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) return {-1, proc::LaunchResult{proc::LaunchStatus::NotFound, name}.failureText()};
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, QStringList{QStringLiteral("--no-ask-password")} + arguments);
    if (!process.waitForStarted())
        return {-1, proc::LaunchResult{proc::LaunchStatus::NotStarted, program}.failureText()};
    if (!process.waitForFinished(static_cast<int>(timeout_.count()))) {
        process.kill();
        process.waitForFinished();
        return {-1, QString::fromUtf8(process.readAll()) + process.errorString()};
    }
    const QString output = QString::fromUtf8(process.readAll());
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, output};
}

Outcome SystemdServiceControl::install()
{
    Outcome reload = systemctl({QStringLiteral("daemon-reload")});
    if (!reload.succeeded()) return reload;
    Outcome enable = systemctl({QStringLiteral("enable"), unit_});
    enable.output.prepend(reload.output);
    return enable;
}

Outcome SystemdServiceControl::uninstall()
{
    return systemctl({QStringLiteral("disable"), QStringLiteral("--now"), unit_});
}

Outcome SystemdServiceControl::start()
{
    return systemctl({QStringLiteral("start"), unit_});
}

Outcome SystemdServiceControl::stop()
{
    return systemctl({QStringLiteral("stop"), unit_});
}

Answer SystemdServiceControl::isInstalled()
{
    Outcome outcome = systemctl({QStringLiteral("is-enabled"), unit_});
    const bool enabled = outcome.succeeded() && outcome.output.trimmed() == QLatin1String("enabled");
    return {enabled, std::move(outcome)};
}

Answer SystemdServiceControl::isActive()
{
    Outcome outcome = systemctl({QStringLiteral("is-active"), unit_});
    return {outcome.succeeded(), std::move(outcome)};
}

}  // namespace service
