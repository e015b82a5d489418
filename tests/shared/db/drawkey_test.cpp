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
    fb::Transaction tx(db());
    EXPECT_EQ(shared::drawKeys(tx, cheques, 1), 41);
    EXPECT_EQ(shared::drawKeys(tx, cheques, 2), 43);
    EXPECT_EQ(shared::drawKeys(tx, cheques, 0), 43);

    // Drawn keys not written yet still count: the generator never goes back.
    exec(QStringLiteral("SET GENERATOR LANCFUNC_NREG_GEN TO 100"));
    exec(QStringLiteral("INSERT INTO LANCFUNC (NREG) VALUES (60)"));
    EXPECT_EQ(shared::drawKeys(tx, shared::generatorTable(QStringLiteral("LANCFUNC")), 1), 101);
    // Nor does it go back when the transaction that drew them does not commit.
    tx.rollback();
    fb::Transaction again(db());
    EXPECT_EQ(shared::drawKeys(again, cheques, 1), 44);
}

}  // namespace
