#include "caravela/ui/startup/startup.h"

#include "caravela/core/datamodule/datamodule.h"
#include "caravela/ui/mainwindow/mainwindow.h"
#include "platform/dialogs/dialogs.h"
#include "shared/core/multiempdb.h"
#include "shared/core/singleinstance.h"
#include "shared/core/termination.h"
#include "shared/ui/status.h"

#include <QApplication>

namespace caravela {

OneCopy::OneCopy()
{
    // One copy per company database: with the company list, several run.
    if (shared::existeMultiEmp()) return;
    lock_ = std::make_unique<shared::SingleInstance>(QStringLiteral("caravela"));
    if (lock_->claim()) return;
    mayRun_ = false;
    lock_->askToShow();
}

OneCopy::~OneCopy() = default;

void OneCopy::showOnRequest(TFrPrincipal &window)
{
    if (lock_ && mayRun_)
        QObject::connect(lock_.get(), &shared::SingleInstance::showRequested, &window, &TFrPrincipal::Abrir1Click);
}

int runCaravela(const QStringList &arguments)
{
    // The name, not a display name: Qt would append a display name to every window title.
    QApplication::setApplicationName(QStringLiteral("Caravela"));
    // The window hides into the tray; the program ends only by "Sair".
    QApplication::setQuitOnLastWindowClosed(false);
    OneCopy copy;
    if (!copy.mayRun()) return 0;

    TDM dm(shared::Status);
    TFrPrincipal window(dm);
    try {
        dm.connectTo(arguments.value(1));
    } catch (const std::exception &e) {
        dialogs::showMessage(QStringLiteral("Erro de conexão com banco de dados! ") + QString::fromUtf8(e.what()));
        return 1;
    }
    // After the first attachment, which made the embedded engine take these
    // signals: they end the program as "Sair" does, between steps.
    shared::endOnTerminationSignals([&window](int) { window.Sair1Click(); });
    copy.showOnRequest(window);
    window.show();
    return QApplication::exec();
}

}  // namespace caravela
