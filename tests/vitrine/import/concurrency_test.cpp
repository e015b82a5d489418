// Two stations importing the same shop orders and restaurant sales at once
// through a Firebird server, while a counter station saves DAVs of its own:
// every order and sale becomes one DAV, and no two DAVs share a number.
#include "platform/fb/query.h"
#include "platform/ini/secrets.h"
#include "shared/core/db/davnumbers.h"
#include "shared/core/db/rows.h"
#include "tests/support/fb_server.h"
#include "tests/vitrine/support/storedata.h"
#include "tests/vitrine/support/vitrinetest.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"
#include "vitrine/core/orders/restaurant.h"
#include "vitrine/core/orders/shop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using vitrine::Importacao;

constexpr int kPedidos = 20;
constexpr int kVendas = 10;

class VitrineImportServer : public VitrineTest {
protected:
    vitrine::Loja lojaDe(int codigo, const MariaDbDatabase &db)
    {
        return {codigo, QStringLiteral("LOJA %1").arg(codigo), "127.0.0.1", db.name(), db.user(), db.password()};
    }

    // Through the server: the suite's copy of this test is the embedded engine's.
    void execServidor(const QString &sql, const std::vector<fb::Value> &params = {})
    {
        fb::Transaction tx(servidor);
        fb::execute(tx, sql, params);
        tx.commit();
    }
    int64_t valor(const QString &sql)
    {
        fb::Transaction tx(servidor);
        const int64_t v = fb::queryValue(tx, sql)->asInt64();
        tx.commit();
        return v;
    }

    TempDatabase suite{TempDatabase::Content::Suite};
    const fb::ConnectParams server = TestServer::running().params(suite.path());
    fb::Database servidor = fb::Database::attach(server);
    MariaDbDatabase shop{mysqlSchema("shop")};
    MariaDbDatabase restaurante{mysqlSchema("restaurant")};
};

struct Resultados {
    std::mutex mutex;
    std::vector<Importacao::Resultado> lista;
    QStringList falhas;

    void anotar(const Importacao &importacao)
    {
        const std::lock_guard lock(mutex);
        lista.push_back(importacao.resultado);
        if (importacao.resultado == Importacao::Resultado::Falhou) falhas << importacao.mensagem;
    }
    int quantas(Importacao::Resultado resultado) const
    {
        return static_cast<int>(std::count(lista.begin(), lista.end(), resultado));
    }
};

// A station: every open shop order, then every sale not yet imported, each
// with its own connections.
void estacao(const QString &suite, const vitrine::Loja &loja, const vitrine::Loja &restaurante, int importado,
             Resultados &resultados)
{
    vitrine::TDMLocal local;
    local.conectar(suite);
    vitrine::TDMWeb web, webRestaurante;
    web.Conexao_MySql(loja, QStringLiteral("recebe"));
    webRestaurante.Conexao_MySql(restaurante, QStringLiteral("restaurante"));
    for (const QString &id : vitrine::pedidosParaImportar(web, QStringLiteral("0"), 1))
        resultados.anotar(vitrine::importarPedido(local, web, vitrine::lerPedido(web, id), 1, importado));
    for (const QStringList &venda : vitrine::vendasDaLoja(webRestaurante))
        resultados.anotar(vitrine::importarVenda(local, webRestaurante, *vitrine::lerVenda(webRestaurante, venda[0])));
}

// The counter station: DAVs of one item each, numbered by the shared DAV
// numbering, until told to stop.
void balcao(const fb::ConnectParams &params, const std::atomic<bool> &parar, std::atomic<int> &salvas)
{
    fb::Database db = fb::Database::attach(params);
    while (!parar) {
        const shared::DavNumbers numeros = shared::drawDavNumbers(db, {true, 1, {}});
        fb::Transaction tx(db, fb::TxOptions::readCommitted());
        shared::insertRow(tx, QStringLiteral("MOV"),
                          {{"NUMERO", int64_t{numeros.numero}},
                           {"CONDPGTP", QStringLiteral("BALCAO")},
                           {"STATUS", QStringLiteral("ABERTO")}});
        shared::insertRow(tx, QStringLiteral("MOVPROD"),
                          {{"CODLANC", numeros.items[0]}, {"NUMERO", int64_t{numeros.numero}}, {"CODP", int64_t{1}}});
        tx.commit();
        ++salvas;
    }
}

TEST_F(VitrineImportServer, EachOrderAndSaleBecomesOneDavWhileStationsRace)
{
    ini::writeSecret("Firebird", "Password", server.password);
    setConf("ECOMMERCE", "Porta_MySQL", QString::number(shop.port()));
    shop.exec("INSERT INTO order_status (order_status_id, language_id, name) VALUES (30, 2, 'Importado para o Golm')");
    // Five customers over the orders, so that stations meet on their rows.
    for (int cliente = 1; cliente <= 5; ++cliente)
        addShopCustomer(shop, {.id = cliente, .cpf = QString::number(cliente), .rg = "1"});
    for (int pedido = 1; pedido <= kPedidos; ++pedido) {
        const int cliente = (pedido - 1) % 5 + 1;
        addShopOrder(shop, {.id = pedido, .cliente = cliente, .cpf = QString::number(cliente)});
        addShopItem(shop, pedido, 7, "Café", 1, "25.00", "25.00");
        addShopItem(shop, pedido, 8, "Pão", 1, "25.00", "25.00");
    }
    addRestaurantCategory(restaurante, 3, "Pratos");
    for (int produto = 1; produto <= 3; ++produto)
        addRestaurantProduct(restaurante, {.id = produto, .code = QString::number(100 + produto),
                                           .name = QStringLiteral("Prato %1").arg(produto), .category = 3});
    // The sales' customers are the suite's already.
    for (int cliente = 900; cliente <= 902; ++cliente)
        execServidor("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (?, 'MESA')", {int64_t{cliente}});
    for (int venda = 1; venda <= kVendas; ++venda) {
        addRestaurantSale(restaurante, venda, 900 + venda % 3, "30.00");
        for (int produto = 1; produto <= 3; ++produto)
            addRestaurantItem(restaurante, venda, produto, "1", "10.00", "10.00");
    }

    std::atomic<bool> parar{false};
    std::atomic<int> salvas{0};
    std::thread contador([&] { balcao(server, parar, salvas); });
    while (salvas == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Resultados resultados;
    std::vector<std::thread> estacoes;
    for (int i = 0; i < 2; ++i)
        estacoes.emplace_back([&] {
            estacao(server.database, lojaDe(1, shop), lojaDe(2, restaurante), 30, resultados);
        });
    for (std::thread &t : estacoes) t.join();
    parar = true;
    contador.join();

    EXPECT_TRUE(resultados.falhas.isEmpty()) << resultados.falhas.join('|').toStdString();
    EXPECT_EQ(resultados.quantas(Importacao::Resultado::Gravada), kPedidos + kVendas);
    EXPECT_EQ(resultados.quantas(Importacao::Resultado::NaoMarcada), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MOV WHERE CONDPGTP = 'ROMANEIO'"), kPedidos);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MOVPROD P JOIN MOV M ON M.NUMERO = P.NUMERO WHERE M.CONDPGTP = 'ROMANEIO'"),
              2 * kPedidos);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MOV WHERE CONDPGTP = 'VENDA'"), kVendas);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MOV WHERE CONDPGTP = 'BALCAO'"), salvas.load());
    EXPECT_EQ(valor("SELECT COUNT(DISTINCT NUMERO) - COUNT(*) FROM MOV"), 0);
    EXPECT_EQ(shop.rows("SELECT COUNT(*) FROM `order` WHERE order_status_id = 30")[0].value(0).toInt(), kPedidos);
    EXPECT_EQ(restaurante.rows("SELECT COUNT(*) FROM tec_sales WHERE nf_numero IS NULL")[0].value(0).toInt(), 0);
    // The customers and products the stations met on came once each.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLIENTES"), 3 + 5);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PRODUTO"), 3);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM BARRA"), 3);
}

}  // namespace
