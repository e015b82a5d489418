// The sales counter.
#include "dav/core/program/errors.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/startup/startup.h"
#include "shared/ui/guardedapplication.h"

int main(int argc, char **argv)
{
    shared::ui::GuardedApplication app(argc, argv, dav::handleEscapedFailure);
    dav::StartupOptions options;
    options.createMainWindow = [](dav::TDM_NEW &dm) -> std::unique_ptr<QWidget> { return dav::createMainWindow(dm); };
    return dav::runDav(QApplication::arguments(), options);
}
