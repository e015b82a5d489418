// The FTP upload of the client against a pyftpdlib server on loopback.
#include "platform/http/httpclient.h"

#include "tests/platform/http/ftp_test_server.h"
#include "tests/platform/http/tls_test_server.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class FtpUpload : public ::testing::Test {
protected:
    FtpUpload()
    {
        // Every byte value, so that a text-mode transfer would show.
        for (int i = 0; i < 256; ++i) bytes.append(static_cast<char>(i));
        bytes.append("\r\n\n\r");
        QFile file(local.filePath("foto.jpg"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    http::FtpUpload to(const QString &folder, const QString &name) const
    {
        return {.host = "127.0.0.1",
                .port = server.port(),
                .user = server.user(),
                .password = server.password(),
                .folder = folder,
                .remoteName = name,
                .localFile = local.filePath("foto.jpg")};
    }

    // `trusted`: the certificates of the authorities to trust; empty: the system's.
    http::FtpResult send(const http::FtpUpload &upload, const QString &trusted = {})
    {
        http::Settings settings;
        settings.connectTimeout = 2000ms;
        settings.caFile = trusted;
        return http::Client(settings).upload(upload);
    }

    FtpTestServer server;
    QTemporaryDir local;
    QByteArray bytes;
};

TEST_F(FtpUpload, StoresTheBytesInPassiveBinaryModeCreatingTheMissingFolders)
{
    const http::FtpResult result = send(to("/public_html/fotos #1/São", "img 1?.jpg"));
    ASSERT_TRUE(result.stored()) << result.error.toStdString();
    EXPECT_TRUE(result.loggedIn);
    EXPECT_EQ(server.file("public_html/fotos #1/São/img 1?.jpg"), bytes);

    const QStringList commands = server.commands();
    EXPECT_TRUE(commands.contains("TYPE I")) << commands.join(" | ").toStdString();
    EXPECT_TRUE(commands.contains("EPSV") || commands.contains("PASV"));
    EXPECT_TRUE(commands.filter(QRegularExpression("^(PORT|EPRT)")).isEmpty());
    EXPECT_TRUE(commands.contains("MKD public_html"));
    EXPECT_TRUE(commands.contains("MKD fotos #1"));
    EXPECT_TRUE(commands.contains("STOR img 1?.jpg"));
    EXPECT_EQ(commands.last(), "QUIT");
    // The password went only as the login.
    EXPECT_TRUE(commands.filter(server.password()).isEmpty());
}

TEST_F(FtpUpload, AFolderWithoutLeadingSlashStartsAtTheLoginFolderAndAnExistingOneIsKept)
{
    ASSERT_TRUE(QDir(server.root()).mkpath("data/produtos"));
    const http::FtpResult result = send(to("data/produtos", "img7.png"));
    ASSERT_TRUE(result.stored()) << result.error.toStdString();
    EXPECT_EQ(server.file("data/produtos/img7.png"), bytes);
    EXPECT_TRUE(server.commands().filter("MKD").isEmpty());

    // The login folder itself.
    ASSERT_TRUE(send(to("", "img8.png")).stored());
    EXPECT_EQ(server.file("img8.png"), bytes);
}

TEST_F(FtpUpload, ARefusedLoginOrNoServerStoresNothingAndSaysWhy)
{
    http::FtpUpload wrong = to("/img", "img1.jpg");
    wrong.password = "errada";
    const http::FtpResult refused = send(wrong);
    EXPECT_FALSE(refused.stored());
    EXPECT_FALSE(refused.loggedIn);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_FALSE(refused.error.contains("errada"));
    EXPECT_FALSE(QDir(server.root() + "/img").exists());

    http::FtpUpload nobody = to("/img", "img1.jpg");
    nobody.port = deadPort();
    const http::FtpResult unreachable = send(nobody);
    EXPECT_FALSE(unreachable.stored());
    EXPECT_FALSE(unreachable.loggedIn);

    http::FtpUpload missing = to("/img", "img1.jpg");
    missing.localFile = local.filePath("nada.jpg");
    EXPECT_FALSE(send(missing).stored());
}

TEST_F(FtpUpload, GoesOverTlsWhereTheServerOffersItWithItsCertificateCheckedAsForHttps)
{
    const TestPki &pki = testPki();
    const struct {
        const char *label;
        FtpTls shown;
        QString trusted;
        bool stored;
    } cases[] = {
        {"trusted", {pki.serverCertificate, pki.serverKey}, pki.caCertificate, true},
        {"unknown authority", {pki.serverCertificate, pki.serverKey}, {}, false},
        {"another host's certificate", {pki.elsewhereCertificate, pki.elsewhereKey}, pki.caCertificate, false},
    };
    for (const auto &c : cases) {
        FtpTestServer tls(QStringLiteral("loja"), c.shown);
        http::FtpUpload upload = to("/img", "img1.jpg");
        upload.port = tls.port();
        upload.password = tls.password();

        const http::FtpResult result = send(upload, c.trusted);

        const QStringList commands = tls.commands();
        EXPECT_EQ(result.stored(), c.stored) << c.label << ": " << result.error.toStdString();
        EXPECT_EQ(commands.value(0), "AUTH TLS") << c.label;
        if (c.stored) {
            EXPECT_EQ(tls.file("img/img1.jpg"), bytes);
            EXPECT_TRUE(commands.contains("PROT P")) << "the file went over TLS too";
        } else {
            EXPECT_FALSE(result.loggedIn) << c.label;
            EXPECT_TRUE(commands.filter(QRegularExpression("^(USER|PASS)")).isEmpty())
                << c.label << ": the login never went";
        }
    }
}

}  // namespace
