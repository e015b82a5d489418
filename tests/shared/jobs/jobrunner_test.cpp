// The worker of a window: one job at a time off the window's thread, what it
// shows and asks carried to that thread, its end reported there.
#include "shared/core/jobrunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Lets the owner's thread run its events until `ready` holds.
bool processUntil(const std::function<bool()> &ready, int milliseconds = 10000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!ready() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(1ms);
    }
    return ready();
}

struct Outcome {
    bool ended = false;
    QString failure;
    QThread *thread = nullptr;
};

shared::JobRunner::Done recordInto(Outcome &outcome)
{
    return [&outcome](std::exception_ptr failure) {
        outcome.ended = true;
        outcome.thread = QThread::currentThread();
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const std::exception &e) {
            outcome.failure = QString::fromUtf8(e.what());
        }
    };
}

TEST(JobRunner, RunsOneJobAtATimeOffTheOwnersThreadAndReportsItsEndThere)
{
    shared::JobRunner runner;
    std::atomic<QThread *> jobThread = nullptr;
    std::atomic<bool> release = false;
    Outcome outcome;
    ASSERT_TRUE(runner.start(
        [&](std::stop_token) {
            jobThread = QThread::currentThread();
            while (!release) std::this_thread::sleep_for(1ms);
        },
        recordInto(outcome)));

    EXPECT_TRUE(runner.isRunning());
    EXPECT_FALSE(runner.start([](std::stop_token) {})) << "a second job while the first runs";
    release = true;
    ASSERT_TRUE(processUntil([&] { return outcome.ended; }));

    EXPECT_NE(jobThread.load(), QThread::currentThread());
    EXPECT_EQ(outcome.thread, QThread::currentThread());
    EXPECT_EQ(outcome.failure, QString());
    EXPECT_FALSE(runner.isRunning());

    Outcome next;
    ASSERT_TRUE(runner.start([](std::stop_token) { throw std::runtime_error("falhou"); }, recordInto(next)));
    ASSERT_TRUE(processUntil([&] { return next.ended; }));
    EXPECT_EQ(next.failure, QStringLiteral("falhou")) << "what the job threw reaches done";
}

TEST(JobRunner, CarriesWhatAJobShowsAndAsksToTheOwnersThread)
{
    shared::JobRunner runner;
    QStringList shown;
    int answer = 0;
    QString refused;
    Outcome outcome;
    runner.start(
        [&](std::stop_token) {
            runner.post([&] { shown << QStringLiteral("primeira"); });
            runner.post([&] { shown << QStringLiteral("segunda"); });
            answer = runner.onOwnerThread([&] {
                shown << QStringLiteral("pergunta");
                return QThread::currentThread() == runner.thread() ? 42 : -1;
            });
            try {
                runner.onOwnerThread([] { throw std::runtime_error("recusada"); });
            } catch (const std::runtime_error &e) {
                refused = QString::fromUtf8(e.what());
            }
        },
        recordInto(outcome));
    ASSERT_TRUE(processUntil([&] { return outcome.ended; }));

    EXPECT_EQ(shown, (QStringList{QStringLiteral("primeira"), QStringLiteral("segunda"), QStringLiteral("pergunta")}));
    EXPECT_EQ(answer, 42) << "the question ran on the owner's thread and its answer came back";
    EXPECT_EQ(refused, QStringLiteral("recusada"));
    EXPECT_EQ(runner.onOwnerThread([] { return 7; }), 7) << "from the owner's thread it is a plain call";
}

TEST(JobRunner, AJobStopsAtItsNextCheckWhenAsked)
{
    shared::JobRunner runner;
    std::atomic<int> steps = 0;
    Outcome outcome;
    runner.start(
        [&](std::stop_token stop) {
            while (!stop.stop_requested()) {
                ++steps;
                std::this_thread::sleep_for(1ms);
            }
        },
        recordInto(outcome));
    ASSERT_TRUE(processUntil([&] { return steps > 0; }));
    runner.requestStop();
    ASSERT_TRUE(processUntil([&] { return outcome.ended; }));
    EXPECT_EQ(outcome.failure, QString());

    Outcome next;
    ASSERT_TRUE(runner.start([](std::stop_token stop) { EXPECT_FALSE(stop.stop_requested()); }, recordInto(next)));
    ASSERT_TRUE(processUntil([&] { return next.ended; })) << "a stop is asked of one job only";
}

TEST(JobRunner, GoingAwayReleasesAJobWaitingForAnAnswerAndDropsItsEnd)
{
    std::atomic<bool> waiting = false;
    std::atomic<bool> cancelled = false;
    bool asked = false;
    bool ended = false;
    {
        shared::JobRunner runner;
        runner.start(
            [&](std::stop_token) {
                waiting = true;
                try {
                    runner.onOwnerThread([&] { asked = true; });
                } catch (const shared::JobCancelled &) {
                    cancelled = true;
                    throw;
                }
            },
            [&](std::exception_ptr) { ended = true; });
        while (!waiting) std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(cancelled);
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked) << "the question was never put";
    EXPECT_FALSE(ended);

    shared::JobRunner runner;
    runner.shutDown();
    EXPECT_FALSE(runner.start([](std::stop_token) {})) << "no job after a shut-down";
}

TEST(JobRunner, AfterAShutDownWhatTheJobLeftQueuedIsDropped)
{
    shared::JobRunner runner;
    std::atomic<bool> done = false;
    bool shown = false;
    bool ended = false;
    runner.start(
        [&](std::stop_token) {
            runner.post([&] { shown = true; });
            done = true;
        },
        [&](std::exception_ptr) { ended = true; });
    while (!done) std::this_thread::sleep_for(1ms);
    runner.shutDown();
    // The owner's events still run, as in a window that lives on.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(ended) << "its end is not reported";
}

}  // namespace
