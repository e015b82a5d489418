// The named counters of TAB_AUXILIAR as the Acerto program steps them, and
// its key look-up.
#include "acerto/core/program/state.h"
#include "platform/fb/error.h"
#include "tests/acerto/support/acertotest.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

struct CounterCase {
    const char *titulo;
    std::optional<int> stored;  // nullopt: no row yet
    const char *table;          // the table holding keys already
    const char *column;
    int highest;
    int expected;
};

class CounterStep : public AcertoTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterStep, NeverAnswersAKeyItsTableHolds)
{
    const CounterCase &c = GetParam();
    const QString titulo = QString::fromLatin1(c.titulo);
    if (c.stored)
        exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (1, ?, ?)"),
             {titulo, int64_t{*c.stored}});
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QString::fromLatin1(c.table), QString::fromLatin1(c.column)),
         {int64_t{c.highest}});

    EXPECT_EQ(dm.GERAR_SEQUENCIA(titulo), c.expected);
    EXPECT_EQ(auxRow(titulo)->value("SEQUENCIA").asInt64(), c.expected);
    EXPECT_EQ(dm.GERAR_SEQUENCIA(titulo), c.expected + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Counters, CounterStep,
    ::testing::Values(CounterCase{"NUM_NOTAS_PG", 5, "NOTAS_PG", "CONTLANC", 40, 41},
                      CounterCase{"NUM_NOTAS_PG", std::nullopt, "NOTAS_PG", "CONTLANC", 40, 41},
                      CounterCase{"NUM_FORPGTO", 10, "FORPGTO", "NREG", 25, 26},
                      CounterCase{"NUM_FORPGTO", std::nullopt, "FORPGTO", "NREG", 25, 26},
                      CounterCase{"NUM_CONTREC", 60, "CONTREC", "CONTLANC", 50, 61},
                      // Rows the DAV program numbered as the highest ID plus one.
                      CounterCase{"NUM_ERROS", 12, "ERROS", "ID", 40, 41},
                      // A counter of no table steps from what it holds.
                      CounterCase{"NUM_DAV", 41, "MOV", "NUMERO", 100, 42}));

using Counters = AcertoTest;

TEST_F(Counters, AMissingCounterIsCreatedAndRewritesTheReceivablesCounter)
{
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO, SEQUENCIA) "
                        "VALUES (1, 'NUM_CONTREC', '77', 77)"));
    acerto::vPosicao = QStringLiteral("antes");

    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_ERROS")), 1);
    EXPECT_EQ(acerto::vPosicao, "pos122");
    const auto created = auxRow(QStringLiteral("NUM_ERROS"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->value("NREG").asInt64(), 2);
    EXPECT_EQ(created->value("DESCRICAO").asString(), "NUMERO DA TAB. NUM_ERROS");
    EXPECT_EQ(created->value("VAL_RETORNO").asString(), "1");
    EXPECT_EQ(created->value("STATUS").asString(), "ADICIONAR");
    // CONTREC's generator was not behind its table.
    EXPECT_EQ(auxRow(QStringLiteral("NUM_CONTREC"))->value("SEQUENCIA").asInt64(), 0);
    EXPECT_EQ(auxRow(QStringLiteral("NUM_CONTREC"))->value("VAL_RETORNO").asString(), "0");

    acerto::vPosicao = QStringLiteral("depois");
    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_ERROS")), 2);
    EXPECT_EQ(acerto::vPosicao, "depois");
}

TEST_F(Counters, SettingFromTheTablesOnlyRaises)
{
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (1, 'NUM_FORPGTO', 10)"));
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (2, 'NUM_NOTAS_PG', 90)"));
    exec(QStringLiteral("INSERT INTO FORPGTO (NREG) VALUES (25)"));
    exec(QStringLiteral("INSERT INTO NOTAS_PG (CONTLANC) VALUES (40)"));

    dm.Setar_forpgto();
    dm.Setar_notas_pg();
    EXPECT_EQ(auxRow(QStringLiteral("NUM_FORPGTO"))->value("SEQUENCIA").asInt64(), 25);
    EXPECT_EQ(auxRow(QStringLiteral("NUM_NOTAS_PG"))->value("SEQUENCIA").asInt64(), 90);

    exec(QStringLiteral("DELETE FROM TAB_AUXILIAR"));
    dm.Setar_forpgto();
    EXPECT_EQ(count(QStringLiteral("TAB_AUXILIAR")), 0);
}

TEST_F(Counters, KeysAreTheHighestPlusOne)
{
    EXPECT_EQ(dm.Verificar_Reg(QStringLiteral("NReg"), QStringLiteral("FORPGTO")), 1);
    exec(QStringLiteral("INSERT INTO CHEQUE_PRE (CODIGO) VALUES (7)"));
    EXPECT_EQ(dm.Verificar_Reg(QStringLiteral("CODIGO"), QStringLiteral("CHEQUE_PRE")), 8);
    EXPECT_THROW(dm.Verificar_Reg(QStringLiteral("SENHA"), QStringLiteral("CONSPW")), std::invalid_argument);
}

// The settlement reports these failures with its numbered messages.
TEST_F(Counters, FailuresReachTheCaller)
{
    exec(QStringLiteral("DROP TABLE TAB_AUXILIAR"));
    exec(QStringLiteral("DROP TABLE CONFTELA"));
    EXPECT_THROW(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_FORPGTO")), fb::Error);
    EXPECT_THROW(dm.ATUALIZAR_SEQUENCIA(QStringLiteral("NUM_FORPGTO"), QStringLiteral("3")), fb::Error);
    EXPECT_THROW(dm.Setar_notas_pg(), fb::Error);
    EXPECT_THROW(dm.VerParamConfTela(QStringLiteral("AC_ORDEM")), fb::Error);
    EXPECT_EQ(count(QStringLiteral("ERROS")), 0);
    EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
