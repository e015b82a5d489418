#pragma once
// The item step of a DAV's save: one MOVPROD row per item of the copied
// grid, the product's sales history, and for a closed sale, return or
// transfer the stock of the product (or of a kit's components) with its ES
// rows and the row's mark.

#include "platform/text/currency.h"

#include <QDate>
#include <QString>

namespace fb {
class Transaction;
}

namespace dav {

struct SaleToSave;
struct SaveProgress;

// The rows of the copied grid that are items: a description that is not
// empty and not "0".
int countItems(const SaleToSave &venda);

// Writes the items of DAV `numero`, keyed from `firstCodlanc` on, inside
// the save's transaction.
void gravarItens(fb::Transaction &tx, const SaleToSave &venda, int numero, const QString &status, int firstCodlanc,
                 SaveProgress &progress);

// The product's HISTORIC row for the month of `hoje`: `quantidade` added
// (subtracted for a return), with the product's cost and price; the first
// sale of a month starts the month afresh; a product without a row gets
// one, and when another station created it meanwhile (CODPRO is unique)
// the sale adds to that one. A failure leaves the row as it was; only an
// update conflict passes, so that the whole save is tried again.
struct HistoryEntry {
    QString codigo;
    QString descricao;  // the item's description, for a new row
    text::Currency quantidade;
    text::Currency pcusto;
    text::Currency pvenda;
    bool devolucao = false;
};
void AtualizarHistorico(fb::Transaction &tx, const HistoryEntry &item, const QDate &hoje);

// Takes the items of DAV `numero`, about to be replaced by its save again,
// out of the history they were counted in (a return's put back), so that
// each sale counts once: from the slot of the month it was saved in, while
// that slot still holds that year. Only a DAV this program saved was
// counted: one imported by another program is left out. Called while the
// DAV's header is still there. Failures as AtualizarHistorico's.
void retirarDoHistorico(fb::Transaction &tx, int numero);

}  // namespace dav
