#include "tests/escriba/support/escribatest.h"

#include "escriba/core/program/state.h"
#include "escriba/core/tools/restructure.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"

#include <mutex>

QString sintegraTemplatePath(SintegraSchema schema)
{
    static std::once_flag once;
    static QString before;
    static QString patched;
    std::call_once(once, [] {
        const QStringList scripts = suitedbScripts(QStringLiteral("sintegra"));
        before = templateDatabase(QStringLiteral("sintegra"), scripts);
        patched = templateDatabase(QStringLiteral("sintegra-patched"), scripts, escriba::sintegraPatches().toUtf8(),
                                   [](fb::Database &db) { escriba::patchSintegra(db); });
    });
    return schema == SintegraSchema::Patched ? patched : before;
}

EscribaTest::EscribaTest(SintegraSchema schema, std::optional<QDateTime> now)
    : SuiteDbTest(now), sintegra(sintegraTemplatePath(schema))
{
    setCaminhoSintegra(sintegra.path());
}

EscribaTest::~EscribaTest() { escriba::resetState(); }

void EscribaTest::setCaminhoSintegra(const QString &value) { setCompany({{"CAMINHO_SINTEGRA", value}}); }

escriba::ConnectionOutcome EscribaTest::connect() { return dm.connect(database.path()); }

void EscribaTest::execSintegra(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Database db = sintegra.attach();
    fb::Transaction tx(db);
    fb::execute(tx, sql, params);
    tx.commit();
}

std::vector<fb::Row> EscribaTest::rowsSintegra(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Database db = sintegra.attach();
    fb::Transaction tx(db);
    auto result = fb::queryAll(tx, sql, params);
    tx.commit();
    return result;
}
