#include "vitrine/core/catalog/configuracao.h"

#include "platform/fb/query.h"
#include "vitrine/core/catalog/catalogo.h"
#include "vitrine/core/catalog/categorias.h"
#include "vitrine/core/catalog/shopdb.h"
#include "vitrine/core/catalog/shopprodutos.h"
#include "vitrine/core/datamodule/local.h"

namespace vitrine {

namespace {

const QString kSetting = QStringLiteral("UPDATE setting SET value = ? WHERE `key` = ?");

}  // namespace

QString emailDaLoja(ShopDb &shop)
{
    return shop.value(QStringLiteral("SELECT value FROM setting WHERE `key` = ?"), {QStringLiteral("config_email")})
        .toString();
}

void enviarEmpresa(TDMLocal &dm, ShopDb &shop, const Loja &loja, const QString &email)
{
    const auto empresa = dm.inSuite(TransBusca(), [](fb::Transaction &tx) {
        return fb::queryOne(tx, QStringLiteral("SELECT FIRST 1 NOMEFANTASIA, NOME, ENDERECO, TELEFONE1 FROM EMPRESA"));
    });
    const auto coluna = [&](const char *nome) { return empresa ? empresa->value(nome).asString() : QString(); };
    const std::pair<const char *, QString> valores[] = {
        {"config_name", coluna("NOMEFANTASIA")},
        {"config_owner", coluna("NOME")},
        {"Config_address", coluna("ENDERECO")},
        {"config_email", email},
        {"config_telephone", coluna("TELEFONE1")},
        {"config_title", coluna("NOMEFANTASIA")},
        {"config_meta_description", coluna("NOME")},
        {"config_invoice_prefix", QString::number(loja.cod_empresa) + u'-'},
    };
    for (const auto &[chave, valor] : valores) shop.run(kSetting, {valor, QString::fromLatin1(chave)});
}

void enviarGrupos(TDMLocal &dm, ShopDb &shop, bool lojaZero, const std::function<void(const QString &)> &grupo)
{
    RefreshCategorias refresh;
    dm.inSuite(TransBusca(), [&](fb::Transaction &tx) {
        refresh.grupos = gruposParaLojas(tx);
        refresh.storeId = lojaZero ? 0 : codigoEmpresa(tx);
    });
    atualizarCategorias(shop, refresh, grupo);
}

void recarregarProdutos(TDMLocal &dm, ShopDb &shop, bool lojaZero,
                        const std::function<void(const QString &)> &produto)
{
    const bool frete = dm.Verificar_ConfTela(QStringLiteral("SHIPP_ECOMMERCE")) == QLatin1String("SIM");
    const std::vector<ProdutoLoja> produtos =
        dm.inSuite(TransBusca(), [](fb::Transaction &tx) { return produtosDaCargaInicial(tx); });
    shop.emTransacao([&] {
        shop.run(QStringLiteral("DELETE FROM product"));
        for (const ProdutoLoja &p : produtos) {
            inserirProduto(shop, p, text::Currency(), frete);
            produto(QString::number(p.codigo));
        }
        produto(QStringLiteral("Acabou"));
        shop.run(QStringLiteral("DELETE FROM product_description"));
        for (const ProdutoLoja &p : produtos) inserirDescricao(shop, p);
        shop.run(QStringLiteral("DELETE FROM product_to_category"));
        for (const ProdutoLoja &p : produtos) inserirCategoriaProduto(shop, p);
        shop.run(QStringLiteral("DELETE FROM product_to_store"));
        for (const ProdutoLoja &p : produtos) inserirLojaProduto(shop, p.codigo, lojaZero ? 0 : p.grupo);
    });
}

}  // namespace vitrine
