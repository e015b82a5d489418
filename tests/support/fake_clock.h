#pragma once
// A clock standing still at a chosen moment, moved only by the test, and an
// installer that puts it in place of the machine's clock for one scope.

#include "platform/clock/clock.h"

#include <memory>
#include <vector>

class FakeClock : public wallclock::Clock {
public:
    explicit FakeClock(QDateTime start) : now_(std::move(start)) {}

    QDateTime now() const override { return now_; }
    // Records the request; unless refused, the clock then shows `moment`.
    bool set(const QDateTime &moment) override;

    void setNow(const QDateTime &moment) { now_ = moment; }
    void advanceSecs(qint64 seconds) { now_ = now_.addSecs(seconds); }
    void advanceMSecs(qint64 ms) { now_ = now_.addMSecs(ms); }
    // Makes set() fail, as without the right to set the machine's clock.
    void refuseSetting(bool refuse = true) { refuse_ = refuse; }
    // Every moment passed to set(), in order.
    const std::vector<QDateTime> &setRequests() const { return setRequests_; }

private:
    QDateTime now_;
    bool refuse_ = false;
    std::vector<QDateTime> setRequests_;
};

class ScopedFakeClock {
public:
    explicit ScopedFakeClock(QDateTime start);
    ~ScopedFakeClock();
    ScopedFakeClock(const ScopedFakeClock &) = delete;
    ScopedFakeClock &operator=(const ScopedFakeClock &) = delete;

    FakeClock &operator*() const { return *clock_; }
    FakeClock *operator->() const { return clock_; }

private:
    FakeClock *clock_;
    std::unique_ptr<wallclock::Clock> previous_;
};
