#include "shared/ui/tray.h"

#include <QCloseEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace shared::ui {

bool trayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

Tray showTrayIcon(QWidget &window, const QIcon &picture, const QString &hint, std::function<void()> click,
                  std::function<void()> abrir, std::function<void()> sair)
{
    Tray tray;
    tray.menu = new QMenu(&window);
    tray.abrir = tray.menu->addAction(QStringLiteral("Abrir"), &window, std::move(abrir));
    tray.menu->addSeparator();
    tray.sair = tray.menu->addAction(QStringLiteral("Sair"), &window, std::move(sair));
    tray.icon = new QSystemTrayIcon(picture, &window);
    tray.icon->setToolTip(hint);
    tray.icon->setContextMenu(tray.menu);
    QObject::connect(tray.icon, &QSystemTrayIcon::activated, &window,
                     [click = std::move(click)](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) click();
                     });
    tray.icon->show();
    return tray;
}

void closeIntoTray(QCloseEvent &event, QWidget &window, QSystemTrayIcon &icon, bool intoTray)
{
    event.ignore();
    if (intoTray)
        hideIntoTray(window, icon);
    else
        window.showMinimized();
}

void hideIntoTray(QWidget &window, QSystemTrayIcon &icon)
{
    window.hide();
    icon.show();
}

void showFromTray(QWidget &window, QSystemTrayIcon &icon)
{
    icon.hide();
    window.showNormal();
    window.raise();
    window.activateWindow();
}

}  // namespace shared::ui
