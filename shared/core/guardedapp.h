#pragma once
// The programs' application: a failure that escapes an event handler never
// crosses the event loop. It goes to the program's central handler, which
// logs it and, in a program with a window, shows it; then the event loop
// goes on. GuardedCoreApplication is the form without a display (the
// daemon); shared/ui/guardedapplication.h gives the widget form.

#include <QCoreApplication>

#include <exception>
#include <functional>
#include <utility>

namespace shared {

// The program's central handler. `failure` is what escaped, or null for
// something thrown that is no std::exception.
using CentralHandler = std::function<void(const std::exception *failure)>;

// Runs `deliver` and hands whatever it throws to `handler`; false then. A
// handler that throws in turn loses that report, and the program goes on.
bool deliverGuarded(const std::function<bool()> &deliver, const CentralHandler &handler);

template <class Application>
class Guarded : public Application {
public:
    Guarded(int &argc, char **argv, CentralHandler handler)
        : Application(argc, argv), handler_(std::move(handler))
    {
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        return deliverGuarded([&] { return Application::notify(receiver, event); }, handler_);
    }

private:
    CentralHandler handler_;
};

using GuardedCoreApplication = Guarded<QCoreApplication>;

}  // namespace shared
