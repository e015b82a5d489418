#include "tests/support/suitedb_test.h"

#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

#include <QStringList>

text::Currency money(const char *plain)
{
    return text::Currency::parse(plain).value();
}

SuiteDbTest::SuiteDbTest(std::optional<QDateTime> now) : db_(database.attach())
{
    if (now) clock_.emplace(*now);
}

void SuiteDbTest::exec(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Transaction tx(db_);
    fb::execute(tx, sql, params);
    tx.commit();
}

std::optional<fb::Row> SuiteDbTest::row(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Transaction tx(db_);
    auto result = fb::queryOne(tx, sql, params);
    tx.commit();
    return result;
}

std::vector<fb::Row> SuiteDbTest::rows(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Transaction tx(db_);
    auto result = fb::queryAll(tx, sql, params);
    tx.commit();
    return result;
}

int64_t SuiteDbTest::count(const QString &table)
{
    return row(QStringLiteral("SELECT COUNT(*) FROM ") + table)->value(0).asInt64();
}

int64_t SuiteDbTest::generator(const QString &name)
{
    return row(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(name))->value(0).asInt64();
}

void SuiteDbTest::setGenerator(const QString &name, int64_t value)
{
    exec(QStringLiteral("SET GENERATOR %1 TO %2").arg(name).arg(value));
}

std::optional<fb::Row> SuiteDbTest::auxRow(const QString &titulo)
{
    return row(QStringLiteral("SELECT NREG, DESCRICAO, VAL_RETORNO, STATUS, SEQUENCIA FROM TAB_AUXILIAR "
                              "WHERE TITULO = ?"),
               {titulo});
}

void SuiteDbTest::setSwitch(const QString &sigla, const QString &status)
{
    exec(QStringLiteral("UPDATE OR INSERT INTO CONFTELA (SIGLA, STATUS) VALUES (?, ?) MATCHING (SIGLA)"),
         {sigla, status});
}

void SuiteDbTest::setCompany(std::initializer_list<CompanyColumn> columns)
{
    QStringList names{QStringLiteral("CODIGO")};
    QStringList marks{QStringLiteral("1")};
    std::vector<fb::Value> values;
    for (const CompanyColumn &c : columns) {
        names << c.column;
        marks << QStringLiteral("?");
        values.push_back(c.value);
    }
    exec(QStringLiteral("UPDATE OR INSERT INTO EMPRESA (%1) VALUES (%2) MATCHING (CODIGO)")
             .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
         values);
}

QString SuiteDbTest::conf(const QString &section, const QString &key) const
{
    return ini::IniFile(paths::confIni()).readString(section, key);
}

void SuiteDbTest::setConf(const QString &section, const QString &key, const QString &value)
{
    ini::IniFile(paths::confIni()).writeString(section, key, value);
}
