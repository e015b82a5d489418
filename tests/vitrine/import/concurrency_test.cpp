// Stations on one suite database through a Firebird server, each a process
// of its own: two bridges importing the same shop orders and restaurant
// sales while a counter saves DAVs of its own. Every order and sale becomes
// one DAV, and no two DAVs share a number. And the links' table is brought
// to shape while another station has it in use.
#include "platform/fb/query.h"
#include "platform/ini/inifile.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"
#include "shared/core/db/davnumbers.h"
#include "shared/core/db/rows.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/mariadb.h"
#include "tests/support/stations.h"
#include "tests/support/temp_root.h"
#include "tests/vitrine/support/storedata.h"
#include "tests/vitrine/support/vitrinetest.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"
#include "vitrine/core/orders/origens.h"
#include "vitrine/core/orders/restaurant.h"
#include "vitrine/core/orders/shop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <iostream>

namespace {

using vitrine::Importacao;

constexpr int kPedidos = 20;
constexpr int kVendas = 10;
constexpr int kSalvas = 30;
constexpr int kImportado = 30;  // the shop's "Importado para o Golm"

// A bridge: every open order of store 1 (the shop) and every sale of store
// 2 (the restaurant) not imported yet, listed before the others start;
// reports how many it wrote, found imported by the other and saw fail.
void importar()
{
    vitrine::TDMLocal local;
    local.conectar(TestServer::running().params(stations::database()).database);
    const std::vector<vitrine::Loja> lojas = local.lojasComHost();
    ASSERT_EQ(lojas.size(), 2u);
    vitrine::TDMWeb loja, restaurante;
    ASSERT_TRUE(loja.Conexao_MySql(lojas[0], QStringLiteral("recebe")).ok());
    ASSERT_TRUE(restaurante.Conexao_MySql(lojas[1], QStringLiteral("restaurante")).ok());
    const QStringList pedidos = vitrine::pedidosParaImportar(loja, QStringLiteral("0"), 1);
    const std::vector<QStringList> vendas = vitrine::vendasDaLoja(restaurante);
    ASSERT_TRUE(stations::startTogether());

    std::vector<Importacao> feitas;
    for (const QString &id : pedidos)
        feitas.push_back(vitrine::importarPedido(local, loja, lojas[0].cod_empresa, vitrine::lerPedido(loja, id), 1,
                                                 kImportado));
    for (const QStringList &venda : vendas)
        feitas.push_back(vitrine::importarVenda(local, restaurante, lojas[1].cod_empresa,
                                                *vitrine::lerVenda(restaurante, venda[0])));
    std::vector<int> contagem(3, 0);  // written, imported by the other, failed or left unmarked
    for (const Importacao &feita : feitas) {
        switch (feita.resultado) {
        case Importacao::Resultado::Gravada: ++contagem[0]; break;
        case Importacao::Resultado::JaImportada: ++contagem[1]; break;
        default:
            ++contagem[2];
            std::cerr << stations::name().toStdString() << ": " << feita.mensagem.toStdString() << '\n';
        }
    }
    stations::report(contagem);
}

// The counter: DAVs of one item each, numbered by the shared DAV numbering;
// reports their numbers.
void salvar()
{
    fb::Database db = fb::Database::attach(TestServer::running().params(stations::database()));
    ASSERT_TRUE(stations::startTogether());
    std::vector<int> numeros;
    for (int i = 0; i < kSalvas; ++i) {
        const shared::DavNumbers drawn = shared::drawDavNumbers(db, {true, 1, {}});
        fb::Transaction tx(db, fb::TxOptions::readCommitted());
        shared::insertRow(tx, QStringLiteral("MOV"),
                          {{"NUMERO", int64_t{drawn.numero}},
                           {"CONDPGTP", QStringLiteral("BALCAO")},
                           {"STATUS", QStringLiteral("ABERTO")}});
        shared::insertRow(tx, QStringLiteral("MOVPROD"),
                          {{"CODLANC", drawn.items[0]}, {"NUMERO", int64_t{drawn.numero}}, {"CODP", int64_t{1}}});
        tx.commit();
        numeros.push_back(drawn.numero);
    }
    stations::report(numeros);
}

// Runs only when started by the test below; the station's name says what it is.
TEST(Station, Works)
{
    if (!stations::inStation()) GTEST_SKIP() << "started only by the station tests";
    if (stations::name().startsWith(QLatin1String("ponte")))
        importar();
    else
        salvar();
}

class VitrineStations : public ::testing::Test {
protected:
    VitrineStations()
    {
        ini::writeSecret("Firebird", "Password", server.password);
        ini::IniFile(paths::confIni())
            .writeString(QStringLiteral("ECOMMERCE"), QStringLiteral("Porta_MySQL"), QString::number(shop.port()));
        int codigo = 0;
        for (const MariaDbDatabase *loja : {&shop, &restaurante})
            exec("INSERT INTO LOJAS (COD_EMPRESA, NOME, HOST, DBASE, USUARIO, SENHA) "
                 "VALUES (?, 'LOJA', '127.0.0.1', ?, ?, ?)",
                 {int64_t{++codigo}, loja->name(), loja->user(), loja->password()});
    }
    void exec(const QString &sql, const std::vector<fb::Value> &params = {})
    {
        fb::Transaction tx(db);
        fb::execute(tx, sql, params);
        tx.commit();
    }
    int64_t valor(const QString &sql)
    {
        fb::Transaction tx(db);
        const int64_t v = fb::queryValue(tx, sql)->asInt64();
        tx.commit();
        return v;
    }

    TempGolmRoot root;
    TempDatabase file;
    const fb::ConnectParams server = TestServer::running().params(file.path());
    fb::Database db = fb::Database::attach(server);
    MariaDbDatabase shop{mysqlSchema("shop")};
    MariaDbDatabase restaurante{mysqlSchema("restaurant")};
};

TEST_F(VitrineStations, TwoBridgesWriteEachOrderAndSaleOnceWhileACounterSaves)
{
    shop.exec("INSERT INTO order_status (order_status_id, language_id, name) VALUES (?, 2, 'Importado para o Golm')",
              {kImportado});
    // Five customers over the orders, so that the bridges meet on their rows.
    for (int cliente = 1; cliente <= 5; ++cliente)
        addShopCustomer(shop, {.id = cliente, .cpf = QString::number(cliente), .rg = "1"});
    for (int pedido = 1; pedido <= kPedidos; ++pedido) {
        const int cliente = (pedido - 1) % 5 + 1;
        addShopOrder(shop, {.id = pedido, .cliente = cliente, .cpf = QString::number(cliente)});
        addShopItem(shop, pedido, 7, "Café", 1, "25.00", "25.00");
        addShopItem(shop, pedido, 8, "Pão", 1, "25.00", "25.00");
    }
    // The sales' customers are the suite's already; their products are new.
    for (int cliente = 900; cliente <= 902; ++cliente)
        exec("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (?, 'MESA')", {int64_t{cliente}});
    addRestaurantCategory(restaurante, 3, "Pratos");
    for (int produto = 1; produto <= 3; ++produto)
        addRestaurantProduct(restaurante, {.id = produto, .code = QString::number(100 + produto),
                                           .name = QStringLiteral("Prato %1").arg(produto), .category = 3});
    for (int venda = 1; venda <= kVendas; ++venda) {
        addRestaurantSale(restaurante, venda, 900 + venda % 3, "30.00");
        for (int produto = 1; produto <= 3; ++produto)
            addRestaurantItem(restaurante, venda, produto, "1", "10.00", "10.00");
    }

    const auto received = stations::run(QStringLiteral("Station.*"), file.path(),
                                        {QStringLiteral("ponte-1"), QStringLiteral("ponte-2"),
                                         QStringLiteral("balcao")});

    ASSERT_EQ(received.size(), 3u);
    const std::vector<int> &ponte1 = received.at(QStringLiteral("ponte-1"));
    const std::vector<int> &ponte2 = received.at(QStringLiteral("ponte-2"));
    ASSERT_EQ(ponte1.size(), 3u);
    ASSERT_EQ(ponte2.size(), 3u);
    EXPECT_EQ(ponte1[0] + ponte2[0], kPedidos + kVendas);
    EXPECT_EQ(ponte1[2] + ponte2[2], 0) << "failed or left unmarked";
    EXPECT_EQ(received.at(QStringLiteral("balcao")).size(), static_cast<size_t>(kSalvas));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MOV WHERE CONDPGTP = 'ROMANEIO'"), kPedidos);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MOVPROD P JOIN MOV M ON M.NUMERO = P.NUMERO WHERE M.CONDPGTP = 'ROMANEIO'"),
              2 * kPedidos);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MOV WHERE CONDPGTP = 'VENDA'"), kVendas);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MOV WHERE CONDPGTP = 'BALCAO'"), kSalvas);
    EXPECT_EQ(valor("SELECT COUNT(DISTINCT NUMERO) - COUNT(*) FROM MOV"), 0);
    EXPECT_EQ(shop.rows("SELECT COUNT(*) FROM `order` WHERE order_status_id = ?", {kImportado})[0].value(0).toInt(),
              kPedidos);
    EXPECT_EQ(restaurante.rows("SELECT COUNT(*) FROM tec_sales WHERE nf_numero IS NULL")[0].value(0).toInt(), 0);
    // The customers and products the bridges met on came once each.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLIENTES"), 3 + 5);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PRODUTO"), 3);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM BARRA"), 3);
}

// The links' table as it was first installed, while another station's
// Vitrine keeps its look-up of a link prepared: bringing the table to
// shape does not wait for that station, and says what it still lacks; once
// that station has ended, the next try does it, the link kept.
TEST_F(VitrineStations, TheLinksTableIsShapedWithoutWaitingForAStationThatKeepsItInUse)
{
    exec("DROP TABLE ECOMMERCE_DAV");
    exec("CREATE TABLE ECOMMERCE_DAV (LOJA INTEGER NOT NULL, PEDIDO VARCHAR(20) NOT NULL, NUMERO INTEGER NOT NULL, "
         "CONSTRAINT PK_ECOMMERCE_DAV PRIMARY KEY (LOJA, PEDIDO))");
    exec("INSERT INTO ECOMMERCE_DAV (LOJA, PEDIDO, NUMERO) VALUES (1, '301', 7)");
    std::future<QString> tentativa;  // ends before the other station, which it would wait for
    {
        fb::Database outra = fb::Database::attach(server);
        fb::Transaction tx(outra, fb::TxOptions::readCommitted());
        ASSERT_TRUE(fb::queryValue(tx, QStringLiteral("SELECT NUMERO FROM ECOMMERCE_DAV WHERE LOJA = ? AND PEDIDO = ?"),
                                   {int64_t{1}, QStringLiteral("301")}));
        tx.commit();
        tentativa = std::async(std::launch::async, [this] { return vitrine::atualizarEcommerceDav(db); });
        ASSERT_EQ(tentativa.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "it waits for the station";
        // It says what it could not do, not what it did.
        const QString falta = vitrine::faltaEmEcommerceDav(db);
        EXPECT_EQ(falta, "a tabela ECOMMERCE_DAV do banco ainda não tem a chave primária (LOJA, PEDIDO, NUMERO)");
        EXPECT_EQ(tentativa.get(), falta + " de suitedb/suite/74-vitrine-orders.sql (se o Vitrine estiver aberto em "
                                           "outra estação, feche-o e tente de novo)");
    }

    EXPECT_EQ(vitrine::atualizarEcommerceDav(db), QString());
    EXPECT_EQ(vitrine::faltaEmEcommerceDav(db), QString());
    EXPECT_EQ(valor("SELECT NUMERO FROM ECOMMERCE_DAV WHERE LOJA = 1 AND PEDIDO = '301' AND DATA IS NULL"), 7);
}

}  // namespace
