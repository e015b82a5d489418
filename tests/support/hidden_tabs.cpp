#include "tests/support/hidden_tabs.h"

#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString caption(const QTabBar &bar, int index)
{
    return index < 0 ? QStringLiteral("(none)") : bar.tabText(index);
}

QString nameOf(const QTabBar &bar)
{
    QStringList tabs;
    for (int index = 0; index < bar.count(); ++index)
        tabs << (bar.isTabVisible(index) ? bar.tabText(index) : QLatin1Char('(') + bar.tabText(index) + QLatin1Char(')'));
    return QLatin1Char('[') + tabs.join(QLatin1Char('|')) + QLatin1Char(']');
}

// QTest's "Keyboard event not accepted by receiving widget" for the keys a
// tab bar leaves alone (Home, End, Ctrl+PageDown): expected, not said.
QtMessageHandler previousHandler = nullptr;
void quietAboutKeysLeftAlone(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Keyboard event not accepted"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

class KeysLeftAloneUnsaid {
public:
    KeysLeftAloneUnsaid() { previousHandler = qInstallMessageHandler(quietAboutKeysLeftAlone); }
    ~KeysLeftAloneUnsaid() { qInstallMessageHandler(previousHandler); }
    KeysLeftAloneUnsaid(const KeysLeftAloneUnsaid &) = delete;
    KeysLeftAloneUnsaid &operator=(const KeysLeftAloneUnsaid &) = delete;
};

void tryBar(QTabBar &bar, TabBarTried &tried)
{
    const int rounds = bar.count() + 1;
    QPointer<QTabBar> alive(&bar);
    // The input `what`, then what it left current.
    auto input = [&](const QString &what, const std::function<void()> &send) {
        if (!alive) return;
        const int before = bar.currentIndex();
        send();
        QApplication::processEvents();
        if (!alive) return;
        const int now = bar.currentIndex();
        if (now < 0) return;
        if (!tried.reached.contains(caption(bar, now))) tried.reached << caption(bar, now);
        if (now != before && !bar.isTabVisible(now))
            tried.hiddenReached << QStringLiteral("%1: \"%2\" -> hidden \"%3\"").arg(what, caption(bar, before), caption(bar, now));
    };
    auto key = [&](const QString &what, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        for (int round = 0; round < rounds; ++round)
            input(what, [&] {
                bar.setFocus(Qt::TabFocusReason);
                QTest::keyClick(&bar, key, modifiers);
            });
    };

    for (int notches : {1, -1})
        for (int round = 0; round < rounds; ++round)
            input(notches > 0 ? QStringLiteral("wheel down") : QStringLiteral("wheel up"),
                  [&] { turnWheel(bar, notches); });
    key(QStringLiteral("Right"), Qt::Key_Right);
    key(QStringLiteral("Left"), Qt::Key_Left);
    key(QStringLiteral("Down"), Qt::Key_Down);
    key(QStringLiteral("Up"), Qt::Key_Up);
    key(QStringLiteral("End"), Qt::Key_End);
    key(QStringLiteral("Home"), Qt::Key_Home);
    key(QStringLiteral("Ctrl+Tab"), Qt::Key_Tab, Qt::ControlModifier);
    key(QStringLiteral("Ctrl+Shift+Tab"), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    key(QStringLiteral("Ctrl+PageDown"), Qt::Key_PageDown, Qt::ControlModifier);
    key(QStringLiteral("Ctrl+PageUp"), Qt::Key_PageUp, Qt::ControlModifier);
    if (!alive) return;
    const bool across = bar.width() >= bar.height();
    const int length = across ? bar.width() : bar.height();
    for (int along = 1; along < length; along += 3) {
        const QPoint at = across ? QPoint(along, bar.height() / 2) : QPoint(bar.width() / 2, along);
        input(QStringLiteral("click at %1,%2").arg(at.x()).arg(at.y()),
              [&] { QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, at); });
    }
}

}  // namespace

std::vector<TabBarTried> tryEveryTabInput(QWidget &window)
{
    KeysLeftAloneUnsaid quiet;
    std::vector<TabBarTried> tried;
    QList<QPointer<QTabBar>> bars;
    for (QTabBar *bar : window.findChildren<QTabBar *>())
        if (bar->isVisible()) bars << bar;
    for (const QPointer<QTabBar> &bar : bars) {
        if (!bar) continue;
        TabBarTried one;
        one.name = nameOf(*bar);
        for (int index = 0; index < bar->count(); ++index)
            (bar->isTabVisible(index) ? one.shown : one.hidden) << bar->tabText(index);
        one.first = caption(*bar, bar->currentIndex());
        one.reached << one.first;
        tryBar(*bar, one);
        tried.push_back(one);
    }
    return tried;
}

const TabBarTried *barWithTab(const std::vector<TabBarTried> &tried, const QString &caption)
{
    for (const TabBarTried &bar : tried)
        if (bar.shown.contains(caption) || bar.hidden.contains(caption)) return &bar;
    return nullptr;
}

QStringList hiddenTabsReached(const std::vector<TabBarTried> &tried)
{
    QStringList reached;
    for (const TabBarTried &bar : tried)
        for (const QString &input : bar.hiddenReached) reached << bar.name + QStringLiteral(": ") + input;
    return reached;
}

std::vector<TabBarTried> expectHiddenTabsOutOfReach(QWidget &window, const QString &tab, const QStringList &hidden,
                                                    const QStringList &reached)
{
    std::vector<TabBarTried> tried = tryEveryTabInput(window);
    EXPECT_EQ(listed(hiddenTabsReached(tried)), "");
    const TabBarTried *bar = barWithTab(tried, tab);
    EXPECT_TRUE(bar) << "no tab bar seen with the tab \"" << tab.toStdString() << '"';
    if (!bar) return tried;
    EXPECT_EQ(listed(bar->hidden), listed(hidden)) << bar->name.toStdString();
    QStringList current = bar->reached, expected = reached;
    current.sort();
    expected.sort();
    EXPECT_EQ(listed(current), listed(expected)) << "the tabs made current on " << bar->name.toStdString();
    return tried;
}

std::string listed(const QStringList &captions) { return captions.join(QStringLiteral(" | ")).toStdString(); }

bool turnWheel(QWidget &over, int notches)
{
    return turnWheel(over, QPoint(0, -notches * QWheelEvent::DefaultDeltasPerStep));
}

bool turnWheel(QWidget &over, QPoint angle)
{
    const QPoint at = over.rect().center();
    QWheelEvent wheel(at, over.mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&over, &wheel);
    return wheel.isAccepted();
}
