// Two stations saving cheque sales at the same moment through a Firebird
// server, each a process of its own: every save goes through and no cheque
// takes another's key.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/transactions.h"
#include "dav/core/sale/chequeswriter.h"
#include "dav/core/sale/receivableswriter.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/stations.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSaves = 25;
constexpr int kChequesPerSale = 3;

// Runs only when started by the test below.
TEST(ChequeStation, SavesChequeSales)
{
    if (!stations::inStation()) GTEST_SKIP() << "started only by the two-station test";
    dav::TDM_NEW dm;
    dm.attach(TestServer::running().params(stations::database()));
    dav::VendaParcelada venda;
    venda.operacao = QStringLiteral("V");
    venda.statusDav = QStringLiteral("FECHADO");
    venda.codCliente = QStringLiteral("5");
    venda.nomeCliente = QStringLiteral("CLIENTE");
    for (int i = 1; i <= kChequesPerSale; ++i)
        venda.cheques.push_back({QString::number(i), QStringLiteral("10/0%1/2030").arg(i), QStringLiteral("10,00")});
    ASSERT_TRUE(stations::startTogether());
    std::vector<int> saved;
    for (int i = 1; i <= kSaves; ++i) {
        venda.numDav = stations::name().toInt() * 1000 + i;
        venda.codigosCheque = shared::drawNumbers(dm.IBDatabaseGolm(), dav::fontesDasChaves(venda))[1];
        fb::retryOnConflict(dm.IBDatabaseGolm(), dav::txOptions(dav::TxKind::General),
                            [&](fb::Transaction &tx) { dav::EnviaControleCheque(tx, dm, venda); });
        saved.push_back(venda.numDav);
    }
    stations::report(saved);
}

TEST(TwoStations, SaveChequesWithoutKeyClashes)
{
    const TestServer server = TestServer::running();
    TempDatabase file;
    const auto saved =
        stations::run(QStringLiteral("ChequeStation.*"), file.path(), {QStringLiteral("1"), QStringLiteral("2")});
    for (const auto &[station, davs] : saved) EXPECT_EQ(davs.size(), size_t{kSaves}) << station.toStdString();

    fb::Database check = fb::Database::attach(server.params(file.path()));
    fb::Transaction tx(check, fb::TxOptions::readCommitted());
    constexpr int64_t kAll = 2 * kSaves * kChequesPerSale;
    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT COUNT(DISTINCT CODIGO) FROM CHEQUE_PRE"))->asInt64(), kAll);
    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT COUNT(DISTINCT OBS) FROM CHEQUE_PRE"))->asInt64(), kAll);
    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT COUNT(DISTINCT ID) FROM PARCELAS_CHEQUE"))->asInt64(), kAll);
}

}  // namespace
