#pragma once
// A launcher for tests: records every program the code starts or runs, and
// answers with results the test sets, without starting anything.

#include "platform/process/launcher.h"

#include <memory>
#include <vector>

struct LaunchRequest {
    QString programKey;
    QStringList args;
    bool waited = false;  // run() rather than start()
    int timeoutMs = 0;
};

class FakeLauncher : public proc::Launcher {
public:
    // What start() and run() answer (by default: started, exit code 0);
    // start() names the key as the program. startWatched() answers as
    // start() and, when that is a start, tells at once that the program
    // ended with run()'s exit code.
    void setStartResult(proc::LaunchStatus status) { startResult_ = status; }
    void setRunResult(int exitCode) { runResult_ = exitCode; }
    // What runCollecting() answers the program wrote; its start as start()'s.
    void setRunOutput(const QString &output) { runOutput_ = output; }

    const std::vector<LaunchRequest> &requests() const { return requests_; }

    proc::LaunchResult start(const QString &programKey, const QStringList &args) override;
    proc::LaunchResult startWatched(const QString &programKey, const QStringList &args, proc::Ended ended) override;
    int run(const QString &programKey, const QStringList &args, int timeoutMs) override;
    proc::RunOutput runCollecting(const QString &programKey, const QStringList &args, int timeoutMs) override;

private:
    proc::LaunchStatus startResult_ = proc::LaunchStatus::Started;
    int runResult_ = 0;
    QString runOutput_;
    std::vector<LaunchRequest> requests_;
};

// Installs a fresh FakeLauncher for one scope, then restores the previous one.
class ScopedFakeLauncher {
public:
    ScopedFakeLauncher();
    ~ScopedFakeLauncher();
    ScopedFakeLauncher(const ScopedFakeLauncher &) = delete;
    ScopedFakeLauncher &operator=(const ScopedFakeLauncher &) = delete;

    FakeLauncher &operator*() const { return *launcher_; }
    FakeLauncher *operator->() const { return launcher_; }

private:
    FakeLauncher *launcher_;
    std::unique_ptr<proc::Launcher> previous_;
};
