#pragma once
// The main window on a private copy of the suite database holding one
// company, on a clock standing at Monday 13/05/2024 10:00, its first-tick
// timer stopped so that each test runs its ticks itself.

#include "caravela/ui/mainwindow/mainwindow.h"
#include "tests/caravela/support/caravelatest.h"

#include <QStringList>

#include <functional>
#include <memory>

inline const QDateTime kSegunda10h(QDate(2024, 5, 13), QTime(10, 0));

class MainWindowTest : public CaravelaTest {
protected:
    MainWindowTest();

    // Creates the window on the test's database and shows it.
    caravela::TFrPrincipal &open();
    // The lines of the on-screen trace Memo5.
    QStringList memo5() const;
    // Lets events run until `ready` holds, for up to `milliseconds`.
    static bool processUntil(const std::function<bool()> &ready, int milliseconds = 15000);
    // Lets events run until no job runs.
    static bool waitForIdle();

    std::unique_ptr<caravela::TFrPrincipal> window;
};
