#include "tests/shared/ui/x11session.h"

#include <QDeadlineTimer>
#include <QThread>

#include <functional>
#include <optional>

namespace x11test {

namespace {

constexpr int kPollMs = 50;

// Reads `process`'s output until it has said a whole line; the line, empty
// when the process ended or stayed silent.
QByteArray firstLine(QProcess &process)
{
    while (!process.canReadLine() && process.waitForReadyRead(kWaitMs)) {}
    return process.readLine().trimmed();
}

// Asks `check` again until it holds or the wait is over.
bool waitFor(const std::function<bool()> &check)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!check()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

struct ToolRun {
    bool ended = false;  // by itself, with an exit code
    int exitCode = -1;
    QString output;
    QString errors;
};

ToolRun runXdotool(const XServer &x, const QStringList &arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(x.clientEnvironment());
    tool.start(QStringLiteral("xdotool"), arguments);
    ToolRun run;
    if (!tool.waitForFinished(kWaitMs)) {
        tool.kill();
        tool.waitForFinished();
        run.errors = QStringLiteral("no answer");
        return run;
    }
    run.ended = tool.exitStatus() == QProcess::NormalExit;
    run.exitCode = tool.exitCode();
    run.output = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    run.errors = QString::fromLocal8Bit(tool.readAllStandardError());
    return run;
}

// The windows shown with a title that matches `title`; none when xdotool
// could not tell (a window it looked at went away meanwhile).
std::optional<QStringList> shownWindows(const XServer &x, const QString &title)
{
    const ToolRun run = runXdotool(
        x, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title});
    if (!run.ended) return std::nullopt;
    // A search that finds nothing fails without a word.
    if (run.exitCode != 0) return run.errors.trimmed().isEmpty() ? std::optional(QStringList{}) : std::nullopt;
    return run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

XServer::XServer(const Options &options)
{
    QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), options.screen};
    if (options.repeatIntervalMs > 0)
        arguments << QStringLiteral("r") << QStringLiteral("-arinterval") << QString::number(options.repeatIntervalMs);
    server_.start(QStringLiteral("Xvfb"), arguments);
    const QByteArray number = firstLine(server_);
    if (number.isEmpty()) {
        failure_ = QStringLiteral("Xvfb did not start: ") + server_.errorString() + QLatin1Char('\n') +
                   QString::fromLocal8Bit(server_.readAllStandardError());
        return;
    }
    const QString display = QStringLiteral(":") + QString::fromLatin1(number);
    if (options.windowManager) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        windowManager_.setProcessEnvironment(environment);
        windowManager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // It runs the start-up command once it manages the screen.
        windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                                         QStringLiteral("echo pronto")});
        // Its own notes may come first on the same output.
        QByteArray said;
        do said = firstLine(windowManager_);
        while (!said.isEmpty() && said != "pronto");
        if (said != "pronto") {
            failure_ = QStringLiteral("openbox did not start: ") + windowManager_.errorString();
            return;
        }
    }
    display_ = display;
}

XServer::~XServer()
{
    stop(windowManager_);
    stop(server_);
}

void XServer::stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(10000)) process.kill();
    process.waitForFinished();
}

QProcessEnvironment XServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

testing::AssertionResult xdotool(const XServer &x, const QStringList &arguments, QString *output)
{
    const ToolRun run = runXdotool(x, arguments);
    if (!run.ended || run.exitCode != 0)
        return testing::AssertionFailure() << "xdotool " << arguments.join(' ').toStdString() << ": "
                                           << run.errors.toStdString();
    if (output) *output = run.output;
    return testing::AssertionSuccess();
}

testing::AssertionResult waitForWindow(const XServer &x, const QString &title, QString *id)
{
    std::optional<QStringList> found;
    if (!waitFor([&] { return (found = shownWindows(x, title)) && !found->isEmpty(); }))
        return testing::AssertionFailure() << "no window \"" << title.toStdString() << "\" showed";
    if (id) *id = found->constFirst();
    return testing::AssertionSuccess();
}

testing::AssertionResult waitUntilGone(const XServer &x, const QString &title)
{
    if (waitFor([&] {
            const std::optional<QStringList> found = shownWindows(x, title);
            return found && found->isEmpty();
        }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the window \"" << title.toStdString() << "\" stayed";
}

testing::AssertionResult waitForFocus(const XServer &x, const QString &id)
{
    QString focused;
    if (waitFor([&] { return xdotool(x, {QStringLiteral("getwindowfocus")}, &focused) && focused == id; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the window " << id.toStdString() << " never got the keyboard (it is on "
                                       << focused.toStdString() << ")";
}

testing::AssertionResult waitForFocusedWindow(const XServer &x, const QString &title, QString *id)
{
    QString shown;
    if (testing::AssertionResult found = waitForWindow(x, title, &shown); !found) return found;
    if (id) *id = shown;
    return waitForFocus(x, shown);
}

void readUntil(QProcess &program, const QString &line, QString &said)
{
    const QString wanted = line + QLatin1Char('\n');
    while (!said.contains(wanted) && (program.bytesAvailable() > 0 || program.waitForReadyRead(kWaitMs)))
        said += QString::fromUtf8(program.readAllStandardOutput());
}

}  // namespace x11test
