#pragma once
// The worker-thread list of both push programs: each procedure handed to
// Start runs on a thread of its own, the list holds the threads whose
// procedure still runs, and a thread removes itself when its procedure has
// ended. Whatever a procedure must do at its end it does itself: a failure
// it raises is swallowed on its thread.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace push {

using TProc = std::function<void()>;

class TListaMultiThread;

class TMyThread {
public:
    TMyThread(TProc AProc, TListaMultiThread &Lista);
    // Waits for the procedure of a thread its owner asked to terminate.
    ~TMyThread();
    TMyThread(const TMyThread &) = delete;
    TMyThread &operator=(const TMyThread &) = delete;

    void Start();
    // Asks the thread to stay for its owner to destroy; the procedure is
    // not interrupted.
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

private:
    void Execute();
    void DoTerminate();

    TProc FProc;
    TListaMultiThread &FLista;
    std::atomic<bool> terminated_{false};
    std::thread thread_;
};

class TListaMultiThread {
public:
    // The list and its number of threads, called with the list's lock held,
    // on the thread that called Start or on an ending worker: a handler
    // that touches a window hands the work to the window's thread.
    using TOnStatusThreadsNew = std::function<void(TListaMultiThread &Sender, int NumThreads)>;

    TListaMultiThread() = default;
    // Asks every thread still in the list to terminate and waits for its
    // procedure to return.
    ~TListaMultiThread();
    TListaMultiThread(const TListaMultiThread &) = delete;
    TListaMultiThread &operator=(const TListaMultiThread &) = delete;

    // Starts each procedure, in order, on its own new thread. A thread that
    // cannot be started throws std::system_error; those started before it
    // keep running.
    void Start(const std::vector<TProc> &Procs);
    int Count() const;

    // Set before the first Start; may stay empty.
    TOnStatusThreadsNew OnStatus;

private:
    friend class TMyThread;
    void report();

    mutable std::mutex FLock;
    std::vector<std::unique_ptr<TMyThread>> threads_;
};

}  // namespace push
