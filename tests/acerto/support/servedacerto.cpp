#include "tests/acerto/support/servedacerto.h"

#include "acerto/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/ini/secrets.h"

ServedAcertoTest::ServedAcertoTest(const QDateTime &now) : clock(now), params(server.params(file.path()))
{
    acerto::resetState();
    ini::writeSecret(QStringLiteral("Firebird"), QStringLiteral("Password"), params.password);
}

ServedAcertoTest::~ServedAcertoTest()
{
    acerto::resetState();
}

void ServedAcertoTest::exec(const QString &sql, const std::vector<fb::Value> &values)
{
    fb::Database db = fb::Database::attach(params);
    fb::Transaction tx(db, fb::TxOptions::readCommitted());
    fb::execute(tx, sql, values);
    tx.commit();
}
