#pragma once
// Whether a failure says the attachment to the database is gone (the
// network, the server or the database shut down): the programs attach
// again before they go on.

#include <exception>

namespace shared {

bool isConnectionLost(const std::exception &failure);

}  // namespace shared
