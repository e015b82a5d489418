// Enter held down on a real X server, whose own auto-repeat types the
// repeats as the toolkit's X11 back end delivers them (some of them without
// the repeat flag), into a window of its own (heldenter_window.cpp) on a
// private Xvfb, typed with xdotool: the offscreen platform shows none of it.
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// How long a step may take (the window to show, a tool to run) before the
// test gives up on it.
constexpr int kWaitMs = 30000;

// A private X server on a display number it chooses itself; stopped when it
// goes. Its keyboard repeats every millisecond: the back end flags a repeat
// only when it finds the repeat's press already queued behind its release,
// and misses it the more often the faster the repeats come; at a common pace
// it may flag every repeat of a short hold.
class XServer {
public:
    XServer()
    {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                       QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("r"),
                       QStringLiteral("-arinterval"), QStringLiteral("1")});
        while (!server_.canReadLine() && server_.waitForReadyRead(kWaitMs)) {}
        const QByteArray number = server_.readLine().trimmed();
        if (!number.isEmpty()) display_ = QStringLiteral(":") + QString::fromLatin1(number);
    }
    ~XServer()
    {
        server_.terminate();
        if (!server_.waitForFinished(10000)) server_.kill();
        server_.waitForFinished();
    }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // Empty when the server did not start.
    const QString &display() const { return display_; }
    QString failure() { return server_.errorString() + QLatin1Char('\n') + QString::fromLocal8Bit(server_.readAllStandardError()); }

    // The environment of a program that is a client of this server.
    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return environment;
    }

private:
    QProcess server_;
    QString display_;
};

// Runs xdotool on `x`; its output, or a failure that says what it was asked.
testing::AssertionResult xdotool(const XServer &x, const QStringList &arguments, QString *output = nullptr)
{
    QProcess tool;
    tool.setProcessEnvironment(x.clientEnvironment());
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(kWaitMs)) {
        tool.kill();
        tool.waitForFinished();
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return testing::AssertionFailure() << "xdotool " << arguments.join(' ').toStdString() << ": "
                                           << tool.errorString().toStdString() << ' '
                                           << tool.readAllStandardError().toStdString();
    if (output) *output = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    return testing::AssertionSuccess();
}

// Reads `program`'s output into `said` until it says `line` or ends.
void readUntil(QProcess &program, const QString &line, QString &said)
{
    const QString wanted = line + QLatin1Char('\n');
    while (!said.contains(wanted) && (program.bytesAvailable() > 0 || program.waitForReadyRead(kWaitMs)))
        said += QString::fromUtf8(program.readAllStandardOutput());
}

TEST(HeldEnterOnX11, PressesTheButtonOnceAndAcceptsNotTheDialogItOpened)
{
    XServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start: " << x.failure().toStdString();

    QProcess window;
    window.setProcessEnvironment(x.clientEnvironment());
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window.start(QStringLiteral(GOLM_HELDENTER_WINDOW), {});
    QString id;
    ASSERT_TRUE(xdotool(x, {"search", "--sync", "--onlyvisible", "--name", "^Gravar PDF$"}, &id));
    ASSERT_TRUE(xdotool(x, {"windowfocus", "--sync", id}));

    // Held on "Gravar" until well after the dialog it opens has the keyboard.
    ASSERT_TRUE(xdotool(x, {"keydown", "Return"}));
    QString said;
    readUntil(window, QStringLiteral("dialogo"), said);
    QThread::msleep(1500);
    ASSERT_TRUE(xdotool(x, {"keyup", "Return"}));
    // Then the name, and Enter again: this one saves.
    ASSERT_TRUE(xdotool(x, {"type", "relatorio"}));
    ASSERT_TRUE(xdotool(x, {"key", "Return"}));

    if (!window.waitForFinished(kWaitMs)) window.kill();
    window.waitForFinished();
    said += QString::fromUtf8(window.readAllStandardOutput());
    const QRegularExpressionMatch outcome =
        QRegularExpression(QStringLiteral("cliques=(\\d+) enters=(\\d+) nome=(.*)\n")).match(said);
    ASSERT_TRUE(outcome.hasMatch()) << "the window ended without saying what happened: " << said.toStdString();
    EXPECT_EQ(outcome.captured(1).toInt(), 1) << "Gravar was pressed again";
    ASSERT_EQ(outcome.captured(3).toStdString(), "relatorio") << "the held Enter accepted the dialog before its name was typed";
    EXPECT_GE(outcome.captured(2).toInt(), 3) << "the server repeated the held key too few times into the dialog";
}

}  // namespace
