// Transactions of explicit kinds, several at once on one attachment, and the
// retry of short units of work on update conflicts.
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace {

using fb::TxOptions;

class FbTransactions : public FirebirdTest {
protected:
    FbTransactions() : FirebirdTest(TempDatabase::Content::Empty) {}

    void SetUp() override
    {
        fb::Transaction tx(db());
        fb::execute(tx, QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, N INTEGER)"));
        tx.commit();
        tx.start();
        fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (1, 0)"));
        tx.commit();
    }

    int64_t committedN()
    {
        fb::Transaction tx(db(), TxOptions::readOnlyCommitted());
        return fb::queryValue(tx, QStringLiteral("SELECT N FROM T WHERE ID = 1"))->asInt64();
    }
};

int64_t countRows(fb::Transaction &tx)
{
    return fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM T"))->asInt64();
}

TEST_F(FbTransactions, OnePreparedStatementRunsInSuccessiveTransactions)
{
    fb::Statement insert(db(), QStringLiteral("INSERT INTO T (ID, N) VALUES (?, ?)"));
    fb::Statement count(db(), QStringLiteral("SELECT COUNT(*) FROM T"));
    int64_t committed = 1;
    for (int id = 2; id <= 4; ++id) {
        fb::Transaction tx(db());
        insert.execute(tx, {id, id * 10});
        count.execute(tx);
        ASSERT_TRUE(count.fetch());
        EXPECT_EQ(count.value(0).asInt64(), committed + 1);
        if (id == 3) {
            tx.rollback();
        } else {
            tx.commit();
            ++committed;
        }
    }
    fb::Transaction tx(db());
    EXPECT_EQ(countRows(tx), 3);
}

TEST_F(FbTransactions, UncommittedRowsStayInvisibleToOtherTransactions)
{
    fb::Transaction writer(db());
    fb::Transaction snapshot(db(), TxOptions::snapshot());
    fb::Transaction committed(db(), TxOptions::readCommitted());
    fb::execute(writer, QStringLiteral("INSERT INTO T VALUES (2, 0)"));
    EXPECT_EQ(countRows(writer), 2);
    EXPECT_EQ(countRows(committed), 1);
    EXPECT_EQ(countRows(snapshot), 1);
    writer.commit();
    EXPECT_EQ(countRows(committed), 2);
    EXPECT_EQ(countRows(snapshot), 1);  // still the database as it was at its start
}

struct KindCase {
    const char *name;
    TxOptions options;
    const char *sql;
    std::optional<int64_t> result;  // nullopt: the statement must fail with `error`
    fb::ErrorKind error = fb::ErrorKind::Database;
};

TEST_F(FbTransactions, EachKindMeetsARowAnotherTransactionIsChanging)
{
    const KindCase cases[] = {
        {"read committed reads the last committed version", TxOptions::readCommitted(),
         "SELECT N FROM T WHERE ID = 1", 0},
        {"snapshot reads its snapshot", TxOptions::snapshot(), "SELECT N FROM T WHERE ID = 1", 0},
        {"without record versions a read fails at once",
         {.isolation = fb::Isolation::ReadCommitted, .recordVersions = false, .wait = false},
         "SELECT N FROM T WHERE ID = 1", std::nullopt, fb::ErrorKind::UpdateConflict},
        {"a no-wait update fails at once", TxOptions::snapshotNoWait(), "UPDATE T SET N = 5 WHERE ID = 1",
         std::nullopt, fb::ErrorKind::UpdateConflict},
        {"a lock timeout ends the wait", {.isolation = fb::Isolation::ReadCommitted, .lockTimeoutSeconds = 1},
         "UPDATE T SET N = 5 WHERE ID = 1", std::nullopt, fb::ErrorKind::UpdateConflict},
        {"read-only refuses writes", TxOptions::readOnlyCommitted(), "INSERT INTO T VALUES (9, 9)", std::nullopt},
    };
    for (const KindCase &c : cases) {
        SCOPED_TRACE(c.name);
        fb::Transaction writer(db());
        fb::execute(writer, QStringLiteral("UPDATE T SET N = 1 WHERE ID = 1"));
        fb::Transaction tx(db(), c.options);
        fb::Statement st(tx, QLatin1String(c.sql));
        try {
            st.execute(tx);
            const bool hasRow = st.columnCount() > 0 && st.fetch();
            if (!c.result) {
                ADD_FAILURE() << "no error";
            } else {
                ASSERT_TRUE(hasRow);
                EXPECT_EQ(st.value(0).asInt64(), *c.result);
            }
        } catch (const fb::Error &e) {
            EXPECT_FALSE(c.result) << e.what();
            EXPECT_EQ(e.kind(), c.error) << e.what();
            if (e.isUpdateConflict()) {
                EXPECT_EQ(e.sqlState(), QStringLiteral("40001"));
            }
        }
    }
}

TEST_F(FbTransactions, AWriteThatWaitedOnADeleteIsAConflict)
{
    for (const char *sql : {"UPDATE T SET N = 5 WHERE ID = 1", "DELETE FROM T WHERE ID = 1"}) {
        SCOPED_TRACE(sql);
        fb::Database other = file().attach();
        fb::Transaction deleter(other);
        fb::execute(deleter, QStringLiteral("DELETE FROM T WHERE ID = 1"));
        // The delete commits while the write below waits for the row.
        std::thread commit([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            deleter.commit();
        });
        fb::Transaction tx(db(), TxOptions::readCommitted());
        try {
            fb::execute(tx, QLatin1String(sql));
            ADD_FAILURE() << "no error";
        } catch (const fb::Error &e) {
            EXPECT_TRUE(e.isUpdateConflict()) << e.what();
        }
        commit.join();
        tx.rollback();
        fb::Transaction restore(db());
        fb::execute(restore, QStringLiteral("INSERT INTO T VALUES (1, 0)"));
        restore.commit();
    }
}

// When another reader collects the deleted row between the delete's commit
// and the waiting write's second look at it, the engine answers "no current
// record for fetch operation" instead (a few rounds in a hundred here, as
// under stations settling receivables while another updates their
// interest): a conflict all the same.
TEST_F(FbTransactions, AWriteThatWaitedOnADeleteIsAConflictAlsoWhenTheRowWasCollected)
{
    fb::Database deleting = file().attach();
    fb::Database reading = file().attach();
    std::atomic<bool> done{false};
    std::thread collector([&] {
        while (!done) {
            fb::Transaction tx(reading, TxOptions::readOnlyCommitted());
            fb::queryAll(tx, QStringLiteral("SELECT * FROM T"));
            tx.commit();
        }
    });
    for (int id = 2; id < 302; ++id) {
        fb::Transaction insert(deleting);
        fb::execute(insert, QStringLiteral("INSERT INTO T VALUES (?, 0)"), {id});
        insert.commit();
        fb::Transaction deleter(deleting, TxOptions::readCommitted());
        fb::execute(deleter, QStringLiteral("DELETE FROM T WHERE ID = ?"), {id});
        std::optional<fb::Error> failure;
        std::thread write([&] {
            try {
                fb::Transaction tx(db(), TxOptions::readCommitted());
                fb::execute(tx, QStringLiteral("UPDATE T SET N = 1 WHERE ID = ?"), {id});
            } catch (const fb::Error &e) {
                failure = e;
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        deleter.commit();
        write.join();
        if (failure && !failure->isUpdateConflict()) {
            ADD_FAILURE() << failure->what();
            break;
        }
    }
    done = true;
    collector.join();
}

TEST_F(FbTransactions, OnlyCommitsThatMayWriteAreCountedOnTheirAttachment)
{
    fb::Database other = file().attach();
    fb::Transaction elsewhere(other, TxOptions::readCommitted());
    elsewhere.commit();
    const uint64_t before = db().writeCommits();
    fb::Transaction reader(db(), TxOptions::readOnlyCommitted());
    reader.commit();
    fb::Transaction writer(db(), TxOptions::readCommitted());
    writer.commitRetaining();
    writer.commit();
    fb::Transaction abandoned(db());
    abandoned.rollback();
    EXPECT_EQ(db().writeCommits() - before, 2u);
    EXPECT_EQ(other.writeCommits(), 1u);
}

TEST_F(FbTransactions, DdlAndSetGeneratorRunAsStatements)
{
    fb::Transaction tx(db());
    fb::execute(tx, QStringLiteral("CREATE GENERATOR G"));
    tx.commit();
    tx.start();
    fb::execute(tx, QStringLiteral("SET GENERATOR G TO 120"));
    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT GEN_ID(G, 1) FROM RDB$DATABASE"))->asInt64(), 121);
}

TEST_F(FbTransactions, RetryRunsTheWholeUnitAgainAfterAnUpdateConflict)
{
    fb::Transaction competitor(db());
    fb::execute(competitor, QStringLiteral("UPDATE T SET N = N + 100 WHERE ID = 1"));
    int calls = 0;
    const int64_t n = fb::retryOnConflict(db(), TxOptions::readCommittedNoWait(), [&](fb::Transaction &tx) {
        if (++calls == 2) competitor.commit();  // the competitor finishes between the tries
        return fb::queryValue(tx, QStringLiteral("UPDATE T SET N = N + 1 WHERE ID = 1 RETURNING N"))->asInt64();
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(n, 101);
    EXPECT_EQ(committedN(), 101);
}

TEST_F(FbTransactions, RetryGivesUpAfterItsAttemptsAndNeverRepeatsOtherErrors)
{
    int calls = 0;
    {
        fb::Transaction competitor(db());
        fb::execute(competitor, QStringLiteral("UPDATE T SET N = 100 WHERE ID = 1"));
        try {
            fb::retryOnConflict(
                db(), TxOptions::readCommittedNoWait(),
                [&](fb::Transaction &tx) {
                    ++calls;
                    fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (?, 0)"), {calls + 1});
                    fb::execute(tx, QStringLiteral("UPDATE T SET N = 1 WHERE ID = 1"));
                },
                3);
            ADD_FAILURE() << "no error";
        } catch (const fb::Error &e) {
            EXPECT_TRUE(e.isUpdateConflict()) << e.what();
        }
        EXPECT_EQ(calls, 3);
    }
    calls = 0;
    auto duplicate = [&](fb::Transaction &tx) {
        ++calls;
        fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (1, 1)"));
    };
    EXPECT_THROW(fb::retryOnConflict(db(), TxOptions::readCommitted(), duplicate), fb::Error);
    EXPECT_EQ(calls, 1);
    // Every failed try was rolled back.
    fb::Transaction tx(db());
    EXPECT_EQ(countRows(tx), 1);
    EXPECT_EQ(committedN(), 0);
}

TEST_F(FbTransactions, RetryPausesGrowAtRandomWithinTheirBoundsAndStopWhenSpent)
{
    const fb::RetryPolicy unit = fb::RetryPolicy::wholeUnit();
    for (int attempt = 1; attempt <= 8; ++attempt) {
        const auto ceiling = std::min<long long>(unit.firstPause.count() << (attempt - 1), unit.longestPause.count());
        for (int draw = 0; draw < 20; ++draw) {
            const long long pause = unit.pauseAfter(attempt).count();
            EXPECT_GE(pause, ceiling / 2) << attempt;
            EXPECT_LE(pause, ceiling) << attempt;
        }
    }

    // Pauses of exactly 1 ms, 3 ms in all: a fourth try, then no more.
    int calls = 0;
    const fb::RetryPolicy spent{.attempts = 100,
                                .firstPause = std::chrono::milliseconds(1),
                                .longestPause = std::chrono::milliseconds(1),
                                .totalPause = std::chrono::milliseconds(3)};
    auto conflict = [&](fb::Transaction &) {
        ++calls;
        throw fb::Error(fb::ErrorKind::UpdateConflict, QStringLiteral("update conflicts with concurrent update"));
    };
    EXPECT_THROW(fb::retryOnConflict(db(), TxOptions::readCommitted(), conflict, spent), fb::Error);
    EXPECT_EQ(calls, 4);
}

TEST_F(FbTransactions, RetryWaitsForALockedRowAsLongAsItsPolicySays)
{
    fb::Database other = file().attach();
    fb::Transaction competitor(other);
    fb::execute(competitor, QStringLiteral("UPDATE T SET N = 100 WHERE ID = 1"));
    // Without the policy's time-out the try would wait for the competitor forever.
    try {
        fb::retryOnConflict(
            db(), TxOptions::readCommitted(),
            [](fb::Transaction &tx) { fb::execute(tx, QStringLiteral("UPDATE T SET N = 1 WHERE ID = 1")); },
            fb::RetryPolicy{.attempts = 1, .lockTimeoutSeconds = 1});
        ADD_FAILURE() << "no error";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.isUpdateConflict()) << e.what();
    }
    competitor.rollback();
}

// A row held past the lock wait is held by a long transaction, and the
// engine says so as it says any conflict: another try would only wait as
// long again, so the unit fails after one wait instead of keeping the
// station waiting the lock time-out once per try.
TEST_F(FbTransactions, RetryStopsAtARowHeldPastTheLockWait)
{
    fb::Database other = file().attach();
    fb::Transaction competitor(other);
    fb::execute(competitor, QStringLiteral("UPDATE T SET N = 100 WHERE ID = 1"));
    int calls = 0;
    try {
        fb::retryOnConflict(
            db(), TxOptions::readCommitted(),
            [&](fb::Transaction &tx) {
                ++calls;
                fb::execute(tx, QStringLiteral("UPDATE T SET N = 1 WHERE ID = 1"));
            },
            fb::RetryPolicy{.attempts = 4, .lockTimeoutSeconds = 1});
        ADD_FAILURE() << "no error";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.isUpdateConflict()) << e.what();
    }
    // The engine may end the first wait well short of its second.
    EXPECT_LE(calls, 2);
    competitor.rollback();
}

}  // namespace
