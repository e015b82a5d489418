#include "escriba/ui/startup/errorhandler.h"

#include "escriba/core/program/errors.h"
#include "escriba/core/program/hints.h"
#include "platform/dialogs/dialogs.h"

#include <QString>

namespace escriba {

void handleError(const std::exception *failure)
{
    const QString message = failure ? QString::fromUtf8(failure->what()) : QStringLiteral("Erro desconhecido");
    dialogs::showMessage(message);
    logError(message);
    const std::optional<Hint> hint = hintFor(failure, message);
    if (!hint) return;
    if (hint->errorBox)
        dialogs::messageDlg(hint->text, dialogs::DlgType::Error, dialogs::Button::Ok);
    else
        dialogs::showMessage(hint->text);
}

void guarded(const std::function<void()> &command)
{
    try {
        command();
    } catch (const std::exception &e) {
        handleError(&e);
    }
}

}  // namespace escriba
