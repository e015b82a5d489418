#pragma once
// Firebird databases for tests, on the embedded engine: each test works on
// its own file in a temporary folder, an empty database or a copy of the
// suite database (built once per build tree from suitedb/suite/*.sql).

#include "platform/fb/database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

// The folder for the test run's files: GOLM_TEST_TMP (the build tree's
// testtmp/ under ctest), else one in the system's temporary folder.
QString testTmpFolder();

// What every test attachment uses: the embedded engine as SYSDBA, WIN1252.
fb::ConnectParams embeddedParams(const QString &path);

// The SQL files of suitedb/<folder>, in file-name order.
QStringList suitedbScripts(const QString &folder);

// A template database named `name` made from `scripts`, then `finish` run
// on it; its path. Test executables run in parallel, so the build happens
// under a file lock, and a template is reused only while the scripts and
// `finishing` (the text of what `finish` does) are unchanged.
QString templateDatabase(const QString &name, const QStringList &scripts, const QByteArray &finishing = {},
                         const std::function<void(fb::Database &)> &finish = {});

// The suite template's path (suitedb/suite/*.sql), built on first use.
QString suiteTemplatePath();
// A terminal's PDV database (suitedb/pdvdb/*.sql), and the other
// front-of-store product's FISCAL.FDB (suitedb/pdvdb/fiscal/*.sql).
QString pdvTemplatePath();
QString fiscalTemplatePath();

class TempDatabase {
public:
    enum class Content { Empty, Suite, Pdv, Fiscal };

    explicit TempDatabase(Content content = Content::Suite, const QString &charset = QStringLiteral("WIN1252"));
    // A copy of the template database at `templatePath`.
    explicit TempDatabase(const QString &templatePath);
    TempDatabase(const TempDatabase &) = delete;
    TempDatabase &operator=(const TempDatabase &) = delete;

    const QString &path() const { return path_; }
    fb::ConnectParams params() const;
    fb::Database attach() const { return fb::Database::attach(params()); }

private:
    static QString filePathIn(const QTemporaryDir &dir);
    void copyFrom(const QString &templatePath);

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
