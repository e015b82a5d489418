#include "caravela/core/support/devobjects.h"

#include "caravela/core/export/jsonobject.h"

namespace caravela {

QString objetoClienteDev(const ClienteExportado &c, const DominiosEmail &dominios)
{
    // Active unless deactivated, as the export says it: the server takes
    // "ativo" false as a deactivation.
    return objetoCliente(c, dominios,
                         {ouPadrao(c.apelido, c.nome), c.nome, ouPadrao(c.email, QStringLiteral("---")),
                          c.endereco.trimmed(), QStringLiteral("---"), c.desativar != QLatin1String("SIM")});
}

QString objetoProdutoDev(const ProdutoExportado &p)
{
    return JsonObject()
        .texto("codigo_produto", p.codigo)
        .texto("descricao", QString(p.descricao).replace(u'"', QStringLiteral("polegada")).remove(u'*'))
        .texto("referencia", p.ref)
        .texto("marca", p.fabricante)
        .texto("estoque", estoqueTexto(p.est1))
        .texto("imagem", QString())
        .texto("codigobarra", p.codigoBarra)
        .toString();
}

}  // namespace caravela
