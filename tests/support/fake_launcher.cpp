#include "tests/support/fake_launcher.h"

proc::LaunchResult FakeLauncher::start(const QString &programKey, const QStringList &args)
{
    requests_.push_back({programKey, args, false, 0});
    return {startResult_, programKey};
}

proc::LaunchResult FakeLauncher::startWatched(const QString &programKey, const QStringList &args, proc::Ended ended)
{
    const proc::LaunchResult started = start(programKey, args);
    if (started.status == proc::LaunchStatus::Started) ended(started, runResult_);
    return started;
}

int FakeLauncher::run(const QString &programKey, const QStringList &args, int timeoutMs)
{
    requests_.push_back({programKey, args, true, timeoutMs});
    return runResult_;
}

proc::RunOutput FakeLauncher::runCollecting(const QString &programKey, const QStringList &args, int timeoutMs)
{
    proc::RunOutput ran;
    ran.launch = {startResult_, programKey};
    const int exitCode = run(programKey, args, timeoutMs);
    if (startResult_ != proc::LaunchStatus::Started) return ran;
    ran.exitCode = exitCode;
    ran.output = runOutput_;
    return ran;
}

ScopedFakeLauncher::ScopedFakeLauncher()
{
    auto launcher = std::make_unique<FakeLauncher>();
    launcher_ = launcher.get();
    previous_ = proc::install(std::move(launcher));
}

ScopedFakeLauncher::~ScopedFakeLauncher()
{
    proc::install(std::move(previous_));
}
