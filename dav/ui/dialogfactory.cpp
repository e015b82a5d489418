#include "dav/ui/dialogfactory.h"

namespace dav {

ModalDialog &supriSangDialog()
{
    static ModalDialog dialog;
    return dialog;
}

}  // namespace dav
