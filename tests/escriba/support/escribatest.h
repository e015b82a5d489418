#pragma once
// The Escriba program's test fixture: the suite database fixture
// (tests/support/suitedb_test.h) beside a private copy of a SINTEGRA
// database, and the data module TDtm04 started on them as the program
// starts it. The process-wide values are emptied after each test.

#include "escriba/core/datamodule/datamodule.h"
#include "tests/support/fb_databases.h"
#include "tests/support/suitedb_test.h"

#include <QDateTime>
#include <QString>

#include <optional>

// SINTEGRA databases as installed before Escriba's patches, and after them
// (the patches run by Escriba's own routine).
enum class SintegraSchema { BeforePatches, Patched };

// The template of that schema, built once per build tree.
QString sintegraTemplatePath(SintegraSchema schema);

class EscribaTest : public SuiteDbTest {
protected:
    explicit EscribaTest(SintegraSchema schema = SintegraSchema::Patched, std::optional<QDateTime> now = std::nullopt);
    ~EscribaTest() override;

    // EMPRESA.CAMINHO_SINTEGRA (the company row is created when missing).
    void setCaminhoSintegra(const QString &value);
    // The data module's start with the suite database's path as the
    // command line's parameter, the SINTEGRA copy named in the company row.
    escriba::ConnectionOutcome connect();

    // Statements on the SINTEGRA copy through an attachment of the test's
    // own, each committed.
    void execSintegra(const QString &sql, const std::vector<fb::Value> &params = {});
    std::vector<fb::Row> rowsSintegra(const QString &sql, const std::vector<fb::Value> &params = {});

    TempDatabase sintegra;
    escriba::TDtm04 dm;
};
