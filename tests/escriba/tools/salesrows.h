#pragma once
// The rows the PDV imports leave in the SINTEGRA database, written straight
// into the test's copy: terminals, daily reductions, coupons and items.
// Amounts are plain decimal texts ("12.50").

#include "tests/escriba/support/escribawindow.h"

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

class SalesRowsTest : public EscribaWindowTest {
protected:
    void terminal(int code, const QString &serial, const QString &name = QStringLiteral("PDV"));
    // A reduction of the gross sales `bruta`; `filled` are the slots (n, Tn, Vn).
    struct Slot {
        int n;
        const char *t;
        const char *v;
    };
    void reduction(int code, const QString &serial, const QDate &day, const char *bruta,
                   const std::vector<Slot> &filled = {});
    void coupon(int code, const QString &serial, int registro, int cupom, const QDate &day);
    struct Item {
        int nitem;
        const char *barcode;
        const char *description;
        const char *aliquota;
        const char *quantity;
        const char *price;
        const char *total;
    };
    // An item of the coupon (code, serial, cupom) whose REGISTRO is `ordem`.
    void item(int code, const QString &serial, int cupom, int ordem, const Item &item);

    int64_t countSintegra(const QString &table);
};
