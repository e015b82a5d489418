// Attachments through a Firebird server: two stepping one counter, where
// each step is a short transaction retried on update conflict, so no number
// is lost or handed out twice; and one whose server goes away.
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"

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

QStringList lostCalls(fb::Database &db, fb::Transaction &open)
{
    const std::function<void()> calls[] = {
        [&] { fb::queryValue(open, QStringLiteral("SELECT NOME FROM T")); },  // a kept statement
        [&] { fb::queryValue(open, QStringLiteral("SELECT ID FROM T")); },    // a new one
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

TEST(FbServer, AServerGoneUnderAnAttachmentIsALostConnectionUntilAttachedAgain)
{
    OwnServer server;
    TempDatabase file;
    const fb::ConnectParams params = server.params(file.path());
    fb::Database db = fb::Database::attach(params);
    const QString nome = QStringLiteral("SELECT NOME FROM T");
    {
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("CREATE TABLE T (ID INTEGER, NOME VARCHAR(10))"));
        tx.commit();
        tx.start();
        fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (1, 'one')"));
        EXPECT_EQ(fb::queryValue(tx, nome)->asString(), QStringLiteral("one"));
        tx.commit();
    }

    fb::Transaction open(db);
    server.halt();
    const QStringList all(4, QStringLiteral("lost"));
    EXPECT_EQ(lostCalls(db, open), all);
    server.resume();
    EXPECT_THROW(fb::Transaction{db}, fb::Error);  // the server came back; this attachment did not

    db = fb::Database::attach(params);
    fb::Transaction tx(db);
    EXPECT_EQ(fb::queryValue(tx, nome)->asString(), QStringLiteral("one"));
}

}  // namespace
