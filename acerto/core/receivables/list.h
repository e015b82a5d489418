#pragma once
// The list of open receivables of the main window: the grid's rows, and the
// totals of the listed VALOR and VALOR_JUROS.

#include "acerto/core/receivables/selection.h"
#include "platform/text/currency.h"
#include "shared/core/textgrid.h"

#include <QDate>

#include <optional>

namespace acerto {

class TDM;

struct TotaisLista {
    text::Currency valor;       // shown in Label20
    text::Currency valorJuros;  // shown in Label23
};

// Empties the grid's rows and lists the selection's open receivables in
// `ordem`, one row each from row 1 (money "#,##0.00", dates dd/mm/yyyy,
// days late as of `hoje`, "0" when not late). nullopt when there are none;
// the grid's number of rows then stays as it was. Failures throw.
std::optional<TotaisLista> BuscaContasReceber(TDM &dm, const Selecao &selecao, Ordem ordem, const QDate &hoje,
                                              shared::TextGrid &grid);

}  // namespace acerto
