#pragma once
// The ERROS row that both the central handler and the data module write;
// they differ only in the values below and the attachment they write on.

#include <QString>

namespace fb {
class Database;
}

namespace dav {

class TDM_NEW;

struct ErrorRowValues {
    QString posicao;
    QString codCli;
    QString codFunc;
    QString msn;
};

// Writes the row on `db` with its ID from `dm`'s counter NUM_ERROS, "DAV",
// the version digits of vVersao, vTela, today, the time of day and NDOC
// from vNumeroDAV (shared/db/errorrow.h). vPosicao stays as the caller left
// it. Failures throw.
void writeErrorRow(TDM_NEW &dm, fb::Database &db, const ErrorRowValues &row);

}  // namespace dav
