#pragma once
// Work that must not freeze a window (network waits, long database steps)
// runs as a job on one worker thread, one job at a time. The job touches no
// widget: what it has to show goes to the window's thread through post(),
// and a question it must ask is put on that thread through onOwnerThread(),
// the job waiting for the answer. When the job has ended, its `done` runs on
// the window's thread with what it threw.

#include <QObject>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>

namespace shared {

// Thrown inside a job that waits on the owner's thread when the runner goes
// away meanwhile: the job unwinds and nothing more is shown.
class JobCancelled : public std::runtime_error {
public:
    JobCancelled() : std::runtime_error("the job was cancelled") {}
};

class JobRunner : public QObject {
    Q_OBJECT
public:
    // Checks `stop` between its steps and returns early once a stop is asked.
    using Job = std::function<void(std::stop_token stop)>;
    // Null when the job ended without throwing.
    using Done = std::function<void(std::exception_ptr failure)>;

    // The owner's thread is the thread that creates the runner.
    explicit JobRunner(QObject *parent = nullptr);
    // Shuts down.
    ~JobRunner() override;

    // Starts `job` on the worker; false, and nothing started, while another
    // job has not ended yet (its `done` not run) or after shutDown().
    bool start(Job job, Done done = {});
    bool isRunning() const { return running_; }
    // Asks the running job to stop at its next check.
    void requestStop();
    // From the owner's thread, when what the jobs use is about to go: asks
    // the running job to stop, releases it from a wait on the owner's
    // thread (JobCancelled) and waits for it to end; its `done` does not
    // run, and no job starts any more.
    void shutDown();

    // From a job: runs `call` on the owner's thread, waits for it and
    // answers what it answers (or throws what it threw). From the owner's
    // thread it just calls it.
    template <class Call>
    auto onOwnerThread(Call &&call) -> std::invoke_result_t<Call &>
    {
        using Result = std::invoke_result_t<Call &>;
        if constexpr (std::is_void_v<Result>) {
            waitOnOwnerThread([&] { call(); });
        } else {
            std::optional<Result> result;
            waitOnOwnerThread([&] { result.emplace(call()); });
            return std::move(*result);
        }
    }
    // From any thread: runs `call` later on the owner's thread, without
    // waiting; calls from one thread run in the order they were posted.
    // Dropped when the runner is shut down before its turn.
    void post(std::function<void()> call);

private:
    bool isClosing();
    void waitOnOwnerThread(const std::function<void()> &call);
    void work();
    void finish(std::exception_ptr failure);

    std::mutex mutex_;
    std::condition_variable wake_;
    Job pending_;
    std::stop_source jobStop_;
    Done done_;
    bool running_ = false;  // owner's thread only
    bool closing_ = false;
    std::thread worker_;  // last: it starts once the rest is there
};

}  // namespace shared
