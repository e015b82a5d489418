#include "tests/dav/support/suprisang_fixture.h"

#include "dav/core/cashdesk/suprisang.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "tests/support/printers.h"

#include <chrono>
#include <thread>

namespace {

using CashMovementTest = SupriSangTest;

dav::CashMovement supply()
{
    return {QDate(2026, 3, 13), QTime(10, 20, 30), 7, 3, QStringLiteral("SUPRIMENTO"), text::Currency::fromUnits(10),
            QStringLiteral("TROCO")};
}

TEST_F(CashMovementTest, ADeskThatDrewATakenIdDrawsAgain)
{
    // Another desk has drawn ID 1 too and commits its row while ours waits on it.
    fb::Database other = database.attach();
    fb::Transaction otherTx(other, fb::TxOptions::readCommitted());
    fb::execute(otherTx, QStringLiteral("INSERT INTO SUPRI_SANG (ID, TIPO_SUPRI_SANG) VALUES (1, 'SANGRIA')"));
    std::thread committer([&otherTx] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        otherTx.commit();
    });

    int id = 0;
    EXPECT_NO_THROW(id = dav::insertCashMovement(dm, supply()));
    committer.join();

    EXPECT_EQ(id, 2);
    const auto rows = supriSangRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]["HISTORICO"].asString(), QStringLiteral("TROCO"));
}

}  // namespace
