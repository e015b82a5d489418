#include "push/core/threads/multithread.h"

#include <algorithm>

namespace push {

TMyThread::TMyThread(TProc AProc, TListaMultiThread &Lista) : FProc(std::move(AProc)), FLista(Lista) {}

TMyThread::~TMyThread()
{
    if (thread_.joinable()) thread_.join();
}

void TMyThread::Start()
{
    thread_ = std::thread([this] { Execute(); });
}

void TMyThread::Execute()
{
    try {
        FProc();
    } catch (...) {
        // The procedure reports its own failures; none may end the process.
    }
    DoTerminate();
}

void TMyThread::DoTerminate()
{
    std::unique_lock lock(FLista.FLock);
    // A thread its owner asked to terminate is joined and freed by the owner.
    if (terminated_) return;
    auto &threads = FLista.threads_;
    const auto it = std::find_if(threads.begin(), threads.end(), [this](const auto &t) { return t.get() == this; });
    std::unique_ptr<TMyThread> self = std::move(*it);
    threads.erase(it);
    FLista.report();
    lock.unlock();
    thread_.detach();
    // Frees this thread's object; nothing of it may be touched after.
    self.reset();
}

TListaMultiThread::~TListaMultiThread()
{
    std::vector<std::unique_ptr<TMyThread>> running;
    {
        std::lock_guard lock(FLock);
        for (const auto &thread : threads_) thread->Terminate();
        running.swap(threads_);
    }
    // Each thread's destructor waits for its procedure.
    running.clear();
}

void TListaMultiThread::Start(const std::vector<TProc> &Procs)
{
    std::lock_guard lock(FLock);
    for (const TProc &proc : Procs) {
        threads_.push_back(std::make_unique<TMyThread>(proc, *this));
        try {
            threads_.back()->Start();
        } catch (...) {
            threads_.pop_back();
            throw;
        }
        report();
    }
}

int TListaMultiThread::Count() const
{
    std::lock_guard lock(FLock);
    return static_cast<int>(threads_.size());
}

void TListaMultiThread::report()
{
    if (OnStatus) OnStatus(*this, static_cast<int>(threads_.size()));
}

}  // namespace push
