// Runs every test of an executable inside a QApplication set up as the
// programs set theirs (shared/ui/desktop.h), so widget tests and code that
// needs an event loop work the same in every module.
//
// Offscreen, on the screens of screens.json: a counter's 1280 x 1024 one,
// where the windows open at the sizes their forms give (the platform's own
// 800 x 600 screen is smaller than several of them), and an 800 x 600 one
// beside it for the tests of a small screen.
#include "shared/ui/desktop.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" GOLM_TEST_SUPPORT_DIR "/screens.json");
    QApplication app(argc, argv);
    shared::ui::setUpDesktop(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
