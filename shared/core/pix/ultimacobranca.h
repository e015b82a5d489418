#pragma once
// The last PIX charge of a sale that is not known to be paid or removed.
// The program keeps it with the sale (and clears it with the sale), so that
// a later opening of the PIX form looks at it before charging again. It
// stands for that opening only when it was made for the same sale and
// customer and the same amount.

#include "platform/text/currency.h"

#include <QString>

#include <optional>

namespace shared {

struct CobrancaPendente {
    QString txid;
    text::Currency valor;
    // The sale and customer it was made for, as the program names them.
    QString venda;
};
using UltimaCobrancaPix = std::optional<CobrancaPendente>;

}  // namespace shared
