#include "caravela/core/export/serverids.h"

#include "caravela/core/api/client.h"
#include "caravela/core/api/endpoints.h"
#include "caravela/core/api/json.h"
#include "caravela/core/export/sql.h"
#include "caravela/core/program/state.h"

namespace caravela {

namespace {

// The "id" of a PHP answer: an array of one object.
QString idDaResposta(const QString &resposta)
{
    const QString objeto = QString(resposta).remove(u'[').remove(u']').trimmed();
    return idDoServidor(ValorJson(objeto, QStringLiteral("id")));
}

FieldSalesUrls urls() { return FieldSalesUrls(lerApiSettings()); }

// The body of the service's answer to `url`; throws ServicoInacessivel without one.
QString resposta(const QString &url)
{
    QString why;
    std::optional<QString> body = getInforAnswer(url, &why);
    if (!body) throw ServicoInacessivel(why.toStdString());
    return *body;
}

}  // namespace

QString idDoServidor(const QString &valorJson)
{
    const QString id = QString(valorJson).remove(u'"').trimmed();
    bool digitos = !id.isEmpty();
    bool acimaDeZero = false;
    for (const QChar c : id) {
        digitos = digitos && c >= u'0' && c <= u'9';
        acimaDeZero = acimaDeZero || (c >= u'1' && c <= u'9');
    }
    return digitos && acimaDeZero ? id : QString();
}

bool BuscarIdEmpresa(TDM &dm)
{
    const auto empresa =
        lerLinhas(dm, QStringLiteral("SELECT FIRST 1 FV_IDEMPRESA, CPF_CGC FROM EMPRESA ORDER BY CODIGO"));
    if (empresa.empty()) return false;
    QString id = idDoServidor(empresa[0]["FV_IDEMPRESA"].asString());
    if (id.isEmpty()) {
        const QString cnpj = empresa[0]["CPF_CGC"].asString();
        id = idDoServidor(ValorJson(resposta(urls().empresaCnpj(cnpj)), QStringLiteral("id")));
        if (id.isEmpty()) return false;
        gravar(dm, QStringLiteral("UPDATE EMPRESA SET FV_IDEMPRESA = ?"), {id});
    }
    vIdEmpresa = id;
    return true;
}

QString BuscarIdFormaPagto(const QString &idEmpresa)
{
    if (vIdTipoPV.isEmpty()) vIdTipoPV = idDaResposta(resposta(urls().getBuscaForpgto(idEmpresa)));
    return vIdTipoPV;
}

std::optional<QString> BuscarIdVendedor(TDM &dm, const QString &codigo, const QString &idEmpresa)
{
    const int64_t codfunc = codigo.toLongLong();
    const QString guardado =
        idDoServidor(lerValor(dm, QStringLiteral("SELECT ID_SERVER_FV FROM FUNCION WHERE CODIGO = ?"), {codfunc}));
    if (!guardado.isEmpty()) return guardado;
    const std::optional<QString> resposta = getInforAnswer(urls().getBuscaIdFunc(idEmpresa, codigo));
    if (!resposta) return std::nullopt;
    const QString id = idDaResposta(*resposta);
    if (!id.isEmpty())
        gravar(dm, QStringLiteral("UPDATE FUNCION SET ID_SERVER_FV = ? WHERE CODIGO = ?"), {id, codfunc});
    return id;
}

}  // namespace caravela
