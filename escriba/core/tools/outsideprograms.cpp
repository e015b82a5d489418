#include "escriba/core/tools/outsideprograms.h"

#include "escriba/core/program/folders.h"

namespace escriba {

void openOutputFolder(const std::function<void(const QString &failure)> &failed)
{
    const QString folder = outputFolder();
    makeFolder(folder);
    const QString notOpened = QStringLiteral("Não foi possível abrir a pasta ") + folder + QStringLiteral(". ");
    const proc::LaunchResult result = proc::current().startWatched(
        QStringLiteral("Explorer"), {folder}, [failed, notOpened](const proc::LaunchResult &started, int exitCode) {
            if (exitCode == 0) return;
            const QString code = exitCode > 0 ? QStringLiteral(" (código %1)").arg(exitCode) : QString();
            failed(notOpened + QStringLiteral("O programa ") + started.program + QStringLiteral(" terminou com erro") +
                   code + u'.');
        });
    if (!result.failureText().isEmpty()) failed(notOpened + result.failureText());
}

proc::LaunchResult startValidator() { return proc::current().start(QStringLiteral("Validador"), {}); }

proc::LaunchResult startSynchronisation() { return proc::current().start(QStringLiteral("Velario"), {}); }

}  // namespace escriba
