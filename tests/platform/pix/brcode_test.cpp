#include "platform/pix/brcode.h"
#include "platform/pix/qrcode.h"

#include "tests/support/fb_databases.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString golden(const char *name)
{
    QFile file(QStringLiteral(PIX_TEST_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "missing " << name;
    return QString::fromLatin1(file.readAll());
}

TEST(BrCode, Crc16CcittMatchesTheStandardCheckValues)
{
    EXPECT_EQ(pix::crc16Ccitt("123456789"), 0x29B1);
    EXPECT_EQ(pix::crc16Ccitt(""), 0xFFFF);
    // The central bank's published example carries its own CRC at the end.
    const QByteArray example = golden("brcode-exemplo-bcb.txt").toLatin1();
    ASSERT_TRUE(example.endsWith("63041D3D"));
    EXPECT_EQ(pix::crc16Ccitt(example.left(example.size() - 4)), 0x1D3D);
}

TEST(BrCode, BuildsTheDynamicPayloadFromTheLocation)
{
    const QString expected = golden("brcode-dinamico.txt");
    const QString location = QStringLiteral("pix.example.com/qr/v2/cobv/9d36b84f-c70b-478f-b95c-12729b90ca25");
    const QString name = QStringLiteral("Padaria Pão de Açúcar e Confeitaria São João");
    const QString city = QStringLiteral("São José dos Campos");
    // The scheme, when the provider sends one, is not part of the payload.
    EXPECT_EQ(pix::GerarQRCodeDinamico(QStringLiteral("https://") + location, name, city), expected);
    EXPECT_EQ(pix::GerarQRCodeDinamico(location, name, city), expected);
    EXPECT_THROW(pix::GerarQRCodeDinamico(QString(), name, city), std::invalid_argument);
    EXPECT_THROW(pix::GerarQRCodeDinamico(location + QString(40, QLatin1Char('x')), name, city),
                 std::invalid_argument);
    // Without receiver or city a bank app refuses the text.
    EXPECT_THROW(pix::GerarQRCodeDinamico(location, QString(), city), std::invalid_argument);
    EXPECT_THROW(pix::GerarQRCodeDinamico(location, name, QStringLiteral("  ")), std::invalid_argument);
}

TEST(QrCode, ZbarReadsBackTheCopyAndPasteText)
{
    const QString text = golden("brcode-dinamico.txt");
    const QImage image = pix::qrCodeImage(text);
    QTemporaryDir dir(QDir(testTmpFolder()).filePath(QStringLiteral("qr-XXXXXX")));
    const QString file = dir.filePath(QStringLiteral("qr.png"));
    ASSERT_TRUE(image.save(file));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    EXPECT_EQ(zbar.exitCode(), 0) << zbar.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), text);
}

}  // namespace
