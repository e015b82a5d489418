// The settlement program.
#include "acerto/ui/startup/application.h"
#include "acerto/ui/startup/startup.h"

int main(int argc, char **argv)
{
    acerto::AcertoApplication app(argc, argv);
    return acerto::runAcerto(QApplication::arguments());
}
