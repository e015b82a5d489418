#pragma once
// The cash dialog on Friday 13/03/2026 at 10:20:30, for operator 7 "MARIA"
// of one company, with receipts going to a file.

#include "dav/ui/dialogs/suprisang.h"
#include "tests/dav/support/davtest.h"

#include <memory>
#include <vector>

class SupriSangTest : public DavTest {
protected:
    static inline const QString kCnpj = QStringLiteral("12.345.678/0001-90");
    static inline const QString kReceiptFile = QStringLiteral("recibo.out");  // where thermal receipts go, under the root

    SupriSangTest();
    ~SupriSangTest() override;

    // The dialog in `mode` (vTipoSupriSang), shown.
    std::unique_ptr<dav::TFrSupri_Sang> open(const QString &mode);

    std::vector<fb::Row> supriSangRows();
    // The company's and the operator's CONTROLE.INI sections.
    static QString deskSection();
    static QString operatorSection();

    int paperCuts = 0;
};
