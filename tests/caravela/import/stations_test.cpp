// Several stations on one database through a Firebird server, each a
// process of its own: two bridges importing one listing of field orders
// while two counters save DAVs, and two bridges importing one list of
// field customers. Every order and every customer is written once, and
// every DAV keeps numbers of its own.
#include "caravela/core/customers/newcustomers.h"
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/orders/import.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/sale/save.h"
#include "platform/fb/query.h"
#include "tests/caravela/support/bridge.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/stations.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>

namespace {

constexpr int kOrders = 20;
constexpr int kItems = 3;
constexpr int kSales = 15;
constexpr int kCustomers = 10;

dav::SaleToSave openSale()
{
    dav::SaleToSave venda;
    venda.modelo = QStringLiteral("PEDIDO");
    venda.operacao = QStringLiteral("O");
    venda.codVendedor = QStringLiteral("1");
    venda.codCaixa = QStringLiteral("1");
    venda.acresDesc = QStringLiteral("D");
    venda.acrescDescValor = venda.acresDescPorcent = QStringLiteral("0");
    venda.agora = QDateTime::currentDateTime();
    venda.itens = dav::TextGrid(0, 9);
    for (int p = 1; p <= kItems; ++p) {
        venda.itens.insertRow(p - 1);
        for (const auto &[col, text] : std::vector<std::pair<int, QString>>{{0, QString::number(p)},
                                                                              {1, QStringLiteral("P%1").arg(p)},
                                                                              {2, QStringLiteral("1")},
                                                                              {3, QStringLiteral("1,00")},
                                                                              {5, QStringLiteral("1,00")}})
            venda.itens.setCell(col, p - 1, text);
    }
    return venda;
}

// A bridge: lists the orders, waits for the others, imports them; reports
// how many DAVs it wrote.
void importOrders()
{
    caravela::TDM dm;
    dm.attach(TestServer::running().params(stations::database()));
    caravela::vIdEmpresa = FakeFieldSales::kEmpresa;
    caravela::vSilencioso = true;
    std::atomic<int> written = 0;
    caravela::setTraceSink([&](const QString &line) {
        if (line.mid(19).startsWith(QLatin1String("DAV: "))) ++written;
    });
    caravela::FetchedOrders orders;
    caravela::BuscarPedidos(dm, orders, {true, 2});
    ASSERT_EQ(orders.orderGrid.rowCount(), kOrders + 1);
    ASSERT_TRUE(stations::startTogether());
    caravela::Importar_Pedido(dm, orders, {true, 2}, caravela::ImportMode::Todos);
    stations::report({written});
}

// A counter saving open DAVs back to back; reports their numbers (0 for a
// save that failed).
void saveSales()
{
    ScopedScriptedDialogs dialogs;
    dav::TDM_NEW dm;
    dm.attach(TestServer::running().params(stations::database()));
    ASSERT_TRUE(stations::startTogether());
    std::vector<int> numbers;
    for (int i = 0; i < kSales; ++i) {
        dav::SaveProgress progress;
        const auto saved = dav::salvarVenda(dm, openSale(), 0, progress);
        numbers.push_back(saved ? saved->numero : 0);
    }
    stations::report(numbers);
}

void importCustomers()
{
    caravela::TDM dm;
    dm.attach(TestServer::running().params(stations::database()));
    caravela::vIdEmpresa = FakeFieldSales::kEmpresa;
    caravela::vSilencioso = true;
    ASSERT_TRUE(stations::startTogether());
    caravela::BuscarClientesNovos(dm);
    stations::report({1});
}

// Runs only when started by the tests below; the station's name says what it is.
TEST(Station, Works)
{
    if (!stations::inStation()) GTEST_SKIP() << "started only by the station tests";
    const QString name = stations::name();
    if (name.startsWith(QLatin1String("ponte"))) importOrders();
    else if (name.startsWith(QLatin1String("balcao"))) saveSales();
    else if (name.startsWith(QLatin1String("clientes"))) importCustomers();
}

class Stations : public ::testing::Test {
protected:
    Stations() : db(fb::Database::attach(TestServer::running().params(file.path())))
    {
        BridgeEnvironment::useServer(server);
        run("INSERT INTO FUNCION (CODIGO, NOME) VALUES (1, 'ANA')");
        for (int p = 1; p <= kItems; ++p)
            run("INSERT INTO PRODUTO (CODIGO, DESCRICAO, EST1, PCUSTO, PVENDA) VALUES (?, ?, 1000, 1, 1)",
                {int64_t{p}, QStringLiteral("P%1").arg(p)});
    }
    void run(const char *sql, const std::vector<fb::Value> &params = {})
    {
        fb::Transaction tx(db, fb::TxOptions::readCommitted());
        fb::execute(tx, QString::fromLatin1(sql), params);
        tx.commit();
    }
    int64_t value(const char *sql)
    {
        fb::Transaction tx(db, fb::TxOptions::readOnlyCommitted());
        return fb::queryValue(tx, QString::fromLatin1(sql))->asInt64();
    }

    TempGolmRoot root;
    FakeFieldSales server;
    TempDatabase file;
    fb::Database db;
};

TEST_F(Stations, TwoBridgesWriteEachOrderOnceWhileTwoCountersSave)
{
    for (int o = 1; o <= kOrders; ++o) {
        FieldOrder order{.id = QString::number(7000 + o), .codigoUsuario = QStringLiteral("1"),
                         .codigoCliente = QStringLiteral("1"), .razaoSocial = QStringLiteral("CLIENTE"),
                         .totalPedido = QStringLiteral("3.00"), .totalDesconto = QStringLiteral("0"),
                         .datahora = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))};
        for (int p = 1; p <= kItems; ++p)
            order.itens.push_back({.codigo = QString::number(p), .qtde = QStringLiteral("1"),
                                   .valorNominal = QStringLiteral("1.00"), .descValor = QStringLiteral("0"),
                                   .totalLiquido = QStringLiteral("1.00")});
        server.addOrder(order);
    }

    const auto received = stations::run(QStringLiteral("Station.*"), file.path(),
                                        {QStringLiteral("ponte-1"), QStringLiteral("ponte-2"),
                                         QStringLiteral("balcao-1"), QStringLiteral("balcao-2")});

    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received.at(QStringLiteral("ponte-1"))[0] + received.at(QStringLiteral("ponte-2"))[0], kOrders);
    for (const char *balcao : {"balcao-1", "balcao-2"}) {
        const std::vector<int> &numbers = received.at(QString::fromLatin1(balcao));
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 0), 0) << balcao << ": saves lost";
    }
    // The counters' own DAVs come from no field order (NDAV_FVENDA 0).
    EXPECT_EQ(value("SELECT COUNT(DISTINCT NDAV_FVENDA) FROM MOV WHERE NDAV_FVENDA > 0"), kOrders);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MOV WHERE NDAV_FVENDA > 0"), kOrders) << "each order once";
    EXPECT_EQ(value("SELECT COUNT(*) FROM MOV"), kOrders + 2 * kSales);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MOVPROD P JOIN MOV M ON M.NUMERO = P.NUMERO"),
              (kOrders + 2 * kSales) * kItems)
        << "every item under its own DAV";
    EXPECT_GE(value("SELECT SEQUENCIA FROM TAB_AUXILIAR WHERE TITULO = 'NUM_DAV'"), value("SELECT MAX(NUMERO) FROM MOV"));
    for (const FieldOrder &o : {*server.order(QStringLiteral("7001")), *server.order(QStringLiteral("7020"))})
        EXPECT_EQ(o.importado, QStringLiteral("1")) << o.id.toStdString();
}

TEST_F(Stations, TwoBridgesInsertEachFieldCustomerOnce)
{
    for (int c = 1; c <= kCustomers; ++c)
        server.addCustomer({.id = QString::number(900 + c), .razaoSocial = QStringLiteral("CLIENTE %1").arg(c)});

    const auto received = stations::run(QStringLiteral("Station.*"), file.path(),
                                        {QStringLiteral("clientes-1"), QStringLiteral("clientes-2")});

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES"), kCustomers);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT CODE) FROM CLIENTES"), kCustomers);
    for (const FieldCustomer &c : server.customers()) EXPECT_FALSE(c.codigoLocal.isEmpty()) << c.id.toStdString();
}

}  // namespace
