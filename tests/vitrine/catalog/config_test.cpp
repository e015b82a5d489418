// The page " Configurações Iniciais " on a shop's database of the private
// MariaDB server: the company's eight settings, the groups alone, and the
// whole catalogue loaded afresh in one transaction.
#include "tests/vitrine/catalog/catalogtest.h"
#include "vitrine/core/catalog/configuracao.h"
#include "vitrine/core/catalog/shopdb.h"

#include <gtest/gtest.h>

namespace {

using namespace vitrine;

class CatalogConfig : public CatalogTest {
protected:
    CatalogConfig()
    {
        setCompany({{"NOME", "EMPÓRIO BOA VISTA LTDA"}, {"ENDERECO", "RUA PAISSANDU, 120"}, {"TELEFONE1", "86 3221-0000"}});
        grupo(3, "BEBIDAS");
        grupo(4, "LIMPEZA");
        grupo(5, "OUTROS", "NAO");
        subgrupo(7, "REFRIGERANTES", 3);
        produto({.codigo = 101, .descricao = "GUARANÁ 2L", .pvenda = "8.9"});
        produto({.codigo = 102, .descricao = "DETERGENTE", .grupo = 4, .pvenda = "2", .pvendaEcommerce = "2.5"});
        produto({.codigo = 103, .descricao = "SÓ NA LOJA", .enviaEcommerce = "NAO"});
        produto({.codigo = 104, .descricao = "SEM MARCA", .grupo = 4});
        exec("UPDATE PRODUTO SET ENVIA_ECOMMERCE = NULL WHERE CODIGO = 104");
        produto({.codigo = 105, .descricao = "FORA", .grupo = 5});
        addLoja(2, shop);
        conectarSuite();
        EXPECT_TRUE(local.posicionarLoja(2));
        loja = *local.QRLoja();
        EXPECT_TRUE(web.Conexao_MySql(loja, "envia").ok());
    }

    MariaDbDatabase shop{mysqlSchema("shop")};
    Loja loja;
    QStringList rotulo;
};

TEST_F(CatalogConfig, TheCompanySendSetsOnlyTheEightKeysThatTheShopHas)
{
    for (const char *chave : {"config_name", "config_owner", "Config_address", "config_email", "config_telephone",
                              "config_meta_description", "config_invoice_prefix", "config_currency"})
        shop.exec("INSERT INTO setting (`key`, value) VALUES (?, 'velho')", {QString::fromLatin1(chave)});
    ShopDb db(web.FDConnection());
    enviarEmpresa(local, db, loja, "contato@boavista.com.br");
    // No "config_title" row is made; the shop's other keys stay.
    EXPECT_EQ(linhas(shop, "SELECT `key`, value FROM setting ORDER BY setting_id"),
              (QStringList{"config_name|EMPÓRIO BOA VISTA", "config_owner|EMPÓRIO BOA VISTA LTDA",
                           "Config_address|RUA PAISSANDU, 120", "config_email|contato@boavista.com.br",
                           "config_telephone|86 3221-0000", "config_meta_description|EMPÓRIO BOA VISTA LTDA",
                           // The store's own code: its orders come back to its database.
                           "config_invoice_prefix|2-", "config_currency|velho"}));
    EXPECT_EQ(emailDaLoja(db), "contato@boavista.com.br");
}

TEST_F(CatalogConfig, TheGroupsButtonRebuildsGroupsAloneWithTheChosenStoreId)
{
    shop.exec("INSERT INTO category_description VALUES (90007, 2, 'VELHA')");
    exec("UPDATE EMPRESA SET CODIGO = 6");
    ShopDb db(web.FDConnection());
    enviarGrupos(local, db, false, [this](const QString &t) { rotulo << t; });
    EXPECT_EQ(linhas(shop, "SELECT * FROM category_description ORDER BY category_id"),
              (QStringList{"3|2|BEBIDAS", "4|2|LIMPEZA"}));
    EXPECT_EQ(linhas(shop, "SELECT category_id, parent_id, top FROM category ORDER BY category_id"),
              (QStringList{"3|0|1", "4|0|1"}));
    EXPECT_EQ(linhas(shop, "SELECT * FROM category_to_store ORDER BY category_id"), (QStringList{"3|6", "4|6"}));
    EXPECT_EQ(rotulo, (QStringList{"3", "4", "Acabou", "0"}));
}

TEST_F(CatalogConfig, TheFullReloadReplacesTheFourTablesWithTheProductsThatGo)
{
    setSwitch("SHIPP_ECOMMERCE", "SIM");
    shop.exec("INSERT INTO product (product_id, quantity) VALUES (900, 3)");
    shop.exec("INSERT INTO product_description (product_id, language_id, name) VALUES (900, 2, 'VELHO')");
    shop.exec("INSERT INTO product_to_category VALUES (900, 1)");
    shop.exec("INSERT INTO product_to_store VALUES (900, 0)");
    ShopDb db(web.FDConnection());
    recarregarProdutos(local, db, false, [this](const QString &t) { rotulo << t; });
    EXPECT_EQ(linhas(shop, "SELECT product_id, quantity + 0, shipping, price + 0, image, status FROM product "
                           "ORDER BY product_id"),
              (QStringList{"101|0|1|8.9|data/produtos/img101|1", "102|0|1|2.5|data/produtos/img102|1",
                           "104|0|1|10.5|data/produtos/img104|1"}));
    EXPECT_EQ(linhas(shop, "SELECT product_id, name, description FROM product_description ORDER BY product_id"),
              (QStringList{"101|GUARANÁ 2L|Descrição de GUARANÁ 2L", "102|DETERGENTE|Descrição de DETERGENTE",
                           "104|SEM MARCA|Descrição de SEM MARCA"}));
    EXPECT_EQ(linhas(shop, "SELECT * FROM product_to_category ORDER BY product_id"),
              (QStringList{"101|3", "102|4", "104|4"}));
    // The box unticked: each product's store link carries its group.
    EXPECT_EQ(linhas(shop, "SELECT * FROM product_to_store ORDER BY product_id"),
              (QStringList{"101|3", "102|4", "104|4"}));
    EXPECT_EQ(rotulo, (QStringList{"101", "102", "104", "Acabou"}));
}

TEST_F(CatalogConfig, AFailedReloadLeavesTheShopsProducts)
{
    shop.exec("INSERT INTO product (product_id, quantity) VALUES (900, 3)");
    shop.exec("INSERT INTO product_description (product_id, language_id, name) VALUES (900, 2, 'VELHO')");
    shop.exec("INSERT INTO product_to_category VALUES (900, 1)");
    shop.exec("INSERT INTO product_to_store VALUES (900, 0)");
    // The last table refuses the last product: three tables were already rewritten.
    shop.exec("ALTER TABLE product_to_store ADD CONSTRAINT sem_104 CHECK (product_id <> 104)");
    ShopDb db(web.FDConnection());
    EXPECT_THROW(recarregarProdutos(local, db, true, [](const QString &) {}), MySqlError);
    EXPECT_EQ(linhas(shop, "SELECT product_id, quantity + 0 FROM product"), QStringList{"900|3"});
    EXPECT_EQ(linhas(shop, "SELECT product_id, name FROM product_description"), QStringList{"900|VELHO"});
    EXPECT_EQ(linhas(shop, "SELECT * FROM product_to_category"), QStringList{"900|1"});
    EXPECT_EQ(linhas(shop, "SELECT * FROM product_to_store"), QStringList{"900|0"});
}

}  // namespace
