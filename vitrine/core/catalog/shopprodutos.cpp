#include "vitrine/core/catalog/shopprodutos.h"

#include "vitrine/core/catalog/picture.h"
#include "vitrine/core/catalog/shopdb.h"
#include "vitrine/core/online/onlinedb.h"

#include <QSqlQuery>

#include <stdexcept>

namespace vitrine {

namespace {

constexpr int kIdioma = 2;

const QStringList kTabelasDoProduto{QStringLiteral("product"), QStringLiteral("product_description"),
                                    QStringLiteral("product_to_category"), QStringLiteral("product_to_store")};

}  // namespace

RegistrosDoProduto::RegistrosDoProduto(ShopDb &shop, int64_t codigo)
{
    QSqlQuery &query = shop.run(QStringLiteral("SELECT EXISTS(SELECT 1 FROM product WHERE PRODUCT_ID = ?), "
                                               "EXISTS(SELECT 1 FROM product_description WHERE PRODUCT_ID = ?), "
                                               "EXISTS(SELECT 1 FROM product_to_category WHERE PRODUCT_ID = ?), "
                                               "EXISTS(SELECT 1 FROM product_to_store WHERE PRODUCT_ID = ?)"),
                                {qlonglong(codigo), qlonglong(codigo), qlonglong(codigo), qlonglong(codigo)});
    if (!query.next()) return;
    for (size_t i = 0; i < existe_.size(); ++i) existe_[i] = query.value(static_cast<int>(i)).toInt() != 0;
}

QString RegistrosDoProduto::VerificarReg(const QString &Tabela) const
{
    const qsizetype tabela = kTabelasDoProduto.indexOf(Tabela);
    if (tabela < 0) throw std::invalid_argument("VerificarReg: " + Tabela.toStdString());
    return existe_[static_cast<size_t>(tabela)] ? QStringLiteral("A") : QStringLiteral("I");
}

QString imagemDoProduto(const ProdutoLoja &produto)
{
    return QStringLiteral("data/produtos/") + FTP_FormaNomeIMG(produto.imgEcommerce, QString::number(produto.codigo));
}

void inserirProduto(ShopDb &shop, const ProdutoLoja &produto, text::Currency quantidade, bool frete)
{
    shop.run(QStringLiteral(
                 "INSERT INTO product (PRODUCT_ID, MODEL, SKU, UPC, EAN, JAN, ISBN, MPN, LOCATION, QUANTITY, "
                 "STOCK_STATUS_ID, IMAGE, manufacturer_id, shipping, price, points, tax_class_id, date_available, "
                 "weight, weight_class_id, length, length_class_id, width, height, sort_order, status, date_added, "
                 "date_modified, viewed, youtube) "
                 "VALUES (?, ?, '', '', '', '', '', '', '', ?, 5, ?, 0, ?, ?, 0, 0, NOW(), ?, 0, ?, 0, ?, ?, 0, 1, "
                 "NOW(), NOW(), 0, '')"),
             {qlonglong(produto.codigo), QString::number(produto.codigo), decimalParaMySql(quantidade),
              imagemDoProduto(produto), frete ? 1 : 0, decimalParaMySql(produto.preco()),
              decimalParaMySql(produto.pesoBruto), decimalParaMySql(produto.comprimento),
              decimalParaMySql(produto.largura), decimalParaMySql(produto.altura)});
}

void atualizarProduto(ShopDb &shop, const ProdutoLoja &produto, text::Currency quantidade, bool frete)
{
    shop.run(QStringLiteral("UPDATE product SET MODEL = ?, QUANTITY = ?, WEIGHT = ?, LENGTH = ?, WIDTH = ?, HEIGHT = ?, "
                            "STOCK_STATUS_ID = 5, IMAGE = ?, manufacturer_id = 0, shipping = ?, price = ?, points = 0, "
                            "tax_class_id = 0, date_available = NOW(), status = ?, date_modified = NOW(), viewed = 0 "
                            "WHERE PRODUCT_ID = ?"),
             {QString::number(produto.codigo), decimalParaMySql(quantidade), decimalParaMySql(produto.pesoBruto),
              decimalParaMySql(produto.comprimento), decimalParaMySql(produto.largura),
              decimalParaMySql(produto.altura), imagemDoProduto(produto), frete ? 1 : 0,
              decimalParaMySql(produto.preco()), produto.desativa == QLatin1String("SIM") ? 0 : 1,
              qlonglong(produto.codigo)});
}

void inserirDescricao(ShopDb &shop, const ProdutoLoja &produto)
{
    shop.run(QStringLiteral("INSERT INTO product_description (PRODUCT_ID, lANGUAGE_ID, name, description, "
                            "meta_description, meta_keyword, tag) VALUES (?, ?, ?, ?, '', '', '')"),
             {qlonglong(produto.codigo), kIdioma, produto.descricao, produto.descrEcommerce});
}

void atualizarDescricao(ShopDb &shop, const ProdutoLoja &produto)
{
    shop.run(QStringLiteral("UPDATE product_description SET lANGUAGE_ID = ?, name = ?, description = ? "
                            "WHERE PRODUCT_ID = ?"),
             {kIdioma, produto.descricao, produto.descrEcommerce, qlonglong(produto.codigo)});
}

void inserirCategoriaProduto(ShopDb &shop, const ProdutoLoja &produto)
{
    shop.run(QStringLiteral("INSERT INTO product_to_category (product_id, category_id) VALUES (?, ?)"),
             {qlonglong(produto.codigo), qlonglong(produto.grupo)});
}

void atualizarCategoriaProduto(ShopDb &shop, const ProdutoLoja &produto)
{
    shop.run(QStringLiteral("UPDATE product_to_category SET category_id = ? WHERE product_id = ?"),
             {qlonglong(produto.grupo), qlonglong(produto.codigo)});
}

void inserirLojaProduto(ShopDb &shop, int64_t codigo, int64_t storeId)
{
    shop.run(QStringLiteral("INSERT INTO product_to_store (product_id, store_id) VALUES (?, ?)"),
             {qlonglong(codigo), qlonglong(storeId)});
}

void atualizarLojaProduto(ShopDb &shop, int64_t codigo, int64_t storeId)
{
    shop.run(QStringLiteral("UPDATE product_to_store SET store_id = ? WHERE product_id = ?"),
             {qlonglong(storeId), qlonglong(codigo)});
}

void excluirLojaProduto(ShopDb &shop, int64_t codigo)
{
    shop.run(QStringLiteral("DELETE FROM product_to_store WHERE product_id = ?"), {qlonglong(codigo)});
}

}  // namespace vitrine
