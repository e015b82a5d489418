#pragma once
// The cells of the instalment and cheque rows as the writers store them.

#include "platform/fb/value.h"
#include "platform/text/currency.h"

#include <QString>

namespace dav {

// A due-date cell: null when empty, else the date; a text that is no date
// throws text::ConversionError.
fb::Value dataDaLinha(const QString &data);
// CODIGO_CLIENTE: empty is customer 0; a text that is no whole number throws
// text::ConversionError.
int codigoDoCliente(const QString &codigo);

}  // namespace dav
