#include "shared/core/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <sys/signalfd.h>
#include <unistd.h>

namespace shared {

namespace {

int signalPipe[2] = {-1, -1};
int signalFd = -1;

[[noreturn]] void fail(const char *what)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

extern "C" void writeSignalToPipe(int signal)
{
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = saved;
}

SignalActions &actions()
{
    static SignalActions installed;
    return installed;
}

void dispatch(int signal)
{
    const SignalActions &a = actions();
    if (signal == SIGUSR1) {
        if (a.pause) a.pause();
    } else if (signal == SIGUSR2) {
        if (a.resume) a.resume();
    } else if (a.end) {
        a.end(signal);
    }
}

// The signals that have an action.
sigset_t signalsOf(const SignalActions &a)
{
    sigset_t set;
    sigemptyset(&set);
    if (a.end) {
        sigaddset(&set, SIGTERM);
        sigaddset(&set, SIGINT);
    }
    if (a.pause) sigaddset(&set, SIGUSR1);
    if (a.resume) sigaddset(&set, SIGUSR2);
    return set;
}

// The pipe and the reader of its end, made once for the process.
void openSignalPipe()
{
    if (signalPipe[0] >= 0) return;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) fail("cannot open the signal pipe");
    auto *reader = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(reader, &QSocketNotifier::activated, [] {
        unsigned char number = 0;
        while (::read(signalPipe[0], &number, 1) == 1) dispatch(number);
    });
}

void handle(int signal)
{
    struct sigaction action {};
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(signal, &action, nullptr) != 0) fail("cannot handle signal");
}

void installHandlers(const sigset_t &set)
{
    openSignalPipe();
    for (const int signal : {SIGTERM, SIGINT, SIGUSR1, SIGUSR2})
        if (sigismember(&set, signal)) handle(signal);
}

// Blocked signals stay pending until the descriptor's reader takes them.
void readBlocked(const sigset_t &set)
{
    if (const int rc = ::pthread_sigmask(SIG_BLOCK, &set, nullptr); rc != 0) {
        errno = rc;
        fail("cannot block the signals");
    }
    const bool first = signalFd < 0;
    signalFd = ::signalfd(signalFd, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (signalFd < 0) fail("cannot read the signals");
    if (!first) return;
    auto *reader = new QSocketNotifier(signalFd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(reader, &QSocketNotifier::activated, [] {
        signalfd_siginfo info {};
        while (::read(signalFd, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
            dispatch(static_cast<int>(info.ssi_signo));
    });
}

}  // namespace

void endOnTerminationSignals(SignalActions signalActions, SignalMode mode)
{
    if (!QCoreApplication::instance()) throw std::logic_error("endOnTerminationSignals needs a QCoreApplication");
    const sigset_t set = signalsOf(signalActions);
    actions() = std::move(signalActions);
    if (mode == SignalMode::BlockedInEveryThread) {
        readBlocked(set);
    } else {
        installHandlers(set);
    }
}

void endOnTerminationSignals(std::function<void(int signal)> end)
{
    endOnTerminationSignals(SignalActions{std::move(end), {}, {}}, SignalMode::Handlers);
}

}  // namespace shared
