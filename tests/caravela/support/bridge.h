#pragma once
// What every Caravela test sets up besides a database: the program's state
// emptied afterwards, the trace lines caught, and the settings that point
// the bridge at a fake field-sales service.

#include "tests/caravela/support/fakefieldsales.h"

#include <QStringList>

#include <mutex>

class BridgeEnvironment {
public:
    // Catches the trace; needs GOLM_ROOT set to the test's root already.
    BridgeEnvironment();
    ~BridgeEnvironment();
    BridgeEnvironment(const BridgeEnvironment &) = delete;
    BridgeEnvironment &operator=(const BridgeEnvironment &) = delete;

    // The screen's trace lines so far (from any thread).
    QStringList traced() const;
    // The same after their date and time (the first 19 characters).
    QStringList tracedTexts() const;
    // Conf.ini [Caravela] with the server's two bases, trusting the test
    // authority, and its token in the secrets file (none when `token` is empty).
    static void useServer(const FakeFieldSales &server, const QString &token = FakeFieldSales::kToken);
    // The lines of Logs/fvenda.log.
    static QStringList logLines();

private:
    mutable std::mutex mutex_;
    QStringList traced_;
};
