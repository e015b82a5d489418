#pragma once
// The numbers a writer of DAVs (the counter program, the field-sales and
// shop-order importers) draws before it writes: the DAV's number from
// NUM_DAV, never at or below a DAV already written, its items' keys from
// NUM_MOVPROD, and any other block the writer needs (its payment rows'
// counter, a generator's keys), all in one short transaction committed at
// once, so that the counter rows every station steps stay locked only for
// that transaction and never for the writer's own. The writer keeps the
// numbers across the retries of its own transaction; a number is never
// given back, so a write that fails leaves a gap. After the DAV's commit,
// NUM_DAV's stored number and the guard row NUM_VERIF follow it.

#include "shared/core/db/counters.h"
#include "shared/core/db/generators.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace shared {

// Consecutive numbers: first, first + 1, ..., first + count - 1.
struct NumberBlock {
    int64_t first = 0;
    int count = 0;

    // The i-th number; std::out_of_range past the block.
    int64_t operator[](int i) const;
};

// Where a block of numbers comes from.
struct NumberSource {
    enum class Kind { Counter, Generator };
    Kind kind = Kind::Counter;
    QString name;                   // the counter's title, or the generator's name
    std::optional<KeyFloor> floor;  // the key the numbers go to: never at or below its highest
    int count = 1;
    CounterColumn column = CounterColumn::Sequencia;

    // `count` numbers of a TAB_AUXILIAR counter (0: none, nothing touched).
    static NumberSource counter(const QString &titulo, std::optional<KeyFloor> floor, int count,
                                CounterColumn column = CounterColumn::Sequencia);
    // `count` keys of the table's generator, raised past the table's
    // highest key first (0: only raised).
    static NumberSource generator(const GeneratorTable &table, int count);
};

// A counter or generator that gave no number (0 or less): no number at all.
class NoNumber : public std::runtime_error {
public:
    explicit NoNumber(const QString &name);
};

// Draws every block, in the order given, in one short read-committed
// transaction committed at once; an update conflict with another station
// runs it again. A counter whose row is missing is created first, each in
// a short transaction of its own, and `afterCreating` then runs once (the
// programs resynchronise NUM_CONTREC there) before the draw runs again.
// Throws NoNumber, or the database's failure.
std::vector<NumberBlock> drawNumbers(fb::Database &db, const std::vector<NumberSource> &sources,
                                     const std::function<void()> &afterCreating = {});

// The DAV's own number: NUM_DAV, above the highest MOV.NUMERO.
NumberSource davNumberSource();
// `items` keys of MOVPROD.CODLANC: NUM_MOVPROD, above the highest CODLANC.
NumberSource itemKeysSource(int items);

// What one DAV asks for: its number (a DAV saved again keeps its own),
// its items' keys and the writer's own blocks.
struct DavNumbering {
    bool newNumber = true;
    int items = 0;
    std::vector<NumberSource> others;
};
struct DavNumbers {
    int numero = 0;                 // 0 when no new number was asked for
    NumberBlock items;              // MOVPROD.CODLANC
    std::vector<NumberBlock> others;  // in the order asked for
};
// drawNumbers over the DAV's blocks.
DavNumbers drawDavNumbers(fb::Database &db, const DavNumbering &numbering,
                          const std::function<void()> &afterCreating = {});

// After the DAV's commit, in the caller's short transaction:
// NUM_DAV's VAL_RETORNO := numero, the last DAV (the number a reprint offers).
void storeLastDavNumber(fb::Transaction &tx, int numero);
// NUM_VERIF's SEQUENCIA := numero - 2, the guard the writers of DAVs keep.
void storeCheckNumber(fb::Transaction &tx, int numero);

}  // namespace shared
