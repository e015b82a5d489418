#pragma once
// The main window started on the test's suite and SINTEGRA databases, with
// the tool forms replaced by recorders.

#include "escriba/ui/dialogs/dialogfactories.h"
#include "escriba/ui/mainwindow/mainwindow.h"
#include "tests/escriba/support/escribatest.h"

#include <QStringList>

#include <memory>

class EscribaWindowTest : public EscribaTest {
protected:
    explicit EscribaWindowTest(SintegraSchema schema = SintegraSchema::Patched);
    ~EscribaWindowTest() override;

    // Starts the data module, creates the window and shows it.
    escriba::TPrinc &start();

    // The tool forms opened, by their factory's name, in order.
    QStringList opened;
    std::unique_ptr<escriba::TPrinc> window;

private:
    escriba::DialogFactories previousFactories_;
};
