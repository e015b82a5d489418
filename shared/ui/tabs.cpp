#include "shared/ui/tabs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointingDevice>
#include <QShortcutEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

namespace shared::ui {

namespace {

// On a tab bar: the wheel's turn not yet a whole step (the toolkit keeps
// its own, which the guard's steps leave untouched).
const char kWheelTurned[] = "shared_ui_tabs_wheelTurned";
// On a tab widget: focusTabBarAfterCtrlTab.
const char kFocusTabBar[] = "shared_ui_tabs_focusTabBarAfterCtrlTab";

bool reachable(const QTabBar &bar, int index) { return bar.isTabVisible(index) && bar.isTabEnabled(index); }

// The first tab the user may reach going from `from` one tab at a time
// towards `step` (+1 or -1), round past the ends if `round`; -1: none but
// `from` itself.
int nextReachable(const QTabBar &bar, int from, int step, bool round)
{
    const int count = bar.count();
    for (int passed = 1; passed < count + (from < 0 ? 1 : 0); ++passed) {
        int index = from + passed * step;
        if (round) index = ((index % count) + count) % count;
        if (index < 0 || index >= count) return -1;
        if (reachable(bar, index)) return index;
    }
    return -1;
}

// The wheel over the bar: a whole step of the wheel moves one tab, up or
// left to the previous one; the wheel of a touchpad, which scrolls by
// pixels, only scrolls the bar (the toolkit's, which then selects nothing).
bool turnWheel(QTabBar &bar, QWheelEvent &wheel)
{
    if (!bar.style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, &bar)) return false;
    const QPointingDevice *device = wheel.pointingDevice();
    if (device && device->capabilities().testFlag(QInputDevice::Capability::PixelScroll)) return false;
    QPoint turned = bar.property(kWheelTurned).toPoint() + wheel.angleDelta();
    const int xSteps = turned.x() / QWheelEvent::DefaultDeltasPerStep;
    const int ySteps = turned.y() / QWheelEvent::DefaultDeltasPerStep;
    int step = 0;
    if (xSteps > 0 || ySteps > 0)
        step = -1;
    else if (xSteps < 0 || ySteps < 0)
        step = 1;
    if (step != 0) turned = QPoint();
    bar.setProperty(kWheelTurned, turned);
    const int to = step == 0 ? -1 : nextReachable(bar, bar.currentIndex(), step, false);
    if (to >= 0) {
        bar.setCurrentIndex(to);
        wheel.accept();
    } else {
        // On to the widgets under the bar, as the toolkit's when no tab is selected.
        wheel.ignore();
    }
    return true;
}

// Left and Right on the focused bar (swapped right to left); the toolkit
// leaves the other keys (Up, Down, Home, End) to the bar's parents.
bool arrowKey(QTabBar &bar, const QKeyEvent &key)
{
    if (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right) return false;
    const Qt::Key back = bar.isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
    const int to = nextReachable(bar, bar.currentIndex(), key.key() == back ? -1 : 1, false);
    if (to >= 0) bar.setCurrentIndex(to);
    return true;
}

// Alt+letter of a tab's caption "&Letter": set on a hidden tab, its
// caption's change gives it back the shortcut the hiding took away.
bool mnemonic(QTabBar &bar, const QShortcutEvent &shortcut)
{
    bool hidden = false;
    int shown = -1;
    for (int index = 0; index < bar.count(); ++index) {
        if (QKeySequence::mnemonic(bar.tabText(index)) != shortcut.key()) continue;
        if (!bar.isTabVisible(index))
            hidden = true;
        else if (shown < 0 && bar.isTabEnabled(index))
            shown = index;
    }
    if (!hidden) return false;
    if (shown >= 0) bar.setCurrentIndex(shown);
    return true;
}

bool isCtrlTab(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && key.modifiers() & Qt::ControlModifier;
}

// Ctrl+Tab and Ctrl+Shift+Tab (Ctrl+Backtab) for the tab widget. With no
// other tab to go to, they go on to the tab widget around it, as from the
// toolkit's tab widget of one page.
bool ctrlTab(QTabWidget &tabs, QKeyEvent &key)
{
    if (!isCtrlTab(key)) return false;
    QTabBar &bar = *tabs.tabBar();
    const bool back = key.key() == Qt::Key_Backtab || key.modifiers() & Qt::ShiftModifier;
    const int to = nextReachable(bar, bar.currentIndex(), back ? -1 : 1, true);
    if (to < 0) {
        // Past the toolkit's, which would open a hidden tab.
        key.ignore();
        return true;
    }
    tabs.setCurrentIndex(to);
    if (tabs.property(kFocusTabBar).toBool()) bar.setFocus();
    // As the toolkit's: a focus lost with the page left goes to the bar.
    if (!QApplication::focusWidget()) bar.setFocus();
    return true;
}

// The tab widget whose page (or bar) holds `control`, within its window.
QTabWidget *tabWidgetAround(const QWidget &control)
{
    for (const QWidget *inside = &control; !inside->isWindow() && inside->parentWidget();
         inside = inside->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(inside->parentWidget())) return tabs;
    return nullptr;
}

class HiddenTabsOutOfReach final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Wheel:
        case QEvent::Shortcut:
            if (auto *bar = enabledTabBar(watched)) {
                if (event->type() == QEvent::Wheel) return turnWheel(*bar, *static_cast<QWheelEvent *>(event));
                return mnemonic(*bar, *static_cast<QShortcutEvent *>(event));
            }
            return false;
        case QEvent::KeyPress: {
            auto &key = *static_cast<QKeyEvent *>(event);
            if (auto *bar = enabledTabBar(watched); bar && arrowKey(*bar, key)) return true;
            if (auto *tabs = qobject_cast<QTabWidget *>(watched)) return tabs->isEnabled() && ctrlTab(*tabs, key);
            // The controls of a page leave Ctrl+Tab to its tab widget, also
            // those that would take it themselves (the toolkit's combo box
            // and grids do, and stop it there).
            auto *control = qobject_cast<QWidget *>(watched);
            if (!control || !isCtrlTab(key)) return false;
            QTabWidget *tabs = tabWidgetAround(*control);
            return tabs && tabs->isEnabled() && ctrlTab(*tabs, key);
        }
        default: return false;
        }
    }

private:
    // A disabled bar takes no input: the toolkit drops it.
    static QTabBar *enabledTabBar(QObject *watched)
    {
        auto *bar = qobject_cast<QTabBar *>(watched);
        return bar && bar->isEnabled() ? bar : nullptr;
    }
};

}  // namespace

void keepHiddenTabsOutOfReach(QApplication &app) { app.installEventFilter(new HiddenTabsOutOfReach(&app)); }

void focusTabBarAfterCtrlTab(QTabWidget &tabs) { tabs.setProperty(kFocusTabBar, true); }

}  // namespace shared::ui
