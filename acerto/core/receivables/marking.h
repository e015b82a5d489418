#pragma once
// Marking the receivables to settle, and the totals of the marked rows as
// the main window shows them: sums are made on the shown texts (dots
// removed), in money with four decimals, and written back with "#,##0.00".

#include "shared/core/textgrid.h"

#include <QDate>
#include <QString>

#include <optional>

namespace acerto {

// The texts of the marked totals ("0" after a reset).
struct TotaisMarcados {
    QString cuponsSel;     // EditCuponsSel: number of marked rows
    QString debitoSJuros;  // EditDebitoSJuros: sum of column 10 of the marked rows
    QString debitoCJuros;  // EditDebitoCJuros: sum of column 13 of the marked rows
    QString jurosCalc;     // LabelJurosCalc: debitoCJuros - debitoSJuros

    // All "0".
    static TotaisMarcados zerados();
};

// Toggles the mark of `row` (above 0) and answers the totals with it;
// vCodFuncNota := the row's "Func" cell. A total or cell that is not a
// number throws text::ConversionError, the row left as it was.
TotaisMarcados MarcaDesmarca(shared::TextGrid &grid, int row, const TotaisMarcados &totais);

// The outcome of marking several rows: the totals reached, the row the grid
// is to stand on (nullopt: where it was) and, when a row failed, the
// failure's text (the rows after it untouched).
struct Marcacao {
    TotaisMarcados totais;
    std::optional<int> linhaAtual;
    std::optional<QString> falha;
};

// Ctrl+T: when row 1 has a history (column 14), every unmarked row from the
// first on is marked, moving down as Enter does.
Marcacao marcarTodas(shared::TextGrid &grid, const TotaisMarcados &totais);
// Ctrl+L: with the same condition, every marked row from the last back to
// the first is unmarked.
Marcacao desmarcarTodas(shared::TextGrid &grid, const TotaisMarcados &totais);
// "Marcar Vencidas": every row is unmarked and numbered (column 1); when
// `marcar`, the rows due before `hoje` are marked. The totals start at "0".
Marcacao marcarVencidas(shared::TextGrid &grid, bool marcar, const QDate &hoje);

}  // namespace acerto
