#include "vitrine/ui/startup/errorhandler.h"

#include "vitrine/core/program/exceptionlog.h"
#include "vitrine/ui/mainwindow/mainwindow.h"

#include <QApplication>

namespace vitrine {

namespace {

QString captionOfActiveForm()
{
    if (const QWidget *active = QApplication::activeWindow()) return active->windowTitle();
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<const TFormPrincipal *>(window)) return window->windowTitle();
    }
    return {};
}

}  // namespace

void ApplicationEventsException(const std::exception *failure)
{
    logException(captionOfActiveForm(),
                 failure ? QString::fromUtf8(failure->what()) : QStringLiteral("Erro desconhecido"));
}

}  // namespace vitrine
