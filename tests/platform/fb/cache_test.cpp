// The statements the one-call forms keep per attachment: reused across
// transactions, bounded, and prepared again after DDL.
#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/fb/statementcache.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"

#include <gtest/gtest.h>

namespace {

class FbStatementCache : public FirebirdTest {
protected:
    FbStatementCache() : FirebirdTest(TempDatabase::Content::Empty) {}

    void SetUp() override
    {
        fb::Transaction tx(db());
        fb::execute(tx, QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL CONSTRAINT PK_T PRIMARY KEY, NOME VARCHAR(20))"));
        tx.commit();
        tx.start();
        fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (1, 'one')"));
        tx.commit();
    }
};

const QString kNames = QStringLiteral("SELECT LIST(NOME) FROM (SELECT NOME FROM T ORDER BY ID)");

QString names(fb::Database &db)
{
    fb::Transaction tx(db, fb::TxOptions::readCommitted());
    QString list = fb::queryValue(tx, kNames)->asString();
    tx.commit();
    return list;
}

TEST_F(FbStatementCache, AKeptStatementSeesWhatAnotherAttachmentCommitted)
{
    EXPECT_EQ(names(db()), QStringLiteral("one"));
    fb::Transaction peek(db());
    const fb::Statement *kept = db().statements().get(peek, kNames).get();
    peek.commit();

    fb::Database other = file().attach();
    fb::Transaction tx(other);
    fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (2, 'two')"));
    tx.commit();

    EXPECT_EQ(names(db()), QStringLiteral("one,two"));
    peek.start();
    EXPECT_EQ(db().statements().get(peek, kNames).get(), kept);
}

TEST_F(FbStatementCache, KeepsItsCapacityAndPreparesAnEvictedTextAgain)
{
    fb::StatementCache cache(2);
    fb::Transaction tx(db());
    const QString texts[] = {QStringLiteral("SELECT ID FROM T"), QStringLiteral("SELECT NOME FROM T"),
                             QStringLiteral("SELECT COUNT(*) FROM T")};
    const fb::Statement *first = cache.get(tx, texts[0]).get();
    cache.get(tx, texts[1]);
    cache.get(tx, texts[0]);  // now the most recently used
    cache.get(tx, texts[2]);  // evicts texts[1]
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.get(tx, texts[0]).get(), first);
    const auto again = cache.get(tx, texts[1]);
    again->execute(tx);
    ASSERT_TRUE(again->fetch());
    EXPECT_EQ(again->value(0).asString(), QStringLiteral("one"));
}

TEST_F(FbStatementCache, DdlOnTheAttachmentPreparesTheKeptStatementsAgain)
{
    const QString all = QStringLiteral("SELECT * FROM T");
    fb::Transaction tx(db());
    EXPECT_EQ(fb::queryAll(tx, all).at(0).columnCount(), 2);
    fb::execute(tx, QStringLiteral("ALTER TABLE T ADD PRECO NUMERIC(15,2)"));
    fb::queryAll(tx, all);  // prepared before the change is committed
    tx.commit();

    tx.start();
    fb::execute(tx, QStringLiteral("UPDATE T SET PRECO = 2.5"));
    const std::vector<fb::Row> rows = fb::queryAll(tx, all);
    ASSERT_EQ(rows.at(0).columnCount(), 3);
    EXPECT_EQ(rows[0]["PRECO"].asCurrency(), text::Currency::fromScaled(25, 1));
    tx.commit();

    // No kept statement holds the table in use.
    tx.start();
    fb::execute(tx, QStringLiteral("DROP TABLE T"));
    tx.commit();
    tx.start();
    EXPECT_THROW(fb::queryAll(tx, all), fb::Error);
}

TEST_F(FbStatementCache, AStatementTellsThePlanTheServerChoseForIt)
{
    fb::Transaction tx(db());
    fb::execute(tx, QStringLiteral("CREATE INDEX IX_T_NOME ON T (NOME)"));
    tx.commit();
    tx.start();
    EXPECT_EQ(fb::Statement(tx, QStringLiteral("SELECT ID FROM T WHERE NOME = ?")).plan(),
              QStringLiteral("PLAN (T INDEX (IX_T_NOME))"));
    EXPECT_EQ(fb::Statement(tx, QStringLiteral("SELECT ID FROM T ORDER BY ID + 0")).plan(),
              QStringLiteral("PLAN SORT (T NATURAL)"));
    // A block has one plan per statement inside it.
    EXPECT_EQ(fb::Statement(tx, QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN "
                                               "SELECT COUNT(*) FROM T WHERE NOME STARTING WITH 'o' INTO N; "
                                               "SELECT ID FROM T WHERE ID = 1 INTO N; SUSPEND; END"))
                  .plan()
                  .split(u'\n'),
              QStringList({QStringLiteral("PLAN (T INDEX (IX_T_NOME))"), QStringLiteral("PLAN (T INDEX (PK_T))")}));
    EXPECT_EQ(fb::Statement(tx, QStringLiteral("SELECT 1 FROM RDB$DATABASE")).plan(),
              QStringLiteral("PLAN (RDB$DATABASE NATURAL)"));
}

}  // namespace
