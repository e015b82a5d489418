#include "shared/ui/warningbox.h"

#include "platform/dialogs/dialogs.h"
#include "shared/core/texts.h"

namespace shared::ui {

void warningBox(const QString &text)
{
    dialogs::messageBox(text, kAviso, dialogs::Icon::Warning);
}

}  // namespace shared::ui
