// The suite's feature switches in CONFTELA.
#include "dav/core/program/operator.h"
#include "tests/dav/support/davtest.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
    const char *stored;  // nullptr: no row
    const char *asStored;
    const char *simOuNao;
};

class Switch : public DavTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switch, ReadsAsStoredOrAsSimOrNao)
{
    if (GetParam().stored)
        exec(QStringLiteral("INSERT INTO CONFTELA (SIGLA, STATUS) VALUES ('DAV_SUPERMEC', ?)"),
             {QString::fromLatin1(GetParam().stored)});
    EXPECT_EQ(dm.VerParamConfTela(QStringLiteral(" DAV_SUPERMEC ")), QString::fromLatin1(GetParam().asStored));
    EXPECT_EQ(dav::vPosicao, "Pos432");
    EXPECT_EQ(dm.Verificar_ConfTela(QStringLiteral("DAV_SUPERMEC")), QString::fromLatin1(GetParam().simOuNao));
}

INSTANTIATE_TEST_SUITE_P(Values, Switch,
                         ::testing::Values(SwitchCase{"SIM", "SIM", "SIM"}, SwitchCase{"NAO", "NAO", "NAO"},
                                           SwitchCase{"sim", "sim", "NAO"}, SwitchCase{"", "", "NAO"},
                                           SwitchCase{nullptr, "", "NAO"}));

using Switches = DavTest;

TEST_F(Switches, AFailedReadIsLoggedShownAndAnswersEmpty)
{
    exec(QStringLiteral("DROP TABLE CONFTELA"));
    dav::vPosicao = QStringLiteral("antes");

    EXPECT_EQ(dm.VerParamConfTela(QStringLiteral("   ")), "");
    EXPECT_EQ(dav::vPosicao, "antes");
    EXPECT_TRUE(dialogs->shown().empty());

    EXPECT_EQ(dm.VerParamConfTela(QStringLiteral("DAV_SUPERMEC")), "");
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "Erro ao buscar parâmetro do ConfTela!");
    EXPECT_EQ(dialogs->shown()[0].title, "::: Aviso :::");
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Error);
    const auto logged = row(QStringLiteral("SELECT POSICAO_FONTE, MSN FROM ERROS"));
    ASSERT_TRUE(logged);
    EXPECT_EQ(logged->value("POSICAO_FONTE").asString(), "Pos432");
    EXPECT_TRUE(logged->value("MSN").asString().startsWith("SELECT STATUS FROM CONFTELA WHERE SIGLA = ?  "));

    EXPECT_ANY_THROW(dm.Verificar_ConfTela(QStringLiteral("DAV_SUPERMEC")));
}

}  // namespace
