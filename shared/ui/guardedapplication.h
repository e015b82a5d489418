#pragma once
// The application of a program with windows: a failure that escapes an
// event handler goes to the program's central handler (shared/core/guardedapp.h).

#include "shared/core/guardedapp.h"

#include <QApplication>

namespace shared::ui {

using GuardedApplication = shared::Guarded<QApplication>;

}  // namespace shared::ui
