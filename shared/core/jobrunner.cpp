#include "shared/core/jobrunner.h"

#include <QThread>

#include <memory>

namespace shared {

JobRunner::JobRunner(QObject *parent) : QObject(parent), worker_([this] { work(); }) {}

JobRunner::~JobRunner() { shutDown(); }

void JobRunner::shutDown()
{
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
        jobStop_.request_stop();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool JobRunner::start(Job job, Done done)
{
    if (running_ || closing_) return false;
    running_ = true;
    done_ = std::move(done);
    {
        const std::lock_guard lock(mutex_);
        pending_ = std::move(job);
        jobStop_ = std::stop_source();
    }
    wake_.notify_all();
    return true;
}

void JobRunner::requestStop()
{
    const std::lock_guard lock(mutex_);
    jobStop_.request_stop();
}

void JobRunner::post(std::function<void()> call)
{
    // After a shut-down what is still queued is dropped: a question's
    // waiting job has unwound, and what the calls would touch is going.
    QMetaObject::invokeMethod(
        this,
        [this, call = std::move(call)] {
            if (!isClosing()) call();
        },
        Qt::QueuedConnection);
}

bool JobRunner::isClosing()
{
    const std::lock_guard lock(mutex_);
    return closing_;
}

void JobRunner::waitOnOwnerThread(const std::function<void()> &call)
{
    if (QThread::currentThread() == thread()) {
        call();
        return;
    }
    struct Reply {
        bool ready = false;
        std::exception_ptr failure;
    };
    const auto reply = std::make_shared<Reply>();
    // Runs only while the runner exists and is not shut down, so `call`,
    // on the waiting job's stack, is still there.
    post([this, reply, &call] {
        std::exception_ptr failure;
        try {
            call();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            reply->ready = true;
            reply->failure = failure;
        }
        wake_.notify_all();
    });
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return reply->ready || closing_; });
    if (!reply->ready) throw JobCancelled();
    if (reply->failure) std::rethrow_exception(reply->failure);
}

void JobRunner::work()
{
    for (;;) {
        Job job;
        std::stop_token stop;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return pending_ || closing_; });
            if (closing_) return;
            job = std::exchange(pending_, nullptr);
            stop = jobStop_.get_token();
        }
        std::exception_ptr failure;
        try {
            job(stop);
        } catch (...) {
            failure = std::current_exception();
        }
        // Dropped with the runner when it goes first: `done` then never runs.
        post([this, failure] { finish(failure); });
    }
}

void JobRunner::finish(std::exception_ptr failure)
{
    running_ = false;
    const Done done = std::exchange(done_, nullptr);
    if (done) done(failure);
}

}  // namespace shared
