#pragma once
// The start of the Caravela program: one copy per machine user unless
// multiemp.db lets a copy run per company, the main window, the data
// module's connection and the event loop.

#include <QStringList>

#include <memory>

namespace shared {
class SingleInstance;
}

namespace caravela {

class TFrPrincipal;

// The program's one running copy, where it must be one.
class OneCopy {
public:
    // Without multiemp.db: takes the lock, or, when another copy holds it,
    // asks that copy to show its window. With it: nothing to take.
    OneCopy();
    ~OneCopy();
    OneCopy(const OneCopy &) = delete;
    OneCopy &operator=(const OneCopy &) = delete;

    // False when another copy runs: this start ends before any form.
    bool mayRun() const { return mayRun_; }
    // A later start's request shows `window` again.
    void showOnRequest(TFrPrincipal &window);

private:
    std::unique_ptr<shared::SingleInstance> lock_;
    bool mayRun_ = true;
};

// Runs the program; `arguments` as QCoreApplication::arguments() gives
// them (the program, the connection). Answers the exit code.
int runCaravela(const QStringList &arguments);

}  // namespace caravela
