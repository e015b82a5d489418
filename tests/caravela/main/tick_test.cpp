// The synchronisation tick in the window: when the shop is closed, which
// steps run, the window staying alive while a tick waits on the network,
// and a failure no step caught.
#include "caravela/core/api/client.h"
#include "caravela/core/api/endpoints.h"
#include "caravela/core/program/state.h"
#include "caravela/ui/mainwindow/pages/sincronizar.h"
#include "tests/caravela/support/mainwindowtest.h"
#include "tests/caravela/support/moments.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>

namespace {

using namespace caravela;

class Tick : public MainWindowTest {
protected:
    Tick()
    {
        open();
        window->passos = {record(QStringLiteral("exportar")), record(QStringLiteral("importar")),
                          record(QStringLiteral("buscar"))};
    }

    // A step that notes its name and whether the tick was quiet then.
    std::function<void()> record(const QString &name)
    {
        return [this, name] {
            const std::lock_guard lock(mutex_);
            ran << name + (vSilencioso ? QStringLiteral(" quieto") : QString());
        };
    }
    QStringList steps()
    {
        const std::lock_guard lock(mutex_);
        return std::exchange(ran, {});
    }
    bool workButtonsEnabled() const
    {
        return window->TSSinc->Button10->isEnabled() && window->TSSinc->Button11->isEnabled() &&
               window->TSSinc->Button12->isEnabled();
    }

    std::mutex mutex_;
    QStringList ran;
};

TEST_F(Tick, RunsTheStepsTheHourAllows)
{
    const QStringList all{QStringLiteral("exportar quieto"), QStringLiteral("importar quieto"),
                          QStringLiteral("buscar")};
    const struct {
        QDateTime moment;
        QStringList steps;
        QString line;  // the tick's first line on screen
    } rows[] = {
        {maio2024(12, 10, 0), {}, QStringLiteral("12/05/2024 10:00:00 *** parado *** 10:00:00")},
        {maio2024(11, 14, 0, 0), all, QStringLiteral("11/05/2024 14:00:00 - Sincronismo iniciado...")},
        {maio2024(11, 14, 0, 1), {}, QStringLiteral("11/05/2024 14:00:01 *** parado *** 14:00:01")},
        {maio2024(13, 6, 0, 0), {QStringLiteral("buscar")}, QStringLiteral("13/05/2024 06:00:00 *** parado *** 06:00:00")},
        {maio2024(13, 5, 59), {QStringLiteral("buscar")}, QStringLiteral("13/05/2024 05:59:00 *** parado *** 05:59:00")},
        {maio2024(13, 20, 0, 0), {QStringLiteral("buscar")}, QStringLiteral("13/05/2024 20:00:00 *** parado *** 20:00:00")},
        {maio2024(13, 22, 30), {QStringLiteral("buscar")}, QStringLiteral("13/05/2024 22:30:00 *** parado *** 22:30:00")},
        {maio2024(13, 6, 5), all, QStringLiteral("13/05/2024 06:05:00 - Sincronismo iniciado...")},
        {maio2024(13, 19, 59, 59), all, QStringLiteral("13/05/2024 19:59:59 - Sincronismo iniciado...")},
    };
    for (const auto &row : rows) {
        const std::string when = row.moment.toString(Qt::ISODate).toStdString();
        clock().setNow(row.moment);
        window->Memo5->clear();
        window->Timer1Timer();
        ASSERT_TRUE(waitForIdle()) << when;
        EXPECT_EQ(steps(), row.steps) << when;
        const QStringList shown = memo5();
        ASSERT_FALSE(shown.isEmpty()) << when;
        EXPECT_EQ(shown.first(), row.line) << when;
        EXPECT_EQ(shown.last(), row.steps.isEmpty() ? row.line : row.moment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                                                                       QStringLiteral(" - Finalizou Sincronismo..."))
            << when;
        EXPECT_TRUE(workButtonsEnabled()) << when;
        EXPECT_FALSE(vSilencioso) << when;
    }
    EXPECT_EQ(BridgeEnvironment::logLines(), QStringList()) << "logging is not ticked";
}

TEST_F(Tick, WithLoggingTickedItsMarkersGoToScreenAndFile)
{
    window->TSSinc->ChHabilitarLog->setChecked(true);
    window->Timer1Timer();
    ASSERT_TRUE(waitForIdle());
    const QString stamp = QStringLiteral("13/05/2024 10:00:00");
    EXPECT_EQ(memo5(), (QStringList{stamp + QStringLiteral(" ** Posição codigo 2767 **"),
                                    stamp + QStringLiteral(" ** Posição codigo 2783 **"),
                                    stamp + QStringLiteral(" - Sincronismo iniciado..."),
                                    stamp + QStringLiteral(" - Finalizou Sincronismo...")}));
    EXPECT_EQ(BridgeEnvironment::logLines(), (QStringList{stamp + QStringLiteral(" :  ** Posição codigo 2767 **"),
                                                          stamp + QStringLiteral(" :  ** Posição codigo 2783 **"),
                                                          stamp + QStringLiteral(" :  - Sincronismo iniciado..."),
                                                          stamp + QStringLiteral(" :  ** Finalizou Sincronismo - Posição codigo 2099 **")}));
}

TEST_F(Tick, TheFirstTickRunsByItselfShortlyAfterStart)
{
    window->TimerExecutaIncio->start();
    ASSERT_TRUE(processUntil([&] { return !memo5().isEmpty(); }, 5000));
    ASSERT_TRUE(waitForIdle());
    EXPECT_FALSE(window->TimerExecutaIncio->isActive()) << "once";
    EXPECT_EQ(steps().size(), 3);
}

TEST_F(Tick, AWaitOnTheServerLeavesTheWindowAliveAndASecondTickDoesNothing)
{
    FakeFieldSales server;
    BridgeEnvironment::useServer(server);
    server.delayNext(QStringLiteral("get_pedido"), std::chrono::milliseconds(3000));
    window->passos.buscarPedidos = [] {
        enviaAPI(FieldSalesUrls(lerApiSettings()).getPedido(vIdEmpresa, QStringLiteral("2024-05-11 01:00:00")), {},
                 QStringLiteral("GET"));
    };
    int guiTicks = 0;
    QTimer gui;
    QObject::connect(&gui, &QTimer::timeout, [&] { ++guiTicks; });
    gui.start(50);

    window->Timer1Timer();
    ASSERT_TRUE(processUntil([&] { return !server.requests(QStringLiteral("get_pedido")).empty(); }));
    EXPECT_FALSE(workButtonsEnabled());
    guiTicks = 0;
    window->Timer1Timer();
    window->TimerExecutaIncioTimer();
    ASSERT_TRUE(processUntil([&] { return guiTicks >= 10; }, 2500)) << "the window's own timers fire meanwhile";
    EXPECT_TRUE(vSincronizando) << "still waiting on the server";
    ASSERT_TRUE(waitForIdle());

    EXPECT_EQ(server.requests(QStringLiteral("get_pedido")).size(), 1u) << "the ticks during the wait did nothing";
    EXPECT_EQ(steps(), (QStringList{QStringLiteral("exportar quieto"), QStringLiteral("importar quieto")}));
    EXPECT_EQ(MemoResposta, (QStringList{QStringLiteral("["), QStringLiteral("]")}));
    EXPECT_TRUE(workButtonsEnabled());
}

TEST_F(Tick, AFailureNoStepCaughtIsTracedAndTheNextTickRuns)
{
    window->passos.importarPedidos = [] { throw std::runtime_error("falha inesperada"); };
    window->Timer1Timer();
    ASSERT_TRUE(waitForIdle());

    const QString line = QStringLiteral("13/05/2024 10:00:00 Except: falha inesperada");
    EXPECT_EQ(memo5().last(), line);
    EXPECT_EQ(BridgeEnvironment::logLines(), QStringList{QStringLiteral("13/05/2024 10:00:00 :  Except: falha inesperada")});
    EXPECT_EQ(vProcessando, 0);
    EXPECT_FALSE(vSilencioso);
    EXPECT_TRUE(workButtonsEnabled());
    EXPECT_EQ(steps(), QStringList{QStringLiteral("exportar quieto")});

    window->passos.importarPedidos = record(QStringLiteral("importar"));
    window->Timer1Timer();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(steps().size(), 3) << "the next tick runs whole";
}

}  // namespace
