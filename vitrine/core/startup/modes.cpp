#include "vitrine/core/startup/modes.h"

namespace vitrine {

Modo escolherModo(const QString &habGolmWeb, const QString &habRestWeb)
{
    if (habGolmWeb == QLatin1String("SIM")) return Modo::GolmOnline;
    if (habRestWeb == QLatin1String("SIM")) return Modo::Restaurante;
    return Modo::Loja;
}

ModoJanela janelaDoModo(Modo modo)
{
    switch (modo) {
    case Modo::GolmOnline: return {QStringLiteral("GOLM_ONLINE"), QStringLiteral("GOLM OnLine "), QSize(520, 487)};
    case Modo::Restaurante: return {QStringLiteral("RESTAURANTE"), QStringLiteral("E-commerce  "), QSize(522, 543)};
    case Modo::Loja: break;
    }
    return {QStringLiteral("LOJA"), QStringLiteral("E-commerce  "), QSize(1112, 699)};
}

}  // namespace vitrine
