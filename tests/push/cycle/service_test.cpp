// The service object on the test's main thread: its handlers, its log lines
// and its timer, with cycles on real worker threads.
#include "push/core/datamodule/datamodule.h"
#include "push/core/program/service.h"
#include "push/core/service/srvgolm.h"
#include "push/core/threads/multithread.h"

#include "platform/service/fakeservicecontrol.h"
#include "tests/push/support/push_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

bool within(std::chrono::milliseconds limit, const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(limit);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(5ms);
    }
    return done();
}

class TsrvGolmTest : public PushTest {
protected:
    TsrvGolmTest() : PushTest(QDateTime(QDate(2026, 3, 5), QTime(14, 30, 0)))
    {
        setUpCompany(db(), QStringLiteral("111"), QStringLiteral("LOJA UM"), 7, QStringLiteral("7"));
        useConfIni();
    }

    // Holds the company dataset until released, so that a cycle stays running.
    void holdCycles()
    {
        datasets.onRun(push::Dataset::Empresa, [gate = released_](push::TurnContext &) { gate.wait(); });
    }
    void releaseCycles() { release_.set_value(); }
    int turns() const { return static_cast<int>(datasets.calls().count(QStringLiteral("Empresa 111"))); }

    push::TDM dm;
    push::TListaMultiThread lista;

private:
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
};

TEST_F(TsrvGolmTest, StartRunsTheFirstCycleAtOnceAndATickDuringItStartsNone)
{
    root.writeFile(QStringLiteral("Mensageiro.ini"), "[CONFIG]\r\nHabilitar_log=S\r\n");
    holdCycles();
    push::TsrvGolm srv(dm, lista, datasets);
    srv.ServiceStart();
    ASSERT_TRUE(within(5s, [&] { return turns() == 1; }));
    EXPECT_TRUE(srv.Timer1().isActive());

    srv.Timer1Timer();
    EXPECT_EQ(lista.Count(), 1);
    releaseCycles();
    ASSERT_TRUE(within(10s, [&] { return !push::vExecutando && lista.Count() == 0; }));
    EXPECT_EQ(turns(), 1);

    const QStringList log = logMessages();
    ASSERT_GE(log.size(), 5);
    EXPECT_EQ(log.mid(0, 2), QStringList({"--- GOLM SERVIÇO INICIADO ---",
                                          "vMinuto: 30  vMinProcessado:   vExecutando: False"}));
    // The tick and the routine it calls each write the trace line.
    EXPECT_EQ(log.count(QStringLiteral("vMinuto: 30  vMinProcessado: 30  vExecutando: True")), 2);
}

TEST_F(TsrvGolmTest, APausedServiceStartsNoCycleUntilItContinues)
{
    push::TsrvGolm srv(dm, lista, datasets);
    srv.ServicePause();
    srv.ExecutarRotina();
    EXPECT_FALSE(push::vExecutando);
    srv.ServiceContinue();
    srv.ExecutarRotina();
    ASSERT_TRUE(within(10s, [&] { return !push::vExecutando && lista.Count() == 0; }));
    EXPECT_EQ(turns(), 1);
    const QStringList log = logMessages();
    EXPECT_EQ(log.mid(0, 3), QStringList({"--- GOLM SERVIÇO INICIADO ---", "--- GOLM SERVIÇO PAUSADO ---",
                                          "ServiceContinue"}));
}

TEST_F(TsrvGolmTest, StopWaitsForTheRunningCycle)
{
    datasets.onRun(push::Dataset::Empresa, [](push::TurnContext &) { std::this_thread::sleep_for(300ms); });
    push::TsrvGolm srv(dm, lista, datasets);
    srv.ServiceStart();
    ASSERT_TRUE(within(5s, [&] { return turns() == 1; }));
    srv.ServiceStop();
    EXPECT_FALSE(push::vExecutando);
    EXPECT_FALSE(srv.Timer1().isActive());
    EXPECT_EQ(logMessages().last(), QStringLiteral("--- GOLM SERVIÇO PARADO ---"));
    EXPECT_TRUE(logMessages().contains(QStringLiteral("-> EMP.: 111 - LOJA UM")));
}

TEST_F(TsrvGolmTest, TheCompanyListSwitchesTheMultiCompanyCycleOn)
{
    writeCompanyList({database.path()});
    push::TsrvGolm srv(dm, lista, datasets);
    srv.ServiceStart();
    ASSERT_TRUE(within(10s, [&] { return !push::vExecutando && lista.Count() == 0; }));
    EXPECT_TRUE(push::vMultiemp);
    EXPECT_EQ(logMessages().mid(0, 2), QStringList({"--- GOLM SERVIÇO INICIADO ---", "Multiemp ativado"}));
    EXPECT_EQ(logMessages().last(), QStringLiteral("-> FIM c/ Multiemp!"));
}

TEST_F(TsrvGolmTest, AnIntervalSetOnAWorkerReachesTheTimer)
{
    push::TsrvGolm srv(dm, lista, datasets);
    srv.ServiceExecute();
    EXPECT_EQ(srv.Timer1().interval(), 600'000);
    push::vSincMin.set(QStringLiteral("5"));
    std::thread([&] { srv.AjustarIntervalo(); }).join();
    ASSERT_TRUE(within(5s, [&] { return srv.Timer1().interval() == 300'000; }));
    EXPECT_TRUE(srv.Timer1().isActive());
}

TEST_F(TsrvGolmTest, InstallAndRemovalGoThroughTheServiceControl)
{
    push::TsrvGolm srv(dm, lista, datasets);
    service::FakeServiceControl control;
    QString output;
    EXPECT_EQ(srv.ServiceInstall(control, output), 0);
    EXPECT_EQ(srv.ServiceUninstall(control, output), 0);
    control.answerNext({1, QStringLiteral("Access denied\n")});
    EXPECT_EQ(srv.ServiceInstall(control, output), 1);
    EXPECT_EQ(output, QStringLiteral("Access denied\n"));
    EXPECT_EQ(control.commands(), QStringList({"install", "uninstall", "install"}));
    EXPECT_EQ(logMessages(), QStringList({"--- GOLM SERVIÇO INICIADO ---", "ServiceBeforeinstall",
                                          "ServiceBeforeUninstall", "ServiceAfterUninstall",
                                          "ServiceBeforeinstall"}));
}

}  // namespace
