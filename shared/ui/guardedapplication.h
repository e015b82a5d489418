#pragma once
// The application of a program with windows: a failure that escapes an
// event handler goes to the program's central handler (shared/core/guardedapp.h),
// and its windows follow the desktop's conventions (desktop.h).

#include "shared/core/guardedapp.h"
#include "shared/ui/desktop.h"

#include <QApplication>

#include <utility>

namespace shared::ui {

class GuardedApplication : public shared::Guarded<QApplication> {
public:
    GuardedApplication(int &argc, char **argv, CentralHandler handler)
        : Guarded(argc, argv, std::move(handler))
    {
        setUpDesktop(*this);
    }
};

}  // namespace shared::ui
