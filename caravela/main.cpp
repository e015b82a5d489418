// The field-sales bridge.
#include "caravela/core/program/trace.h"
#include "caravela/ui/startup/startup.h"
#include "shared/ui/guardedapplication.h"

int main(int argc, char **argv)
{
    shared::ui::GuardedApplication app(argc, argv, caravela::traceEscaped);
    return caravela::runCaravela(QApplication::arguments());
}
