#pragma once
// Values of a field order as the PHP API writes them: the order's id,
// which the suite keeps as a number (MOV.FV_PEDIDO, NDAV_FVENDA), and
// amounts with a decimal point.

#include "platform/text/currency.h"

#include <QString>

#include <optional>

namespace caravela {

// The id as a number; nullopt for anything but a whole number above zero.
std::optional<int> orderNumber(const QString &pedido);

// An amount with a decimal point ("1234.5"), exact; a text that is no
// number throws text::ConversionError.
text::Currency apiAmount(const QString &value);

}  // namespace caravela
