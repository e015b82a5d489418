#include "dav/ui/dialogs/dialogfactories.h"

namespace dav {

ModalDialog &supriSangDialog()
{
    static ModalDialog dialog;
    return dialog;
}

}  // namespace dav
