#include "push/core/threads/multithread.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The counts OnStatus reported, in order.
struct Counts {
    std::mutex mutex;
    std::vector<int> seen;

    void attach(push::TListaMultiThread &list)
    {
        list.OnStatus = [this](push::TListaMultiThread &, int n) {
            std::lock_guard lock(mutex);
            seen.push_back(n);
        };
    }
    std::vector<int> get()
    {
        std::lock_guard lock(mutex);
        return seen;
    }
};

bool emptiesWithin(const push::TListaMultiThread &list, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (list.Count() > 0 && !deadline.hasExpired()) std::this_thread::sleep_for(5ms);
    return list.Count() == 0;
}

TEST(TListaMultiThread, AThreadLeavesTheListWhenItsProcedureEndsOrRaises)
{
    push::TListaMultiThread list;
    Counts counts;
    counts.attach(list);
    std::atomic<int> ran{0};
    list.Start({[&] { ++ran; }});
    ASSERT_TRUE(emptiesWithin(list, 5s));
    EXPECT_NO_THROW(list.Start({[&] {
        ++ran;
        throw std::runtime_error("falha");
    }}));
    ASSERT_TRUE(emptiesWithin(list, 5s));
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(counts.get(), std::vector<int>({1, 0, 1, 0}));
}

TEST(TListaMultiThread, StartsEachProcedureOnItsOwnThreadInOrder)
{
    push::TListaMultiThread list;
    Counts counts;
    counts.attach(list);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<std::thread::id> ids;
    auto proc = [&] {
        {
            std::lock_guard lock(mutex);
            ids.push_back(std::this_thread::get_id());
        }
        released.wait();
    };
    list.Start({proc, proc});
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(counts.get(), std::vector<int>({1, 2}));
    release.set_value();
    ASSERT_TRUE(emptiesWithin(list, 5s));
    EXPECT_EQ(counts.get(), std::vector<int>({1, 2, 1, 0}));
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[0], std::this_thread::get_id());
}

TEST(TListaMultiThread, DestroyingTheListWaitsForARunningProcedure)
{
    std::atomic<bool> finished{false};
    std::atomic<bool> started{false};
    {
        push::TListaMultiThread list;
        list.Start({[&] {
            started = true;
            std::this_thread::sleep_for(300ms);
            finished = true;
        }});
        while (!started) std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(finished);
}

TEST(TListaMultiThread, AnEmptyStartStartsNothing)
{
    push::TListaMultiThread list;
    Counts counts;
    counts.attach(list);
    list.Start({});
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(counts.get().empty());
}

}  // namespace
