#pragma once
// A private X server for the tests of what only a real X server shows (a
// held key's repeats, where the keyboard goes when a window closes), with a
// window manager when the test needs one, and xdotool to type on it and to
// find its windows.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace x11test {

// How long a step may take (a window to show, a tool to run) before the
// test gives up on it.
constexpr int kWaitMs = 30000;

// Xvfb on a display number it chooses itself, stopped (with its window
// manager) when it goes.
class XServer {
public:
    struct Options {
        // The screen, as Xvfb's -screen takes it.
        QString screen = QStringLiteral("1024x768x24");
        // Milliseconds between a held key's repeats; 0 keeps the server's own.
        int repeatIntervalMs = 0;
        // Openbox, with its default settings: it decides which window has the
        // keyboard when one closes, as the desktop of a shop's computer does.
        bool windowManager = false;
    };

    XServer() : XServer(Options{}) {}
    explicit XServer(const Options &options);
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // Whether the server (and the window manager asked for) runs; what went
    // wrong when not.
    bool running() const { return !display_.isEmpty(); }
    QString failure() const { return failure_; }
    const QString &display() const { return display_; }

    // The environment of a program that is a client of this server.
    QProcessEnvironment clientEnvironment() const;

private:
    void stop(QProcess &process);

    QProcess server_;
    QProcess windowManager_;
    QString display_;
    QString failure_;
};

// Runs xdotool on `x`; its output, or a failure that says what it was asked.
testing::AssertionResult xdotool(const XServer &x, const QStringList &arguments, QString *output = nullptr);

// The window shown with the title `title` (a regular expression), waited
// for; its id in `id`.
testing::AssertionResult waitForWindow(const XServer &x, const QString &title, QString *id = nullptr);

// Waits until no window shown has the title `title`.
testing::AssertionResult waitUntilGone(const XServer &x, const QString &title);

// Waits until the window `id` has the keyboard.
testing::AssertionResult waitForFocus(const XServer &x, const QString &id);

// The window shown with the title `title`, waited for until it has the
// keyboard; its id in `id`.
testing::AssertionResult waitForFocusedWindow(const XServer &x, const QString &title, QString *id = nullptr);

// Reads `program`'s output into `said` until it says `line` or ends.
void readUntil(QProcess &program, const QString &line, QString &said);

}  // namespace x11test
