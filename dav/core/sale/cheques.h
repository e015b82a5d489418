#pragma once
// The rules of the cheque tab "Controle Cheque": the cheques proposed for
// the cheque part and the checks of "Fechar". The grid StringGridCheque is
// a TextGrid whose row 0 holds the titles; its date and value columns are
// those of the instalment grid (receivables.h).

#include "dav/core/sale/receivables.h"
#include "dav/core/sale/textgrid.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <optional>

namespace dav {

// StringGridCheque's "Número" column: the cheque number as typed.
constexpr int kColNumero = 0;

// GeraParcelas_Cheque: "1" gives one cheque of the whole cheque part due in
// 30 days; N gives N cheques 30 days apart, split by shared::equalSplit.
// The numbers are the seller's to type. A quantity refused by
// quantidadeDeParcelas changes nothing.
Geracao GeraParcelas_Cheque(TextGrid &grid, const QString &quantidade, text::Currency total, const QDate &hoje);

// The cheque rows as "Fechar" checks them: each due date a date, then the
// two totals shown alike.
std::optional<Recusa> conferirCheques(const TextGrid &grid, const QString &totalCheques, const QString &totalParcelas);

}  // namespace dav
