#include "tests/dav/support/datamodule_fixture.h"

#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"

DataModuleTest::DataModuleTest()
{
    dav::resetState();
    dm.attach(file().params());
}

DataModuleTest::~DataModuleTest()
{
    dav::resetState();
    dav::clearEndRequest();
}

void DataModuleTest::exec(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Transaction tx(db());
    fb::execute(tx, sql, params);
    tx.commit();
}

std::optional<fb::Row> DataModuleTest::row(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Transaction tx(db());
    auto result = fb::queryOne(tx, sql, params);
    tx.commit();
    return result;
}

int64_t DataModuleTest::count(const QString &table)
{
    return row(QStringLiteral("SELECT COUNT(*) FROM ") + table)->value(0).asInt64();
}

int64_t DataModuleTest::generator(const QString &name)
{
    return row(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(name))->value(0).asInt64();
}

void DataModuleTest::setGenerator(const QString &name, int64_t value)
{
    exec(QStringLiteral("SET GENERATOR %1 TO %2").arg(name).arg(value));
}

std::optional<fb::Row> DataModuleTest::auxRow(const QString &titulo)
{
    return row(QStringLiteral("SELECT NREG, DESCRICAO, VAL_RETORNO, STATUS, SEQUENCIA FROM TAB_AUXILIAR "
                              "WHERE TITULO = ?"),
               {titulo});
}
