// The push daemon's tray panel.
#include "push/ui/startup/errorhandler.h"
#include "push/ui/startup/startup.h"
#include "shared/ui/guardedapplication.h"

int main(int argc, char **argv)
{
    shared::ui::GuardedApplication app(argc, argv, mensageiro::handleError);
    return mensageiro::runMensageiro();
}
