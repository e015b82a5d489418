#pragma once
// A stand-in `systemctl` on PATH for tests of the daemon's control: a shell
// script that records each call's arguments, one line per call, and answers
// with the output and exit code a test set for a subcommand (success and no
// output by default).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class StubSystemctl {
public:
    // Writes the script and puts its folder first on PATH until destroyed.
    StubSystemctl();
    ~StubSystemctl();
    StubSystemctl(const StubSystemctl &) = delete;
    StubSystemctl &operator=(const StubSystemctl &) = delete;

    // What `subcommand` ("enable", "is-enabled", ...) prints on standard
    // output, then on standard error, and exits with.
    void answer(const QString &subcommand, const QByteArray &output, int exitCode = 0,
                const QByteArray &errorOutput = {});
    // Makes `subcommand` sleep this many seconds before answering.
    void delay(const QString &subcommand, int seconds);
    // The arguments of every call so far, each call's joined by blanks.
    QStringList calls() const;
    // The folder that holds the script (to put on a child's PATH).
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previousPath_;
};
