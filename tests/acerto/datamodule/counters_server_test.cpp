// An Acerto and a DAV station stepping the payment rows' counter through a
// Firebird server, each in a process of its own, as the two programs on two
// machines would.
#include "acerto/core/datamodule/datamodule.h"
#include "dav/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/stations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

constexpr int kSteps = 200;
constexpr int kHighestPayment = 25;
const QString kCounter = QStringLiteral("NUM_FORPGTO");

// Runs only when started by the test below, as the program it is named after.
TEST(CounterStation, StepsTheCounter)
{
    if (!stations::inStation()) GTEST_SKIP() << "started only by the two-station test";
    const fb::ConnectParams params = TestServer::running().params(stations::database());
    std::vector<int> numbers;
    if (stations::name() == QLatin1String("acerto")) {
        acerto::TDM dm;
        dm.attach(params);
        ASSERT_TRUE(stations::startTogether());
        for (int i = 0; i < kSteps; ++i) numbers.push_back(dm.GERAR_SEQUENCIA(kCounter));
    } else {
        dav::TDM_NEW dm;
        dm.attach(params);
        ASSERT_TRUE(stations::startTogether());
        for (int i = 0; i < kSteps; ++i) numbers.push_back(dm.GERAR_SEQUENCIA(kCounter));
    }
    stations::report(numbers);
}

TEST(AcertoAndDav, NeverReceiveTheSameNumber)
{
    const TestServer server = TestServer::running();
    TempDatabase file;
    {
        // Payment rows written before, and no counter yet: both stations
        // also race to create it.
        fb::Database db = fb::Database::attach(server.params(file.path()));
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("INSERT INTO FORPGTO (NREG) VALUES (?)"), {int64_t{kHighestPayment}});
        tx.commit();
    }

    auto received = stations::run(QStringLiteral("CounterStation.*"), file.path(),
                                  {QStringLiteral("acerto"), QStringLiteral("dav")});

    const std::vector<int> &acerto = received[QStringLiteral("acerto")];
    const std::vector<int> &dav = received[QStringLiteral("dav")];
    ASSERT_EQ(acerto.size(), size_t{kSteps});
    ASSERT_EQ(dav.size(), size_t{kSteps});
    std::set<int> distinct(acerto.begin(), acerto.end());
    distinct.insert(dav.begin(), dav.end());
    EXPECT_EQ(distinct.size(), 2u * kSteps);
    EXPECT_GT(*distinct.begin(), 0);
    // Acerto's numbers never fall on a payment row written before.
    EXPECT_GT(*std::min_element(acerto.begin(), acerto.end()), kHighestPayment);
}

}  // namespace
