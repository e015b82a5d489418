#include "shared/core/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace shared {

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void writeSignalToPipe(int signal)
{
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = saved;
}

std::function<void(int)> &endAction()
{
    static std::function<void(int)> action;
    return action;
}

// The pipe and the reader of its end, made once for the process.
void openSignalPipe()
{
    if (signalPipe[0] >= 0) return;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("cannot open the signal pipe: ") + std::strerror(errno));
    auto *reader = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(reader, &QSocketNotifier::activated, [] {
        unsigned char number = 0;
        while (::read(signalPipe[0], &number, 1) == 1) {
            if (endAction()) endAction()(number);
        }
    });
}

void handle(int signal)
{
    struct sigaction action {};
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(signal, &action, nullptr) != 0)
        throw std::runtime_error(std::string("cannot handle signal: ") + std::strerror(errno));
}

}  // namespace

void endOnTerminationSignals(std::function<void(int signal)> end)
{
    if (!QCoreApplication::instance()) throw std::logic_error("endOnTerminationSignals needs a QCoreApplication");
    openSignalPipe();
    endAction() = std::move(end);
    handle(SIGTERM);
    handle(SIGINT);
}

}  // namespace shared
