#include "dav/core/program/payment.h"

namespace dav {

void PaymentSplit::clear()
{
    entries_ = QStringList(kClearedSize, QString());
}

void PaymentSplit::setRows(const std::vector<PaymentRow> &rows)
{
    shared::payment::PaymentRows cells;
    for (const PaymentRow &row : rows)
        cells.push_back({row.idControle, row.descricao, row.valor, row.idCondicao, row.descCondicao});
    entries_ = shared::payment::packRows(cells, kShape);
}

QString PaymentSplit::entry(int index) const
{
    return index >= 0 && index < entries_.size() ? entries_[index] : QString();
}

std::vector<PaymentRow> PaymentSplit::rows() const
{
    std::vector<PaymentRow> rows;
    for (int first = 0; first < size() && !entry(first).isEmpty(); first += kEntriesPerRow)
        rows.push_back({entry(first), entry(first + 1), entry(first + 2), entry(first + 3), entry(first + 4)});
    return rows;
}

bool PercentRatio::isPositive() const
{
    return !total.isZero() && !valor.isZero() && valor.isNegative() == total.isNegative();
}

text::Currency PercentRatio::of(text::Currency base) const
{
    if (total.isZero()) return {};
    return text::Currency::fromRaw(text::divRoundHalfEven(text::Int128(valor.raw()) * base.raw(), total.raw()));
}

QString PercentRatio::text6() const
{
    constexpr int64_t kMillionth = 1000000;
    text::Int128 scaled = 0;
    if (!total.isZero()) {
        const text::Int128 numerator = text::Int128(valor.raw()) * 100 * kMillionth;
        const text::Int128 denominator = total.raw();
        scaled = numerator / denominator;
        const text::Int128 rest = numerator % denominator;
        // Half away from zero, as the screen rounds the digits it shows.
        const text::Int128 twice = (rest < 0 ? -rest : rest) * 2;
        if (twice >= (denominator < 0 ? -denominator : denominator))
            scaled += (numerator < 0) == (denominator < 0) ? 1 : -1;
    }
    const bool negative = scaled < 0;
    const text::Int128 magnitude = negative ? -scaled : scaled;
    const auto whole = static_cast<long long>(magnitude / kMillionth);
    const auto fraction = static_cast<long long>(magnitude % kMillionth);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(whole) + u',' +
           QStringLiteral("%1").arg(fraction, 6, 10, QLatin1Char('0'));
}

}  // namespace dav
