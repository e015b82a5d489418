// The data module's requests to the mobile management web service.
#include "push/core/datamodule/datamodule.h"

#include "push/core/transport/endpoints.h"
#include "push/core/transport/envelope.h"
#include "push/core/transport/getinfor.h"
#include "push/core/transport/server.h"

namespace push {

namespace {

using namespace std::chrono_literals;

Resposta request(const QString &aURL, const QString &varq, const QString &tipo)
{
    return Requisitar(aURL, varq, tipo, pushSettings(1600ms));
}

}  // namespace

QString TDM::GetInfor(const QString &aURL, const QString &varq, const QString &tipo) const
{
    const Resposta resposta = request(aURL, varq, tipo);
    return tipo == QLatin1String("POST") ? QString() : resposta.texto;
}

bool TDM::Postar(const Endpoint &endpoint, const Envelope &envelope) const
{
    const Resposta resposta = request(postAddress(pushHost(), endpoint), envelope.text(), QStringLiteral("POST"));
    if (!resposta.aceita)
        doSaveLog(QStringLiteral("Falha no envio ") + endpointName(endpoint) + QStringLiteral(": ") + resposta.texto);
    return resposta.aceita;
}

}  // namespace push
