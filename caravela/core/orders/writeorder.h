#pragma once
// One field order written as a DAV: its MOV row and one MOVPROD row per
// item, numbered from the suite's counters, in one transaction that is
// written once whatever the other stations do.

#include "caravela/core/orders/fetch.h"
#include "shared/core/db/rows.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace caravela {

class TDM;

// The two ways of the import: every listed order, or the one selected.
enum class ImportMode { Todos, Selecionado };

struct OrderToWrite {
    QStringList order;             // the order grid's row
    const shared::TextGrid *items;  // the item grid: its header, then the items
    int itemCount = 0;
    ImportMode mode = ImportMode::Todos;
    // Written even when a DAV came from this order already (the user's Yes
    // to importing it again).
    bool again = false;
    QDateTime agora;
};

// The MOV row of DAV `numero`. An amount or code that is no number throws
// text::ConversionError.
std::vector<shared::Column> movColumns(const OrderToWrite &order, int numero);
// The MOVPROD row of item `item` (1 for the first) under key `codlanc`.
std::vector<shared::Column> movprodColumns(const OrderToWrite &order, int item, int64_t codlanc, int numero);

struct WrittenOrder {
    bool written = false;  // false: a DAV came from this order already
    int numero = 0;        // the DAV's number when written
};

// Writes the order: the DAV's number and its items' keys drawn first, kept
// across the tries of the transaction; in the transaction the importers'
// lock, the look-up of a DAV of this order (unless `again`), the rows. A
// number another program took meanwhile is drawn again. After the commit,
// NUM_VERIF follows the number; its failure clears vProcessando only. The
// status window shows the rows being written unless the bridge is quiet.
WrittenOrder writeOrder(TDM &dm, const OrderToWrite &order);

}  // namespace caravela
