#include "caravela/core/orders/ordernumber.h"

#include "platform/text/numberparse.h"

namespace caravela {

std::optional<int> orderNumber(const QString &pedido)
{
    const std::optional<int> numero = text::tryStrToInt(pedido);
    if (!numero || *numero <= 0) return std::nullopt;
    return numero;
}

}  // namespace caravela
