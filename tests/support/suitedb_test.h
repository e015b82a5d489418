#pragma once
// The fixture of a program's tests on the suite database: a private copy of
// it under a temporary install root, scripted dialogs, a clock standing
// still when the test names a moment, and the rows and files the tests
// write (SQL, switches, the company row, Conf.ini). A program's fixture
// derives from it and adds its data module.

#include "platform/fb/database.h"
#include "platform/fb/row.h"
#include "platform/fb/value.h"
#include "platform/text/currency.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fb_databases.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

// A Currency from a plain decimal text: money("8.72").
text::Currency money(const char *plain);

// One column of the company row and the value it takes.
struct CompanyColumn {
    QString column;
    fb::Value value;
};

class SuiteDbTest : public ::testing::Test {
protected:
    // `now`: the moment the clock stands at; without one the machine's clock runs.
    explicit SuiteDbTest(std::optional<QDateTime> now = std::nullopt);

    // Through the test's own attachment, each committed at once.
    void exec(const QString &sql, const std::vector<fb::Value> &params = {});
    std::optional<fb::Row> row(const QString &sql, const std::vector<fb::Value> &params = {});
    std::vector<fb::Row> rows(const QString &sql, const std::vector<fb::Value> &params = {});
    int64_t count(const QString &table);
    int64_t generator(const QString &name);
    void setGenerator(const QString &name, int64_t value);
    // The TAB_AUXILIAR row of a title.
    std::optional<fb::Row> auxRow(const QString &titulo);

    // A CONFTELA switch, created when missing.
    void setSwitch(const QString &sigla, const QString &status);
    // The company row (EMPRESA CODIGO 1), created when missing; the column
    // names are the test's own.
    void setCompany(std::initializer_list<CompanyColumn> columns);

    // A key of Conf.ini, and the value to write there.
    QString conf(const QString &section, const QString &key) const;
    void setConf(const QString &section, const QString &key, const QString &value);

    fb::Database &db() { return db_; }
    // The clock standing still; only when the test named a moment.
    FakeClock &clock() { return **clock_; }

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    std::optional<ScopedFakeClock> clock_;
    TempDatabase database;
    fb::Database db_;
};
