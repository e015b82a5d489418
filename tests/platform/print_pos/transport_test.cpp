#include "platform/print/posprinter.h"
#include "tests/platform/print_pos/fake_cups.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using print::PosPrinter;
using print::PrintError;

namespace {

const QByteArray kInit("\x1B\x40\x1B\x74\x02", 5);

TEST(PosTransport, CupsQueueGetsTheSessionAsOneRawJob)
{
    for (const QString &port : {QStringLiteral("RAW:EPSON TM-T20"), QStringLiteral("EPSON TM-T20")}) {
        SCOPED_TRACE(port.toStdString());
        FakeCups cups({QStringLiteral("Outra"), QStringLiteral("EPSON TM-T20")});
        PosPrinter printer;
        printer.setModel(1);
        printer.setPort(port);
        printer.activate();
        printer.print({QStringLiteral("linha")});
        printer.cutPaper(false);
        EXPECT_TRUE(cups.jobs.empty());
        printer.deactivate();
        ASSERT_EQ(cups.jobs.size(), 1u);
        EXPECT_EQ(cups.jobs[0].queue, QStringLiteral("EPSON TM-T20"));
        EXPECT_EQ(cups.jobs[0].bytes, kInit + "linha\n" + QByteArray("\x1D\x56\x41\x00", 4));
    }
}

TEST(PosTransport, QueueNamesMatchAsCupsSpellsThem)
{
    struct Case {
        const char *port;
        const char *queue;
    };
    const Case cases[] = {
        {"RAW:EPSON TM-T(203dpi) Receipt6", "EPSON_TM-T(203dpi)_Receipt6"},
        {"raw:epson tm-t(203dpi) receipt6", "EPSON_TM-T(203dpi)_Receipt6"},
        {"RAW:Caixa/Balcao #2", "caixa_balcao__2"},
        {"RAW:epson_tm-t20", "EPSON_TM-T20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port);
        FakeCups cups({QStringLiteral("EPSON_TM-T20"), QStringLiteral("EPSON_TM-T(203dpi)_Receipt6"),
                       QStringLiteral("caixa_balcao__2")});
        PosPrinter printer;
        printer.setModel(1);
        printer.setPort(QString::fromLatin1(c.port));
        printer.activate();
        printer.cutPaper();
        printer.deactivate();
        ASSERT_EQ(cups.jobs.size(), 1u);
        EXPECT_EQ(cups.jobs[0].queue, QString::fromLatin1(c.queue));
    }
}

TEST(PosTransport, UnknownCupsQueueFailsAtActivation)
{
    FakeCups cups({QStringLiteral("Outra")});
    PosPrinter printer;
    printer.setModel(1);
    printer.setPort(QStringLiteral("RAW:EPSON TM-T(203dpi) Receipt6"));
    try {
        printer.activate();
        FAIL() << "activated on an unknown queue";
    } catch (const PrintError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Impressora \"EPSON TM-T(203dpi) Receipt6\" não encontrada."));
        EXPECT_EQ(e.kind(), print::PrintErrorKind::InvalidPrinter);
    }
    EXPECT_TRUE(cups.jobs.empty());
}

TEST(PosTransport, ChangingThePortOfAnActivePrinterEndsItsSession)
{
    FakeCups cups({QStringLiteral("A"), QStringLiteral("B")});
    PosPrinter printer;
    printer.setModel(1);
    printer.setPort(QStringLiteral("RAW:A"));
    printer.activate();
    printer.print({QStringLiteral("x")});
    printer.setPort(QStringLiteral("RAW:A"));  // the same port: the session goes on
    EXPECT_TRUE(cups.jobs.empty());
    printer.setPort(QStringLiteral("RAW:B"));
    EXPECT_FALSE(printer.isActive());
    ASSERT_EQ(cups.jobs.size(), 1u);
    EXPECT_EQ(cups.jobs[0].queue, QStringLiteral("A"));
}

TEST(PosTransport, HostAndPortGoOverTcp)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    PosPrinter printer;
    printer.setModel(1);
    printer.setPort(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
    printer.activate();
    printer.openDrawer();
    printer.deactivate();

    ASSERT_TRUE(server.waitForNewConnection(5000));
    QTcpSocket *peer = server.nextPendingConnection();
    QByteArray received;
    while (received.size() < 10 && peer->waitForReadyRead(5000))
        received += peer->readAll();
    EXPECT_EQ(received, kInit + QByteArray("\x1B\x70\x00\x19\xFA", 5));
}

TEST(PosTransport, ComPortsGoThroughTheInstalledMapping)
{
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("lp0"));
    QStringList asked;
    print::setComPortResolver([&](const QString &name) {
        asked << name;
        return device;
    });
    {
        PosPrinter printer;
        printer.setModel(1);
        printer.setPort(QStringLiteral("com3"));
        printer.activate();
        printer.print({QStringLiteral("ok")});
        printer.deactivate();
    }
    print::setComPortResolver({});

    EXPECT_EQ(asked, QStringList{QStringLiteral("COM3")});
    QFile file(device);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kInit + "ok\n");
    EXPECT_EQ(print::resolveComPort(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(print::resolveComPort(QStringLiteral("COM8")), QStringLiteral("/dev/ttyS7"));
}

TEST(PosTransport, ComPortNames)
{
    for (const char *name : {"COM1", "com12", "Com8"})
        EXPECT_TRUE(print::isComPortName(QString::fromLatin1(name))) << name;
    for (const char *name : {"COM", "COM0", "COM1x", "/dev/ttyS0", "RAW:COM1"})
        EXPECT_FALSE(print::isComPortName(QString::fromLatin1(name))) << name;
}

}  // namespace
