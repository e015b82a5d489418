#include "dav/ui/dialogs/dialogfactories.h"

namespace dav {

DialogFactories &dialogFactories()
{
    static DialogFactories factories;
    return factories;
}

}  // namespace dav
