#pragma once
// Firebird databases for tests, on the embedded engine: each test works on
// its own file in a temporary folder, an empty database or a copy of the
// suite database (built once per build tree from suitedb/suite/*.sql).

#include "platform/fb/database.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The folder for the test run's files: GOLM_TEST_TMP (the build tree's
// testtmp/ under ctest), else one in the system's temporary folder.
QString testTmpFolder();

// What every test attachment uses: the embedded engine as SYSDBA, WIN1252.
fb::ConnectParams embeddedParams(const QString &path);

// The suite template's path, building it on first use. Test executables
// run in parallel, so the build happens under a file lock, and a template
// is reused only while the SQL files are unchanged.
QString suiteTemplatePath();

class TempDatabase {
public:
    enum class Content { Empty, Suite };

    explicit TempDatabase(Content content = Content::Suite, const QString &charset = QStringLiteral("WIN1252"));
    TempDatabase(const TempDatabase &) = delete;
    TempDatabase &operator=(const TempDatabase &) = delete;

    const QString &path() const { return path_; }
    fb::ConnectParams params() const;
    fb::Database attach() const { return fb::Database::attach(params()); }

private:
    QTemporaryDir dir_;
    QString path_;
    QString charset_;
};

// A test with its own attached copy of the suite database.
class FirebirdTest : public ::testing::Test {
protected:
    explicit FirebirdTest(TempDatabase::Content content = TempDatabase::Content::Suite)
        : file_(content), db_(file_.attach())
    {
    }

    fb::Database &db() { return db_; }
    const TempDatabase &file() const { return file_; }

private:
    TempDatabase file_;
    fb::Database db_;
};
