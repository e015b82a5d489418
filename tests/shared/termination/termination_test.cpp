// Signals read from the event loop while they are blocked in every thread,
// as the daemon that attaches on worker threads takes them.
#include "shared/core/termination.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <csignal>
#include <pthread.h>
#include <thread>
#include <vector>

namespace {

bool blockedInThisThread(int signal)
{
    sigset_t current;
    pthread_sigmask(SIG_BLOCK, nullptr, &current);
    return sigismember(&current, signal) == 1;
}

void processEventsUntil(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST(TerminationSignals, BlockedInEveryThreadTheyReachTheirActionsOnTheEventLoop)
{
    std::vector<std::string> seen;
    shared::endOnTerminationSignals(
        {[&](int signal) { seen.push_back(signal == SIGTERM ? "end SIGTERM" : "end SIGINT"); },
         [&] { seen.push_back("pause"); }, [&] { seen.push_back("resume"); }},
        shared::SignalMode::BlockedInEveryThread);

    bool workerBlocks = false;
    std::thread worker([&] {
        workerBlocks = blockedInThisThread(SIGTERM) && blockedInThisThread(SIGINT) && blockedInThisThread(SIGUSR1) &&
                       blockedInThisThread(SIGUSR2);
        // Sent from a worker, a signal still reaches the event loop's action.
        ::kill(::getpid(), SIGUSR1);
    });
    worker.join();
    EXPECT_TRUE(workerBlocks);
    processEventsUntil([&] { return seen.size() == 1; });

    // One at a time: pending signals are taken lowest number first.
    for (const int signal : {SIGUSR2, SIGTERM, SIGINT}) {
        const std::size_t before = seen.size();
        ::kill(::getpid(), signal);
        processEventsUntil([&] { return seen.size() > before; });
    }
    EXPECT_EQ(seen, std::vector<std::string>({"pause", "resume", "end SIGTERM", "end SIGINT"}));
}

}  // namespace
