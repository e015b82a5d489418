#pragma once
// The ERROS row that both the central handler and the data module write;
// they differ only in the values below.

#include <QString>

namespace fb {
class Transaction;
}

namespace dav {

struct ErrorRowValues {
    int id = 0;
    QString posicao;
    QString codCli;
    QString codFunc;
    QString msn;
};

// Inserts the row in `tx`, with "DAV", the version digits of vVersao, vTela,
// today, the time of day and NDOC from vNumeroDAV.
void insertErrorRow(fb::Transaction &tx, const ErrorRowValues &row);

}  // namespace dav
