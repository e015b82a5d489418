// The rules of the configuration load that need no window.
#include "dav/core/startup/configuracao.h"
#include "tests/dav/support/davtest.h"

#include <gtest/gtest.h>

namespace {

TEST(Configuracao, LayoutsAndVersionFromTheirStoredTexts)
{
    struct Case {
        const char *stored;
        const char *modelo;
        const char *layout;
    };
    for (const Case c : {Case{"", "PEDIDO", "ITENS"}, Case{"PEDIDO", "PEDIDO", "CAB"}, Case{"pedido", "PDV", "CAB"},
                         Case{"PDV", "PDV", "CAB"}, Case{"NAVEG. ITENS", "PDV", "ITENS"}}) {
        EXPECT_EQ(dav::modeloDavFor(QString::fromLatin1(c.stored)), c.modelo) << c.stored;
        EXPECT_EQ(dav::layoutDavFor(QString::fromLatin1(c.stored)), c.layout) << c.stored;
    }
    EXPECT_EQ(dav::versaoFromDigits(QStringLiteral("2205")), "v 2.2.0.5");
    EXPECT_EQ(dav::versaoFromDigits(QStringLiteral("10203")), "v 1.0.2.03");
}

class VersionRow : public DavTest {
protected:
    QString stored() { return auxRow(QStringLiteral("VERSAO_DAV"))->value("VAL_RETORNO").asString(); }
};

TEST_F(VersionRow, ANewerVersionIsStoredAnOlderOneLeavesTheRow)
{
    EXPECT_EQ(dav::checkVersionRow(dm, QStringLiteral("2204")), dav::VersionRow::Newer);
    EXPECT_EQ(stored(), "2204");
    EXPECT_EQ(dav::checkVersionRow(dm, QStringLiteral("2205")), dav::VersionRow::Newer);
    EXPECT_EQ(stored(), "2205");
    EXPECT_EQ(dav::checkVersionRow(dm, QStringLiteral("2205")), dav::VersionRow::Same);
    exec(QStringLiteral("UPDATE TAB_AUXILIAR SET VAL_RETORNO = '2210' WHERE TITULO = 'VERSAO_DAV'"));
    EXPECT_EQ(dav::checkVersionRow(dm, QStringLiteral("2205")), dav::VersionRow::Older);
    EXPECT_EQ(stored(), "2210");
}

class SupervisorPasswords : public DavTest {};

TEST_F(SupervisorPasswords, TheReleasePasswordIsCopiedOnlyWhereNoneIsSet)
{
    exec(QStringLiteral("INSERT INTO PWSUPER (LIBERACLIENTEBLOQ, SEN_SO_BLOQCLI) VALUES ('LIBERA', NULL)"));
    dav::migrateSupervisorPasswords(dm);
    EXPECT_EQ(row(QStringLiteral("SELECT SEN_SO_BLOQCLI FROM PWSUPER"))->value(0).asString(), "LIBERA");

    exec(QStringLiteral("UPDATE PWSUPER SET LIBERACLIENTEBLOQ = 'OUTRA'"));
    dav::migrateSupervisorPasswords(dm);
    EXPECT_EQ(row(QStringLiteral("SELECT SEN_SO_BLOQCLI FROM PWSUPER"))->value(0).asString(), "LIBERA");
}

}  // namespace
