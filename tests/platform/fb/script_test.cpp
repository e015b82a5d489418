// SQL scripts as isql reads them, and the databases the tests build from them.
#include "platform/fb/query.h"
#include "platform/fb/script.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char *name;
    const char *script;
    std::vector<std::pair<const char *, int>> statements;  // text and first line
};

TEST(FbScriptSplit, StatementsEndAtTheTerminatorOutsideTextAndComments)
{
    const SplitCase cases[] = {
        {"plain", "CREATE TABLE A (X INTEGER);\nINSERT INTO A VALUES (1);\n", {{"CREATE TABLE A (X INTEGER)", 1}, {"INSERT INTO A VALUES (1)", 2}}},
        {"texts", "INSERT INTO A VALUES ('a;b', 'it''s; ok');\nSELECT \"X;Y\" FROM A;",
         {{"INSERT INTO A VALUES ('a;b', 'it''s; ok')", 1}, {"SELECT \"X;Y\" FROM A", 2}}},
        {"comments", "-- one; two\n/* three;\n four; */ SELECT 1 FROM A; -- five;\n\nSELECT 2 /* ; */ FROM A;",
         {{"SELECT 1 FROM A", 3}, {"SELECT 2   FROM A", 5}}},
        {"set term",
         "SET TERM ^ ;\nCREATE PROCEDURE P AS\nBEGIN\n  EXIT;\nEND^\nSET TERM ; ^\nCOMMIT;",
         {{"CREATE PROCEDURE P AS\nBEGIN\n  EXIT;\nEND", 2}, {"COMMIT", 7}}},
        {"no final terminator", "SELECT 1 FROM A;\nSELECT 2 FROM A\n", {{"SELECT 1 FROM A", 1}, {"SELECT 2 FROM A", 2}}},
        {"only comments", "-- nothing here;\n/* nor; here */\n", {}},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = fb::splitScript(QString::fromUtf8(c.script));
        ASSERT_EQ(got.size(), c.statements.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].sql, QString::fromUtf8(c.statements[i].first));
            EXPECT_EQ(got[i].line, c.statements[i].second);
        }
    }
}

class FbScript : public FirebirdTest {
protected:
    FbScript() : FirebirdTest(TempDatabase::Content::Empty) {}
};

TEST_F(FbScript, RunsDdlTriggersAndDataInOrder)
{
    fb::runScript(db(), QStringLiteral(R"(
SET SQL DIALECT 3;
CREATE TABLE CLIENTE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40));
CREATE GENERATOR CLIENTE_GEN;
SET GENERATOR CLIENTE_GEN TO 10;
SET TERM ^ ;
CREATE TRIGGER CLIENTE_BI FOR CLIENTE ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  -- a key from the generator; a ';' inside the body
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(CLIENTE_GEN, 1);
END^
SET TERM ; ^
INSERT INTO CLIENTE (NOME) VALUES ('José; "Zé"'); /* named; twice */
INSERT INTO CLIENTE (NOME) VALUES ('Ana -- not a comment');
COMMIT WORK;
INSERT INTO CLIENTE (NOME) VALUES ('rolled back');
ROLLBACK;
)"));
    fb::Transaction tx(db());
    const auto rows = fb::queryAll(tx, QStringLiteral("SELECT ID, NOME FROM CLIENTE ORDER BY ID"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value("ID").asInt64(), 11);
    EXPECT_EQ(rows[0].value("NOME").asString(), QStringLiteral("José; \"Zé\""));
    EXPECT_EQ(rows[1].value("NOME").asString(), QStringLiteral("Ana -- not a comment"));
}

TEST_F(FbScript, AFailingStatementNamesItsLineAndKeepsWhatWasCommitted)
{
    try {
        fb::runScript(db(), QStringLiteral("CREATE TABLE A (X INTEGER);\nINSERT INTO A VALUES (1);\n\nINSERT INTO B VALUES (2);\n"));
        ADD_FAILURE() << "no error";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.message().startsWith(QLatin1String("line 4: "))) << e.what();
        EXPECT_EQ(e.sqlCode(), -204);
    }
    fb::Transaction tx(db());
    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM A"))->asInt64(), 0);
}

TEST_F(FbScript, EachStatementAloneSkipsTheFailingOnesAndCountsTheRest)
{
    const QString patches = QStringLiteral(R"(
CREATE TABLE A (X INTEGER);
ALTER TABLE A ADD Y INTEGER;
ALTER TABLE MISSING ADD Z INTEGER;
COMMIT;
INSERT INTO A (X, Y) VALUES (1, 2);
)");
    EXPECT_EQ(fb::runEachStatementAlone(db(), patches), 3);
    EXPECT_EQ(fb::runEachStatementAlone(db(), patches), 1) << "only the insert, once more";
    fb::Transaction tx(db());
    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT SUM(Y) FROM A"))->asInt64(), 4);
}

TEST(FbCreateFromScripts, RunsTheFilesInOrderAndDropsTheDatabaseWhenOneFails)
{
    QTemporaryDir dir;
    auto write = [&](const QString &name, const QByteArray &sql) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sql);
        return f.fileName();
    };
    const QString schema = write(QStringLiteral("1.sql"), "CREATE TABLE A (X VARCHAR(10));\n");
    const QString data = write(QStringLiteral("2.sql"), "INSERT INTO A VALUES ('Ação');\n");
    const QString broken = write(QStringLiteral("3.sql"), "INSERT INTO A VALUES ('x');\nINSERT INTO NOWHERE VALUES (1);\n");

    const QString good = dir.filePath(QStringLiteral("good.fdb"));
    {
        fb::Database db = fb::createDatabaseFromScripts(embeddedParams(good), {schema, data}, {.forcedWrites = false});
        fb::Transaction tx(db);
        EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT X FROM A"))->asString(), QStringLiteral("Ação"));
    }
    const QString bad = dir.filePath(QStringLiteral("bad.fdb"));
    try {
        fb::createDatabaseFromScripts(embeddedParams(bad), {schema, broken});
        ADD_FAILURE() << "no error";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.message().startsWith(broken + QStringLiteral(": line 2: "))) << e.what();
    }
    EXPECT_FALSE(QFile::exists(bad));
}

class FbSuiteCopy : public FirebirdTest {};

TEST_F(FbSuiteCopy, EachTestGetsItsOwnCopyOfTheSuiteDatabase)
{
    fb::Transaction tx(db());
    EXPECT_GT(fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"))->asInt64(), 0);
    fb::execute(tx, QStringLiteral("CREATE TABLE ONLY_HERE (X INTEGER)"));
    tx.commit();

    TempDatabase other;
    EXPECT_NE(other.path(), file().path());
    fb::Database otherDb = other.attach();
    fb::Transaction otherTx(otherDb);
    EXPECT_EQ(fb::queryValue(otherTx, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ONLY_HERE'"))->asInt64(), 0);
}

}  // namespace
