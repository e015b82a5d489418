#include "tests/caravela/support/mainwindowtest.h"

#include "caravela/core/program/state.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QTimer>

#include <thread>

MainWindowTest::MainWindowTest() : CaravelaTest(kSegunda10h)
{
    setCompany({{QStringLiteral("NOME"), QStringLiteral("EMPÓRIO BOA VISTA LTDA")},
                {QStringLiteral("FV_IDEMPRESA"), FakeFieldSales::kEmpresa}});
}

caravela::TFrPrincipal &MainWindowTest::open()
{
    window = std::make_unique<caravela::TFrPrincipal>(dm);
    window->TimerExecutaIncio->stop();
    window->show();
    return *window;
}

QStringList MainWindowTest::memo5() const
{
    return window->Memo5->toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

bool MainWindowTest::processUntil(const std::function<bool()> &ready, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!ready() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ready();
}

bool MainWindowTest::waitForIdle()
{
    return processUntil([] { return !caravela::vSincronizando; });
}
