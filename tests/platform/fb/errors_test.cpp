// What a failing statement reports, and what the transaction can do next.
#include "platform/fb/client.h"
#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"

#include <gtest/gtest.h>

#include <ibase.h>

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

// A read-committed write that waited for a row whose delete then committed
// may find the row already collected when it reads it again; the engine
// then answers "no current record for fetch operation" (seen under three
// stations settling and updating interest at once). Tried again, the write
// no longer finds the row, as after "cannot update erased record".
TEST(FbErrorKinds, ARowGoneWhileAWriteWaitedIsAConflictToRetry)
{
    struct Case {
        const char *name;
        std::vector<intptr_t> status;
        fb::ErrorKind kind;
    };
    const Case cases[] = {
        {"row gone", {isc_arg_gds, isc_no_cur_rec, isc_arg_end}, fb::ErrorKind::UpdateConflict},
        {"update conflict", {isc_arg_gds, isc_deadlock, isc_arg_gds, isc_update_conflict, isc_arg_end},
         fb::ErrorKind::UpdateConflict},
        {"duplicate key", {isc_arg_gds, isc_unique_key_violation, isc_arg_end}, fb::ErrorKind::Database},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Firebird::IStatus *status = fb::detail::master()->getStatus();
        Firebird::CheckStatusWrapper wrapper(status);
        wrapper.setErrors(c.status.data());
        try {
            fb::detail::raise(&wrapper, QStringLiteral("UTF8"));
        } catch (const fb::Error &e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
        }
        status->dispose();
    }
}

}  // namespace
