// Enter held down on a real X server, whose own auto-repeat types the
// repeats as the toolkit's X11 back end delivers them (some of them without
// the repeat flag), into a window of its own (heldenter_window.cpp) on a
// private Xvfb, typed with xdotool: the offscreen platform shows none of it.
#include "tests/shared/ui/x11session.h"

#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace x11test;

// Its keyboard repeats every millisecond: the back end flags a repeat only
// when it finds the repeat's press already queued behind its release, and
// misses it the more often the faster the repeats come; at a common pace it
// may flag every repeat of a short hold.
XServer::Options fastRepeats()
{
    XServer::Options options;
    options.screen = QStringLiteral("640x480x24");
    options.repeatIntervalMs = 1;
    return options;
}

TEST(HeldEnterOnX11, PressesTheButtonOnceAndAcceptsNotTheDialogItOpened)
{
    XServer x(fastRepeats());
    ASSERT_TRUE(x.running()) << x.failure().toStdString();

    QProcess window;
    window.setProcessEnvironment(x.clientEnvironment());
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window.start(QStringLiteral(GOLM_HELDENTER_WINDOW), {});
    QString id;
    ASSERT_TRUE(waitForWindow(x, QStringLiteral("^Gravar PDF$"), &id));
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
