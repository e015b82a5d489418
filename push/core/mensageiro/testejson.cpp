#include "push/core/mensageiro/testejson.h"

#include "platform/http/httpclient.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "push/core/transport/server.h"

#include <QUrl>

#include <stdexcept>

namespace mensageiro {

namespace {

using namespace std::chrono_literals;

[[noreturn]] void fail(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

}  // namespace

QString linkInicial()
{
    return push::pushHost() + QStringLiteral("/apimobile/api.php?funcao=get_fat_vend&cnpj=");
}

QString buscarJson(const QString &url)
{
    http::Client client(push::pushSettings(1600ms));
    const http::Response answer = client.send({http::Method::Post, url, {}, {}});
    if (!answer.completed()) fail(answer.error);
    if (answer.status < 200 || answer.status > 299) fail(QStringLiteral("HTTP %1").arg(answer.status));
    return answer.text();
}

long enviarEmpresa()
{
    const ini::IniFile conf(paths::confIni());
    QString base = conf.readString(QStringLiteral("Caravela"), QStringLiteral("EnderecoServidorRest"));
    if (base.isEmpty())
        fail(QStringLiteral("Servidor de força de vendas não configurado (Conf.ini [Caravela] EnderecoServidorRest)"));
    http::Settings settings;
    settings.caFile = conf.readString(QStringLiteral("Caravela"), QStringLiteral("CertificadosConfiaveis"));
    settings.headers = {{QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")}};
    http::Client client(settings);
    // The base ends in "/api/", under whatever folder the server answers.
    if (!base.endsWith(u'/')) base += u'/';
    const QUrl calendars = QUrl(base).resolved(QUrl(QStringLiteral("pedidos/parcela_formapgto/2/calendars")));
    const http::Response answer = client.get(calendars.toString());
    if (!answer.completed()) fail(answer.error);
    return answer.status;
}

}  // namespace mensageiro
