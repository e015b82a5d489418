#include "escriba/ui/dialogs/dialogfactories.h"

namespace escriba {

DialogFactories &dialogFactories()
{
    static DialogFactories factories;
    return factories;
}

}  // namespace escriba
