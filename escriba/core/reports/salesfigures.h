#pragma once
// What the sales summaries print of one day: the products sold, from the
// coupons' items, and the day's Z reductions, every terminal's added.

#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace escriba {

class TDtm04;

// One barcode's items of the day: quantity and total summed; description,
// situation and price those of the first item by coupon and item number.
struct ProductLine {
    QString CODBARRA;
    QString Descr_it;
    QString aliquota_it;
    text::Currency preco;
    text::Currency qtde;
    text::Currency vtot;
};

// By barcode.
std::vector<ProductLine> dayProducts(TDtm04 &dm, const QDate &day);

// The day's reductions of every terminal, added: the slots' total, the
// substitution, exempt, cancelled and discount slots, and each summary
// rate's amount (kSummaryRates' order) from the slots whose name is that
// rate. All zero for a day without a reduction.
struct DayReduction {
    text::Currency bruta;  // V1 + ... + V15
    text::Currency V11;
    text::Currency V12;
    text::Currency V14;
    text::Currency V15;
    std::array<text::Currency, 4> byRate;
};

DayReduction dayReduction(TDtm04 &dm, const QDate &day);

}  // namespace escriba
