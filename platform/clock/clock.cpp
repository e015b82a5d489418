#include "platform/clock/clock.h"

#include <ctime>

namespace wallclock {

namespace {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    bool set(const QDateTime &moment) override
    {
        const qint64 ms = moment.isValid() ? moment.toMSecsSinceEpoch() : -1;
        if (ms < 0) return false;
        const timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
        return ::clock_settime(CLOCK_REALTIME, &ts) == 0;
    }
};

std::unique_ptr<Clock> &installed()
{
    static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    return clock;
}

}  // namespace

Clock &current() { return *installed(); }

std::unique_ptr<Clock> install(std::unique_ptr<Clock> clock)
{
    installed().swap(clock);
    return clock;
}

QDateTime now() { return current().now(); }
QDate today() { return now().date(); }
QTime currentTime() { return now().time(); }

bool setSystemClock(const QDateTime &moment) { return current().set(moment); }

}  // namespace wallclock
