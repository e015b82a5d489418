#include "caravela/core/support/accesscode.h"

#include "shared/core/accesscode.h"

namespace caravela {

bool codigoSuporteAceito(const QString &digitado)
{
    const shared::AccessCode codigo(QStringLiteral("Caravela"), QStringLiteral("CodigoSuporte"));
    if (digitado != digitado.toLower() && digitado != digitado.toUpper()) return false;
    return codigo.matches(digitado);
}

}  // namespace caravela
