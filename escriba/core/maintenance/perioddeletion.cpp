#include "escriba/core/maintenance/perioddeletion.h"

#include "escriba/core/datamodule/datamodule.h"
#include "platform/fb/query.h"

namespace escriba {

namespace {

const QString kKind = QStringLiteral("CUPOM");

// The rows `select` reads for the days, each told by its day and deleted
// by `remove` in a transaction of its own.
template <class Remove>
void deleteEach(TDtm04 &dm, const QString &select, const QString &dayColumn, const QDate &first, const QDate &last,
                const DeletionProgress &progress, Remove &&remove)
{
    const auto rows = dm.inSintegra([&](fb::Transaction &tx) { return fb::queryAll(tx, select, {first, last}); });
    for (const fb::Row &row : rows) {
        progress(kKind, row[dayColumn].asDate());
        dm.inSintegra([&](fb::Transaction &tx) { remove(tx, row); });
    }
}

}  // namespace

void deleteImportedPeriod(TDtm04 &dm, const QDate &first, const QDate &last, const DeletionProgress &progress)
{
    deleteEach(dm,
               QStringLiteral("SELECT COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV FROM RESUMOD "
                              "WHERE DATA_MOV BETWEEN ? AND ? ORDER BY DATA_MOV"),
               QStringLiteral("DATA_MOV"), first, last, progress, [](fb::Transaction &tx, const fb::Row &r) {
                   fb::execute(tx,
                               QStringLiteral("DELETE FROM RESUMOD WHERE COD_TERMINAL = ? AND NSERIEECF = ? "
                                              "AND COD_EMPRESA = ? AND DATA_MOV = ?"),
                               {r["COD_TERMINAL"], r["NSERIEECF"], r["COD_EMPRESA"], r["DATA_MOV"]});
               });
    // A coupon and its items go together: a coupon left without some of
    // its items would never be completed by a new import.
    deleteEach(dm,
               QStringLiteral("SELECT COD_TERMINAL, REGISTRO, CUPOM, DATA, NSERIEECF, COD_EMPRESA "
                              "FROM CUPOM WHERE DATA BETWEEN ? AND ? ORDER BY DATA"),
               QStringLiteral("DATA"), first, last, progress, [](fb::Transaction &tx, const fb::Row &c) {
                   fb::execute(tx,
                               QStringLiteral("DELETE FROM CUPOM2 WHERE COD_TERMINAL = ? AND COD_EMPRESA = ? "
                                              "AND NSERIEECF = ? AND CUPOM = ? AND ORDEM = ?"),
                               {c["COD_TERMINAL"], c["COD_EMPRESA"], c["NSERIEECF"], c["CUPOM"], c["REGISTRO"]});
                   fb::execute(tx,
                               QStringLiteral("DELETE FROM CUPOM WHERE COD_TERMINAL = ? AND REGISTRO = ? "
                                              "AND CUPOM = ? AND DATA = ? AND NSERIEECF = ? AND COD_EMPRESA = ?"),
                               {c["COD_TERMINAL"], c["REGISTRO"], c["CUPOM"], c["DATA"], c["NSERIEECF"],
                                c["COD_EMPRESA"]});
               });
}

}  // namespace escriba
