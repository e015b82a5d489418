#pragma once
// The deletion of a wrongly imported period from the SINTEGRA database:
// every terminal's daily reductions (RESUMOD) of the days, then every coupon
// (CUPOM) of the days with its items (CUPOM2). Terminals, printer settings,
// rate tables and the text imports' rows stay.

#include <QDate>
#include <QString>

#include <functional>

namespace escriba {

class TDtm04;

// Told before each row goes: the kind of row ("CUPOM", for reductions and
// coupons alike, as the form shows it) and its day.
using DeletionProgress = std::function<void(const QString &kind, const QDate &day)>;

// From `first` to `last`, both included; nothing when `last` is before
// `first`. Each reduction is deleted and committed on its own; each coupon
// together with its items, so a failure never leaves a coupon without
// some of its items. A failure throws, what went before staying deleted.
void deleteImportedPeriod(TDtm04 &dm, const QDate &first, const QDate &last, const DeletionProgress &progress);

}  // namespace escriba
