#include "acerto/core/receivables/convenio.h"

#include "platform/text/conversionerror.h"

#include <algorithm>

namespace acerto {

namespace {

QString doisDigitos(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

QString RetornaDataVen_Convenio(int DiaConv, const QDate &hoje)
{
    const QDate mes = hoje.day() >= DiaConv ? hoje : hoje.addMonths(-1);
    // A due day past the month's end falls on its last day, so the text is a date.
    const int dia = std::min(DiaConv, mes.daysInMonth());
    return doisDigitos(dia) + QLatin1Char('.') + doisDigitos(mes.month()) + QLatin1Char('.') +
           QString::number(mes.year());
}

QDate dataBaseConvenio(const QString &texto)
{
    const QDate date = QDate::fromString(texto.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid())
        throw text::ConversionError(QLatin1Char('\'') + texto + QStringLiteral("' is not a valid date"));
    return date;
}

}  // namespace acerto
