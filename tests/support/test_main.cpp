// Runs every test of an executable inside a QApplication set up as the
// programs set theirs (shared/ui/desktop.h), so widget tests and code that
// needs an event loop work the same in every module.
#include "shared/ui/desktop.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shared::ui::setUpDesktop(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
