#include "tests/platform/devices/scripted_scale.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <stdexcept>

ScriptedScale::ScriptedScale()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    devicePath_ = QString::fromLocal8Bit(ptsname(master_));
    thread_ = std::thread([this] { run(); });
}

ScriptedScale::~ScriptedScale()
{
    stop_ = true;
    thread_.join();
    close(master_);
}

void ScriptedScale::answer(const QByteArray &bytes)
{
    std::lock_guard lock(mutex_);
    answers_.push_back(bytes);
}

void ScriptedScale::send(const QByteArray &bytes)
{
    std::lock_guard lock(mutex_);
    if (write(master_, bytes.constData(), size_t(bytes.size())) != bytes.size())
        throw std::runtime_error("cannot write to the pseudo-terminal");
}

QByteArray ScriptedScale::received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

void ScriptedScale::run()
{
    while (!stop_) {
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, 20) <= 0)
            continue;
        // While no one holds the slave open the master reports a hang-up.
        if (!(fd.revents & POLLIN)) {
            usleep(5000);
            continue;
        }
        char buffer[64];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        std::lock_guard lock(mutex_);
        for (ssize_t i = 0; i < n; ++i) {
            received_ += buffer[i];
            if (buffer[i] == 0x05 && !answers_.empty()) {
                const QByteArray reply = answers_.front();
                answers_.pop_front();
                if (write(master_, reply.constData(), size_t(reply.size())) != reply.size())
                    return;
            }
        }
    }
}
