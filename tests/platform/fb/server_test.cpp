// Attachments through a Firebird server: two stepping one counter, where
// each step is a short transaction retried on update conflict, so no number
// is lost or handed out twice; one whose server goes away; and ones the
// server ends while it stays up.
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/printers.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr int kSteps = 200;

// Steps the counter kSteps times on an attachment of its own, once every
// stepper is ready, so that their steps overlap.
std::vector<int64_t> stepCounter(const fb::ConnectParams &params, std::latch &ready)
{
    fb::Database db = fb::Database::attach(params);
    fb::Statement step(db, QStringLiteral("UPDATE COUNTER SET N = N + 1 WHERE ID = 1 RETURNING N"));
    std::vector<int64_t> numbers;
    ready.arrive_and_wait();
    for (int i = 0; i < kSteps; ++i) {
        numbers.push_back(fb::retryOnConflict(db, fb::TxOptions::readCommitted(), [&](fb::Transaction &tx) {
            step.execute(tx);
            if (!step.fetch()) throw std::runtime_error("the counter row is missing");
            return step.value(0).asInt64();
        }));
    }
    return numbers;
}

TEST(FbServer, TwoAttachmentsSteppingOneCounterNeverShareANumber)
{
    const TestServer server = TestServer::running();
    TempDatabase file;
    const fb::ConnectParams params = server.params(file.path());
    {
        fb::Database db = fb::Database::attach(params);
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("CREATE TABLE COUNTER (ID INTEGER NOT NULL PRIMARY KEY, N INTEGER NOT NULL)"));
        tx.commit();
        tx.start();
        fb::execute(tx, QStringLiteral("INSERT INTO COUNTER VALUES (1, 0)"));
        tx.commit();
    }

    std::vector<int64_t> first, second;
    std::string firstFailure, secondFailure;
    std::latch ready(2);
    auto run = [&](std::vector<int64_t> &out, std::string &failure) {
        try {
            out = stepCounter(params, ready);
        } catch (const std::exception &e) {
            failure = e.what();
            ready.count_down();
        }
    };
    std::thread a(run, std::ref(first), std::ref(firstFailure));
    std::thread b(run, std::ref(second), std::ref(secondFailure));
    a.join();
    b.join();
    ASSERT_EQ(firstFailure, "");
    ASSERT_EQ(secondFailure, "");

    std::set<int64_t> all(first.begin(), first.end());
    all.insert(second.begin(), second.end());
    EXPECT_EQ(all.size(), 2u * kSteps);
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), 2 * kSteps);
}

const QString kNome = QStringLiteral("SELECT NOME FROM T");

QStringList lostCalls(fb::Database &db, fb::Transaction &open)
{
    const std::function<void()> calls[] = {
        [&] { fb::queryValue(open, kNome); },                               // a kept statement
        [&] { fb::queryValue(open, QStringLiteral("SELECT ID FROM T")); },  // a new one
        [&] { open.commit(); },
        [&] { fb::Transaction(db).commit(); },
    };
    QStringList kinds;
    for (const auto &call : calls) {
        try {
            call();
            kinds << QStringLiteral("no error");
        } catch (const fb::Error &e) {
            kinds << (e.isConnectionLost() ? QStringLiteral("lost") : e.message());
        }
    }
    return kinds;
}

// Table T with one row, read through the statement lostCalls() runs again.
void createT(fb::Database &db)
{
    fb::Transaction tx(db);
    fb::execute(tx, QStringLiteral("CREATE TABLE T (ID INTEGER, NOME VARCHAR(10))"));
    tx.commit();
    tx.start();
    fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (1, 'one')"));
    EXPECT_EQ(fb::queryValue(tx, kNome)->asString(), QStringLiteral("one"));
    tx.commit();
}

TEST(FbServer, AServerGoneUnderAnAttachmentIsALostConnectionUntilAttachedAgain)
{
    OwnServer server;
    TempDatabase file;
    const fb::ConnectParams params = server.params(file.path());
    fb::Database db = fb::Database::attach(params);
    createT(db);

    fb::Transaction open(db);
    server.halt();
    const QStringList all(4, QStringLiteral("lost"));
    EXPECT_EQ(lostCalls(db, open), all);
    server.resume();
    EXPECT_THROW(fb::Transaction{db}, fb::Error);  // the server came back; this attachment did not

    db = fb::Database::attach(params);
    fb::Transaction tx(db);
    EXPECT_EQ(fb::queryValue(tx, kNome)->asString(), QStringLiteral("one"));
}

// Every attachment to the database but the one this opens ended by the server.
void endTheOthers(const fb::ConnectParams &params)
{
    fb::Database db = fb::Database::attach(params);
    fb::Transaction tx(db);
    fb::execute(tx, QStringLiteral("DELETE FROM MON$ATTACHMENTS "
                                   "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0"));
    tx.commit();
}

// The database shut down at once, its attachments with it.
void shutDown(const fb::ConnectParams &params)
{
    QProcess gfix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ISC_USER"), params.user);
    environment.insert(QStringLiteral("ISC_PASSWORD"), params.password);
    gfix.setProcessEnvironment(environment);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"),
                                        QStringLiteral("0"), params.database});
    ASSERT_TRUE(gfix.waitForFinished(60'000));
    ASSERT_EQ(gfix.exitCode(), 0) << gfix.readAllStandardError().toStdString();
}

// The server still holds the cursor of a statement run on an attachment it
// has ended, and answers the statement's next run that it is open: that
// too is the lost attachment.
TEST(FbServer, AnAttachmentTheServerEndedIsALostConnectionAlsoToAStatementRunBefore)
{
    const TestServer server = TestServer::running();
    const struct {
        const char *how;
        void (*end)(const fb::ConnectParams &);
    } cases[] = {
        {"ended from another attachment", endTheOthers},
        {"the database shut down", shutDown},
    };
    for (const auto &c : cases) {
        TempDatabase file(TempDatabase::Content::Empty);
        const fb::ConnectParams params = server.params(file.path());
        fb::Database db = fb::Database::attach(params);
        createT(db);
        fb::Transaction open(db);
        fb::queryValue(open, kNome);
        c.end(params);
        EXPECT_EQ(lostCalls(db, open), QStringList(4, QStringLiteral("lost"))) << c.how;
    }
}

}  // namespace
