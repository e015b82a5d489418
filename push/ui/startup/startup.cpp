#include "push/ui/startup/startup.h"

#include "platform/service/servicecontrol.h"
#include "push/core/mensageiro/datamodule.h"
#include "push/core/service/sentinela.h"
#include "push/core/threads/multithread.h"
#include "push/ui/mainwindow/mainwindow.h"
#include "push/ui/startup/errorhandler.h"
#include "shared/core/singleinstance.h"
#include "shared/core/termination.h"

#include <QApplication>
#include <QTimer>

namespace mensageiro {

int runMensageiro()
{
    // The first copy is not told: the second just ends.
    shared::SingleInstance copy(QStringLiteral("mensageiro"));
    if (!copy.claim()) return 0;
    // The name, not a display name: Qt would append a display name to every window title.
    QApplication::setApplicationName(QStringLiteral("MENSAGEIRO"));
    // The window hides into the tray; the program ends only by "Sair".
    QApplication::setQuitOnLastWindowClosed(false);

    TDM dm(sayConnectionFailure);
    dm.DataModuleCreate();
    service::SystemdServiceControl control(QString::fromLatin1(push::kUnidade));
    // Before the window, which waits for a push still on one of its threads.
    push::TListaMultiThread lista;
    TFrmPrincipal window(dm, control, lista);
    // After the first attachment, which made the embedded engine take these
    // signals: they end the program as "Sair" does.
    shared::endOnTerminationSignals([&window](int) { window.Sair1Click(); });
    // Inside the event loop, where the signals above can end a box it shows.
    QTimer::singleShot(0, &window, &TFrmPrincipal::showAtStart);
    return QApplication::exec();
}

}  // namespace mensageiro
