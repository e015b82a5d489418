#include "caravela/core/orders/ordervalues.h"

#include "caravela/core/api/texts.h"
#include "platform/text/numberparse.h"

namespace caravela {

std::optional<int> orderNumber(const QString &pedido)
{
    const std::optional<int> numero = text::tryStrToInt(pedido);
    if (!numero || *numero <= 0) return std::nullopt;
    return numero;
}

text::Currency apiAmount(const QString &value)
{
    return text::StrToCurr(PontoPorVirgula(value));
}

}  // namespace caravela
