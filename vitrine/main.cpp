// The e-commerce bridge.
#include "shared/ui/guardedapplication.h"
#include "vitrine/ui/startup/errorhandler.h"
#include "vitrine/ui/startup/startup.h"

int main(int argc, char **argv)
{
    shared::ui::GuardedApplication app(argc, argv, vitrine::ApplicationEventsException);
    return vitrine::runVitrine(QApplication::arguments());
}
