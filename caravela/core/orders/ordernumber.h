#pragma once
// A field order's id as the suite keeps it (MOV.FV_PEDIDO, NDAV_FVENDA):
// a whole number above zero.

#include <QString>

#include <optional>

namespace caravela {

// The id as a number; nullopt for anything but a whole number above zero.
std::optional<int> orderNumber(const QString &pedido);

}  // namespace caravela
