#pragma once
// The exchange of goods on Friday 13/03/2026 at 10:15: DAV 500 of customer
// 42 "JOSE DA SILVA", sold by 7 "MARIA APARECIDA DOS SANTOS FERREIRA LIMA",
// holds two blue shirts (product 10, 30,00 each) and three trousers
// (product 11, 99,99 together). The shop also sells a green shirt (20,
// 40,00) and a belt (21, 38,33). The method "Prazo" goes to receivables.

#include "tests/dav/support/davtest.h"

class TrocaFixture : public DavTest {
protected:
    static inline const QDate kHoje{2026, 3, 13};

    TrocaFixture();

    // PRODUTO.EST1 of a product.
    text::Currency stock(int codigo);
};
