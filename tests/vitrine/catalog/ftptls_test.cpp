// A store's pictures by FTP over TLS where its server offers it, the
// server's certificate checked against the authorities the shops' https
// servers are checked against ([ECOMMERCE] CertificadosConfiaveis).
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "tests/platform/http/ftp_test_server.h"
#include "tests/platform/http/tls_test_server.h"
#include "tests/support/temp_root.h"
#include "vitrine/core/catalog/ftpimagem.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureByFtp, GoesOverTlsToAServerOfferingItOnlyOnceItsAuthorityIsTrusted)
{
    const TempGolmRoot root;
    const TestPki &pki = testPki();
    FtpTestServer ftp(QStringLiteral("loja"), FtpTls{pki.serverCertificate, pki.serverKey});
    const QString foto = root.writeFile(QStringLiteral("fotos/img1.jpg"), "JPEG");
    const vitrine::Loja loja{.FTP_HOST = QStringLiteral("127.0.0.1"),
                             .FTP_PORTA = ftp.port(),
                             .FTP_USUARIO = ftp.user(),
                             .FTP_SENHA = ftp.password(),
                             .FTP_CAMINHO_IMG = QStringLiteral("img")};

    EXPECT_FALSE(vitrine::FTP_EnviaIMG(foto, QStringLiteral("img1.jpg"), loja).isEmpty())
        << "the test authority is none of the system's";
    EXPECT_TRUE(ftp.commands().filter(QStringLiteral("PASS")).isEmpty()) << "the login never went";

    ini::IniFile(paths::confIni()).writeString(QStringLiteral("ECOMMERCE"), QStringLiteral("CertificadosConfiaveis"),
                                               pki.caCertificate);
    EXPECT_EQ(vitrine::FTP_EnviaIMG(foto, QStringLiteral("img1.jpg"), loja), QString());
    EXPECT_EQ(ftp.file(QStringLiteral("img/img1.jpg")), "JPEG");
    EXPECT_TRUE(ftp.commands().contains(QStringLiteral("PROT P")));
}

}  // namespace
