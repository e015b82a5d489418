#pragma once
// Daily simple interest of the open receivables, written back into their
// VALOR_JUROS and JUROS before they are listed. Computed in decimal: the
// factor 1 + days x rate / 100 is kept with four decimals (halves to
// even), the amount with interest too, and both columns are rounded to
// cents with halves away from zero, so that VALOR_JUROS - VALOR = JUROS.

#include "acerto/core/receivables/selection.h"
#include "acerto/core/receivables/taxa.h"
#include "platform/text/currency.h"

#include <QDate>

namespace acerto {

class TDM;

struct Juros {
    text::Currency valorJuros;  // VALOR_JUROS
    text::Currency juros;       // JUROS
};

// The interest of `valor` due on `vencimento` as of `hoje` at `taxaDiaria`
// percent a day. A credit (negative VALOR) and a receivable not late earn
// none; a receivable without a due date counts as not late.
Juros calcularJuros(text::Currency valor, const QDate &vencimento, const QDate &hoje, const Taxa &taxaDiaria);

// The largest debt the interest update carries: the most a receivable's
// VALOR column (NUMERIC(18,4)) declares, 99.999.999.999.999,9999.
inline constexpr text::Currency kLargestDebt = text::Currency::fromRaw(999'999'999'999'999'999);

// A monthly rate the interest may run at: not below zero, and a year of its
// daily share (a thirtieth) on kLargestDebt still an amount.
bool usableMonthlyRate(const Taxa &monthly);

// Writes the interest of every receivable of the selection, in one short
// transaction tried again when another station holds one of the rows; a
// row settled meanwhile is skipped. Failures throw.
void CalJuros(TDM &dm, const Selecao &selecao, const Taxa &taxaDiaria, const QDate &hoje);

}  // namespace acerto
