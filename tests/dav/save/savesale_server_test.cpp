// Several stations saving sales of the same products back to back through
// a Firebird server, each a process of its own, as DAV programs on separate
// machines: every save goes through (the unit is tried again as the save
// does when another station holds its rows), every sale commits under its
// own number and every stock move counts; and two stations re-saving one
// reopened DAV.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/sale/save.h"
#include "platform/fb/query.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/stations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

constexpr int kStations = 6;
constexpr int kSales = 25;
constexpr int kOpenSales = 10;
const QStringList kProducts{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

dav::SaleToSave saleOf(int quantidade)
{
    dav::SaleToSave venda;
    venda.modelo = QStringLiteral("PEDIDO");
    venda.operacao = QStringLiteral("V");
    venda.codVendedor = QStringLiteral("1");
    venda.codCaixa = QStringLiteral("1");
    venda.acresDesc = QStringLiteral("D");
    venda.acrescDescValor = venda.acresDescPorcent = QStringLiteral("0");
    venda.agora = QDateTime::currentDateTime();
    venda.itens = dav::TextGrid(0, 9);
    for (const QString &codigo : kProducts) {
        const int row = venda.itens.rowCount();
        venda.itens.insertRow(row);
        for (const auto &[col, text] : std::vector<std::pair<int, QString>>{
                 {0, codigo}, {1, QStringLiteral("P") + codigo}, {2, QString::number(quantidade)},
                 {3, QStringLiteral("1,00")}, {5, QString::number(quantidade) + QStringLiteral(",00")}})
            venda.itens.setCell(col, row, text);
    }
    venda.pagamentos = {{"1", "Dinheiro", QString::number(3 * quantidade) + ",00", "0", ""}};
    return venda;
}

void attachStation(dav::TDM_NEW &dm) { dm.attach(TestServer::running().params(stations::database())); }

// Runs only when started by the tests below.
TEST(SaleStation, SavesSales)
{
    if (!stations::inStation()) GTEST_SKIP() << "started only by the station tests";
    dav::TDM_NEW dm;
    attachStation(dm);
    ASSERT_TRUE(stations::startTogether());
    std::vector<int> numbers;
    for (int i = 0; i < kSales; ++i) {
        dav::SaveProgress progress;
        const dav::SaleToSave venda = saleOf(1 + i % 2);
        try {
            const dav::SaveNumbers numeros = dav::numerarVenda(dm, venda, 0);
            dav::gravarVenda(dm, venda, numeros, progress);
            numbers.push_back(numeros.numero);
        } catch (const std::exception &) {
            numbers.push_back(0);  // a save the seller would have to try again
        }
    }
    stations::report(numbers);
}

// Open DAVs move no stock, so nothing else orders the stations' first
// history rows of a product.
TEST(OpenDavStation, SavesOpenDavs)
{
    if (!stations::inStation()) GTEST_SKIP() << "started only by the station tests";
    dav::TDM_NEW dm;
    attachStation(dm);
    ASSERT_TRUE(stations::startTogether());
    for (int i = 0; i < kOpenSales; ++i) {
        dav::SaveProgress progress;
        dav::SaleToSave venda = saleOf(1 + i % 2);
        venda.operacao = QStringLiteral("O");
        dav::gravarVenda(dm, venda, dav::numerarVenda(dm, venda, 0), progress);
    }
    stations::report({kOpenSales});
}

TEST(ReopenStation, ResavesDav900)
{
    if (!stations::inStation()) GTEST_SKIP() << "started only by the station tests";
    dav::TDM_NEW dm;
    attachStation(dm);
    dav::SaleToSave venda = saleOf(1);
    venda.reaberta = true;
    venda.statusAssumido = QStringLiteral("ABERTO");
    ASSERT_TRUE(stations::startTogether());
    dav::SaveProgress progress;
    try {
        dav::gravarVenda(dm, venda, dav::numerarVenda(dm, venda, 900), progress);
        stations::report({1});
    } catch (const dav::SaveRefused &) {
        stations::report({0});
    }
}

class SaleStations : public ::testing::Test {
protected:
    SaleStations() : db(fb::Database::attach(TestServer::running().params(file.path())))
    {
        run("INSERT INTO FUNCION (CODIGO, NOME) VALUES (1, 'ANA')");
        for (const QString &codigo : kProducts)
            run("INSERT INTO PRODUTO (CODIGO, DESCRICAO, EST1, PCUSTO, PVENDA) VALUES (?, ?, 1000, 1, 1)",
                {codigo.toLongLong(), QStringLiteral("P") + codigo});
    }
    void run(const char *sql, const std::vector<fb::Value> &params = {})
    {
        fb::Transaction tx(db, fb::TxOptions::readCommitted());
        fb::execute(tx, QString::fromLatin1(sql), params);
        tx.commit();
    }
    std::vector<fb::Row> rows(const QString &sql)
    {
        fb::Transaction tx(db, fb::TxOptions::readOnlyCommitted());
        return fb::queryAll(tx, sql);
    }
    std::vector<fb::Row> rows(const char *sql) { return rows(QString::fromLatin1(sql)); }

    TempDatabase file;
    fb::Database db;
};

TEST_F(SaleStations, SixStationsSellTheSameProductsBackToBack)
{
    QStringList names;
    for (int i = 1; i <= kStations; ++i) names << QString::number(i);
    const auto received = stations::run(QStringLiteral("SaleStation.*"), file.path(), names);

    std::set<int> numeros;
    for (const auto &[station, numbers] : received) {
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 0), 0) << "saves lost by station " << station.toStdString();
        numeros.insert(numbers.begin(), numbers.end());
    }
    EXPECT_EQ(numeros.size(), size_t{kStations * kSales});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MOV")[0].value(0).asInt64(), kStations * kSales);

    // Each station sold 13 sales of 1 and 12 of 2 units of every product.
    const int64_t vendido = kStations * (13 * 1 + 12 * 2);
    for (const fb::Row &p : rows("SELECT EST1 FROM PRODUTO ORDER BY CODIGO"))
        EXPECT_EQ(p.value(0).asCurrency(), text::Currency::fromUnits(1000 - vendido));
    for (const fb::Row &es : rows("SELECT ESTANTERIOR - QTDEES - ESTOQUE FROM ES"))
        EXPECT_TRUE(es.value(0).asCurrency().isZero());
    // Each product's moves chain: the stock after one is the stock before the next.
    for (const fb::Row &p : rows("SELECT CODES, COUNT(*), MIN(ESTOQUE), MAX(ESTANTERIOR) FROM ES GROUP BY CODES")) {
        EXPECT_EQ(p.value(1).asInt64(), kStations * kSales);
        EXPECT_EQ(p.value(2).asCurrency(), text::Currency::fromUnits(1000 - vendido));
        EXPECT_EQ(p.value(3).asCurrency(), text::Currency::fromUnits(1000));
    }
    for (const fb::Row &h :
         rows(QStringLiteral("SELECT CODPRO, QTDEVENDA_%1 FROM HISTORIC").arg(QDate::currentDate().month())))
        EXPECT_EQ(h.value(1).asCurrency(), text::Currency::fromUnits(vendido)) << h.value(0).asString().toStdString();
}

TEST_F(SaleStations, StationsSavingOpenDavsShareOneHistoryRowPerProduct)
{
    const QStringList names{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    const auto received = stations::run(QStringLiteral("OpenDavStation.*"), file.path(), names);
    EXPECT_EQ(received.size(), 4u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MOV WHERE STATUS = 'ABERTO'")[0].value(0).asInt64(), 4 * kOpenSales);

    // Each station saved 5 DAVs of 1 and 5 of 2 units of every product.
    const auto historico = rows(
        QStringLiteral("SELECT CODPRO, QTDEVENDA_%1 FROM HISTORIC ORDER BY CODPRO").arg(QDate::currentDate().month()));
    ASSERT_EQ(historico.size(), static_cast<size_t>(kProducts.size()));
    for (const fb::Row &h : historico)
        EXPECT_EQ(h.value(1).asCurrency(), text::Currency::fromUnits(4 * (5 * 1 + 5 * 2)))
            << h.value(0).asString().toStdString();
}

TEST_F(SaleStations, OneOfTwoStationsResavingAReopenedDavWins)
{
    run("INSERT INTO MOV (NUMERO, STATUS) VALUES (900, 'ABERTO')");
    const auto received =
        stations::run(QStringLiteral("ReopenStation.*"), file.path(), {QStringLiteral("1"), QStringLiteral("2")});
    int wins = 0;
    for (const auto &[station, result] : received) wins += result.at(0);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MOV")[0].value(0).asInt64(), 1);
    for (const fb::Row &p : rows("SELECT EST1 FROM PRODUTO"))
        EXPECT_EQ(p.value(0).asCurrency(), text::Currency::fromUnits(999));
}

}  // namespace
