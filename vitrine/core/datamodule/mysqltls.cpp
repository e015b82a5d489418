#include "vitrine/core/datamodule/mysqltls.h"

#include "vitrine/core/program/settings.h"

#include <QHostAddress>
#include <QSqlDriver>
#include <QVariant>

#include <mysql.h>
// The TLS session of a connection, which no function of the library hands
// out; the library is built with TLS.
#define HAVE_TLS
#include <ma_pvio.h>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <memory>

namespace vitrine {

namespace {

using Certificado = std::unique_ptr<X509, decltype(&X509_free)>;

// The client library's connection behind `db`; null when the driver
// hands out none.
const MYSQL *conexaoDoDriver(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    // The driver names the type by the structure behind the typedef.
    const char *tipo = handle.typeName();
    if (!handle.isValid() || (qstrcmp(tipo, "st_mysql*") != 0 && qstrcmp(tipo, "MYSQL*") != 0)) return nullptr;
    return *static_cast<MYSQL *const *>(handle.constData());
}

}  // namespace

QString opcoesTls()
{
    const QString autoridades = certificadosConfiaveis();
    if (!autoridades.isEmpty()) return QStringLiteral(";SSL_CA=") + autoridades;
    return QStringLiteral(";SSL_CAPATH=") + QString::fromLocal8Bit(X509_get_default_cert_dir());
}

QString certificadoNaoConfere(const QSqlDatabase &db, const QString &host)
{
    const MYSQL *mysql = conexaoDoDriver(db);
    if (!mysql || !mysql->net.pvio)
        return QStringLiteral("a conexão TLS com o servidor não pôde ser verificada");
    const MARIADB_TLS *tls = mysql->net.pvio->ctls;
    if (!tls) return {};
    const Certificado certificado(SSL_get1_peer_certificate(static_cast<SSL *>(tls->ssl)), &X509_free);
    const QString servidor = host.trimmed();
    const QByteArray nome = servidor.toUtf8();
    const bool porEndereco = !QHostAddress(servidor).isNull();
    if (certificado && (porEndereco ? X509_check_ip_asc(certificado.get(), nome.constData(), 0)
                                    : X509_check_host(certificado.get(), nome.constData(), nome.size(), 0, nullptr)) == 1)
        return {};
    return QStringLiteral("o certificado TLS do servidor não é de ") + servidor;
}

}  // namespace vitrine
