// The SINTEGRA program.
#include "escriba/ui/startup/errorhandler.h"
#include "escriba/ui/startup/startup.h"
#include "shared/ui/guardedapplication.h"

int main(int argc, char **argv)
{
    shared::ui::GuardedApplication app(argc, argv, escriba::handleError);
    return escriba::runEscriba(QApplication::arguments());
}
