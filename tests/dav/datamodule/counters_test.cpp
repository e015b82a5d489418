// The named counters and stored values of TAB_AUXILIAR, and the key
// look-ups of the data module.
#include "dav/core/program/operator.h"
#include "tests/dav/support/davtest.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using Counters = DavTest;

TEST_F(Counters, StepsAStoredCounterInTheDatabase)
{
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (1, 'NUM_MOVPROD', 41)"));
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (2, 'NUM_FORPGTO', NULL)"));

    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_MOVPROD")), 42);
    EXPECT_EQ(dav::vPosicao, "438_NUM_MOV");
    EXPECT_EQ(auxRow(QStringLiteral("NUM_MOVPROD"))->value("SEQUENCIA").asInt64(), 42);
    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_FORPGTO")), 1);
    EXPECT_EQ(count(QStringLiteral("TAB_AUXILIAR")), 2);
}

struct MissingCounterCase {
    int contrecGenerator;
    int highestContlanc;  // 0: no CONTREC row
    int storedContrecCounter;
};

class MissingCounter : public DavTest, public ::testing::WithParamInterface<MissingCounterCase> {};

TEST_P(MissingCounter, IsCreatedAtOneAndResynchronisesTheReceivablesCounter)
{
    const MissingCounterCase &c = GetParam();
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO, SEQUENCIA) "
                        "VALUES (1, 'NUM_CONTREC', '77', 77)"));
    if (c.highestContlanc > 0) exec(QStringLiteral("INSERT INTO CONTREC (CONTLANC) VALUES (?)"), {int64_t{c.highestContlanc}});
    setGenerator(QStringLiteral("CONTREC_CONTLANC_GEN"), c.contrecGenerator);

    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_PARCELAS")), 1);

    const auto created = auxRow(QStringLiteral("NUM_PARCELAS"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->value("DESCRICAO").asString(), "NUMERO DA TAB. NUM_PARCELAS");
    EXPECT_EQ(created->value("VAL_RETORNO").asString(), "1");
    EXPECT_EQ(created->value("STATUS").asString(), "ADICIONAR");
    EXPECT_EQ(created->value("SEQUENCIA").asInt64(), 1);
    const auto contrec = auxRow(QStringLiteral("NUM_CONTREC"));
    EXPECT_EQ(contrec->value("SEQUENCIA").asInt64(), c.storedContrecCounter);
    EXPECT_EQ(contrec->value("VAL_RETORNO").asString(), QString::number(c.storedContrecCounter));
}

INSTANTIATE_TEST_SUITE_P(Generator, MissingCounter,
                         ::testing::Values(MissingCounterCase{0, 0, 0},      // not behind: 0 is stored
                                           MissingCounterCase{60, 50, 0},    // ahead: 0 is stored
                                           MissingCounterCase{10, 50, 50}));  // behind: the highest key

TEST_F(Counters, ANewReceivablesCounterAnswersWhatTheResynchronisationStored)
{
    exec(QStringLiteral("INSERT INTO CONTREC (CONTLANC) VALUES (30)"));
    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_CONTREC")), 30);
}

// A suite database as the suite's own program makes it: no generator or
// trigger numbers TAB_AUXILIAR and a title may have two rows. Rows of the
// other programs are numbered as the highest NREG plus one.
class SuiteDatabaseCounters : public DavTest {
protected:
    SuiteDatabaseCounters()
    {
        exec(QStringLiteral("DROP TRIGGER TAB_AUXILIAR_BI"));
        exec(QStringLiteral("DROP GENERATOR TAB_AUXILIAR_NREG_GEN"));
        exec(QStringLiteral("ALTER TABLE TAB_AUXILIAR DROP CONSTRAINT UQ_TAB_AUXILIAR_TITULO"));
        for (int nreg = 1; nreg <= 10; ++nreg)
            exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO) VALUES (?, ?)"),
                 {int64_t{nreg}, QStringLiteral("OUTRO_%1").arg(nreg)});
    }
};

TEST_F(SuiteDatabaseCounters, NewCountersAndValuesAreStoredUnderKeysOfTheirOwn)
{
    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_NOVO")), 1);
    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_NOVO")), 2);
    dm.Verif_TabAuxiliar(QStringLiteral("VALOR_A"), QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("ADICIONAR"));
    const auto buscar = [&] {
        return dm.Verif_TabAuxiliar(QStringLiteral("DAV_ATUAL_DIA"), QStringLiteral("B"), QStringLiteral("05/03/2026"),
                                    QStringLiteral("BUSCAR"));
    };
    EXPECT_EQ(buscar(), "0");
    EXPECT_EQ(buscar(), "05/03/2026");

    std::set<int64_t> keys;
    for (const char *titulo : {"NUM_NOVO", "VALOR_A", "DAV_ATUAL_DIA"}) {
        const auto r = auxRow(QString::fromLatin1(titulo));
        ASSERT_TRUE(r) << titulo;
        keys.insert(r->value("NREG").asInt64());
    }
    EXPECT_EQ(keys, (std::set<int64_t>{11, 12, 13}));
    EXPECT_EQ(auxRow(QStringLiteral("VALOR_A"))->value("VAL_RETORNO").asString(), "x");
    EXPECT_EQ(count(QStringLiteral("ERROS")), 0);
}

TEST_F(SuiteDatabaseCounters, ATitleWithTwoRowsCountsOnTheOneWithTheLowestKey)
{
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO, SEQUENCIA) "
                        "VALUES (30, 'NUM_DAV', 'depois', 90)"));
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO, SEQUENCIA) "
                        "VALUES (20, 'NUM_DAV', 'antes', 40)"));

    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_DAV")), 41);
    EXPECT_EQ(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_DAV")), 42);
    EXPECT_EQ(dm.Verif_TabAuxiliar(QStringLiteral("NUM_DAV"), {}, {}, QStringLiteral("BUSCAR")), "antes");
    const auto stored = rows(QStringLiteral("SELECT SEQUENCIA FROM TAB_AUXILIAR WHERE TITULO = 'NUM_DAV' ORDER BY NREG"));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].value(0).asInt64(), 42);
    EXPECT_EQ(stored[1].value(0).asInt64(), 90);
}

TEST_F(Counters, SearchingAMissingValueStoresTheDefaultAndAnswersItNextTime)
{
    const auto buscar = [&] {
        return dm.Verif_TabAuxiliar(QStringLiteral("DAV_ATUAL_DIA"), QStringLiteral("ATUALIZAÇÃO DO DIA"),
                                    QStringLiteral("01/01/2026"), QStringLiteral("BUSCAR"));
    };
    EXPECT_EQ(buscar(), "0");
    const auto stored = auxRow(QStringLiteral("DAV_ATUAL_DIA"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value("VAL_RETORNO").asString(), "01/01/2026");
    EXPECT_EQ(stored->value("DESCRICAO").asString(), "ATUALIZAÇÃO DO DIA");
    EXPECT_EQ(stored->value("STATUS").asString(), "BUSCAR");
    EXPECT_EQ(buscar(), "01/01/2026");
    EXPECT_EQ(count(QStringLiteral("TAB_AUXILIAR")), 1);
}

TEST_F(Counters, AnEmptyStoredValueReadsAsZero)
{
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO) VALUES (1, 'VERSAO_DAV', '')"));
    EXPECT_EQ(dm.Verif_TabAuxiliar(QStringLiteral("VERSAO_DAV"), {}, QStringLiteral("2205"), QStringLiteral("BUSCAR")),
              "0");
    EXPECT_EQ(auxRow(QStringLiteral("VERSAO_DAV"))->value("VAL_RETORNO").asString(), "");
}

TEST_F(Counters, AddingStoresTheValueWhetherOrNotTheRowExists)
{
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO, STATUS) "
                        "VALUES (1, 'VERSAO_DAV', '2204', 'BUSCAR')"));
    EXPECT_EQ(dm.Verif_TabAuxiliar(QStringLiteral("VERSAO_DAV"), QStringLiteral("VERSAO DA DAV"), QStringLiteral("2205"),
                                   QStringLiteral("ADICIONAR")),
              "");
    EXPECT_EQ(auxRow(QStringLiteral("VERSAO_DAV"))->value("VAL_RETORNO").asString(), "2205");
    EXPECT_EQ(auxRow(QStringLiteral("VERSAO_DAV"))->value("STATUS").asString(), "BUSCAR");

    dm.Verif_TabAuxiliar(QStringLiteral("AG_DT_GESTAO"), QStringLiteral("GESTAO"), QStringLiteral("05/03/2026"),
                         QStringLiteral("ADICIONAR"));
    const auto added = auxRow(QStringLiteral("AG_DT_GESTAO"));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->value("VAL_RETORNO").asString(), "05/03/2026");
    EXPECT_EQ(added->value("STATUS").asString(), "ADICIONAR");
    EXPECT_TRUE(added->value("SEQUENCIA").isNull());
}

TEST_F(Counters, AnUnknownOperationDoesNothing)
{
    EXPECT_EQ(dm.Verif_TabAuxiliar(QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("buscar")),
              "");
    EXPECT_EQ(count(QStringLiteral("TAB_AUXILIAR")), 0);
}

TEST_F(Counters, SettingACounterWritesBothColumnsButCreatesNothing)
{
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO, SEQUENCIA) VALUES (1, 'NUM_ES', '3', 3)"));
    dm.ATUALIZAR_SEQUENCIA(QStringLiteral("NUM_ES"), QStringLiteral("120"));
    dm.ATUALIZAR_SEQUENCIA(QStringLiteral("NUM_DAV"), QStringLiteral("9"));
    EXPECT_EQ(auxRow(QStringLiteral("NUM_ES"))->value("SEQUENCIA").asInt64(), 120);
    EXPECT_EQ(auxRow(QStringLiteral("NUM_ES"))->value("VAL_RETORNO").asString(), "120");
    EXPECT_FALSE(auxRow(QStringLiteral("NUM_DAV")));
}

TEST_F(Counters, KeysAreTheHighestPlusOne)
{
    EXPECT_EQ(dm.Verificar_Reg(QStringLiteral("id"), QStringLiteral("erros")), 1);
    exec(QStringLiteral("INSERT INTO ERROS (ID) VALUES (7)"));
    EXPECT_EQ(dm.Verificar_Reg(QStringLiteral("ID"), QStringLiteral("ERROS")), 8);
    EXPECT_THROW(dm.Verificar_Reg(QStringLiteral("NUMERO"), QStringLiteral("MOV")), std::invalid_argument);
    EXPECT_THROW(dm.Verificar_Reg(QStringLiteral("ID"), QStringLiteral("ERROS; DELETE FROM MOV")), std::invalid_argument);
}

TEST_F(Counters, FindsDavsByNumber)
{
    EXPECT_EQ(dm.ULTIMAVENDA_MOV(), 0);
    exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (15)"));
    exec(QStringLiteral("INSERT INTO MOV (NUMERO) VALUES (9)"));
    EXPECT_EQ(dm.ULTIMAVENDA_MOV(), 15);
    EXPECT_TRUE(dm.SE_EXISTE_DAV(QStringLiteral("9")));
    EXPECT_FALSE(dm.SE_EXISTE_DAV(QStringLiteral("10")));
}

TEST_F(Counters, LooksUpOneFieldOfTheCallersTables)
{
    exec(QStringLiteral("INSERT INTO PRODUTO (CODIGO, REF, CODIGOBARRA, PCUSTO) VALUES (12, 'UN', '7891000100103', 3.5)"));
    EXPECT_EQ(dm.Busca_campo_especifico(QStringLiteral("ref"), QStringLiteral("produto"), QStringLiteral("CODIGOBARRA"),
                                        QStringLiteral("7891000100103")),
              "UN");
    EXPECT_EQ(dm.Busca_campo_especifico(QStringLiteral("PCUSTO"), QStringLiteral("PRODUTO"), QStringLiteral("codigo"),
                                        QStringLiteral("12")),
              "3,5");
    // The value is a parameter: quotes in it are just characters.
    EXPECT_EQ(dm.Busca_campo_especifico(QStringLiteral("REF"), QStringLiteral("PRODUTO"), QStringLiteral("CODIGOBARRA"),
                                        QStringLiteral("x' OR '1'='1")),
              "");
    EXPECT_THROW(dm.Busca_campo_especifico(QStringLiteral("SENHA"), QStringLiteral("CONSPW"), QStringLiteral("CODFUNC"),
                                           QStringLiteral("1")),
                 std::invalid_argument);
}

}  // namespace
