#include "shared/core/payment/split.h"

#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <stdexcept>

namespace shared::payment {

using text::Currency;

QString formatValue(Currency value)
{
    return text::FormatFloat(QStringLiteral("###0.00"), value);
}

Currency SomaPagamentos(const PaymentRows &rows)
{
    Currency sum;
    for (const QStringList &row : rows) {
        const QString value = row.value(kValueColumn);
        if (!value.isEmpty()) sum += text::parseNumber(value);
    }
    return sum;
}

SplitTotals totalsFor(const PaymentRows &rows, Currency amountToPay)
{
    const Currency sum = SomaPagamentos(rows);
    SplitTotals totals;
    totals.totalParcial = formatValue(sum);
    totals.restante = formatValue(amountToPay - sum);
    totals.confirmEnabled = amountToPay == text::parseNumber(totals.totalParcial);
    return totals;
}

QString valueOrRest(const QString &typed, const QString &restante, const QString &amountToPay)
{
    if (!typed.isEmpty()) return typed;
    return restante != QLatin1String("0,00") ? restante : amountToPay;
}

bool rowLimitReached(const PaymentRows &rows, const SplitShape &shape)
{
    return static_cast<int>(rows.size()) >= shape.maxRows;
}

QString rowLimitMessage(const SplitShape &shape)
{
    return QStringLiteral("Limite de %1 formas de pagamento, VERIFIQUE!").arg(shape.maxRows);
}

ReceivedOutcome receivedEntered(const QString &received, const QString &amountToPay, const SplitShape &shape)
{
    if (received.isEmpty()) return {};
    const bool asksForAmount =
        received == QLatin1String("0,00") || (!shape.receivedZeroIsAmount && received == QLatin1String("0"));
    if (asksForAmount) return {ReceivedOutcome::Kind::CopyAmount, {}};
    return {ReceivedOutcome::Kind::Change, formatValue(text::parseNumber(received) - text::parseNumber(amountToPay))};
}

QStringList packRows(const PaymentRows &rows, const SplitShape &shape)
{
    if (static_cast<int>(rows.size()) > shape.maxRows)
        throw std::length_error("the payment split has no room for another row");
    QStringList entries(shape.capacity(), QString());
    int at = 0;
    for (const QStringList &row : rows) {
        for (int column = 0; column < shape.entriesPerRow; ++column)
            entries[at++] = row.value(column).left(kMaxEntryLength);
    }
    return entries;
}

}  // namespace shared::payment
