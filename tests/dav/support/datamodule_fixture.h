#pragma once
// A data module attached to a private copy of the suite database, under a
// temporary install root, with scripted dialogs and the state emptied
// before and after each test.

#include "dav/core/datamodule/datamodule.h"
#include "platform/fb/row.h"
#include "platform/fb/value.h"
#include "tests/support/fb_databases.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <optional>
#include <vector>

class DataModuleTest : public FirebirdTest {
protected:
    DataModuleTest();
    ~DataModuleTest() override;

    // Through the test's own attachment, committed at once.
    void exec(const QString &sql, const std::vector<fb::Value> &params = {});
    std::optional<fb::Row> row(const QString &sql, const std::vector<fb::Value> &params = {});
    int64_t count(const QString &table);
    int64_t generator(const QString &name);
    void setGenerator(const QString &name, int64_t value);
    // The TAB_AUXILIAR row of a title.
    std::optional<fb::Row> auxRow(const QString &titulo);

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    dav::TDM_NEW dm;
};
