#pragma once
// Outside programs (the settlement program, the report program, the site
// batch file, the SINTEGRA validator, the calculator, the file browser) are
// settings, not paths in the code: section [Programas] of
// paths::programsIni() maps a key ("Acerto", "Grafilo", "DavBat", ...) to a
// command line, a program and optional fixed arguments split like a shell
// would but never run through one. A relative program is looked up beside
// the suite's programs, then on PATH. The caller's arguments follow the
// fixed ones as separate arguments, untouched.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace proc {

struct Command {
    QString program;  // absolute path of the executable
    QStringList arguments;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program without waiting; false when the key is not set,
    // the program is missing or it could not start.
    virtual bool start(const QString &programKey, const QStringList &args) = 0;
    // Runs the program and waits for it at most `timeoutMs` (-1: no limit);
    // its exit code, or -1 when it could not start, crashed or ran too long
    // (it is then killed).
    virtual int run(const QString &programKey, const QStringList &args, int timeoutMs) = 0;
};

// The command a key names, with the caller's arguments appended; nullopt
// when the key is not set or its program cannot be found.
std::optional<Command> configuredCommand(const QString &programKey, const QStringList &args);

// The installed launcher; the one that starts the configured programs until
// something else is installed.
Launcher &current();
// Replaces it (not null) and returns the previous one, for restoring it.
std::unique_ptr<Launcher> install(std::unique_ptr<Launcher> launcher);

}  // namespace proc
