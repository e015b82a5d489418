// TLS on a store's MySQL connection: asked for where the server offers it,
// the server's certificate checked as the shops' https servers' are, and
// the clear kept for a server that offers none.
#include "tests/platform/http/tls_test_server.h"
#include "tests/vitrine/support/vitrinetest.h"

#include <gtest/gtest.h>

namespace {

class VitrineMySqlTls : public VitrineTest {
protected:
    // Connects to `db` on 127.0.0.1 trusting the authorities of `trusted`
    // (empty: the system's).
    vitrine::ConexaoMySql conectar(const MariaDbDatabase &db, const QString &trusted)
    {
        setConf("ECOMMERCE", "Porta_MySQL", QString::number(db.port()));
        setConf("ECOMMERCE", "CertificadosConfiaveis", trusted);
        return web.Conexao_MySql(
            {.HOST = "127.0.0.1", .DBASE = db.name(), .USUARIO = db.user(), .SENHA = db.password()}, "recebe");
    }
};

TEST_F(VitrineMySqlTls, TheServersCertificateIsCheckedWhereItOffersTlsAndTheClearKeptWhereItOffersNone)
{
    const TestPki &pki = testPki();
    const TlsMariaDb servidorTls(pki.serverCertificate, pki.serverKey);
    const MariaDbDatabase comTls(servidorTls.server(), {mysqlSchema("shop")});
    const MariaDbDatabase semTls(mysqlSchema("shop"));
    const struct {
        const char *what;
        const MariaDbDatabase &db;
        QString trusted;
        bool conectado;
        const char *cifra;  // Ssl_cipher of a connection made
        const char *causa;  // of a connection refused
    } casos[] = {
        {"a trusted certificate", comTls, pki.caCertificate, true, "TLS_", ""},
        {"a server without TLS", semTls, pki.caCertificate, true, "", ""},
        {"an unknown authority", comTls, {}, false, "", "TLS/SSL error"},
    };
    for (const auto &c : casos) {
        const vitrine::ConexaoMySql conexao = conectar(c.db, c.trusted);
        ASSERT_EQ(conexao.ok(), c.conectado) << c.what << ": " << conexao.causa.toStdString();
        if (c.conectado) {
            const auto cifra = web.consultar("SHOW SESSION STATUS LIKE 'Ssl_cipher'");
            ASSERT_EQ(cifra.size(), 1u) << c.what;
            EXPECT_EQ(cifra[0].value(1).toString().isEmpty(), QString::fromLatin1(c.cifra).isEmpty()) << c.what;
            EXPECT_TRUE(cifra[0].value(1).toString().startsWith(QString::fromLatin1(c.cifra))) << c.what;
        } else {
            EXPECT_TRUE(conexao.causa.contains(QString::fromLatin1(c.causa))) << c.what << ": " << conexao.causa.toStdString();
            EXPECT_FALSE(web.conectado()) << c.what;
        }
    }

    servidorTls.show(pki.elsewhereCertificate, pki.elsewhereKey);
    const vitrine::ConexaoMySql outro = conectar(comTls, pki.caCertificate);
    EXPECT_FALSE(outro.ok()) << "a certificate of the trusted authority, but for another host";
    EXPECT_EQ(outro.causa, "o certificado TLS do servidor não é de 127.0.0.1");
    EXPECT_FALSE(web.conectado());
}

}  // namespace
