// Where the keyboard goes when dialogs close, on a real X server with a
// window manager, which decides it there: a window of its own
// (focus_window.cpp) whose menu's dialog asks for a file over no window and
// then closes with the menu, typed with xdotool.
#include "tests/shared/ui/x11session.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace x11test;

XServer::Options withWindowManager()
{
    XServer::Options options;
    options.windowManager = true;
    return options;
}

class KeyboardAfterDialogs : public ::testing::Test {
protected:
    KeyboardAfterDialogs() : x(withWindowManager()) {}
    ~KeyboardAfterDialogs() override
    {
        if (!window.waitForFinished(1000)) window.kill();
        window.waitForFinished();
    }

    testing::AssertionResult key(const QString &name) { return xdotool(x, {QStringLiteral("key"), name}); }
    testing::AssertionResult type(const QString &text) { return xdotool(x, {QStringLiteral("type"), text}); }
    testing::AssertionResult focused(const QString &title, QString *id = nullptr)
    {
        return waitForFocusedWindow(x, title, id);
    }

    // F1, "Suprimento", Enter in its field, Esc in the file dialog; the
    // keyboard is back in "Venda" once they have all closed.
    void suprimento()
    {
        ASSERT_TRUE(key(QStringLiteral("F1")));
        ASSERT_TRUE(focused(QStringLiteral("^Menu$")));
        ASSERT_TRUE(key(QStringLiteral("Return")));
        ASSERT_TRUE(focused(QStringLiteral("^Controle$")));
        ASSERT_TRUE(key(QStringLiteral("Return")));
        ASSERT_TRUE(focused(QStringLiteral("^Salvar PDF$")));
        ASSERT_TRUE(key(QStringLiteral("Escape")));
        ASSERT_TRUE(waitUntilGone(x, QStringLiteral("^(Salvar PDF|Controle|Menu)$")));
        ASSERT_TRUE(waitForFocus(x, venda)) << "the keyboard did not come back";
    }

    XServer x;
    QProcess window;
    QString venda;
};

TEST_F(KeyboardAfterDialogs, GoesBackToTheControlTheWindowHadOrWasGivenMeanwhile)
{
    ASSERT_TRUE(x.running()) << x.failure().toStdString();
    window.setProcessEnvironment(x.clientEnvironment());
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window.start(QStringLiteral(GOLM_FOCUS_WINDOW), {});
    ASSERT_TRUE(focused(QStringLiteral("^Venda$"), &venda));

    // The control it had: "codigo".
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_NO_FATAL_FAILURE(suprimento());
        ASSERT_TRUE(type(QStringLiteral("1")));
    }
    // "Buscar" gives "quantidade" the focus as it closes the menu.
    ASSERT_TRUE(key(QStringLiteral("F1")));
    ASSERT_TRUE(focused(QStringLiteral("^Menu$")));
    ASSERT_TRUE(key(QStringLiteral("Tab")));
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntilGone(x, QStringLiteral("^Menu$")));
    ASSERT_TRUE(waitForFocus(x, venda));
    ASSERT_TRUE(type(QStringLiteral("2")));
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(testing::Message() << "then round " << round);
        ASSERT_NO_FATAL_FAILURE(suprimento());
        ASSERT_TRUE(type(QStringLiteral("3")));
    }

    ASSERT_TRUE(key(QStringLiteral("F12")));
    ASSERT_TRUE(window.waitForFinished(kWaitMs));
    EXPECT_EQ(QString::fromUtf8(window.readAllStandardOutput()).trimmed().toStdString(),
              "codigo=11111 quantidade=233333");
}

}  // namespace
