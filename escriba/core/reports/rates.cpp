#include "escriba/core/reports/rates.h"

#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <QRegularExpression>

namespace escriba {

using text::Currency;

namespace {

bool allDigits(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

}  // namespace

SituationRate situationRate(const QString &aliquotaIt)
{
    const QString s = aliquotaIt.trimmed().toUpper();
    if (s == QLatin1String("FF")) return {QStringLiteral("ST"), {}};
    if (s == QLatin1String("II")) return {QStringLiteral("I"), {}};
    if (s == QLatin1String("CANC")) return {QStringLiteral("CANC"), {}};
    for (int slot = 1; slot <= 4; ++slot) {
        if (s != QStringLiteral("T%1").arg(slot) && s != QStringLiteral("0%1").arg(slot)) continue;
        const Currency rate = kSummaryRates[slot - 1];
        return {text::CurrToStr(rate) + u'%', rate};
    }
    // "05".."08" are slots of rates the report does not know, not 5 % to 8 %.
    if (s.startsWith(u'0') && s.size() == 2) return {};
    const std::optional<Currency> rate = text::tryStrToCurr(s);
    if (!rate || rate->isNegative()) return {};
    return {text::CurrToStr(*rate) + u'%', *rate};
}

std::optional<Currency> slotRate(const QString &tn)
{
    const QString s = tn.trimmed();
    if (s.size() == 4 && allDigits(s)) return Currency::fromScaled(s.toLongLong(), 2);
    return text::tryStrToCurr(s);
}

}  // namespace escriba
