#pragma once
// The Firebird generators of the shared tables, kept ahead of the keys the
// programs write. A generator is only ever raised: setting it to a table's
// visible highest key could move it back under keys that other stations
// drew from it and have not committed yet.

#include <QString>

#include <cstdint>
#include <optional>

namespace fb {
class Database;
class Transaction;
}  // namespace fb

namespace shared {

struct GeneratorTable {
    QString table;
    QString keyColumn;
    QString generator;
};

// The table whose keys a generator follows, by the name the programs use,
// spelled exactly: MOV, MOVPROD, ES, AUDITO, PARCELAS, FORPGTO, CONTREC,
// CHEQUE_PRE, LANCFUNC, CLIENTES. nullptr for any other name.
const GeneratorTable *generatorTableFor(const QString &table);
// The same; std::invalid_argument for any other name.
const GeneratorTable &generatorTable(const QString &table);

// Raises `generator` to `value` when it is below it; otherwise leaves it.
void raiseGeneratorTo(fb::Database &db, const QString &generator, int64_t value);

// SETAR_GENERATOR as both programs have it. For MOV, MOVPROD, ES, AUDITO,
// PARCELAS and FORPGTO: the table's highest key (0 when empty), plus 1
// with `plusOne`, to which the generator is raised; that value is the
// answer. For CONTREC, resynchroniseContrec. Any other table: nullopt,
// nothing touched. A failed read or raise throws.
std::optional<int64_t> setarGenerator(fb::Database &db, const QString &tabela, bool plusOne);

// Draws one key from CONTREC's generator (every call moves it on by one)
// and, only when that key is below the highest CONTLANC, raises the
// generator to that highest key (plus 1 with `plusOne`): the answer is
// then that value, else 0. A failed read throws; a failed raise answers 0.
int64_t resynchroniseContrec(fb::Database &db, bool plusOne);

// New keys for the table, inside the caller's transaction, in one
// statement: the table's generator raised to the table's highest key when
// below it, so that rows numbered as the highest key plus one by other
// programs never collide with its keys, then moved on by `count` (0 only
// raises it). Answers the generator's value: the last of the `count` keys
// drawn. Generators stand outside transactions: the keys stay drawn
// whatever becomes of `tx`.
int64_t drawKeys(fb::Transaction &tx, const GeneratorTable &table, int count);

}  // namespace shared
