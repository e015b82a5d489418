#include "dav/core/sale/receivablesrows.h"

#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"

namespace dav {

fb::Value dataDaLinha(const QString &data)
{
    if (data.trimmed().isEmpty()) return {};
    return text::StrToDate(data);
}

int codigoDoCliente(const QString &codigo)
{
    return codigo.trimmed().isEmpty() ? 0 : text::StrToInt(codigo);
}

}  // namespace dav
