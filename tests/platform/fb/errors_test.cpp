// What a failing statement reports, and what the transaction can do next.
#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"

#include <gtest/gtest.h>

namespace {

class FbErrors : public FirebirdTest {
protected:
    FbErrors() : FirebirdTest(TempDatabase::Content::Empty) {}

    void SetUp() override
    {
        fb::Transaction tx(db());
        fb::execute(tx, QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"));
        fb::execute(tx, QStringLiteral("CREATE EXCEPTION E_PRECO 'Preço “inválido”'"));
        tx.commit();
        tx.start();
        fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (1, 'one')"));
        tx.commit();
    }
};

struct ErrorCase {
    const char *sql;
    int sqlCode;
    const char *sqlState;
    const char *fragment;
};

TEST_F(FbErrors, AFailureCarriesTheServersMessageAndCodesAndTheTransactionGoesOn)
{
    const ErrorCase cases[] = {
        {"SELEC ID FROM T", -104, "42000", "Token unknown"},
        {"SELECT * FROM NO_SUCH_TABLE", -204, "42S02", "Table unknown"},
        {"INSERT INTO T VALUES (1, 'again')", -803, "23000", "violation of PRIMARY or UNIQUE KEY constraint"},
        {"INSERT INTO T (ID) VALUES (NULL)", -625, "23000", "validation error for column"},
        {"SELECT 1 / (ID - 1) FROM T", -802, "22012", "divide by zero"},
        {"EXECUTE BLOCK AS BEGIN EXCEPTION E_PRECO; END", -836, "HY000", "Preço “inválido”"},
    };
    fb::Transaction tx(db());
    fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (2, 'two')"));
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            fb::queryAll(tx, QString::fromUtf8(c.sql));
            ADD_FAILURE() << "no error";
        } catch (const fb::Error &e) {
            EXPECT_EQ(e.kind(), fb::ErrorKind::Database);
            EXPECT_EQ(e.sqlCode(), c.sqlCode) << e.what();
            EXPECT_EQ(e.sqlState(), QLatin1String(c.sqlState)) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.fragment))) << e.what();
            EXPECT_NE(e.gdsCode(), 0);
        }
    }
    fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (3, 'three')"));
    tx.commit();
    fb::Transaction check(db());
    EXPECT_EQ(fb::queryValue(check, QStringLiteral("SELECT LIST(ID) FROM T"))->asString(), QStringLiteral("1,2,3"));
}

TEST_F(FbErrors, MisuseIsReportedBeforeReachingTheServer)
{
    fb::Transaction tx(db());
    fb::Statement insert(tx, QStringLiteral("INSERT INTO T VALUES (?, ?)"));
    const std::vector<fb::Value> tooFew = {int64_t{5}};
    EXPECT_THROW(insert.execute(tx, tooFew), fb::Error);
    EXPECT_THROW(insert.value(0), fb::Error);  // no row to read
    EXPECT_THROW(fb::Statement(tx, QStringLiteral("COMMIT")), fb::Error);
    tx.commit();
    EXPECT_FALSE(tx.isActive());
    EXPECT_THROW(insert.execute(tx, {5, "x"}), fb::Error);

    TempDatabase otherFile(TempDatabase::Content::Empty);
    fb::Database other = otherFile.attach();
    fb::Transaction foreign(other);
    EXPECT_THROW(insert.execute(foreign, {5, "x"}), fb::Error);
}

}  // namespace
