#pragma once
// The ERROS rows into which DAV and Acerto record the failures they catch.
// Every path of both programs numbers its rows from the one counter
// NUM_ERROS, whose step never falls to or below the table's highest ID, so
// rows written by any path or program never take one another's ID.

#include "shared/core/db/counters.h"

#include <QString>

#include <functional>

namespace fb {
class Database;
}

namespace shared {

extern const QString kNumErros;
// ERROS.ID, the floor of NUM_ERROS.
KeyFloor errorIdFloor();

struct ErrorRow {
    int id = 0;
    QString aplicativo;  // "DAV", "ACERTO"
    QString versao;      // the program's version digits
    QString tela;
    QString posicao;
    QString codCli;
    QString codFunc;
    QString msn;
    QString ndoc;
};

// Inserts the row that `draw` gives, with today's date and the time of day,
// in a short transaction of its own on `db`; `draw` draws the row's ID
// (from NUM_ERROS) and fills the rest. An ID that another station's row
// holds, or an ID of 0 or less, is drawn again, a few times at most; then,
// as on any other failure, it throws.
void writeErrorRow(fb::Database &db, const std::function<ErrorRow()> &draw);

}  // namespace shared
