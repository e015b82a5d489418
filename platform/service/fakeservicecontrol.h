#pragma once
// A ServiceControl for tests: it keeps the unit's state in memory, records
// every command in order and answers as a real one would, or with the
// outcome a test set for the next command.

#include "platform/service/servicecontrol.h"

#include <QStringList>

#include <deque>
#include <mutex>

namespace service {

class FakeServiceControl : public ServiceControl {
public:
    Outcome install() override;
    Outcome uninstall() override;
    Outcome start() override;
    Outcome stop() override;
    Answer isInstalled() override;
    Answer isActive() override;

    // Commands received, by name ("install", "start", "isActive", ...).
    QStringList commands() const;
    // The state the fake starts from or is put in by a test.
    void setInstalled(bool installed);
    void setActive(bool active);
    // The next install, uninstall, start or stop commands answer these, in
    // order, instead of a plain success; a failed one leaves the state as it
    // was.
    void answerNext(Outcome outcome);

private:
    Outcome take(const char *command, bool &state, bool value);

    mutable std::mutex mutex_;
    QStringList commands_;
    std::deque<Outcome> scripted_;
    bool installed_ = false;
    bool active_ = false;
};

}  // namespace service
