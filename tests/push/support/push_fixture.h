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
    // PARAMETROS GESTAO_DTSINC of the fixture's database.
    void setGestaoDtSinc(const QString &valor);
    // The single company of Conf.ini: the fixture's database.
    void useConfIni();
    // The company list, one row per database path, in this order.
    void writeCompanyList(const QStringList &databases);
    // The watermark rows of a database: VAL_RETORNO of AG_ULTDAV_PROCESS and
    // AG_DT_GESTAO.
    static QStringList watermarks(fb::Database &db);

    // The log's messages, without their stamps.
    QStringList logMessages() const;

    FakeMobileService service;
    RecordingDatasets datasets;

private:
    std::vector<std::unique_ptr<TempDatabase>> companies_;
};
