#pragma once
// The serial-number query of the data module: the serial numbers of one
// product still in stock (PROD_SERIE rows without DT_SAIDA). The serial pick
// of the cash dialog lists and filters it; the item entry reads NSERIE of
// its current row once a serial number was picked (vNumSerie not empty).

#include <QDate>
#include <QString>

#include <vector>

namespace dav {

class TDM_NEW;

struct SerialNumber {
    QString codProd;
    QString nserie;
    QDate dtCompra;
    QString nfCompra;  // empty when not recorded
};

class SerialNumberQuery {
public:
    // Reads the product's serial numbers in stock, those containing `filtro`
    // when it is not empty; the first row becomes current. Throws on a
    // database failure or a product code that is no number, leaving the
    // query closed.
    void open(TDM_NEW &dm, const QString &codigoProduto, const QString &filtro = {});
    void close();
    bool isOpen() const { return open_; }

    const std::vector<SerialNumber> &rows() const { return rows_; }
    // -1 when closed or empty.
    int currentIndex() const { return current_; }
    // Ignored outside the rows.
    void setCurrentIndex(int index);
    // The current row; nullptr when closed or empty.
    const SerialNumber *current() const;

private:
    bool open_ = false;
    std::vector<SerialNumber> rows_;
    int current_ = -1;
};

// DM_NEW.QNserie.
extern SerialNumberQuery QNserie;

}  // namespace dav
