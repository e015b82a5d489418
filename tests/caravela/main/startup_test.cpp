// The program's start: a database it cannot open, and the one running copy
// per user, the program itself started as a second copy beside a first
// one in this process.
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/program/state.h"
#include "caravela/ui/mainwindow/mainwindow.h"
#include "caravela/ui/startup/startup.h"
#include "tests/support/fb_databases.h"
#include "tests/support/processes.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class Startup : public ::testing::Test {
protected:
    Startup() : previousRuntime_(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }
    ~Startup() override
    {
        qputenv("XDG_RUNTIME_DIR", previousRuntime_);
        caravela::resetState();
    }

    // The program, started with `arguments`, while this process's events
    // run (a first copy here answers it); it is left running when it has not
    // ended within `milliseconds`.
    static void startProgram(QProcess &program, const QStringList &arguments, int milliseconds)
    {
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(GOLM_CARAVELA_EXECUTABLE), arguments);
        ASSERT_TRUE(program.waitForStarted());
        const QDeadlineTimer deadline(milliseconds);
        while (program.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            program.waitForFinished(10);
        }
    }

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;

private:
    QTemporaryDir runtime_;
    QByteArray previousRuntime_;
};

TEST_F(Startup, ADatabaseThatCannotBeOpenedIsSaidAndEndsTheProgram)
{
    EXPECT_EQ(caravela::runCaravela({QStringLiteral("caravela"), root.filePath(QStringLiteral("nada/GOLM.FDB"))}), 1);
    EXPECT_EQ(caravela::runCaravela({QStringLiteral("caravela")}), 1) << "no parameter and no Conf.ini";

    ASSERT_EQ(dialogs->shown().size(), 2u);
    for (const ShownDialog &shown : dialogs->shown()) {
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Erro de conexão com banco de dados! "))) << shown.text.toStdString();
        EXPECT_GT(shown.text.size(), 40) << "the cause follows";
    }
    EXPECT_TRUE(dialogs->shown()[0].text.contains(QLatin1String("GOLM.FDB")));
    EXPECT_TRUE(dialogs->shown()[1].text.contains(QLatin1String("Caminho_Dados")));
}

TEST_F(Startup, ASecondCopyShowsTheFirstsWindowAndEnds)
{
    TempDatabase file;
    caravela::TDM dm;
    dm.attach(file.params());
    caravela::OneCopy first;
    ASSERT_TRUE(first.mayRun());
    caravela::TFrPrincipal window(dm);
    window.TimerExecutaIncio->stop();
    first.showOnRequest(window);
    window.show();
    window.escondeNaBandeja = true;
    window.close();
    ASSERT_FALSE(window.isVisible());

    QProcess second;
    startProgram(second, {file.path()}, 20000);
    ASSERT_EQ(second.state(), QProcess::NotRunning) << "the second copy runs on";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(window.isVisible()) << "the first copy's window is back";
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("Logs/fvenda.log")))) << "the second copy did nothing";
}

TEST_F(Startup, WithTheCompanyListEachCopyRunsAndEndsOnSigterm)
{
    root.writeFile(QStringLiteral("multiemp.db"), {});
    caravela::OneCopy first;
    ASSERT_TRUE(first.mayRun());
    TempDatabase other;

    QProcess second;
    startProgram(second, {other.path()}, 0);
    ASSERT_TRUE(waitUntilServing(second, other.path())) << "the second copy ended, or never reached its event loop";

    ASSERT_TRUE(endsOnSignal(second, SIGTERM)) << "SIGTERM did not end it";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
}

}  // namespace
