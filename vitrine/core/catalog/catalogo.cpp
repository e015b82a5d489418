#include "vitrine/core/catalog/catalogo.h"

#include "platform/fb/query.h"
#include "vitrine/core/datamodule/local.h"
#include "platform/text/numberparse.h"

namespace vitrine {

namespace {

const QString kProdutos = QStringLiteral(
    "SELECT P.CODIGO, P.DESCRICAO, P.GRUPO, P.PVENDA, P.PVENDA_ECOMMECE, P.DESCR_ECOMMERCE, P.IMG_ECOMMERCE, "
    "P.DESATIVA, P.COMPRIMENTO, P.LARGURA, P.ALTURA, P.PESOBRUTO "
    "FROM PRODUTO P JOIN GRUPO G ON G.CODIGO = P.GRUPO WHERE G.ENVIA_ECOMMERCE = 'SIM' ");

std::vector<ProdutoLoja> lerProdutos(fb::Transaction &tx, const QString &sql, const std::vector<fb::Value> &params)
{
    std::vector<ProdutoLoja> produtos;
    for (const fb::Row &row : fb::queryAll(tx, sql, params)) {
        produtos.push_back({.codigo = row.value("CODIGO").asInt64(),
                            .descricao = row.value("DESCRICAO").asString(),
                            .grupo = row.value("GRUPO").asInt64(),
                            .pvenda = row.value("PVENDA").asCurrency(),
                            .pvendaEcommerce = row.value("PVENDA_ECOMMECE").asCurrency(),
                            .descrEcommerce = row.value("DESCR_ECOMMERCE").asString(),
                            .imgEcommerce = row.value("IMG_ECOMMERCE").asString(),
                            .desativa = row.value("DESATIVA").asString(),
                            .comprimento = row.value("COMPRIMENTO").asCurrency(),
                            .largura = row.value("LARGURA").asCurrency(),
                            .altura = row.value("ALTURA").asCurrency(),
                            .pesoBruto = row.value("PESOBRUTO").asCurrency()});
    }
    return produtos;
}

std::vector<Categoria> lerCategorias(fb::Transaction &tx, const QString &sql)
{
    std::vector<Categoria> categorias;
    for (const fb::Row &row : fb::queryAll(tx, sql))
        categorias.push_back({row.value("ID").asInt64(), row.value("DESCRICAO").asString(), row.value("PAI").asInt64()});
    return categorias;
}

}  // namespace

std::vector<ProdutoLoja> produtosParaLojas(fb::Transaction &tx, const std::optional<QString> &codigo)
{
    if (codigo)
        return lerProdutos(tx, kProdutos + QStringLiteral("AND P.CODIGO = ? ORDER BY P.CODIGO"),
                           {int64_t{text::StrToInt(*codigo)}});
    return lerProdutos(tx, kProdutos + QStringLiteral("ORDER BY P.CODIGO"), {});
}

std::vector<ProdutoLoja> produtosDaCargaInicial(fb::Transaction &tx)
{
    return lerProdutos(
        tx, kProdutos + QStringLiteral("AND (P.ENVIA_ECOMMERCE IS NULL OR P.ENVIA_ECOMMERCE = 'SIM') ORDER BY P.CODIGO"),
        {});
}

text::Currency BuscaEstoqueLoja(fb::Transaction &tx, int codloja, int64_t codigo)
{
    const auto estoque = fb::queryValue(
        tx, QStringLiteral("SELECT ESTOQUE FROM LOJA_ESTOQUE WHERE CODLOJA = ? AND CODPROD = ?"), {int64_t{codloja}, codigo});
    return estoque ? estoque->asCurrency() : text::Currency();
}

std::vector<Categoria> gruposParaLojas(fb::Transaction &tx)
{
    return lerCategorias(tx, QStringLiteral("SELECT CODIGO AS ID, DESCRICAO, 0 AS PAI FROM GRUPO "
                                            "WHERE ENVIA_ECOMMERCE = 'SIM' ORDER BY CODIGO"));
}

std::vector<Categoria> subgruposParaLojas(fb::Transaction &tx)
{
    // The subgroup's code joined to "9000" as text: 5 gives 90005, 12 gives 900012.
    return lerCategorias(tx, QStringLiteral("SELECT CAST('9000' || CODIGO AS BIGINT) AS ID, DESCRICAO, CODIGO_GRUPO AS PAI "
                                            "FROM SUBGRUPO WHERE CODIGO_GRUPO IS NOT NULL ORDER BY CODIGO"));
}

int64_t categoriasDaSuite(fb::Transaction &tx)
{
    return fb::queryValue(tx, QStringLiteral("SELECT (SELECT COUNT(*) FROM GRUPO WHERE ENVIA_ECOMMERCE = 'SIM') + "
                                             "(SELECT COUNT(*) FROM SUBGRUPO WHERE CODIGO_GRUPO IS NOT NULL) "
                                             "FROM RDB$DATABASE"))
        ->asInt64();
}

std::optional<Loja> lojaAtual(TDMLocal &dm, const std::optional<Loja> &posicionada)
{
    if (posicionada) return posicionada;
    const auto row = dm.inSuite(TransBusca(), [](fb::Transaction &tx) {
        return fb::queryOne(tx, QStringLiteral("SELECT FIRST 1 ") + kColunasLoja +
                                    QStringLiteral(" FROM LOJAS ORDER BY COD_EMPRESA"));
    });
    return row ? std::optional<Loja>(lojaDaLinha(*row)) : std::nullopt;
}

int64_t codigoEmpresa(fb::Transaction &tx)
{
    const auto codigo = fb::queryValue(tx, QStringLiteral("SELECT FIRST 1 CODIGO FROM EMPRESA"));
    return codigo ? codigo->asInt64() : 0;
}

}  // namespace vitrine
