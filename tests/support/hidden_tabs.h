#pragma once
// The user's every way from one tab to another, tried on each tab bar a
// window shows, to see that no page whose tab is hidden is reached
// (shared/ui/tabs.h): a wheel turn over the bar each way; Left, Right, Up,
// Down, Home and End on the focused bar; Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PageDown and Ctrl+PageUp from it, which go on to its tab widget;
// each of them as many times as the bar has tabs, from wherever the one
// before left it; and a click at every few pixels along the bar.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QWidget;

// What the inputs did on one tab bar.
struct TabBarTried {
    // The bar's tabs: "[Logar|(Config. Gestão)|...]", a hidden one in brackets.
    QString name;
    QStringList shown;   // the captions of the tabs shown, in order
    QStringList hidden;  // of the tabs hidden
    QString first;       // the current tab's caption before the inputs
    // The captions of the tabs current after any input, the first one's included.
    QStringList reached;
    // Each input after which the current tab was a hidden one it was not
    // before: "Right: "Logar" -> hidden "Config. Gestão"".
    QStringList hiddenReached;
};

// Every input on every tab bar of `window` that can be seen (the window
// shown), the bars in the order found. The inputs change the current page
// of the bars, and run what the programs do when a page is shown.
std::vector<TabBarTried> tryEveryTabInput(QWidget &window);

// The bar of `tried` whose tabs include `caption` (shown or hidden); null
// when none has it.
const TabBarTried *barWithTab(const std::vector<TabBarTried> &tried, const QString &caption);

// The hidden tabs any input reached on any bar, as hiddenReached says
// them, each after its bar's name; empty when none.
QStringList hiddenTabsReached(const std::vector<TabBarTried> &tried);

// Every input on `window`, with a test's expectations on what it did: no
// hidden tab was reached on any bar; the bar with the tab `tab` had the
// tabs `hidden` hidden, and its inputs made current every tab of `reached`
// (its tabs shown, and the first one if hidden), and no other. Returns
// what was tried, for expectations on the window's other bars.
std::vector<TabBarTried> expectHiddenTabsOutOfReach(QWidget &window, const QString &tab, const QStringList &hidden,
                                                    const QStringList &reached);

// `captions` joined by " | ", for a test's expectation.
std::string listed(const QStringList &captions);

// A turn of the mouse wheel of `notches` steps (positive: down, towards
// the next tab) over the middle of `over`, as a mouse sends it; true when
// a control took it.
bool turnWheel(QWidget &over, int notches);
// The same with the wheel's angle (QWheelEvent::angleDelta: 120 a step, y
// up, x left), for a part of a step or the tilt of a wheel.
bool turnWheel(QWidget &over, QPoint angle);
