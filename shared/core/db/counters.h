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
}

namespace shared {

// A key column that a counter numbers: the counter's step never answers a
// value at or below the column's highest one.
struct KeyFloor {
    QString table;
    QString column;
};

// Adds `count` to the counter (raised first, in the same statement, to the
// floor's highest key) and answers the value stored: the last of the
// `count` numbers handed out, which run from it - count + 1. nullopt when
// the title has no row.
std::optional<int> stepCounter(fb::Database &db, const QString &titulo,
                               const std::optional<KeyFloor> &floor = std::nullopt, int count = 1);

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

// Creates a missing counter: "NUMERO DA TAB. " and the title, VAL_RETORNO
// "1", STATUS "ADICIONAR", with nothing counted yet, so that the step that
// follows hands out its first number (1, or its floor). False as above.
bool createCounter(fb::Database &db, const QString &titulo);

}  // namespace shared
