#include "dav/core/program/payment.h"

#include <stdexcept>

namespace dav {

void PaymentSplit::clear()
{
    entries_ = QStringList(kClearedSize, QString());
}

void PaymentSplit::setRows(const std::vector<PaymentRow> &rows)
{
    if (static_cast<int>(rows.size()) > kMaxRows)
        throw std::length_error("a sale carries at most four payment rows");
    QStringList entries(kCapacity, QString());
    int at = 0;
    for (const PaymentRow &row : rows) {
        for (const QString *field : {&row.idControle, &row.descricao, &row.valor, &row.idCondicao, &row.descCondicao})
            entries[at++] = field->left(kMaxEntryLength);
    }
    entries_ = std::move(entries);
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

}  // namespace dav
