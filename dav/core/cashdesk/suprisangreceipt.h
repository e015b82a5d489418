#pragma once
// The receipt of a cash movement: thermal lines for the receipt printer, or
// a text page for matrix and graphic printers.

#include "dav/core/cashdesk/suprisang.h"
#include "platform/print/poscommands.h"
#include "platform/text/currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace print {
class TextPage;
}

namespace dav {

class TDM_NEW;

// EMPRESA's name, address and phone as the receipts head them.
struct CompanyHeader {
    QString nomeFantasia;
    QString endereco;
    QString telefone1;
};
// Empty when EMPRESA has no row. Throws on a database failure.
CompanyHeader readCompanyHeader(TDM_NEW &dm);

// What a receipt shows: the dialog's fields as they read, and the moment it
// is printed.
struct CashReceipt {
    CashMode mode = CashMode::Suprimento;
    QDateTime printedAt;
    CompanyHeader company;
    QString data;  // the dialog's date and time fields
    QString hora;
    QString caixa;
    QString codFunc;
    QString nomeFunc;
    QString historico;  // printed for a withdrawal only
    text::Currency valor;
};

// The receipt printer's lines, ending with the drawer and full-cut commands.
print::PosLines thermalReceiptLines(const CashReceipt &receipt);

// Lays the receipt out on `page` and closes the job: 40 columns when
// `narrow` (the preview setting VISUALIZAR_IMP "S"), else the page's own
// width; the page ends right after the receipt.
void printPageReceipt(print::TextPage &page, const CashReceipt &receipt, bool narrow);

}  // namespace dav
