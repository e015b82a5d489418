// The program start run in-process: the command line, the connection, the
// report of a missing database and the hand-over to the main window; and
// the application's guard around event delivery.
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/startup/startup.h"
#include "platform/fb/error.h"
#include "platform/text/codepage.h"
#include "shared/core/guardedapp.h"
#include "tests/support/fb_databases.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Startup : public ::testing::Test {
protected:
    Startup()
    {
        dav::resetState();
        options.hooks.wait = [](int) {};
        options.hooks.showStatus = [](const QString &) {};
    }
    ~Startup() override
    {
        dav::resetState();
        dav::clearEndRequest();
    }

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    dav::StartupOptions options;
};

TEST_F(Startup, AMissingDatabaseEndsTheProgramWithTheConnectionText)
{
    const QString missing = root.filePath(QStringLiteral("nao-existe.fdb"));
    options.createMainWindow = [](dav::TDM_NEW &dm) -> std::unique_ptr<QWidget> { return dav::createMainWindow(dm); };

    EXPECT_EQ(dav::runDav({QStringLiteral("dav"), missing}, options), 1);

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "Não foi possível conectar no Banco!, VERIFIQUE!\n\n" + missing);
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Error);
}

TEST_F(Startup, AConnectedStartShowsTheMainWindowAndRunsTheLoop)
{
    TempDatabase file;
    QWidget *shown = nullptr;
    options.createMainWindow = [&](dav::TDM_NEW &dm) {
        EXPECT_TRUE(dm.Conectado());
        auto window = std::make_unique<QWidget>();
        shown = window.get();
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(shown->isVisible());
            QCoreApplication::exit(7);
        });
        return window;
    };

    EXPECT_EQ(dav::runDav({QStringLiteral("dav"), file.path(), QStringLiteral("MARIA1")}, options), 7);
    EXPECT_EQ(dav::vConexao, file.path());
    EXPECT_EQ(dav::vParamSenha, "MARIA1");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(Startup, AFailureEscapingAnEventHandlerGoesToTheCentralHandler)
{
    dav::vPosicao = QStringLiteral("POS10");
    const auto escapingHandler = []() -> bool {
        throw fb::Error(fb::ErrorKind::Database, QStringLiteral("conversion error: not a valid date"));
    };
    const bool delivered = shared::deliverGuarded(escapingHandler, dav::handleEscapedFailure);

    EXPECT_FALSE(delivered);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Data inválida, VERIFIQUE!")});
    EXPECT_TRUE(text::fromWin1252(root.readFile(QStringLiteral("Logs/dav.log")))
                    .startsWith("ERRO: POS10-conversion error: not a valid date Dia: "));
}

}  // namespace
