// The upload of the "Envia" page into three shops' databases on the private
// MariaDB server, with pictures to a pyftpdlib server on loopback: what each
// shop's tables hold afterwards, the categories rebuilt only where they
// differ, the products listed as not sent, and the stores the run stops at.
#include "tests/platform/http/ftp_test_server.h"
#include "tests/vitrine/catalog/catalogtest.h"
#include "vitrine/core/catalog/envio.h"
#include "vitrine/core/catalog/ftpimagem.h"
#include "vitrine/core/catalog/produtoenvia.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace vitrine;

// What the page would show, in order.
struct Tela : EnvioView {
    void maximoLojas(int maximo) override { maxLojas = maximo; }
    void loja(const QString &texto) override { lojas << texto; }
    void passoLoja() override { ++passosLoja; }
    void maximoProdutos(int maximo) override { maxProdutos = maximo; }
    void produto(const QString &texto) override { produtos << texto; }
    void passoProduto() override { ++passosProduto; }
    void naoEnviado(const QString &linha) override { naoEnviados << linha; }
    void grupo(const QString &texto) override { grupos << texto; }
    void log(const QString &linha) override { logs << linha; }
    void semConexao(const QString &mensagem) override { caixas << mensagem; }

    int maxLojas = -1;
    int maxProdutos = -1;
    int passosLoja = 0;
    int passosProduto = 0;
    QStringList lojas, produtos, naoEnviados, grupos, logs, caixas;
};

class CatalogUpload : public CatalogTest {
protected:
    CatalogUpload()
    {
        grupo(3, "BEBIDAS");
        grupo(4, "LIMPEZA");
        grupo(5, "OUTROS", "NAO");
        subgrupo(7, "REFRIGERANTES", 3);
        subgrupo(8, "SEM GRUPO", std::nullopt);
        produto({.codigo = 101, .descricao = "GUARANÁ 2L", .pvenda = "8.9"});
        produto({.codigo = 102, .descricao = "DETERGENTE", .grupo = 4, .pvenda = "0", .pvendaEcommerce = "12.9"});
        produto({.codigo = 103, .descricao = "BRINDE", .pvenda = "0"});
        produto({.codigo = 104, .descricao = "FORA DA LOJA", .grupo = 5});
        estoque(1, 101, "5");
        estoque(2, 101, "7");
        estoque(3, 101, "9");
        for (int i = 0; i < 3; ++i) {
            shops[i] = std::make_unique<MariaDbDatabase>(mysqlSchema("shop"));
            addLoja(i + 1, *shops[i]);
        }
        // The second and third shops already have the suite's three
        // categories (groups 3 and 4, subgroup 7), under their own names.
        for (int i = 1; i < 3; ++i)
            for (const int id : {3, 4, 90007}) {
                shops[i]->exec("INSERT INTO category (category_id, status) VALUES (?, 1)", {id});
                shops[i]->exec("INSERT INTO category_description VALUES (?, 2, 'ANTIGA')", {id});
            }
        conectarSuite();
    }

    ResultadoEnvio enviar(OpcoesEnvio opcoes)
    {
        opcoes.vParamModo = QStringLiteral("envia");
        return enviarCatalogo(local, web, opcoes, tela);
    }

    const MariaDbDatabase &shop(int loja) const { return *shops[loja - 1]; }

    std::unique_ptr<MariaDbDatabase> shops[3];
    Tela tela;
};

TEST_F(CatalogUpload, AllProductsGoToEveryShopWithTheirOwnStock)
{
    shop(1).exec("INSERT INTO product_to_store VALUES (103, 0)");
    const ResultadoEnvio resultado = enviar({.produtos = OpcoesEnvio::Produtos::Todos});
    EXPECT_EQ(resultado.fim, ResultadoEnvio::Fim::Concluido);
    EXPECT_EQ(resultado.mensagem(), "Concluido");
    EXPECT_EQ(tela.lojas, (QStringList{"1-LOJA 1", "2-LOJA 2", "3-LOJA 3"}));
    EXPECT_EQ(tela.maxLojas, 3);
    EXPECT_EQ(tela.passosLoja, 3);
    EXPECT_EQ(tela.maxProdutos, 3);

    const char *quantidades[] = {"5", "7", "9"};
    for (int loja = 1; loja <= 3; ++loja) {
        SCOPED_TRACE(loja);
        // 102 has no sale price and goes at its shop price; 103 has neither.
        EXPECT_EQ(linhas(shop(loja), "SELECT product_id, model, quantity + 0, stock_status_id, image, shipping, "
                                     "price + 0, weight + 0, length + 0, width + 0, height + 0, status, "
                                     "date_added IS NOT NULL FROM product ORDER BY product_id"),
                  (QStringList{QStringLiteral("101|101|%1|5|data/produtos/img101|0|8.9|1.25|30|20|10|1|1")
                                   .arg(quantidades[loja - 1]),
                               "102|102|0|5|data/produtos/img102|0|12.9|1.25|30|20|10|1|1"}));
        EXPECT_EQ(linhas(shop(loja), "SELECT * FROM product_description ORDER BY product_id"),
                  (QStringList{"101|2|GUARANÁ 2L|Descrição de GUARANÁ 2L|||",
                               "102|2|DETERGENTE|Descrição de DETERGENTE|||"}));
        EXPECT_EQ(linhas(shop(loja), "SELECT * FROM product_to_category ORDER BY product_id"),
                  (QStringList{"101|3", "102|4"}));
        EXPECT_EQ(linhas(shop(loja), "SELECT * FROM product_to_store ORDER BY product_id"),
                  (QStringList{"101|0", "102|0"}));
    }
    EXPECT_EQ(tela.naoEnviados,
              (QStringList{"103 - BRINDE - Loja: LOJA 1", "103 - BRINDE - Loja: LOJA 2", "103 - BRINDE - Loja: LOJA 3"}));

    // Only the first shop's categories differed from the suite's: rebuilt,
    // the subgroup under "9000" and its group; the others kept theirs.
    EXPECT_EQ(linhas(shop(1), "SELECT category_id, image IS NULL, parent_id, top, `column`, sort_order, status, "
                              "date_added IS NOT NULL FROM category ORDER BY category_id"),
              (QStringList{"3|1|0|1|1|0|1|1", "4|1|0|1|1|0|1|1", "90007|1|3|0|1|0|1|1"}));
    EXPECT_EQ(linhas(shop(1), "SELECT * FROM category_description ORDER BY category_id"),
              (QStringList{"3|2|BEBIDAS", "4|2|LIMPEZA", "90007|2|REFRIGERANTES"}));
    EXPECT_EQ(linhas(shop(1), "SELECT * FROM category_to_store ORDER BY category_id"),
              (QStringList{"3|0", "4|0", "90007|0"}));
    EXPECT_EQ(tela.grupos, (QStringList{"3", "4", "Acabou", "0"}));
    for (int loja = 2; loja <= 3; ++loja)
        EXPECT_EQ(linhas(shop(loja), "SELECT DISTINCT name FROM category_description"), QStringList{"ANTIGA"});
}

TEST_F(CatalogUpload, EachOfAProductsFourTablesIsUpdatedWhereItHasARowAndFilledWhereNot)
{
    // Products 201 to 216: bit t of (code - 201) gives the product an old
    // row in table t, so every mix of existing rows is met once.
    const char *antigas[] = {"INSERT INTO product (product_id, model, quantity) VALUES (?, 'ANTIGO', 1)",
                             "INSERT INTO product_description (product_id, language_id, name) VALUES (?, 2, 'ANTIGO')",
                             "INSERT INTO product_to_category VALUES (?, 99)",
                             "INSERT INTO product_to_store VALUES (?, 99)"};
    QStringList produtos, descricoes, categorias, lojas;
    for (int codigo = 201; codigo <= 216; ++codigo) {
        produto({.codigo = codigo, .descricao = QStringLiteral("PRODUTO %1").arg(codigo)});
        for (int t = 0; t < 4; ++t)
            if ((codigo - 201) & (1 << t)) shop(1).exec(antigas[t], {codigo});
        produtos << QStringLiteral("%1|%1|0").arg(codigo);
        descricoes << QStringLiteral("%1|2|PRODUTO %1").arg(codigo);
        categorias << QStringLiteral("%1|3").arg(codigo);
        lojas << QStringLiteral("%1|0").arg(codigo);
    }
    ASSERT_EQ(enviar({.produtos = OpcoesEnvio::Produtos::Todos, .codigoLoja = "1"}).mensagem(), "Concluido");
    const QString deles = QStringLiteral(" WHERE product_id > 200 ORDER BY product_id");
    EXPECT_EQ(linhas(shop(1), "SELECT product_id, model, quantity + 0 FROM product" + deles), produtos);
    EXPECT_EQ(linhas(shop(1), "SELECT product_id, language_id, name FROM product_description" + deles), descricoes);
    EXPECT_EQ(linhas(shop(1), "SELECT * FROM product_to_category" + deles), categorias);
    EXPECT_EQ(linhas(shop(1), "SELECT * FROM product_to_store" + deles), lojas);
}

TEST_F(CatalogUpload, TheTypedStockGoesOnlyToTheShownProductsRowInStoreOne)
{
    // Already in shops 1 and 2 (updated); new in shop 3 (inserted).
    for (int loja = 1; loja <= 2; ++loja)
        for (const int codigo : {101, 102}) shop(loja).exec("INSERT INTO product (product_id, quantity) VALUES (?, 1)", {codigo});
    const ResultadoEnvio resultado =
        enviar({.produtos = OpcoesEnvio::Produtos::SelecionarLoja, .codigoProduto = "101", .estoqueLoja1 = "42,5"});
    EXPECT_EQ(resultado.fim, ResultadoEnvio::Fim::Concluido);
    EXPECT_EQ(linhas(shop(1), "SELECT product_id, quantity + 0 FROM product ORDER BY product_id"),
              (QStringList{"101|42.5", "102|0"}));
    EXPECT_EQ(linhas(shop(2), "SELECT product_id, quantity + 0 FROM product ORDER BY product_id"),
              (QStringList{"101|7", "102|0"}));
    EXPECT_EQ(linhas(shop(3), "SELECT product_id, quantity + 0 FROM product ORDER BY product_id"),
              (QStringList{"101|9", "102|0"}));
}

TEST_F(CatalogUpload, TheChosenStoreLimitsTheRunAndOneProductCountsThree)
{
    const ResultadoEnvio resultado =
        enviar({.produtos = OpcoesEnvio::Produtos::Todos, .codigoLoja = "2"});
    EXPECT_EQ(resultado.fim, ResultadoEnvio::Fim::Concluido);
    EXPECT_EQ(tela.lojas, QStringList{"2-LOJA 2"});
    EXPECT_EQ(shop(2).rows("SELECT 1 FROM product").size(), 2u);
    for (const int loja : {1, 3}) EXPECT_TRUE(shop(loja).rows("SELECT 1 FROM product").empty());

    tela = Tela();
    enviar({.produtos = OpcoesEnvio::Produtos::Selecionado, .codigoProduto = "102", .codigoLoja = "3"});
    EXPECT_EQ(tela.maxProdutos, 3);
    EXPECT_EQ(tela.produtos, QStringList{"102-DETERGENTE"});
    EXPECT_EQ(linhas(shop(3), "SELECT product_id FROM product"), QStringList{"102"});
}

TEST_F(CatalogUpload, AFirstStoreWithoutHostOrNoProductStopsBeforeAnyWrite)
{
    exec("UPDATE LOJAS SET HOST = '' WHERE COD_EMPRESA = 1");
    ResultadoEnvio resultado = enviar({.produtos = OpcoesEnvio::Produtos::Todos});
    EXPECT_EQ(resultado.fim, ResultadoEnvio::Fim::LojaSemHost);
    EXPECT_EQ(resultado.mensagem(), "Empresa 1 não tem HOST configurado, VERIFIQUE!");
    EXPECT_TRUE(tela.lojas.isEmpty());
    EXPECT_TRUE(shop(1).rows("SELECT 1 FROM category").empty());

    exec("UPDATE LOJAS SET HOST = '127.0.0.1'");
    resultado = enviar({.produtos = OpcoesEnvio::Produtos::Selecionado, .codigoProduto = "104"});
    EXPECT_EQ(resultado.fim, ResultadoEnvio::Fim::SemProduto);
    EXPECT_EQ(resultado.mensagem(), "Não foi encontrado produto para enviar\r"
                                    "verifique se o grupo deste item esta marcado para enviar para ecommerce!");
    for (int loja = 1; loja <= 3; ++loja) EXPECT_TRUE(shop(loja).rows("SELECT 1 FROM product").empty());
}

// A product a shop refuses ends that store's upload; the end box counts it
// with the store's products after it, none of which was sent.
TEST_F(CatalogUpload, AStoreThatFailsIsPassedOverCountedAndTheNextFollows)
{
    for (int codigo : {105, 106}) produto({.codigo = codigo, .descricao = "SUCO"});
    shop(2).exec("ALTER TABLE product ADD CONSTRAINT sem_102 CHECK (product_id <> 102)");
    const ResultadoEnvio resultado = enviar({.produtos = OpcoesEnvio::Produtos::Todos});
    ASSERT_EQ(resultado.falhas.size(), 1);
    EXPECT_TRUE(resultado.falhas[0].startsWith("Loja 2 (LOJA 2), produto 102: ")) << resultado.falhas[0].toStdString();
    EXPECT_TRUE(resultado.falhas[0].endsWith(" (4 produto(s) não enviado(s))")) << resultado.falhas[0].toStdString();
    EXPECT_EQ(resultado.mensagem(), "Concluido\r4 registro(s) com erro, veja Vitrine.log");
    EXPECT_EQ(linhas(shop(2), "SELECT product_id FROM product"), QStringList{"101"});
    EXPECT_EQ(linhas(shop(3), "SELECT product_id FROM product ORDER BY product_id"),
              (QStringList{"101", "102", "105", "106"}));
}

TEST_F(CatalogUpload, AFailedCategoryRebuildLeavesTheShopsCategoriesAndEndsTheRun)
{
    for (const int id : {3, 4}) {
        shop(1).exec("INSERT INTO category (category_id, status) VALUES (?, 1)", {id});
        shop(1).exec("INSERT INTO category_description VALUES (?, 2, 'ANTIGA')", {id});
        shop(1).exec("INSERT INTO category_to_store VALUES (?, 9)", {id});
    }
    shop(1).exec("ALTER TABLE category ADD CONSTRAINT sem_subgrupo CHECK (category_id < 90000)");
    EXPECT_ANY_THROW(enviar({.produtos = OpcoesEnvio::Produtos::Todos}));
    EXPECT_EQ(linhas(shop(1), "SELECT * FROM category_description ORDER BY category_id"),
              (QStringList{"3|2|ANTIGA", "4|2|ANTIGA"}));
    EXPECT_EQ(linhas(shop(1), "SELECT category_id FROM category ORDER BY category_id"), (QStringList{"3", "4"}));
    EXPECT_EQ(linhas(shop(1), "SELECT * FROM category_to_store ORDER BY category_id"), (QStringList{"3|9", "4|9"}));
    for (int loja = 1; loja <= 3; ++loja) EXPECT_TRUE(shop(loja).rows("SELECT 1 FROM product").empty());
}

TEST_F(CatalogUpload, StoreIdsFollowBothBoxes)
{
    exec("UPDATE EMPRESA SET CODIGO = 6");
    const ResultadoEnvio resultado = enviar({.produtos = OpcoesEnvio::Produtos::Todos,
                                             .lojaZeroProdutos = false,
                                             .lojaZeroCategorias = false});
    EXPECT_EQ(resultado.fim, ResultadoEnvio::Fim::Concluido);
    EXPECT_EQ(linhas(shop(1), "SELECT * FROM product_to_store ORDER BY product_id"), (QStringList{"101|3", "102|4"}));
    EXPECT_EQ(linhas(shop(1), "SELECT DISTINCT store_id FROM category_to_store"), QStringList{"6"});
}

class CatalogPicture : public CatalogUpload {
protected:
    CatalogPicture()
    {
        for (int i = 0; i < 64; ++i) bytes.append(static_cast<char>(i * 4));
        foto = root.writeFile("fotos/guarana.JPG", bytes);
        exec("UPDATE PRODUTO SET IMG_ECOMMERCE = ? WHERE CODIGO = 101", {foto});
        exec("UPDATE LOJAS SET FTP_HOST = '127.0.0.1', FTP_PORTA = ?, FTP_USUARIO = ?, FTP_SENHA = ?, "
             "FTP_CAMINHO_IMG = 'public_html/image/data/produtos'",
             {int64_t{ftp.port()}, ftp.user(), ftp.password()});
    }

    FtpTestServer ftp;
    QByteArray bytes;
    QString foto;
};

TEST_F(CatalogPicture, ThePictureGoesUnderItsProductsNameIntoAFolderMadeForIt)
{
    enviar({.produtos = OpcoesEnvio::Produtos::Selecionado, .codigoProduto = "101", .codigoLoja = "1",
            .enviarImagem = true});
    EXPECT_EQ(ftp.file("public_html/image/data/produtos/img101.JPG"), bytes);
    EXPECT_EQ(linhas(shop(1), "SELECT image FROM product"), QStringList{"data/produtos/img101.JPG"});
    EXPECT_TRUE(tela.logs.isEmpty()) << tela.logs.join('\n').toStdString();

    // With the shop web API the file keeps its own name.
    setSwitch("ECOMMERCE4", "SIM");
    enviar({.produtos = OpcoesEnvio::Produtos::Selecionado, .codigoProduto = "101", .codigoLoja = "1",
            .enviarImagem = true});
    EXPECT_EQ(ftp.file("public_html/image/data/produtos/guarana.JPG"), bytes);
}

TEST_F(CatalogPicture, ARefusedLoginStoresNothingAndIsLogged)
{
    exec("UPDATE LOJAS SET FTP_SENHA = 'Errada-31'");
    local.posicionarLoja(1);
    const QString erro = FTP_EnviaIMG(foto, "img101.jpg", *local.QRLoja());
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(erro.contains("Errada-31"));
    EXPECT_TRUE(ftp.file("public_html/image/data/produtos/img101.jpg").isEmpty());
    // One more connection after the refused one, and no more.
    EXPECT_EQ(ftp.commands().filter("PASS").size(), 2);

    enviar({.produtos = OpcoesEnvio::Produtos::Selecionado, .codigoProduto = "101", .codigoLoja = "1",
            .enviarImagem = true});
    ASSERT_EQ(tela.logs.size(), 1);
    EXPECT_TRUE(tela.logs[0].startsWith("Erro ao enviar imagem: ")) << tela.logs[0].toStdString();
    // The product row went all the same.
    EXPECT_EQ(linhas(shop(1), "SELECT product_id FROM product"), QStringList{"101"});
}

TEST_F(CatalogUpload, TheStockEditChangesOnlyStoreOne)
{
    EXPECT_EQ(salvarEstoqueLoja1(local, "101", "12,5"), "12,5");
    EXPECT_EQ(lerProdutoEnvia(local, "101").estoqueLoja1, "12,5");
    const auto estoques = rows("SELECT CODLOJA, ESTOQUE, NLIGACAO_NF FROM LOJA_ESTOQUE WHERE CODPROD = 101 ORDER BY CODLOJA");
    ASSERT_EQ(estoques.size(), 3u);
    EXPECT_EQ(estoques[0].value("ESTOQUE").asCurrency(), money("12.5"));
    EXPECT_EQ(estoques[1].value("ESTOQUE").asCurrency(), money("7"));
    EXPECT_EQ(estoques[2].value("ESTOQUE").asCurrency(), money("9"));

    // A product without a row in store 1 gets one.
    salvarEstoqueLoja1(local, "102", "3");
    const auto novo = row("SELECT CODLOJA, ESTOQUE, NLIGACAO_NF FROM LOJA_ESTOQUE WHERE CODPROD = 102");
    ASSERT_TRUE(novo);
    EXPECT_EQ(novo->value("CODLOJA").asInt64(), 1);
    EXPECT_EQ(novo->value("ESTOQUE").asCurrency(), money("3"));
    EXPECT_EQ(novo->value("NLIGACAO_NF").asInt64(), 1);
}

}  // namespace
