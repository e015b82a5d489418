// The SINTEGRA program.
#include "escriba/ui/startup/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return escriba::runEscriba(QApplication::arguments());
}
