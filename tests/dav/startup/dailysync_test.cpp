// The day's resynchronisation of the counters and the start-up repairs.
#include "dav/core/program/sale.h"
#include "dav/core/startup/dailysync.h"
#include "platform/text/numberparse.h"
#include "tests/dav/support/davtest.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
    const char *table;
    const char *keyColumn;
    const char *counter;
    const char *generator;  // nullptr: the table has none
    int highestKey;
};

const std::vector<Counter> kCounters{
    {"MOV", "NUMERO", "NUM_DAV", "MOV_NUMERO_GEN", 41},
    {"FORPGTO", "NREG", "NUM_FORPGTO", "FORPGTO_NREG_GEN", 17},
    {"MOVPROD", "CODLANC", "NUM_MOVPROD", "MOVPROD_CODLANC_GEN", 230},
    {"CONTREC", "CONTLANC", "NUM_CONTREC", "CONTREC_CONTLANC_GEN", 9},
    {"PARCELAS", "NREG", "NUM_PARCELAS", "PARCELAS_NREG_GEN", 12},
    {"ERROS", "ID", "NUM_ERROS", nullptr, 5},
    {"ES", "CONTREG", "NUM_ES", "ES_CONTREG_GEN", 400},
};

class DailySync : public DavTest {
protected:
    DailySync() : DavTest(QDateTime(QDate(2025, 3, 13), QTime(8, 0)))
    {
        for (const Counter &c : kCounters) {
            exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(c.table, c.keyColumn), {int64_t{c.highestKey}});
            exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (TITULO, VAL_RETORNO, SEQUENCIA) VALUES (?, '3', 3)"),
                 {QString::fromLatin1(c.counter)});
        }
    }
    int64_t sequencia(const char *counter) { return auxRow(QString::fromLatin1(counter))->value("SEQUENCIA").asInt64(); }
};

TEST_F(DailySync, TheFirstStartOfADaySetsEveryCounterToItsTablesHighestKey)
{
    // One generator lags behind its table, one is ahead of it.
    setGenerator(QStringLiteral("MOV_NUMERO_GEN"), 10);
    setGenerator(QStringLiteral("ES_CONTREG_GEN"), 900);

    EXPECT_TRUE(dav::resynchronizeDay(dm));

    for (const Counter &c : kCounters) {
        EXPECT_EQ(sequencia(c.counter), c.highestKey) << c.counter;
        EXPECT_EQ(auxRow(QString::fromLatin1(c.counter))->value("VAL_RETORNO").asString(),
                  QString::number(c.highestKey))
            << c.counter;
        if (c.generator) {
            // ES's generator was ahead of its table: a generator is never moved back.
            const int64_t expected = QLatin1String(c.generator) == QLatin1String("ES_CONTREG_GEN") ? 900 : c.highestKey;
            EXPECT_EQ(generator(QString::fromLatin1(c.generator)), expected) << c.generator;
        }
    }
    EXPECT_EQ(dav::vNumDAV, 41);
    EXPECT_EQ(auxRow(QStringLiteral("DAV_ATUAL_DIA"))->value("VAL_RETORNO").asString(), "13/03/2025");
}

TEST_F(DailySync, TheSameDayTouchesNothingAndTheNextDayRunsAgain)
{
    ASSERT_TRUE(dav::resynchronizeDay(dm));
    exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (42)"));
    exec(QStringLiteral("UPDATE TAB_AUXILIAR SET SEQUENCIA = 44 WHERE TITULO = 'NUM_DAV'"));

    EXPECT_FALSE(dav::resynchronizeDay(dm));
    EXPECT_EQ(sequencia("NUM_DAV"), 44);
    EXPECT_EQ(generator(QStringLiteral("MOV_NUMERO_GEN")), 41);

    clock().setNow(QDateTime(QDate(2025, 3, 14), QTime(0, 5)));
    EXPECT_TRUE(dav::resynchronizeDay(dm));
    EXPECT_EQ(sequencia("NUM_DAV"), 42);
    EXPECT_EQ(auxRow(QStringLiteral("DAV_ATUAL_DIA"))->value("VAL_RETORNO").asString(), "14/03/2025");
}

TEST_F(DailySync, AFailedResynchronisationLeavesTheDayToTheNextStart)
{
    exec(QStringLiteral("DROP TRIGGER MOVPROD_BI"));
    exec(QStringLiteral("DROP GENERATOR MOVPROD_CODLANC_GEN"));

    EXPECT_THROW(dav::resynchronizeDay(dm), std::exception);
    EXPECT_NE(auxRow(QStringLiteral("DAV_ATUAL_DIA"))->value("VAL_RETORNO").asString(), "13/03/2025");
}

class Inconsistencia : public DavTest {};

TEST_F(Inconsistencia, NullStockBecomesZeroAndAnEmptyConditionTableIsFilled)
{
    exec(QStringLiteral("INSERT INTO PRODUTO (CODIGO, EST1, ESTMEDIO) VALUES (1, NULL, NULL)"));
    exec(QStringLiteral("INSERT INTO PRODUTO (CODIGO, EST1, ESTMEDIO) VALUES (2, 5, NULL)"));

    dav::InconsistenciaBanco(dm);

    const auto stock = [&](int codigo) {
        const auto r = row(QStringLiteral("SELECT EST1, ESTMEDIO FROM PRODUTO WHERE CODIGO = ?"), {int64_t{codigo}});
        return std::pair(r->value(0).asCurrency(), r->value(1).asCurrency());
    };
    EXPECT_EQ(stock(1), std::pair(text::Currency(), text::Currency()));
    EXPECT_EQ(stock(2), std::pair(text::StrToCurr(QStringLiteral("5")), text::Currency()));

    struct Condition {
        int id;
        const char *descricao;
        int idControle;
    };
    const Condition expected[] = {{1, "DINHEIRO", 1}, {2, "CHEQUE PRE", 2},   {3, "FINANCIAMENTO", 3},
                                  {4, "BOLETO", 3},   {5, "PROMISSORIA", 3},  {6, "NOTA", 3},
                                  {7, "CARNÊ", 3},    {8, "CARTAO DEBITO", 4}, {9, "CARTAO CREDIT", 4}};
    EXPECT_EQ(count(QStringLiteral("FORM_CODICAO")), 9);
    for (const Condition &c : expected) {
        const auto r = row(QStringLiteral("SELECT DESCRICAO, ID_CONTROLE FROM FORM_CODICAO WHERE ID = ?"), {int64_t{c.id}});
        ASSERT_TRUE(r) << c.id;
        EXPECT_EQ(r->value(0).asString(), QString::fromUtf8(c.descricao));
        EXPECT_EQ(r->value(1).asInt64(), c.idControle);
    }
}

TEST_F(Inconsistencia, ConditionsAlreadyThereAreLeftAlone)
{
    exec(QStringLiteral("INSERT INTO FORM_CODICAO (ID, DESCRICAO, ID_CONTROLE) VALUES (5, 'PIX', 5)"));

    dav::InconsistenciaBanco(dm);

    EXPECT_EQ(count(QStringLiteral("FORM_CODICAO")), 1);
}

}  // namespace
