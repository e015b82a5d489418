#pragma once
// The serial-number query of the data module: the serial numbers of one
// product still in stock (PROD_SERIE rows without DT_SAIDA). The serial pick
// of the cash dialog lists and filters it; the item entry reads NSERIE of
// its current row once a serial number was picked (vNumSerie not empty).

#include "dav/core/products/queryrows.h"

#include <QDate>
#include <QString>

namespace dav {

class TDM_NEW;

struct SerialNumber {
    QString codProd;
    QString nserie;
    QDate dtCompra;
    QString nfCompra;  // empty when not recorded
};

class SerialNumberQuery : public QueryRows<SerialNumber> {
public:
    // Reads the product's serial numbers in stock, those containing `filtro`
    // when it is not empty; the first row becomes current. Throws on a
    // database failure or a product code that is no number, leaving the
    // query closed.
    void open(TDM_NEW &dm, const QString &codigoProduto, const QString &filtro = {});
};

// DM_NEW.QNserie.
extern SerialNumberQuery QNserie;

}  // namespace dav
