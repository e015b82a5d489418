// The settlement number and the generators the confirmation brings up.
#include "acerto/core/program/state.h"
#include "tests/acerto/writes/writesfixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct NumberCase {
    std::optional<const char *> stored;  // VAL_RETORNO; nullopt: no row
    int highest;                         // highest CONTREC_QUIT.NREG; 0: none
    int expected;
};

class SettlementNumber : public WritesTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(SettlementNumber, IsStoredAndNeverFallsOnARecordedSettlement)
{
    const NumberCase &c = GetParam();
    const QString titulo = QStringLiteral("NUM_CONTREC_QUIT");
    if (c.stored)
        exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO) VALUES (1, ?, ?)"),
             {titulo, QString::fromLatin1(*c.stored)});
    if (c.highest) exec(QStringLiteral("INSERT INTO CONTREC_QUIT (NREG) VALUES (?)"), {int64_t{c.highest}});

    auto settle = [&] {
        const acerto::RespostaAcerto r =
            writes.ConfirmaQuitar(quitar({addReceivable({QDate(2026, 5, 10), "10.00"})}, "10.00"));
        EXPECT_TRUE(r.ok);
        return r.numero;
    };
    EXPECT_EQ(settle(), c.expected);
    EXPECT_EQ(acerto::vNumContrecQuit, c.expected);
    const fb::Row stored = *auxRow(titulo);
    EXPECT_EQ(stored["VAL_RETORNO"].asString(), QString::number(c.expected));
    EXPECT_EQ(row(QStringLiteral("SELECT NREG FROM CONTREC_QUIT WHERE NREG = ?"), {int64_t{c.expected}})
                  ->value(0)
                  .asInt64(),
              c.expected);
    EXPECT_EQ(settle(), c.expected + 1);
    if (!c.stored) {
        EXPECT_EQ(stored["DESCRICAO"].asString(), QStringLiteral("NUMERO DA TAB. NUM_CONTREC_QUIT"));
        EXPECT_EQ(stored["STATUS"].asString(), QStringLiteral("ADICIONAR"));
    }
}

INSTANTIATE_TEST_SUITE_P(Counter, SettlementNumber,
                         ::testing::Values(NumberCase{"41", 0, 42}, NumberCase{std::nullopt, 7, 8},
                                           NumberCase{std::nullopt, 0, 1}, NumberCase{"", 0, 1},
                                           NumberCase{" 5 ", 7, 8}, NumberCase{"9", 7, 10}));

TEST_F(SettlementNumber, GeneratorsAreOnlyRaised)
{
    exec(QStringLiteral("INSERT INTO NOTAS_PG (CONTLANC) VALUES (40)"));
    setGenerator(QStringLiteral("NOTAS_PG_CONTLANC_GEN"), 10);
    writes.SetarGeradorNotasPg();
    EXPECT_EQ(generator(QStringLiteral("NOTAS_PG_CONTLANC_GEN")), 40);
    setGenerator(QStringLiteral("NOTAS_PG_CONTLANC_GEN"), 50);
    writes.SetarGeradorNotasPg();
    EXPECT_EQ(generator(QStringLiteral("NOTAS_PG_CONTLANC_GEN")), 50);

    addReceivable({QDate(2026, 5, 10), "1.00"});
    exec(QStringLiteral("UPDATE CONTREC SET CONTLANC = 20"));
    setGenerator(QStringLiteral("CONTREC_CONTLANC_GEN"), 5);
    writes.SetarGeradorContrec();
    EXPECT_GE(generator(QStringLiteral("CONTREC_CONTLANC_GEN")), 20);
}

}  // namespace
