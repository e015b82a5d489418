#include "shared/ui/status.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QThread>

namespace {

using shared::Status;
using shared::TfrmStatus;

// One test: the window lives for the whole program once created.
TEST(Status, ShowsUpdatesAndHidesOneWindow)
{
    Status(QString());
    ASSERT_EQ(TfrmStatus::instance(), nullptr) << "an empty text creates nothing";

    Status(QStringLiteral("Abrindo a DAV"));
    TfrmStatus *window = TfrmStatus::instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->lblStatus->text(), QStringLiteral("Abrindo a DAV"));
    EXPECT_EQ(window->lblTitulo->text(), QStringLiteral("Status do sistema"));
    EXPECT_EQ(window->size(), QSize(550, 55));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));

    Status(QStringLiteral("Gravando itens"));
    EXPECT_EQ(TfrmStatus::instance(), window);
    EXPECT_EQ(window->lblStatus->text(), QStringLiteral("Gravando itens"));

    Status(QString());
    EXPECT_EQ(TfrmStatus::instance(), window);
    EXPECT_FALSE(window->isVisible());
}

TEST(Status, StaysUnderMessageBoxesAndWidensForALongText)
{
    const QString reconnect = QStringLiteral("Sem conexão com servidor, tentando reconectar 12 VERIFIQUE!");
    Status(reconnect);
    TfrmStatus *window = TfrmStatus::instance();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_GT(window->width(), 550);
    EXPECT_GE(window->lblStatus->width(), window->lblStatus->sizeHint().width()) << "the text is cut";

    Status(QStringLiteral("Abrindo a DAV"));
    EXPECT_EQ(window->size(), QSize(550, 55));
    Status(QString());
}

// Centred on the window the user works in, but whole on the screen when
// that window reaches past its edge.
TEST(Status, OverTheActiveWindowAndWholeOnTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget work;
    work.setGeometry(available.right() - 200, available.top() + 300, 400, 200);
    work.show();
    work.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&work));

    Status(QStringLiteral("Gravando itens"));
    const QRect status = TfrmStatus::instance()->frameGeometry();
    EXPECT_TRUE(available.contains(status)) << status.x() << "," << status.y();
    EXPECT_EQ(status.right(), available.right());
    EXPECT_EQ(status.center().y(), work.frameGeometry().center().y());
    Status(QString());
}

TEST(Status, LetsPendingWorkRunSoTheTextIsSeenDuringALongLoop)
{
    bool ran = false;
    QMetaObject::invokeMethod(qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    Status(QStringLiteral("Processando"));
    EXPECT_TRUE(ran);
    Status(QString());
}

TEST(Status, FromAWorkerThreadReachesTheWindowOnTheGuiThread)
{
    QThread *worker = QThread::create([] { Status(QStringLiteral("Enviando dados")); });
    worker->start();
    worker->wait();
    delete worker;
    QCoreApplication::processEvents();
    ASSERT_NE(TfrmStatus::instance(), nullptr);
    EXPECT_EQ(TfrmStatus::instance()->lblStatus->text(), QStringLiteral("Enviando dados"));
    EXPECT_EQ(TfrmStatus::instance()->thread(), qApp->thread());
    Status(QString());
}

}  // namespace
