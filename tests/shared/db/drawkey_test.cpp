// Keys drawn from a generator for tables that other programs number as
// their highest key plus one.
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "shared/core/db/generators.h"
#include "tests/support/fb_databases.h"

#include <gtest/gtest.h>

namespace {

class DrawKey : public FirebirdTest {
protected:
    void exec(const QString &sql)
    {
        fb::Transaction tx(db());
        fb::execute(tx, sql);
        tx.commit();
    }
};

TEST_F(DrawKey, GoesPastTheHighestKeyAndPastEveryKeyDrawnBefore)
{
    exec(QStringLiteral("INSERT INTO CHEQUE_PRE (CODIGO) VALUES (40)"));
    exec(QStringLiteral("SET GENERATOR CHEQUE_PRE_CODIGO_GEN TO 5"));
    const shared::GeneratorTable &cheques = shared::generatorTable(QStringLiteral("CHEQUE_PRE"));
    EXPECT_EQ(shared::drawKey(db(), cheques), 41);
    EXPECT_EQ(shared::drawKey(db(), cheques), 42);

    // Drawn keys not written yet still count: the generator never goes back.
    exec(QStringLiteral("SET GENERATOR LANCFUNC_NREG_GEN TO 100"));
    exec(QStringLiteral("INSERT INTO LANCFUNC (NREG) VALUES (60)"));
    EXPECT_EQ(shared::drawKey(db(), shared::generatorTable(QStringLiteral("LANCFUNC"))), 101);
}

}  // namespace
