#include "push/core/transport/endpoints.h"

#include <QUrl>

namespace push {

QString endpointName(const Endpoint &endpoint)
{
    return QStringLiteral("%1.php?funcao=%2").arg(QLatin1String(endpoint.script), QLatin1String(endpoint.funcao));
}

QString postAddress(const QString &host, const Endpoint &endpoint)
{
    return host + QStringLiteral("/apimobile/post/") + endpointName(endpoint);
}

QString scheduleAddress(const QString &host, const QString &cnpj)
{
    return host + QStringLiteral("/apimobile/api_dadosemp.php?funcao=get_dadosemp&cnpj=") +
           QString::fromLatin1(QUrl::toPercentEncoding(cnpj));
}

}  // namespace push
