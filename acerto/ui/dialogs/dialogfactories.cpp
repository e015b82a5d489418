#include "acerto/ui/dialogs/dialogfactories.h"

#include <QDialog>

namespace acerto {

DialogFactories &dialogFactories()
{
    static DialogFactories factories{[](QDialog &dialog) { dialog.exec(); }, {}, {}, {}, {}};
    return factories;
}

}  // namespace acerto
