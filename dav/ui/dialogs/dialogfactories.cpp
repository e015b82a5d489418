#include "dav/ui/dialogs/dialogfactories.h"

namespace dav {

DialogFactories &dialogFactories()
{
    static DialogFactories factories;
    return factories;
}

void openIfInstalled(const ModalDialog &dialog, QWidget *parent)
{
    if (dialog) dialog(parent);
}

}  // namespace dav
