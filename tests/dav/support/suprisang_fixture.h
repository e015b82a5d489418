#pragma once
// The cash dialog on a private copy of the suite database, on Friday
// 13/03/2026 at 10:20:30, for operator 7 "MARIA" of one company, with
// scripted dialogs, receipts going to a file and the state emptied before
// and after each test.

#include "dav/core/datamodule/datamodule.h"
#include "dav/ui/dialogs/suprisang.h"
#include "platform/fb/row.h"
#include "platform/fb/value.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fb_databases.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class SupriSangTest : public ::testing::Test {
protected:
    static const QString kCnpj;
    static const QString kReceiptFile;  // where thermal receipts go, under the root

    SupriSangTest();
    ~SupriSangTest() override;

    // The dialog in `mode` (vTipoSupriSang), shown.
    std::unique_ptr<dav::TFrSupri_Sang> open(const QString &mode);

    // Through the test's own attachment, committed at once.
    void exec(const QString &sql, const std::vector<fb::Value> &params = {});
    std::vector<fb::Row> supriSangRows();

    QString controle(const QString &section, const QString &key) const;
    void setControle(const QString &section, const QString &key, const QString &value);
    // The company's and the operator's CONTROLE.INI sections.
    static QString deskSection();
    static QString operatorSection();

    TempGolmRoot root;
    TempDatabase database;
    ScopedScriptedDialogs dialogs;
    ScopedFakeClock clock;
    dav::TDM_NEW dm;
    int paperCuts = 0;
};
