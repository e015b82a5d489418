#include "platform/process/launcher.h"

#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace proc {

namespace {

const QString kSection = QStringLiteral("Programas");

// The command a key names, with the caller's arguments appended. Its status
// is NotConfigured, NotFound, or Started for a program ready to start.
struct Resolution {
    LaunchResult found;
    QStringList arguments;
};

// Where the setting puts a program: a path (a relative one beside the
// suite's programs) made absolute, a bare name as written.
QString settingPlace(const QString &program)
{
    if (!program.contains(QLatin1Char('/'))) return program;
    return QFileInfo(QFileInfo(program).isAbsolute() ? program : paths::besideProgram(program)).absoluteFilePath();
}

QString executableAt(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

// A path as it stands; a bare name beside the suite's programs, then on PATH.
QString findProgram(const QString &program)
{
    if (program.contains(QLatin1Char('/'))) return executableAt(settingPlace(program));
    const QString beside = executableAt(paths::besideProgram(program));
    return beside.isEmpty() ? QStandardPaths::findExecutable(program) : beside;
}

Resolution resolve(const QString &programKey, const QStringList &args)
{
    QStringList parts = QProcess::splitCommand(ini::IniFile(paths::programsIni()).readString(kSection, programKey));
    if (parts.isEmpty()) return {};
    const QString written = parts.takeFirst();
    const QString program = findProgram(written);
    if (program.isEmpty()) return {{LaunchStatus::NotFound, settingPlace(written)}, {}};
    return {{LaunchStatus::Started, program}, parts + args};
}

class ConfiguredLauncher : public Launcher {
public:
    LaunchResult start(const QString &programKey, const QStringList &args) override
    {
        Resolution resolved = resolve(programKey, args);
        if (resolved.found.status == LaunchStatus::Started &&
            !QProcess::startDetached(resolved.found.program, resolved.arguments))
            resolved.found.status = LaunchStatus::NotStarted;
        return resolved.found;
    }

    LaunchResult startWatched(const QString &programKey, const QStringList &args, Ended ended) override
    {
        Resolution resolved = resolve(programKey, args);
        if (resolved.found.status != LaunchStatus::Started) return resolved.found;
        // Deleting a QProcess kills its program: this one has no parent and
        // goes only once the program has ended, which may be after the
        // caller, or this whole program, has gone.
        auto *process = new QProcess;
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setStandardInputFile(QProcess::nullDevice());
        QObject::connect(process, &QProcess::finished, process,
                         [process, started = resolved.found, ended = std::move(ended)](int exitCode,
                                                                                     QProcess::ExitStatus status) {
                             process->deleteLater();
                             ended(started, status == QProcess::NormalExit ? exitCode : -1);
                         });
        process->start(resolved.found.program, resolved.arguments);
        if (!process->waitForStarted()) {
            delete process;
            resolved.found.status = LaunchStatus::NotStarted;
        }
        return resolved.found;
    }

    int run(const QString &programKey, const QStringList &args, int timeoutMs) override
    {
        const Resolution resolved = resolve(programKey, args);
        if (resolved.found.status != LaunchStatus::Started) return -1;
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        return runToEnd(process, resolved, timeoutMs);
    }

    RunOutput runCollecting(const QString &programKey, const QStringList &args, int timeoutMs) override
    {
        const Resolution resolved = resolve(programKey, args);
        RunOutput result;
        result.launch = resolved.found;
        if (resolved.found.status != LaunchStatus::Started) return result;
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        result.exitCode = runToEnd(process, resolved, timeoutMs);
        if (process.error() == QProcess::FailedToStart) result.launch.status = LaunchStatus::NotStarted;
        result.output = QString::fromLocal8Bit(process.readAll());
        return result;
    }

private:
    static int runToEnd(QProcess &process, const Resolution &resolved, int timeoutMs)
    {
        process.start(resolved.found.program, resolved.arguments);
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

QString LaunchResult::failureText() const
{
    switch (status) {
    case LaunchStatus::NotFound: return QStringLiteral("Programa não encontrado: ") + program;
    case LaunchStatus::NotStarted: return QStringLiteral("Não foi possível iniciar o programa: ") + program;
    case LaunchStatus::Started:
    case LaunchStatus::NotConfigured: break;
    }
    return {};
}

Launcher &current() { return *installed(); }

std::unique_ptr<Launcher> install(std::unique_ptr<Launcher> launcher)
{
    installed().swap(launcher);
    return launcher;
}

}  // namespace proc
