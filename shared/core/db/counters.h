#pragma once
// The named counters of TAB_AUXILIAR that DAV, Acerto and the bridges step
// together. Each step is one statement that adds to the stored value and
// answers it, so two stations never receive the same number. Rows are
// numbered as the highest NREG plus one, as every program of the suite
// does, and when a title has two rows the one with the lowest NREG counts.

#include "platform/fb/value.h"

#include <QString>

#include <optional>

namespace fb {
class Database;
class Transaction;
}  // namespace fb

namespace shared {

// A key column that a counter numbers: the counter's step never answers a
// value at or below the column's highest one.
struct KeyFloor {
    QString table;
    QString column;
};

// Where a counter keeps its value: SEQUENCIA, as most do, or VAL_RETORNO
// as a text (the settlement counter NUM_CONTREC_QUIT; an empty text counts
// as 0).
enum class CounterColumn { Sequencia, ValRetorno };

// Adds `count` to the counter (raised first, in the same statement, to the
// floor's highest key) and answers the value stored: the last of the
// `count` numbers handed out, which run from it - count + 1. nullopt when
// the title has no row. In a short transaction of its own, committed at
// once; the row stays locked only for it.
std::optional<int> stepCounter(fb::Database &db, const QString &titulo,
                               const std::optional<KeyFloor> &floor = std::nullopt, int count = 1);
// The same step inside the caller's transaction, which then holds the
// counter's row until it ends: keep that transaction short.
std::optional<int> stepCounter(fb::Transaction &tx, const QString &titulo, const std::optional<KeyFloor> &floor,
                               int count, CounterColumn column = CounterColumn::Sequencia);

// Sets SEQUENCIA and VAL_RETORNO of the title's rows to `seq`; a missing row
// is not created.
void setCounter(fb::Database &db, const QString &titulo, const QString &seq);

// Raises the counter to the floor's highest key when it is below it; a
// missing row stays missing.
void raiseCounter(fb::Database &db, const QString &titulo, const KeyFloor &floor);

struct AuxRow {
    QString titulo;
    QString descricao;
    QString valRetorno;
    QString status;
    fb::Value sequencia;  // null: not given
};
// Inserts the row, keyed as the highest NREG plus one and keyed again when
// another station took that key meanwhile. False when the title got a row
// from another station meanwhile (the caller then uses that one).
bool createAuxRow(fb::Database &db, const AuxRow &row);

// Stores `valor` in VAL_RETORNO of the title's row, creating the row
// (DESCRICAO `descricao`, STATUS "ADICIONAR") when it is missing.
void storeAuxValue(fb::Database &db, const QString &titulo, const QString &descricao, const QString &valor);
// VAL_RETORNO of the title's row (the one with the lowest NREG), "0" when it
// is empty; a missing row is created holding `padrao` (STATUS "BUSCAR") and
// still answers "0".
QString fetchAuxValue(fb::Database &db, const QString &titulo, const QString &descricao, const QString &padrao);

// Creates a missing counter: "NUMERO DA TAB. " and the title, STATUS
// "ADICIONAR", with nothing counted yet, so that the step that follows
// hands out its first number (1, or its floor): SEQUENCIA 0 and VAL_RETORNO
// "1" for a counter in SEQUENCIA, VAL_RETORNO "0" for one kept there.
// False as above.
bool createCounter(fb::Database &db, const QString &titulo, CounterColumn column = CounterColumn::Sequencia);

}  // namespace shared
