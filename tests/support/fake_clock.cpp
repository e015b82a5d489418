#include "tests/support/fake_clock.h"

bool FakeClock::set(const QDateTime &moment)
{
    setRequests_.push_back(moment);
    if (refuse_) return false;
    now_ = moment;
    return true;
}

ScopedFakeClock::ScopedFakeClock(QDateTime start)
{
    auto clock = std::make_unique<FakeClock>(std::move(start));
    clock_ = clock.get();
    previous_ = wallclock::install(std::move(clock));
}

ScopedFakeClock::~ScopedFakeClock()
{
    wallclock::install(std::move(previous_));
}
