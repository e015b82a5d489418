#pragma once
// A program that lives in the notification area (the field-sales bridge,
// the push service's panel): its window hides behind its tray icon instead
// of closing, a click on the icon or its menu's "Abrir" brings the window
// back, and only the menu's "Sair" ends the program. On a desktop without
// a tray the window is minimised instead, so that it stays within reach.

#include <functional>

class QAction;
class QCloseEvent;
class QIcon;
class QMenu;
class QString;
class QSystemTrayIcon;
class QWidget;

namespace shared::ui {

struct Tray {
    QSystemTrayIcon *icon;
    QMenu *menu;  // "Abrir", a separator, "Sair"
    QAction *abrir;
    QAction *sair;
};

// Whether the desktop has a notification area to hide a window into.
bool trayAvailable();

// The icon of `window` (its parent) showing `picture` with the hint
// `hint`, made visible; a click on it runs `click`, its menu's "Abrir" and
// "Sair" run `abrir` and `sair`.
Tray showTrayIcon(QWidget &window, const QIcon &picture, const QString &hint, std::function<void()> click,
                  std::function<void()> abrir, std::function<void()> sair);

// The window's close box: the close is refused; the window hides behind
// `icon` where `intoTray`, else it is minimised.
void closeIntoTray(QCloseEvent &event, QWidget &window, QSystemTrayIcon &icon, bool intoTray);
// The window hidden and its icon shown.
void hideIntoTray(QWidget &window, QSystemTrayIcon &icon);
// The icon hidden, the window shown at its normal size and brought to the
// front.
void showFromTray(QWidget &window, QSystemTrayIcon &icon);

}  // namespace shared::ui
