#include "platform/process/launcher.h"

#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace proc {

namespace {

const QString kSection = QStringLiteral("Programas");

QString resolveProgram(const QString &program)
{
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(QFileInfo(program).isAbsolute() ? program : paths::besideProgram(program));
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    const QFileInfo beside(paths::besideProgram(program));
    if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(program);
}

class ConfiguredLauncher : public Launcher {
public:
    bool start(const QString &programKey, const QStringList &args) override
    {
        const auto command = configuredCommand(programKey, args);
        return command && QProcess::startDetached(command->program, command->arguments);
    }

    int run(const QString &programKey, const QStringList &args, int timeoutMs) override
    {
        const auto command = configuredCommand(programKey, args);
        if (!command) return -1;
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(command->program, command->arguments);
        if (!process.waitForStarted()) return -1;
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

std::unique_ptr<Launcher> &installed()
{
    static std::unique_ptr<Launcher> launcher = std::make_unique<ConfiguredLauncher>();
    return launcher;
}

}  // namespace

std::optional<Command> configuredCommand(const QString &programKey, const QStringList &args)
{
    QStringList parts = QProcess::splitCommand(ini::IniFile(paths::programsIni()).readString(kSection, programKey));
    if (parts.isEmpty()) return std::nullopt;
    const QString program = resolveProgram(parts.takeFirst());
    if (program.isEmpty()) return std::nullopt;
    return Command{program, parts + args};
}

Launcher &current() { return *installed(); }

std::unique_ptr<Launcher> install(std::unique_ptr<Launcher> launcher)
{
    installed().swap(launcher);
    return launcher;
}

}  // namespace proc
