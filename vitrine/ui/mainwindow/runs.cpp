// Runs on the window's worker thread, one at a time, with the buttons that
// start runs disabled meanwhile.
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "shared/core/guardedapp.h"
#include "shared/ui/status.h"
#include "vitrine/ui/startup/errorhandler.h"

namespace vitrine {

bool TFormPrincipal::runJob(shared::JobRunner::Job work, std::function<void()> then)
{
    if (runner_.isRunning()) return false;
    for (QWidget *button : runButtons()) button->setEnabled(false);
    return runner_.start(std::move(work), [this, then = std::move(then)](std::exception_ptr failure) {
        jobEnded(failure, then);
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
