// Runs on the window's worker thread, one at a time, with the buttons that
// start runs disabled meanwhile.
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "shared/core/guardedapp.h"
#include "shared/ui/status.h"
#include "vitrine/core/datamodule/web.h"
#include "vitrine/ui/startup/errorhandler.h"

#include <memory>
#include <optional>

namespace vitrine {

namespace {

// The box of an import run that a failure ended.
QString falhaDaImportacao(const QString &causa, const QStringList &importados)
{
    QString antes = QStringLiteral("Nada foi importado antes da falha.");
    if (!importados.isEmpty())
        antes = QStringLiteral("Importados antes da falha: %1.").arg(importados.join(QStringLiteral(", ")));
    return QStringLiteral("A importação parou por uma falha, VERIFIQUE! ") + causa + u'\n' + antes;
}

}  // namespace

bool TFormPrincipal::runJob(shared::JobRunner::Job work, std::function<void()> then)
{
    if (runner_.isRunning()) return false;
    for (QWidget *button : runButtons()) button->setEnabled(false);
    return runner_.start(std::move(work), [this, then = std::move(then)](std::exception_ptr failure) {
        jobEnded(failure, then);
    });
}

bool TFormPrincipal::runImport(Importar importar, std::function<void()> then)
{
    // Set by the run, read on the window's thread once it has ended.
    const auto falhou = std::make_shared<bool>(false);
    return runJob(
        [this, importar = std::move(importar), falhou](std::stop_token stop) {
            ResumoImportacao resumo;
            std::optional<QString> falha;
            try {
                importar(stop, resumo);
            } catch (const SemConexao &e) {
                *falhou = true;
                runner_.onOwnerThread([&] { ApplicationEventsException(&e); });
            } catch (const std::exception &e) {
                *falhou = true;
                falha = QString::fromUtf8(e.what());
                runner_.onOwnerThread([&] { ApplicationEventsException(&e); });
            }
            if (!resumo.recusas.isEmpty()) avisar(resumo.recusas.join(u'\n'));
            if (falha) avisar(falhaDaImportacao(*falha, resumo.importados));
        },
        [falhou, then = std::move(then)] {
            if (!*falhou && then) then();
        });
}

void TFormPrincipal::jobEnded(std::exception_ptr failure, const std::function<void()> &then)
{
    for (QWidget *button : runButtons()) button->setEnabled(true);
    Status({});
    if (failure)
        shared::deliverGuarded([&]() -> bool { std::rethrow_exception(failure); }, ApplicationEventsException);
    else if (then)
        then();
}

void TFormPrincipal::statusDoTrabalho(const QString &texto)
{
    runner_.post([texto] { shared::Status(texto); });
}

void TFormPrincipal::avisar(const QString &texto)
{
    runner_.onOwnerThread([&] { dialogs::showMessage(texto); });
}

}  // namespace vitrine
