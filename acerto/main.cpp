// The settlement program.
#include "acerto/core/program/errors.h"
#include "acerto/ui/startup/startup.h"
#include "shared/ui/guardedapplication.h"

int main(int argc, char **argv)
{
    shared::ui::GuardedApplication app(argc, argv, acerto::handleEscapedFailure);
    return acerto::runAcerto(QApplication::arguments());
}
