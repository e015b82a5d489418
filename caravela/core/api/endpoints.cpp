#include "caravela/core/api/endpoints.h"

#include <QUrl>

#include <initializer_list>
#include <utility>

namespace caravela {

namespace {

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// "<script>?funcao=<funcao>&name=value...", the values percent-encoded.
QString phpCall(const QString &base, const char *script, const char *funcao,
                std::initializer_list<std::pair<const char *, QString>> params)
{
    QString url = base + QLatin1String(script) + QStringLiteral("?funcao=") + QLatin1String(funcao);
    for (const auto &[name, value] : params) url += u'&' + QLatin1String(name) + u'=' + encoded(value);
    return url;
}

}  // namespace

QString FieldSalesUrls::getPedido(const QString &codemp, const QString &datasinc) const
{
    return phpCall(php_, "api_pedido.php", "get_pedido", {{"codemp", codemp}, {"datasinc", datasinc}});
}

QString FieldSalesUrls::getPedItem(const QString &pedido) const
{
    return phpCall(php_, "api_pedido.php", "get_ped_item", {{"pedido", pedido}});
}

QString FieldSalesUrls::postPedido(const QString &pedido) const
{
    return phpCall(php_, "api_pedido.php", "post_pedido", {{"pedido", pedido}});
}

QString FieldSalesUrls::getVerifPedido(const QString &empresa) const
{
    return phpCall(php_, "api_pedido.php", "get_VerifPedido", {{"empresa", empresa}});
}

QString FieldSalesUrls::getCliNovo(const QString &empresa) const
{
    return phpCall(php_, "api_busca_cli.php", "get_cli_novo", {{"empresa", empresa}});
}

QString FieldSalesUrls::upCodCliente(const QString &codemp, const QString &idcli, const QString &codcli) const
{
    return phpCall(php_, "api.php", "up_cod_cliente", {{"codemp", codemp}, {"idcli", idcli}, {"codcli", codcli}});
}

QString FieldSalesUrls::getBuscaForpgto(const QString &empresa) const
{
    return phpCall(php_, "api_busca_forpgto.php", "get_buscaforpgto", {{"empresa", empresa}});
}

QString FieldSalesUrls::getBuscaIdFunc(const QString &empresa, const QString &codusuario) const
{
    return phpCall(php_, "api_busca_idfunc.php", "get_buscaidfunc", {{"empresa", empresa}, {"codusuario", codusuario}});
}

QString FieldSalesUrls::getDesatProd(const QString &empresa, const QString &codproduto) const
{
    return phpCall(php_, "api_desatprod.php", "get_desatprod", {{"empresa", empresa}, {"codproduto", codproduto}});
}

QString FieldSalesUrls::empresaCnpj(const QString &cnpj) const
{
    return rest_ + QStringLiteral("empresacnpj/") + encoded(cnpj);
}

QString FieldSalesUrls::clientes(const QString &idVendedor) const
{
    return rest_ + QStringLiteral("clientes/") + encoded(idVendedor);
}

QString FieldSalesUrls::produtos(const QString &idEmpresa) const
{
    return rest_ + QStringLiteral("produtos/") + encoded(idEmpresa);
}

QString FieldSalesUrls::tabelasPv(const QString &idEmpresa) const
{
    return rest_ + QStringLiteral("tabelas_pv/") + encoded(idEmpresa);
}

QString FieldSalesUrls::usuarios(const QString &idEmpresa) const
{
    return rest_ + QStringLiteral("usuarios/") + encoded(idEmpresa);
}

}  // namespace caravela
