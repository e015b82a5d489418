// The sales counter.
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/startup/application.h"
#include "dav/ui/startup/startup.h"

int main(int argc, char **argv)
{
    dav::DavApplication app(argc, argv);
    dav::StartupOptions options;
    options.createMainWindow = [](dav::TDM_NEW &dm) -> std::unique_ptr<QWidget> { return dav::createMainWindow(dm); };
    return dav::runDav(QApplication::arguments(), options);
}
