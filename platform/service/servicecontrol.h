#pragma once
// The daemon's control: systemd runs it as a unit, where the original had
// the Windows service manager. Install, removal, start, stop and the two
// state queries go through one interface, so that the panel and the
// daemon's own switches can be tested with a fake.

#include <QString>

#include <chrono>

namespace service {

// What one control command did.
struct Outcome {
    int exitCode = -1;  // -1: the command could not run or ran too long
    QString output;     // what it wrote, standard output and error together

    bool succeeded() const { return exitCode == 0; }
};

// The answer of a state query, with the command behind it.
struct Answer {
    bool yes = false;
    Outcome outcome;
};

class ServiceControl {
public:
    virtual ~ServiceControl() = default;

    // Makes the unit known and starts it at every boot.
    virtual Outcome install() = 0;
    // Stops it and no longer starts it at boot.
    virtual Outcome uninstall() = 0;
    virtual Outcome start() = 0;
    virtual Outcome stop() = 0;
    // Whether it starts at boot ("enabled").
    virtual Answer isInstalled() = 0;
    // Whether it runs now.
    virtual Answer isActive() = 0;
};

// ServiceControl over the `systemctl` found on PATH, for one unit
// ("srvgolm.service"). Never asks for a password: without the right to act
// the command fails and says so in its output. Each command may take at most
// `timeout`; a stop waits for the daemon to end its work.
class SystemdServiceControl : public ServiceControl {
public:
    explicit SystemdServiceControl(QString unit, std::chrono::milliseconds timeout = std::chrono::minutes(2));

    Outcome install() override;    // daemon-reload, then enable
    Outcome uninstall() override;  // disable --now
    Outcome start() override;
    Outcome stop() override;
    Answer isInstalled() override;  // is-enabled answers "enabled"
    Answer isActive() override;     // is-active succeeds

private:
    Outcome systemctl(const QStringList &arguments) const;

    QString unit_;
    std::chrono::milliseconds timeout_;
};

}  // namespace service
