// The numbers a writer of DAVs draws together before its transaction: the
// DAV's number above every DAV written, its item keys, its own blocks, the
// counters created on first use, and nothing kept when one gives no number.
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "shared/core/db/davnumbers.h"
#include "tests/support/fb_databases.h"

#include <gtest/gtest.h>

namespace {

using shared::NumberSource;

class DavNumbers : public FirebirdTest {
protected:
    void exec(const QString &sql, const std::vector<fb::Value> &params = {})
    {
        fb::Transaction tx(db());
        fb::execute(tx, sql, params);
        tx.commit();
    }
    void counter(const char *titulo, int64_t sequencia)
    {
        exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) "
                            "VALUES ((SELECT COALESCE(MAX(NREG), 0) + 1 FROM TAB_AUXILIAR), ?, ?)"),
             {QString::fromLatin1(titulo), sequencia});
    }
    fb::Row aux(const char *titulo)
    {
        fb::Transaction tx(db(), fb::TxOptions::readOnlyCommitted());
        return *fb::queryOne(tx, QStringLiteral("SELECT SEQUENCIA, VAL_RETORNO FROM TAB_AUXILIAR WHERE TITULO = ?"),
                             {QString::fromLatin1(titulo)});
    }
    int64_t sequencia(const char *titulo) { return aux(titulo).value(0).asInt64(); }
};

TEST_F(DavNumbers, EveryBlockStartsPastTheKeysAlreadyWritten)
{
    counter("NUM_DAV", 479);
    counter("NUM_MOVPROD", 10);
    counter("NUM_FORPGTO", 7);
    exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (480)"));
    exec(QStringLiteral("INSERT INTO MOVPROD (CODLANC, NUMERO) VALUES (30, 480)"));
    exec(QStringLiteral("INSERT INTO CHEQUE_PRE (CODIGO) VALUES (40)"));
    exec(QStringLiteral("SET GENERATOR CHEQUE_PRE_CODIGO_GEN TO 5"));

    const shared::DavNumbers n = shared::drawDavNumbers(
        db(), {true, 3,
               {NumberSource::counter(QStringLiteral("NUM_FORPGTO"), std::nullopt, 2),
                NumberSource::generator(shared::generatorTable(QStringLiteral("CHEQUE_PRE")), 2)}});

    EXPECT_EQ(n.numero, 481);
    EXPECT_EQ(n.items.first, 31);
    EXPECT_EQ(n.items.count, 3);
    EXPECT_EQ(n.others.at(0).first, 8);
    EXPECT_EQ(n.others.at(1).first, 41);
    EXPECT_EQ(n.others.at(1)[1], 42);
    EXPECT_THROW(n.others.at(1)[2], std::out_of_range);
    EXPECT_EQ(sequencia("NUM_DAV"), 481);
    EXPECT_EQ(sequencia("NUM_MOVPROD"), 33);
    EXPECT_EQ(sequencia("NUM_FORPGTO"), 9);

    // A DAV saved again keeps its number: NUM_DAV stays where it is.
    EXPECT_EQ(shared::drawDavNumbers(db(), {false, 1, {}}).numero, 0);
    EXPECT_EQ(sequencia("NUM_DAV"), 481);
}

TEST_F(DavNumbers, MissingCountersAreCreatedOnceAndThenDrawn)
{
    exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (12)"));
    int created = 0;
    const shared::DavNumbers n = shared::drawDavNumbers(db(), {true, 2, {}}, [&] { ++created; });
    EXPECT_EQ(n.numero, 13);
    EXPECT_EQ(n.items.first, 1);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(aux("NUM_DAV").value(1).asString(), QStringLiteral("1"));
    shared::drawDavNumbers(db(), {true, 2, {}}, [&] { ++created; });
    EXPECT_EQ(created, 1);
    EXPECT_EQ(sequencia("NUM_MOVPROD"), 4);
}

TEST_F(DavNumbers, ACounterKeptAsTextStepsItsText)
{
    exec(QStringLiteral("INSERT INTO CONTREC_QUIT (NREG) VALUES (50)"));
    const NumberSource settlement = NumberSource::counter(
        QStringLiteral("NUM_CONTREC_QUIT"), shared::KeyFloor{QStringLiteral("CONTREC_QUIT"), QStringLiteral("NREG")}, 1,
        shared::CounterColumn::ValRetorno);
    EXPECT_EQ(shared::drawNumbers(db(), {settlement}).at(0).first, 51);
    EXPECT_EQ(shared::drawNumbers(db(), {settlement}).at(0).first, 52);
    EXPECT_EQ(aux("NUM_CONTREC_QUIT").value(1).asString(), QStringLiteral("52"));
}

TEST_F(DavNumbers, ACounterGivingNoNumberFailsTheDrawAndNothingIsStepped)
{
    counter("NUM_DAV", 5);
    counter("NUM_PARCELAS", -1);
    EXPECT_THROW(shared::drawNumbers(db(), {shared::davNumberSource(),
                                            NumberSource::counter(QStringLiteral("NUM_PARCELAS"), std::nullopt, 1)}),
                 shared::NoNumber);
    EXPECT_EQ(sequencia("NUM_DAV"), 5);
    EXPECT_EQ(sequencia("NUM_PARCELAS"), -1);
}

TEST_F(DavNumbers, TheNumberStoredAfterTheCommit)
{
    counter("NUM_DAV", 42);
    counter("NUM_VERIF", 0);
    fb::Transaction tx(db());
    shared::storeLastDavNumber(tx, 42);
    shared::storeCheckNumber(tx, 42);
    tx.commit();
    EXPECT_EQ(aux("NUM_DAV").value(1).asString(), QStringLiteral("42"));
    EXPECT_EQ(sequencia("NUM_VERIF"), 40);
}

}  // namespace
