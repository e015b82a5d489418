// A server that is not the store's never gets the store's MySQL password in
// a form it can read: an impostor of the test's own, with TLS (a
// certificate of a trusted authority for another host, or for the host
// itself) or without, asks the client to switch to a login method that
// would hand the password over; it records every byte it gets. The store's
// real server (the `mariadb` fixture's) still logs in, by either method the
// client answers.
#include "tests/platform/http/tls_test_server.h"
#include "tests/vitrine/support/impostor.h"
#include "tests/vitrine/support/vitrinetest.h"

#include <gtest/gtest.h>

namespace {

const QString kSenha = QStringLiteral("ShopPw93kqZ");

class VitrineMySqlImpostor : public VitrineTest {
protected:
    // Connects to the impostor on 127.0.0.1 trusting the authorities of
    // `trusted` (empty: the system's).
    vitrine::ConexaoMySql conectar(const ImpostorMySql &impostor, const QString &trusted)
    {
        setConf("ECOMMERCE", "Porta_MySQL", QString::number(impostor.porta()));
        setConf("ECOMMERCE", "CertificadosConfiaveis", trusted);
        return web.Conexao_MySql({.HOST = "127.0.0.1", .DBASE = "loja", .USUARIO = "lojista", .SENHA = kSenha},
                                 "recebe");
    }

    // No piece of the password of four characters or more is among the bytes.
    static void semSenha(const QByteArray &bytes, const std::string &caso)
    {
        const QByteArray senha = kSenha.toUtf8();
        for (qsizetype i = 0; i + 4 <= senha.size(); ++i)
            EXPECT_FALSE(bytes.contains(senha.mid(i, 4))) << caso << ": " << senha.mid(i, 4).toStdString();
    }
};

const QString kMetodoRecusado =
    QStringLiteral("o servidor pediu um método de login que lhe entregaria a senha; "
                   "só mysql_native_password e client_ed25519 são aceitos");

// A certificate of a trusted authority for another host: refused right
// after the TLS handshake, before the client sends its user or anything of
// its password.
TEST_F(VitrineMySqlImpostor, ACertificateForAnotherHostIsRefusedBeforeTheLogin)
{
    const TestPki &pki = testPki();
    for (const QString &trusted : {pki.caCertificate, QString()}) {
        const std::string caso = trusted.isEmpty() ? "the system's authorities" : "the test's authority trusted";
        const ImpostorMySql impostor({.certificado = pki.elsewhereCertificate, .chave = pki.elsewhereKey});
        const vitrine::ConexaoMySql conexao = conectar(impostor, trusted);

        EXPECT_FALSE(conexao.ok()) << caso;
        EXPECT_FALSE(web.conectado()) << caso;
        EXPECT_EQ(impostor.conexoes(), 1) << caso << ": no second try in plain text";
        EXPECT_EQ(impostor.logins(), 0) << caso;
        // All it got is the request for TLS: a packet of 32 bytes, with
        // the client's capabilities, and no user nor anything of a password.
        EXPECT_EQ(impostor.recebido().size(), 4 + 32) << caso;
        semSenha(impostor.recebido(), caso);
        EXPECT_FALSE(impostor.recebido().contains("lojista")) << caso;
        if (!trusted.isEmpty()) {
            EXPECT_EQ(conexao.causa, "o certificado TLS do servidor não é de 127.0.0.1");
        } else {
            EXPECT_TRUE(conexao.causa.contains("TLS/SSL error")) << conexao.causa.toStdString();
        }
    }
}

// A server that offers no TLS, or one whose certificate is the host's,
// gets the login packet with the challenge's scramble; every method that
// would hand the password over is refused.
TEST_F(VitrineMySqlImpostor, ALoginMethodThatWouldHandThePasswordOverIsRefused)
{
    const TestPki &pki = testPki();
    for (const bool tls : {false, true}) {
        for (const char *metodo : {"mysql_clear_password", "dialog", "sha256_password", "caching_sha2_password",
                                   "mysql_old_password"}) {
            const std::string caso = std::string(tls ? "TLS, " : "plain text, ") + metodo;
            ImpostorMySql::Opcoes opcoes{.metodo = metodo};
            if (tls) {
                opcoes.certificado = pki.serverCertificate;
                opcoes.chave = pki.serverKey;
            }
            const ImpostorMySql impostor(opcoes);
            const vitrine::ConexaoMySql conexao = conectar(impostor, pki.caCertificate);

            EXPECT_FALSE(conexao.ok()) << caso;
            EXPECT_EQ(conexao.causa, kMetodoRecusado) << caso;
            EXPECT_FALSE(web.conectado()) << caso;
            EXPECT_EQ(impostor.logins(), 1) << caso;
            EXPECT_EQ(impostor.handshakesTls(), tls ? 1 : 0) << caso;
            // Without TLS the first try stops at the greeting, sending nothing.
            EXPECT_EQ(impostor.conexoes(), tls ? 1 : 2) << caso;
            semSenha(impostor.recebido(), caso);
            EXPECT_TRUE(impostor.recebido().contains("lojista")) << caso;
        }
    }
}

// The store's own server logs in by the method of its user, in plain text
// where it offers no TLS (the fixture's server).
TEST_F(VitrineMySqlImpostor, TheStoresServerStillLogsIn)
{
    const TestMariaDb servidor = TestMariaDb::running();
    const MariaDbDatabase nativo(mysqlSchema("shop"));
    const MariaDbDatabase ed25519(mysqlSchema("shop"));
    if (servidor.rows("SELECT 1 FROM information_schema.PLUGINS WHERE PLUGIN_NAME = 'ed25519'").empty())
        servidor.exec("INSTALL SONAME 'auth_ed25519'");
    servidor.exec(QStringLiteral("ALTER USER '%1'@'127.0.0.1' IDENTIFIED VIA ed25519 USING PASSWORD('%2')")
                      .arg(ed25519.user(), ed25519.password()));
    for (const MariaDbDatabase *loja : {&nativo, &ed25519}) {
        setConf("ECOMMERCE", "Porta_MySQL", QString::number(loja->port()));
        const vitrine::ConexaoMySql conexao = web.Conexao_MySql(
            {.HOST = "127.0.0.1", .DBASE = loja->name(), .USUARIO = loja->user(), .SENHA = loja->password()},
            "recebe");
        ASSERT_TRUE(conexao.ok()) << loja->user().toStdString() << ": " << conexao.causa.toStdString();
        const auto usuario = web.consultar("SELECT CURRENT_USER()");
        ASSERT_EQ(usuario.size(), 1u);
        EXPECT_EQ(usuario[0].value(0).toString(), loja->user() + "@127.0.0.1");
    }
}

}  // namespace
