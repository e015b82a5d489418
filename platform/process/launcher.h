#pragma once
// Outside programs (the settlement program, the report program, the site
// batch file, the SINTEGRA validator, the calculator, the file browser) are
// settings, not paths in the code: section [Programas] of
// paths::programsIni() maps a key ("Acerto", "Grafilo", "DavBat", ...) to a
// command line, a program and optional fixed arguments split like a shell
// would but never run through one. A relative program is looked up beside
// the suite's programs, then on PATH. The caller's arguments follow the
// fixed ones as separate arguments, untouched.
//
// A key the installation does not set means it has no such program, which
// is no failure. A key that names a program which is not there is a fault of
// the installation that every program tells the user about, with the text of
// LaunchResult::failureText().

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace proc {

enum class LaunchStatus {
    Started,
    NotConfigured,  // the key is not set
    NotFound,       // the key names a program that is not there
    NotStarted,     // the program is there but could not be started
};

struct LaunchResult {
    LaunchStatus status = LaunchStatus::NotConfigured;
    // The program started, or the one the setting names (a path made
    // absolute, a bare name as written); empty when the key is not set.
    QString program;

    // "Programa não encontrado: " + program, "Não foi possível iniciar o
    // programa: " + program, or empty when nothing failed.
    QString failureText() const;
};

// A failed LaunchResult as an exception, for the programs' failure handlers;
// what() is its failureText().
class LaunchError : public std::runtime_error {
public:
    explicit LaunchError(const LaunchResult &result) : std::runtime_error(result.failureText().toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// What a program run to its end did.
struct RunOutput {
    // Started when it ran; else why not, as start() says it.
    LaunchResult launch;
    // As run() answers it.
    int exitCode = -1;
    // What it wrote, standard output and error together.
    QString output;
};

// What startWatched() tells once the program it started has ended: that
// start's result and the exit code, -1 when the program crashed.
using Ended = std::function<void(const LaunchResult &started, int exitCode)>;

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program without waiting.
    virtual LaunchResult start(const QString &programKey, const QStringList &args) = 0;
    // The same, and `ended` is called from the calling thread's event loop
    // once the program has ended; not at all when it did not start. The
    // program may outlive the caller, as one start() began does.
    virtual LaunchResult startWatched(const QString &programKey, const QStringList &args, Ended ended) = 0;
    // Runs the program and waits for it at most `timeoutMs` (-1: no limit);
    // its exit code, or -1 when it could not start, crashed or ran too long
    // (it is then killed).
    virtual int run(const QString &programKey, const QStringList &args, int timeoutMs) = 0;
    // The same, keeping what the program writes instead of passing it on.
    virtual RunOutput runCollecting(const QString &programKey, const QStringList &args, int timeoutMs) = 0;
};

// The installed launcher; the one that starts the configured programs until
// something else is installed.
Launcher &current();
// Replaces it (not null) and returns the previous one, for restoring it.
std::unique_ptr<Launcher> install(std::unique_ptr<Launcher> launcher);

}  // namespace proc
