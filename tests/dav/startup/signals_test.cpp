// The program itself, run as shop staff run it on an embedded database:
// SIGTERM and SIGINT (a system shutdown, Ctrl+C in its terminal) end it as
// its own way out does, although the embedded engine takes these signals
// for itself.
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"
#include "tests/support/processes.h"
#include "tests/support/temp_root.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class TerminationSignal : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignal, EndsTheProgramAsItsOwnWayOutDoes)
{
    TempGolmRoot root;
    TempDatabase file;
    {
        fb::Database db = file.attach();
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("INSERT INTO EMPRESA (CODIGO, NOMEFANTASIA) VALUES (1, 'LOJA')"));
        // The clock stays as it is: no time service is asked.
        fb::execute(tx, QStringLiteral("INSERT INTO CONFTELA (SIGLA, STATUS) VALUES ('DAV_DEST_SINCDT', 'SIM')"));
        tx.commit();
    }
    root.writeFile(QStringLiteral("etc/Conf.ini"), "[DADOS]\r\nCaminho_Dados=" + file.path().toUtf8() + "\r\n");

    QProcess dav;
    dav.setProcessChannelMode(QProcess::ForwardedChannels);
    dav.start(QStringLiteral(GOLM_DAV_EXECUTABLE), {});
    ASSERT_TRUE(dav.waitForStarted());
    ASSERT_TRUE(waitUntilServing(dav, file.path())) << "the program ended, or never reached its event loop on the database";

    ASSERT_TRUE(endsOnSignal(dav, GetParam())) << "the program is still running";
    EXPECT_EQ(dav.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(dav.exitCode(), 0);
    EXPECT_TRUE(root.readFile(QStringLiteral("Logs/dav.log")).isEmpty()) << "a failure was handled on the way out";
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == SIGTERM ? std::string("SIGTERM") : std::string("SIGINT");
                         });

}  // namespace
