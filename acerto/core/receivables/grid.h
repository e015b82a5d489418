#pragma once
// The receivables grid of the main window as data: 17 columns, titles in
// row 0, one open receivable per row from row 1 on. The settlement reads
// the marked rows from it.

#include "shared/core/textgrid.h"

#include <QDate>
#include <QString>

namespace acerto {

// The columns of the receivables grid.
namespace coluna {
inline constexpr int kSel = 0;         // " " when marked, empty when not
inline constexpr int kItem = 1;        // the row number after "Marcar Vencidas"
inline constexpr int kDesc = 2;        // DESCONTO
inline constexpr int kTitulo = 4;      // NTITULO
inline constexpr int kNota = 5;        // NNOTA
inline constexpr int kComprou = 6;     // DATALANC
inline constexpr int kVencimento = 7;  // DATAVENC, dd/mm/yyyy
inline constexpr int kAtraso = 8;      // days late
inline constexpr int kFunc = 9;        // CODFUNC
inline constexpr int kValor = 10;      // VALOR
inline constexpr int kInicial = 11;    // VALORINICIAL
inline constexpr int kJuros = 12;      // JUROS
inline constexpr int kValorJuros = 13; // VALOR_JUROS
inline constexpr int kHistorico = 14;  // HISTORICO
inline constexpr int kNome = 15;       // NOME
inline constexpr int kId = 16;         // CONTLANC
inline constexpr int kCount = 17;
}  // namespace coluna

// The mark of a marked row.
inline const QString kMarcada = QStringLiteral(" ");

// A grid of the receivables' shape: the title row and one empty row.
shared::TextGrid gradeContas();
// Writes the titles into row 0.
void tituloContas(shared::TextGrid &grid);
// Back to the title row and one empty row.
void limparContas(shared::TextGrid &grid);

bool marcada(const shared::TextGrid &grid, int row);
// Whether the due date of the row (column 7) is before `hoje`; false when
// it holds no date.
bool vencida(const shared::TextGrid &grid, int row, const QDate &hoje);

}  // namespace acerto
