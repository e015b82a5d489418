#pragma once
// The daily Z reductions (RESUMOD) of a terminal's printer as the
// maintenance form lists, checks, saves and deletes them, and the rows of
// the text imports it browses for a reduction.

#include "escriba/core/datamodule/browse.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace escriba {

class TDtm04;

// Slots 1 to 10 are the printer's rates, 11 substitution, 12 exempt, 13 not
// taxed, 14 cancelled, 15 discounts.
inline constexpr int kReductionSlots = 15;

// What identifies a RESUMOD row.
struct ReductionKey {
    int COD_TERMINAL = 0;
    QString NSERIEECF;
    int COD_EMPRESA = 1;
    QDate DATA_MOV;
};

// A figure or slot left blank is empty (NULL in the row), not 0: the
// rebuild and the text import write only into empty slots.
struct Reduction {
    ReductionKey key;
    std::optional<int> SEQINI;
    std::optional<int> SEQFIN;
    std::optional<int> NREDUCOES;
    std::optional<text::Currency> VLVENDAB;
    std::optional<text::Currency> VLTOTGERAL;
    std::optional<int> CRO_MOV;
    std::array<QString, kReductionSlots> T;                        // T1..T15, trimmed; empty when blank
    std::array<std::optional<text::Currency>, kReductionSlots> V;  // V1..V15
};

// Which reductions a list holds: those whose serial contains `serial`, or,
// with a first day, those from that day whose serial is `serial`; of the
// terminal `codTerminal` when one is given. Ordered by day.
struct ReductionFilter {
    QString serial;
    std::optional<int> codTerminal;
    std::optional<QDate> from;
};

std::vector<Reduction> listReductions(TDtm04 &dm, const ReductionFilter &filter);
// Every terminal's reductions of one day.
std::vector<Reduction> reductionsOfDay(TDtm04 &dm, const QDate &day);

// V1 + ... + V15, a blank one as 0.
text::Currency slotSum(const Reduction &reduction);
// The slots' sum less the gross sales (blank as 0).
text::Currency divergence(const Reduction &reduction);
// The slots do not add up to the gross sales, to the cent.
bool diverges(const Reduction &reduction);

// A new row when `original` is empty, else the row `original` names
// changed; committed. Throws the database's refusal (a duplicate day...).
void saveReduction(TDtm04 &dm, const std::optional<ReductionKey> &original, const Reduction &reduction);
void deleteReduction(TDtm04 &dm, const ReductionKey &key);

// The text-import rows listed for a reduction (the second tab's browses).
enum class ImportBrowse { Tipo60I, Tipo60D, Tipo60R, Tipo75 };

BrowseRows browseImports(TDtm04 &dm, ImportBrowse browse, const ReductionKey &reduction);

// TIPO60R's MES_ANO of a day: the month's two digits, then the year's four.
QString mesAno(const QDate &day);

}  // namespace escriba
