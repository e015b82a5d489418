// The Acerto program's error rows.
#include "acerto/core/program/state.h"
#include "tests/acerto/support/acertotest.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

namespace {

class ErrorRows : public AcertoTest {
protected:
    ErrorRows() : AcertoTest(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)))
    {
        acerto::vVersao = QStringLiteral("v 1.0.7.2");
        acerto::vTela = QStringLiteral("UPrincipal");
        acerto::vCodCli = QStringLiteral("55");
        acerto::vCodFunc = QStringLiteral("3");
    }

    std::optional<fb::Row> errorRow(int id)
    {
        return row(QStringLiteral("SELECT APLICATIVO, VERSAO, TELA, POSICAO_FONTE, DATA, HORA, CODCLI, CODFUNC, MSN, "
                                  "NDOC FROM ERROS WHERE ID = ?"),
                   {int64_t{id}});
    }
};

TEST_F(ErrorRows, CarryTheProgramTheCustomerAndTheEmployee)
{
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (1, 'NUM_ERROS', 12)"));
    acerto::vPosicao = QStringLiteral("POS3716_DEPOIS");

    dm.GravarErros(QStringLiteral("lock conflict on no wait transaction"));

    const auto recorded = errorRow(13);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->value("APLICATIVO").asString(), "ACERTO");
    EXPECT_EQ(recorded->value("VERSAO").asString(), "1072");
    EXPECT_EQ(recorded->value("TELA").asString(), "UPrincipal");
    EXPECT_EQ(recorded->value("POSICAO_FONTE").asString(), "POS3716_DE");
    EXPECT_EQ(recorded->value("DATA").asDate(), QDate(2026, 3, 5));
    EXPECT_EQ(recorded->value("HORA").asTime(), QTime(14, 7, 9));
    EXPECT_EQ(recorded->value("CODCLI").asString(), "55");
    EXPECT_EQ(recorded->value("CODFUNC").asString(), "3");
    EXPECT_EQ(recorded->value("MSN").asString(), "lock conflict on no wait transaction");
    EXPECT_FALSE(recorded->value("NDOC").isNull());
    EXPECT_EQ(recorded->value("NDOC").asString(), "");
}

TEST_F(ErrorRows, TheFirstRowTakesTheMarkerOfTheCounterItCreatedAboveRowsOfDav)
{
    exec(QStringLiteral("INSERT INTO ERROS (ID, APLICATIVO) VALUES (40, 'DAV')"));
    acerto::vPosicao = QStringLiteral("POS3716");

    dm.GravarErros(QStringLiteral("x"));
    dm.GravarErros(QStringLiteral("y"));

    EXPECT_EQ(errorRow(41)->value("POSICAO_FONTE").asString(), "pos122");
    EXPECT_EQ(errorRow(42)->value("MSN").asString(), "y");
    EXPECT_EQ(count(QStringLiteral("ERROS")), 3);
}

TEST(ErrorRowsWithoutDatabase, NothingIsRaisedNorShown)
{
    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    acerto::TDM dm;
    EXPECT_NO_THROW(dm.GravarErros(QStringLiteral("Não foi possível conectar no Banco!")));
    EXPECT_EQ(dm.SETAR_GENERATOR(QStringLiteral("MOV"), QStringLiteral("S")), 0);
    EXPECT_TRUE(dialogs->shown().empty());
    acerto::resetState();
}

}  // namespace
