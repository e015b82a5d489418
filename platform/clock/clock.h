#pragma once
// "Today" and "now" for the whole program come from one replaceable clock,
// so that day-dependent rules can be tested on any date.

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <memory>

namespace wallclock {

class Clock {
public:
    virtual ~Clock() = default;
    // The current local date and time.
    virtual QDateTime now() const = 0;
    // Sets the machine's clock; false when that is not allowed or fails.
    virtual bool set(const QDateTime &moment) = 0;
};

// The installed clock; the machine's clock until something else is installed.
Clock &current();
// Replaces the clock (not null) and returns the previous one (for restoring it).
std::unique_ptr<Clock> install(std::unique_ptr<Clock> clock);

QDateTime now();
QDate today();
QTime currentTime();

// Sets the machine's clock to `moment` (local time). Without the right to do
// so it returns false; callers that may fail silently just ignore it.
bool setSystemClock(const QDateTime &moment);

}  // namespace wallclock
