#pragma once
// A push installation for tests: a temporary install root whose
// servicogolm.ini names the fake mobile management service and trusts the
// test authority, the suite fixture's database as the first company, more
// company databases on demand, Conf.ini or the company list pointing at
// them, and the daemon's state reset.

#include "tests/push/support/fake_service.h"
#include "tests/push/support/recording_datasets.h"
#include "tests/support/suitedb_test.h"

#include <QStringList>

#include <memory>
#include <vector>

class PushTest : public SuiteDbTest {
protected:
    explicit PushTest(std::optional<QDateTime> now = std::nullopt);
    ~PushTest() override;

    // A company database: the EMPRESA row, NUM_DAV counting `numDav` and,
    // when given, the watermark rows AG_ULTDAV_PROCESS and AG_DT_GESTAO.
    static void setUpCompany(fb::Database &db, const QString &cnpj, const QString &nome, int numDav,
                             const std::optional<QString> &ultDav = std::nullopt);
    // Another company's database, set up the same way.
    TempDatabase &addCompany(const QString &cnpj, const QString &nome, int numDav,
                             const std::optional<QString> &ultDav = std::nullopt);
    // The company of tests/push/datasets/fixture.sql (05/03/2026: a month of
    // DAVs with a return, payments, accounts, notes, users, audit events)
    // into the fixture's database.
    void loadFixtureCompany();
    // PARAMETROS GESTAO_DTSINC of the fixture's database.
    void setGestaoDtSinc(const QString &valor);
    // The single company of Conf.ini: the fixture's database.
    void useConfIni();
    // The company list, one row per database path, in this order; with
    // `host`, each reached through that server (golm_ip).
    void writeCompanyList(const QStringList &databases, const QString &host = {});
    // The watermark rows of a database: VAL_RETORNO of AG_ULTDAV_PROCESS and
    // AG_DT_GESTAO.
    static QStringList watermarks(fb::Database &db);

    // The log's messages, without their stamps.
    QStringList logMessages() const;

    // The JSON texts posted to `endpoint`, in order.
    QStringList posted(const push::Endpoint &endpoint) const;
    // The endpoints posted to, one per post, in order.
    QStringList endpointsPosted() const;
    // The database server's clock.
    QDateTime databaseNow();
    // `posts` with each item's `data`, checked to be a moment of the
    // database's clock from `since` on, written "{agora do banco}".
    QStringList atDatabaseTime(QStringList posts, const QDateTime &since);

    FakeMobileService service;
    RecordingDatasets datasets;

private:
    std::vector<std::unique_ptr<TempDatabase>> companies_;
};
