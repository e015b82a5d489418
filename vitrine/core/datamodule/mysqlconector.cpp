#include "vitrine/core/datamodule/mysqlconector.h"

#include "vitrine/core/datamodule/web.h"
#include "vitrine/core/online/onlinedb.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysql/client_plugin.h>

#include <cstring>

namespace vitrine {

namespace {

// The scheme of the host that routes a connection through the plugin, and
// the plugin's name.
constexpr const char *kConector = "vitrine";

// The login methods where a listener gets at most a scramble of the
// server's challenge.
constexpr const char *kMetodosSemSenha = "mysql_native_password,client_ed25519";
// With TLS whose certificate was checked for the host before the login,
// also those that send the password itself inside it (MySQL 8 makes its
// users with caching_sha2_password): only the store's server can read it.
// Without that TLS the library would send it encrypted with an RSA key the
// server hands over, which an impostor makes itself.
constexpr const char *kMetodosComTlsVerificado =
    "mysql_native_password,client_ed25519,caching_sha2_password,sha256_password";

// Sets the options of a try on the library's connection; false when the
// library refuses one.
bool restringir(MYSQL *mysql, bool exigirTls)
{
    my_bool verificar = exigirTls ? 1 : 0;
    return mysql_optionsv(mysql, MARIADB_OPT_RESTRICTED_AUTH,
                          exigirTls ? kMetodosComTlsVerificado : kMetodosSemSenha) == 0 &&
           mysql_optionsv(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &verificar) == 0;
}

// The plugin's connect: the library calls it for "vitrine://<host>" with
// the rest of the driver's arguments, on the connection the driver made.
MYSQL *conectar(MYSQL *mysql, const char *host, const char *user, const char *passwd, const char *db,
                unsigned int port, const char *unix_socket, unsigned long flags)
{
    // Connector/C 3.3 hands over what follows "://"; an older one the rest from it.
    if (host && std::strncmp(host, "://", 3) == 0) host += 3;
    if (!restringir(mysql, true)) return nullptr;
    // The options are kept across a failed try, for the second one.
    if (MYSQL *conectado =
            mysql_real_connect(mysql, host, user, passwd, db, port, unix_socket, flags | CLIENT_REMEMBER_OPTIONS))
        return conectado;
    // A server whose greeting offers TLS was refused for its certificate or
    // its login; one that offers none was left at its greeting, before the
    // client sent anything: that one is spoken to in plain text.
    if (mysql_errno(mysql) != CR_SSL_CONNECTION_ERROR || (mysql->server_capabilities & CLIENT_SSL) != 0)
        return nullptr;
    if (!restringir(mysql, false)) return nullptr;
    return mysql_real_connect(mysql, host, user, passwd, db, port, unix_socket, flags);
}

// Called before every command of a connection the plugin made: the
// library sends it as it would without a plugin.
int passarComando(MYSQL *, enum enum_server_command, const char *, size_t, my_bool, void *) { return 0; }

MARIADB_CONNECTION_PLUGIN conector = {
    MARIADB_CLIENT_CONNECTION_PLUGIN,
    MARIADB_CLIENT_CONNECTION_PLUGIN_INTERFACE_VERSION,
    kConector,
    "GOLM",
    "Vitrine: store connections with restricted login methods and TLS checked before the login",
    {1, 0, 0},
    "Proprietary",
    nullptr,  // mysql_api
    nullptr,  // init
    nullptr,  // deinit
    nullptr,  // options
    conectar,
    nullptr,  // close: nothing of its own to close
    nullptr,  // set_optionsv
    passarComando,
    nullptr,  // reconnect: the driver never asks the library to reconnect
    nullptr,  // reset
};

// Registers the plugin once per process; why it could not be, or empty.
const QString &falhaDoRegistro()
{
    static const QString falha = [] {
        MYSQL *mysql = mysql_init(nullptr);
        if (!mysql) return QStringLiteral("a biblioteca do MySQL não iniciou");
        QString causa;
        // Options the library does not know would leave the connection without them.
        if (!restringir(mysql, true))
            causa = QStringLiteral("a biblioteca do MySQL não restringe os métodos de login");
        else if (!mysql_client_register_plugin(mysql, reinterpret_cast<struct st_mysql_client_plugin *>(&conector)))
            causa = QStringLiteral("a biblioteca do MySQL não aceitou o conector do Vitrine: ") +
                    QString::fromUtf8(mysql_error(mysql));
        mysql_close(mysql);
        return causa;
    }();
    return falha;
}

}  // namespace

QString hostPeloConector(const QString &host)
{
    if (const QString &falha = falhaDoRegistro(); !falha.isEmpty()) throw MySqlError(falha);
    return QString::fromLatin1(kConector) + QStringLiteral("://") + host;
}

QString causaDaRecusa(const QSqlError &error, const QString &host)
{
    const int codigo = error.nativeErrorCode().toInt();
    if (codigo == CR_PLUGIN_NOT_ALLOWED)
        return QStringLiteral("o servidor pediu um método de login que lhe entregaria a senha; só são aceitos "
                              "mysql_native_password e client_ed25519 e, com TLS de certificado verificado, também "
                              "caching_sha2_password e sha256_password");
    // The library's words for a certificate of a trusted authority made out to another host.
    if (codigo == CR_SSL_CONNECTION_ERROR &&
        error.databaseText().contains(QLatin1String("Validation of SSL server certificate failed")))
        return QStringLiteral("o certificado TLS do servidor não é de ") + host.trimmed();
    return mensagemMySql(error);
}

}  // namespace vitrine
