#include "platform/devices/scale.h"
#include "platform/devices/serialports.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "tests/platform/devices/scripted_scale.h"
#include "tests/support/printers.h"
#include "tests/support/temp_root.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

using devices::Scale;
using devices::ScaleError;
using devices::ScaleSettings;
using text::Currency;

namespace {

Currency kg(const char *plain)
{
    return *Currency::parse(plain);
}

class ScaleOnPty : public ::testing::Test {
protected:
    Scale &activeScale(int model)
    {
        ScaleSettings settings;
        settings.model = model;
        settings.port = scale_.devicePath();
        scaleUnderTest_.configure(settings);
        scaleUnderTest_.activate();
        return scaleUnderTest_;
    }

    ScriptedScale scale_;
    Scale scaleUnderTest_;
};

TEST_F(ScaleOnPty, ToledoAnswerGivesTheWeightAndKeepsTheRawAnswer)
{
    scale_.answer(QByteArray("\x02" "01250" "\x03"));
    Scale &scale = activeScale(2);
    EXPECT_EQ(scale.readWeight(1000), kg("1.250"));
    EXPECT_EQ(scale.lastWeight(), kg("1.250"));
    EXPECT_EQ(scale.lastAnswer(), QByteArray("\x02" "01250" "\x03"));
    EXPECT_EQ(scale_.received(), QByteArray("\x05"));
}

TEST_F(ScaleOnPty, AnswersOfEachProtocol)
{
    struct Case {
        int model;
        QByteArray answer;
        const char *reading;
    };
    const Case cases[] = {
        {1, QByteArray("\x02" "00500" "\x03"), "0.5"},
        {3, QByteArray("\x02" "012345" "\x03"), "12.345"},
        {4, QByteArray("\x02" " 2.750" "\r"), "2.75"},
        {2, QByteArray("\x02" "IIIII" "\x03"), "-1"},
        {2, QByteArray("\x02" "NNNNN" "\x03"), "-2"},
        {1, QByteArray("\x02" "SSSSS" "\x03"), "-10"},
        {2, QByteArray("\x02" "-0125" "\x03"), "-2"},
        {2, QByteArray("\x02" "?#!" "\x03"), "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer.toHex(' ').toStdString());
        scale_.answer(c.answer);
        EXPECT_EQ(activeScale(c.model).readWeight(1000), kg(c.reading));
    }
}

TEST_F(ScaleOnPty, OnlyAFrameStartedByStxAfterTheRequestIsRead)
{
    struct Case {
        const char *name;
        QByteArray stale;   // sitting in the line before the request
        QByteArray answer;  // what follows the request
        const char *reading;
    };
    const Case cases[] = {
        {"a late answer left over", QByteArray("\x02" "00500" "\x03"), QByteArray("\x02" "01250" "\x03"), "1.25"},
        {"a late answer's tail first", {}, QByteArray("250" "\x03" "\x02" "01250" "\x03"), "1.25"},
        {"joined mid-frame, CR ended", {}, QByteArray("50" "\r" "\x02" "01300" "\x03"), "1.3"},
        {"a frame cut short by a new one", {}, QByteArray("\x02" "01" "\x02" "02000" "\x03"), "2"},
        {"a tail and nothing more", {}, QByteArray("250" "\x03"), "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scale &scale = activeScale(2);
        if (!c.stale.isEmpty()) {
            scale_.send(c.stale);
            QThread::msleep(100);
        }
        scale_.answer(c.answer);
        EXPECT_EQ(scale.readWeight(300), kg(c.reading));
    }
}

TEST_F(ScaleOnPty, SilenceIsATimeOutAfterTheGivenTime)
{
    Scale &scale = activeScale(2);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(scale.readWeight(300), Currency());
    EXPECT_GE(clock.elapsed(), 280);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(scale.lastAnswer().isEmpty());
}

TEST_F(ScaleOnPty, AnswerCutShortIsATimeOutThatKeepsWhatArrived)
{
    scale_.answer(QByteArray("\x02" "012"));
    Scale &scale = activeScale(2);
    EXPECT_EQ(scale.readWeight(300), Currency());
    EXPECT_EQ(scale.lastAnswer(), QByteArray("\x02" "012"));
}

TEST_F(ScaleOnPty, ComNameFollowsTheMachineMappingAndTheDialogueIsLogged)
{
    TempGolmRoot root;
    ini::IniFile(paths::confIni()).writeString(QStringLiteral("PortasSeriais"), QStringLiteral("COM2"), scale_.devicePath());
    scale_.answer(QByteArray("\x02" "01250" "\x0D"));
    ScaleSettings settings;
    settings.model = 2;
    settings.port = QStringLiteral("COM2");
    settings.logFile = root.filePath(QStringLiteral("BalLog.txt"));
    scaleUnderTest_.configure(settings);
    scaleUnderTest_.activate();
    EXPECT_EQ(scaleUnderTest_.readWeight(1000), kg("1.25"));

    const QString log = QString::fromUtf8(root.readFile(QStringLiteral("BalLog.txt")));
    EXPECT_TRUE(log.contains(QStringLiteral("TX: #5 \n"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("RX: #2 0 1 2 5 0 #13 \n"))) << log.toStdString();
}

TEST(Scale, ModelsWithoutProtocolAndBadPortsFailClearly)
{
    struct Case {
        int model;
        QString port;
        QString message;
    };
    const Case cases[] = {
        {0, QStringLiteral("/dev/null"), QStringLiteral("Nenhum modelo de balança selecionado.")},
        {5, QStringLiteral("/dev/null"), QStringLiteral("Modelo de balança \"balUrano\" não suportado.")},
        {39, QStringLiteral("/dev/null"), QStringLiteral("Modelo de balança \"balModelo39\" não suportado.")},
        {40, QStringLiteral("/dev/null"), QStringLiteral("Modelo de balança inválido: 40.")},
        {2, QString(), QStringLiteral("Porta da balança não configurada.")},
    };
    for (const Case &c : cases) {
        ScaleSettings settings;
        settings.model = c.model;
        settings.port = c.port;
        Scale scale;
        scale.configure(settings);
        try {
            scale.activate();
            ADD_FAILURE() << "model " << c.model << " activated";
        } catch (const ScaleError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    ScaleSettings settings;
    settings.model = 2;
    settings.port = QStringLiteral("/dev/no-such-tty");
    Scale scale;
    scale.configure(settings);
    EXPECT_THROW(scale.activate(), ScaleError);
    EXPECT_FALSE(scale.isActive());
    EXPECT_THROW(scale.readWeight(10), ScaleError);
}

TEST(Scale, ModelListHasFortyEntriesNamedOrNeutral)
{
    const QStringList &names = devices::scaleModelNames();
    ASSERT_EQ(names.size(), 40);
    EXPECT_EQ(names.mid(0, 6), (QStringList{"balNenhum", "balFilizola", "balToledo", "balToledo2090",
                                            "balToledo2180", "balUrano"}));
    EXPECT_EQ(names.at(6), QStringLiteral("balModelo06"));
    EXPECT_EQ(names.at(39), QStringLiteral("balModelo39"));
}

TEST(Scale, ReadableAnswer)
{
    EXPECT_EQ(devices::readableAnswer(QByteArray("\x02" "1,2 A\r\x03")), QStringLiteral("#2 1 , 2   A #13 #3 "));
    EXPECT_EQ(devices::readableAnswer(QByteArray("\"'`~\x7F\xC3")), QStringLiteral("#34 #39 #96 ~ #127 #195 "));
}

TEST(SerialPorts, ComNamesMapToDevices)
{
    TempGolmRoot root;
    EXPECT_EQ(devices::serialDevicePath(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    ini::IniFile(paths::confIni()).writeString(QStringLiteral("PortasSeriais"), QStringLiteral("COM1"),
                                               QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(devices::serialDevicePath(QStringLiteral("com1")), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(devices::serialDevicePath(QStringLiteral("/dev/ttyACM0")), QStringLiteral("/dev/ttyACM0"));
}

}  // namespace
