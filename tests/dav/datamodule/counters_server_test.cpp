// Two stations stepping one counter through a Firebird server, each in a
// process of its own, as two DAV programs on two machines would.
#include "dav/core/datamodule/datamodule.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/stations.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int kSteps = 200;

// Runs only when started by the test below.
TEST(CounterStation, StepsTheCounter)
{
    if (!stations::inStation()) GTEST_SKIP() << "started only by the two-station test";
    dav::TDM_NEW dm;
    dm.attach(TestServer::running().params(stations::database()));
    ASSERT_TRUE(stations::startTogether());
    std::vector<int> numbers;
    for (int i = 0; i < kSteps; ++i) numbers.push_back(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_DAV")));
    stations::report(numbers);
}

TEST(TwoStations, NeverReceiveTheSameNumber)
{
    TestServer::running();
    TempDatabase file;
    const auto received =
        stations::run(QStringLiteral("CounterStation.*"), file.path(), {QStringLiteral("1"), QStringLiteral("2")});

    std::multiset<int> all;
    for (const auto &[station, numbers] : received) all.insert(numbers.begin(), numbers.end());
    // The counter did not exist: both stations raced to create it too.
    ASSERT_EQ(all.size(), 2u * kSteps);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 2u * kSteps);
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), 2 * kSteps);
}

}  // namespace
