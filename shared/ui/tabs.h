#pragma once
// A page whose tab is hidden (QTabBar::setTabVisible(false)) is out of the
// user's reach, in every tab widget and bare tab bar of every program: the
// programs hide pages behind an access code, a password, support mode, the
// login, the layout, the mode or the step they belong to, and the page
// stays hidden until what shows it is given.
//
// Qt 6.4 still selects a hidden tab with the mouse wheel over the tab bar,
// with Left/Right on the focused tab bar, with the tab widget's Ctrl+Tab and
// Ctrl+Shift+Tab, and with the mnemonic (Alt+letter) of a tab whose caption
// was set after it was hidden. With the guard installed each of these goes
// to the next tab shown (and enabled) the same way, past the hidden ones,
// or leaves the page as it is where no tab is shown that way; Ctrl+Tab goes
// round, the wheel and the arrows stop at the ends, as the toolkit's. Where
// a tab widget shows no other tab, its Ctrl+Tab goes on to the tab widget
// around it. A click reaches only a tab that can be seen.
//
// Ctrl+Tab and Ctrl+Shift+Tab go to the tab widget from every control of
// its pages, also from those that would take them themselves and stop them
// there (the toolkit's combo box and grids do).
//
// Only the user's input is guarded: a program still makes a page whose tab
// is hidden the current one (setCurrentIndex, setCurrentWidget), and from
// such a page the user's input goes to a shown one or nowhere.

class QApplication;
class QTabWidget;

namespace shared::ui {

// Installs the guard on `app`, for every window it shows (setUpDesktop
// does, for every program and test).
void keepHiddenTabsOutOfReach(QApplication &app);

// After Ctrl+Tab or Ctrl+Shift+Tab has opened a page of `tabs`, the focus
// is on its tab bar, not on the page's first control (the toolkit's), so
// that a following Enter presses no button of the page.
void focusTabBarAfterCtrlTab(QTabWidget &tabs);

}  // namespace shared::ui
