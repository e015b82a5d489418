#include "vitrine/ui/startup/startup.h"

#include "shared/core/termination.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"
#include "vitrine/ui/mainwindow/mainwindow.h"

#include <QApplication>

namespace vitrine {

int runVitrine(const QStringList &arguments)
{
    // The name, not a display name: Qt would append a display name to every window title.
    QApplication::setApplicationName(QStringLiteral("Integrador e-commerce"));
    TDMWeb web;
    TDMLocal local;
    TFormPrincipal window(local, web, arguments);
    window.show();
    // After the start's first attachment, which made the embedded engine take
    // these signals: they end the program as closing its window does.
    shared::endOnTerminationSignals([&window](int) { window.close(); });
    return QApplication::exec();
}

}  // namespace vitrine
