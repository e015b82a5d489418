#include "dav/ui/startup/startup.h"

#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/shutdown.h"
#include "shared/ui/multiemp.h"
#include "shared/ui/status.h"
#include "shared/core/termination.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace dav {

namespace {

void takeCommandLine(const QStringList &arguments)
{
    if (arguments.size() > 1 && !arguments[1].isEmpty()) vParamBanco = arguments[1];
    if (arguments.size() > 2 && !arguments[2].isEmpty()) vParamSenha = arguments[2];
}

// The pause of a failed connection step: the status window keeps painting,
// keys and clicks wait.
void pauseKeepingWindowsPainted(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

int showMainWindow(TDM_NEW &dm, const StartupOptions &options)
{
    // The window's first show checks the connection and may end the program.
    if (!options.createMainWindow) return dm.Conectado() ? 0 : 1;
    const std::unique_ptr<QWidget> window = options.createMainWindow(dm);
    window->show();
    if (endRequested()) return requestedExitCode();
    return QApplication::exec();
}

}  // namespace

DataModuleHooks screenHooks()
{
    DataModuleHooks hooks;
    hooks.chooseCompany = [] { return shared::EscolherEmpresa(); };
    hooks.showStatus = shared::Status;
    hooks.wait = pauseKeepingWindowsPainted;
    return hooks;
}

int runDav(const QStringList &arguments, const StartupOptions &options)
{
    takeCommandLine(arguments);
    // The name, not a display name: Qt would append a display name to every window title.
    QApplication::setApplicationName(QStringLiteral("DAV"));
    TDM_NEW dm(options.hooks);
    try {
        dm.Conectar();
        // After the first attachment, which made the embedded engine take
        // these signals: they end the program as its own way out does.
        shared::endOnTerminationSignals([](int) { requestEnd(0); });
        if (endRequested()) return requestedExitCode();
        return showMainWindow(dm, options);
    } catch (const std::exception &e) {
        TratarErro(e);
        return 1;
    }
}

}  // namespace dav
