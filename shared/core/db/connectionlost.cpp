#include "shared/core/db/connectionlost.h"

#include "platform/fb/error.h"

namespace shared {

bool isConnectionLost(const std::exception &failure)
{
    const auto *database = dynamic_cast<const fb::Error *>(&failure);
    return database && database->isConnectionLost();
}

}  // namespace shared
