// The tray icon of a window that hides into the notification area
// (shared/ui/tray.h), as the user reaches it: its hint, its menu's items
// and what each of them and a click on the icon run. Closing into the tray
// and coming back are tested with the programs' windows.
#include "shared/ui/tray.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Tray, TheMenuAndAClickOnTheIconRunWhatTheWindowGivesThem)
{
    QWidget window;
    QStringList ran;
    const shared::ui::Tray tray = shared::ui::showTrayIcon(
        window, QIcon(), QStringLiteral("Dica"), [&] { ran << QStringLiteral("clique"); },
        [&] { ran << QStringLiteral("abrir"); }, [&] { ran << QStringLiteral("sair"); });
    EXPECT_TRUE(tray.icon->isVisible());
    EXPECT_EQ(tray.icon->toolTip(), QStringLiteral("Dica"));
    ASSERT_EQ(tray.icon->contextMenu(), tray.menu);

    QStringList items;
    for (QAction *action : tray.menu->actions()) items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    ASSERT_EQ(items.join(u'|').toStdString(), "Abrir|-|Sair");
    tray.menu->actions().at(0)->trigger();
    EXPECT_EQ(ran.join(u'|').toStdString(), "abrir");
    tray.menu->actions().at(2)->trigger();
    EXPECT_EQ(ran.join(u'|').toStdString(), "abrir|sair");

    // Only a click runs its handler: a right click opens the menu, and
    // neither a double nor a middle click is a click of its own.
    ran.clear();
    for (const QSystemTrayIcon::ActivationReason reason : {QSystemTrayIcon::Context, QSystemTrayIcon::DoubleClick,
                                                           QSystemTrayIcon::MiddleClick, QSystemTrayIcon::Trigger})
        emit tray.icon->activated(reason);
    EXPECT_EQ(ran.join(u'|').toStdString(), "clique");
}

}  // namespace
