// A server that is not the store's never gets the store's MySQL password in
// a form it can read: an impostor of the test's own, with TLS (a
// certificate of a trusted authority for another host, or for the host
// itself) or without, asks the client to switch to a login method that
// would hand the password over; it records every byte it gets. Only over
// TLS whose certificate is the host's are MySQL 8's methods, which send the
// password inside it, followed. The store's real server (the `mariadb`
// fixture's) still logs in, by either method of a scramble.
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

const QString kMetodoRecusado = QStringLiteral(
    "o servidor pediu um método de login que lhe entregaria a senha; só são aceitos mysql_native_password e "
    "client_ed25519 e, com TLS de certificado verificado, também caching_sha2_password e sha256_password");

// A certificate of a trusted authority for another host: refused right
// after the TLS handshake, before the client sends its user or anything of
// its password, also to a server that greets and asks as MySQL 8 does.
TEST_F(VitrineMySqlImpostor, ACertificateForAnotherHostIsRefusedBeforeTheLogin)
{
    const TestPki &pki = testPki();
    for (const QString &trusted : {pki.caCertificate, QString()}) {
        const std::string caso = trusted.isEmpty() ? "the system's authorities" : "the test's authority trusted";
        const ImpostorMySql impostor({.certificado = pki.elsewhereCertificate,
                                      .chave = pki.elsewhereKey,
                                      .metodo = "caching_sha2_password",
                                      .saudacao = "caching_sha2_password"});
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

// A server that offers no TLS gets at most the login packet with the
// challenge's scramble: every method that would hand the password over is
// refused, and a greeting that names one (MySQL 8's) gets nothing. One
// whose certificate is the host's also gets, when it asks, the password
// of MySQL 8's methods inside that TLS, never by the clear-text, "dialog"
// or pre-4.1 method.
TEST_F(VitrineMySqlImpostor, OnlyTlsCheckedForTheHostCarriesAMethodThatSendsThePassword)
{
    const TestPki &pki = testPki();
    const struct {
        bool tls;
        const char *saudacao, *metodo;
        bool login;  // it gets the login packet
        bool segue;  // the client follows the method and is logged in
    } casos[] = {
        {false, "mysql_native_password", "mysql_clear_password", true, false},
        {false, "mysql_native_password", "dialog", true, false},
        {false, "mysql_native_password", "sha256_password", true, false},
        {false, "mysql_native_password", "caching_sha2_password", true, false},
        {false, "mysql_native_password", "mysql_old_password", true, false},
        {false, "caching_sha2_password", "mysql_native_password", false, false},
        {true, "mysql_native_password", "mysql_clear_password", true, false},
        {true, "mysql_native_password", "dialog", true, false},
        {true, "mysql_native_password", "mysql_old_password", true, false},
        {true, "caching_sha2_password", "caching_sha2_password", true, true},
        {true, "mysql_native_password", "sha256_password", true, true},
        {true, "caching_sha2_password", "mysql_native_password", true, true},
    };
    for (const auto &c : casos) {
        const std::string caso = std::string(c.tls ? "TLS, " : "plain text, ") + c.saudacao + " -> " + c.metodo;
        ImpostorMySql::Opcoes opcoes{.metodo = c.metodo, .saudacao = c.saudacao};
        if (c.tls) {
            opcoes.certificado = pki.serverCertificate;
            opcoes.chave = pki.serverKey;
        }
        const ImpostorMySql impostor(opcoes);
        const vitrine::ConexaoMySql conexao = conectar(impostor, pki.caCertificate);

        EXPECT_EQ(conexao.ok(), c.segue) << caso << ": " << conexao.causa.toStdString();
        EXPECT_EQ(web.conectado(), c.segue) << caso;
        if (!c.segue) EXPECT_EQ(conexao.causa.toStdString(), kMetodoRecusado.toStdString()) << caso;
        EXPECT_EQ(impostor.handshakesTls(), c.tls ? 1 : 0) << caso;
        // Without TLS the first try stops at the greeting, sending nothing.
        EXPECT_EQ(impostor.conexoes(), c.tls ? 1 : 2) << caso;
        EXPECT_EQ(impostor.logins(), c.login ? 1 : 0) << caso;
        EXPECT_EQ(impostor.recebido().contains("lojista"), c.login) << caso;
        if (c.segue && qstrcmp(c.metodo, "mysql_native_password") != 0) {
            EXPECT_TRUE(impostor.recebido().contains(kSenha.toUtf8())) << caso;
        } else {
            semSenha(impostor.recebido(), caso);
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
