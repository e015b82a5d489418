#include "caravela/core/support/accesscode.h"

#include "shared/core/accesscode.h"

namespace caravela {

bool codigoSuporteAceito(const QString &digitado)
{
    const shared::AccessCode codigo(QStringLiteral("Caravela"), QStringLiteral("CodigoSuporte"));
    const QString minusculo = digitado.toLower();
    if (digitado != minusculo && digitado != digitado.toUpper()) return false;
    return codigo.matches(minusculo);
}

}  // namespace caravela
