#include "platform/service/fakeservicecontrol.h"

namespace service {

Outcome FakeServiceControl::take(const char *command, bool &state, bool value)
{
    std::lock_guard lock(mutex_);
    commands_ << QString::fromLatin1(command);
    Outcome outcome{0, {}};
    if (!scripted_.empty()) {
        outcome = scripted_.front();
        scripted_.pop_front();
    }
    if (outcome.succeeded()) state = value;
    return outcome;
}

Outcome FakeServiceControl::install()
{
    return take("install", installed_, true);
}

Outcome FakeServiceControl::uninstall()
{
    Outcome outcome = take("uninstall", installed_, false);
    if (outcome.succeeded()) setActive(false);
    return outcome;
}

Outcome FakeServiceControl::start()
{
    return take("start", active_, true);
}

Outcome FakeServiceControl::stop()
{
    return take("stop", active_, false);
}

Answer FakeServiceControl::isInstalled()
{
    std::lock_guard lock(mutex_);
    commands_ << QStringLiteral("isInstalled");
    return {installed_, {installed_ ? 0 : 1, installed_ ? QStringLiteral("enabled\n") : QStringLiteral("disabled\n")}};
}

Answer FakeServiceControl::isActive()
{
    std::lock_guard lock(mutex_);
    commands_ << QStringLiteral("isActive");
    return {active_, {active_ ? 0 : 3, active_ ? QStringLiteral("active\n") : QStringLiteral("inactive\n")}};
}

QStringList FakeServiceControl::commands() const
{
    std::lock_guard lock(mutex_);
    return commands_;
}

void FakeServiceControl::setInstalled(bool installed)
{
    std::lock_guard lock(mutex_);
    installed_ = installed;
}

void FakeServiceControl::setActive(bool active)
{
    std::lock_guard lock(mutex_);
    active_ = active;
}

void FakeServiceControl::answerNext(Outcome outcome)
{
    std::lock_guard lock(mutex_);
    scripted_.push_back(std::move(outcome));
}

}  // namespace service
