// One connection attempt of the data module: where the database comes
// from, what Conf.ini gives, the layout, and what a failed step shows.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "tests/support/fb_databases.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class Connection : public ::testing::Test {
protected:
    Connection()
    {
        dav::resetState();
        hooks.wait = [this](int) { ++waits; };
        hooks.showStatus = [this](const QString &text) { statuses << text; };
        hooks.chooseCompany = [this] {
            ++chooserShown;
            return chosen;
        };
    }
    ~Connection() override
    {
        dav::resetState();
        dav::clearEndRequest();
    }

    void setModelo(const fb::Value &modelo)
    {
        fb::Database db = file.attach();
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("INSERT INTO EMPRESA (CODIGO, DAV_MODELO_VISUAL) VALUES (1, ?)"), {modelo});
        tx.commit();
    }
    ini::IniFile conf() const { return ini::IniFile(paths::confIni()); }
    QStringList failures() const { return statuses.filter(QStringLiteral("Sem conexão")); }

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    TempDatabase file;
    dav::DataModuleHooks hooks;
    std::optional<QString> chosen;
    int chooserShown = 0;
    int waits = 0;
    QStringList statuses;
};

TEST_F(Connection, TheCommandLineConnectionNeedsNoChooser)
{
    root.writeFile(QStringLiteral("multiemp.db"), "");
    root.writeFile(QStringLiteral("etc/Conf.ini"), "[PosPrinter]\nImpMemo=S\n");
    dav::vParamBanco = file.path();
    dav::TDM_NEW dm(hooks);

    EXPECT_TRUE(dm.Conectar());

    EXPECT_EQ(chooserShown, 0);
    EXPECT_TRUE(dm.Conectado());
    EXPECT_TRUE(dm.SQLConnectionGolm().isAttached());
    EXPECT_EQ(dav::vConexao, file.path());
    EXPECT_EQ(dav::vCompImpGrafico, "NAO");
    EXPECT_EQ(conf().readString(QStringLiteral("DAV"), QStringLiteral("COMP_IMP_GRAFICO")), "NAO");
    EXPECT_EQ(dav::vImpMemo, "S");
    EXPECT_EQ(dav::vTentativasConexao, 0);
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Abrindo a DAV"), QString()}));
    EXPECT_EQ(waits, 0);
}

TEST_F(Connection, WithoutParametersTheDatabaseComesFromConfIni)
{
    conf().writeString(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados"), file.path());
    conf().writeString(QStringLiteral("DAV"), QStringLiteral("COMP_IMP_GRAFICO"), QStringLiteral("SIM"));
    dav::TDM_NEW dm(hooks);

    EXPECT_TRUE(dm.Conectar());
    EXPECT_EQ(dav::vConexao, file.path());
    EXPECT_EQ(dav::vCompImpGrafico, "SIM");
}

TEST_F(Connection, AMultiCompanyInstallAsksForTheCompany)
{
    root.writeFile(QStringLiteral("multiemp.db"), "");
    chosen = file.path();
    dav::TDM_NEW dm(hooks);

    EXPECT_TRUE(dm.Conectar());
    EXPECT_EQ(chooserShown, 1);
    EXPECT_EQ(dav::vConexao, file.path());
}

TEST_F(Connection, LeavingTheChooserEndsTheProgram)
{
    root.writeFile(QStringLiteral("multiemp.db"), "");
    dav::TDM_NEW dm(hooks);

    EXPECT_FALSE(dm.Conectar());
    EXPECT_TRUE(dav::endRequested());
    EXPECT_EQ(dav::requestedExitCode(), 0);
    EXPECT_FALSE(dm.Conectado());
    EXPECT_TRUE(statuses.isEmpty());
}

TEST_F(Connection, TheChooserTakesTheUsersKeysDuringAReconnect)
{
    root.writeFile(QStringLiteral("multiemp.db"), "");
    QLineEdit field;
    hooks.chooseCompany = [&]() -> std::optional<QString> {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&field, &key);
        return file.path();
    };
    dav::TDM_NEW dm(hooks);

    EXPECT_TRUE(dm.reconnect());
    EXPECT_EQ(field.text(), "a");
}

TEST_F(Connection, EveryFailedStepShowsTheReconnectTextAndPauses)
{
    dav::vParamBanco = root.filePath(QStringLiteral("nao-existe.fdb"));
    dav::TDM_NEW dm(hooks);

    EXPECT_FALSE(dm.Conectar());
    EXPECT_FALSE(dm.Conectado());
    EXPECT_EQ(waits, 3);
    // The next attempt counts on from where the last one stopped.
    EXPECT_FALSE(dm.Conectar());
    QStringList expected;
    for (int n = 1; n <= 6; ++n)
        expected << QStringLiteral("Sem conexão com servidor, tentando reconectar %1 VERIFIQUE!").arg(n);
    EXPECT_EQ(failures(), expected);
    EXPECT_EQ(dav::vTentativasConexao, 6);
    EXPECT_TRUE(dialogs->shown().empty());

    // An attempt without a failed step ends the count.
    dav::vParamBanco = file.path();
    EXPECT_TRUE(dm.Conectar());
    EXPECT_EQ(dav::vTentativasConexao, 0);
}

struct LayoutCase {
    fb::Value stored;
    const char *layout;
};

class Layout : public Connection, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, FollowsTheCompanysVisualModel)
{
    setModelo(GetParam().stored);
    dav::vParamBanco = file.path();
    dav::TDM_NEW dm(hooks);
    ASSERT_TRUE(dm.Conectar());
    EXPECT_EQ(dav::vModeloDAV, QString::fromLatin1(GetParam().layout));
}

INSTANTIATE_TEST_SUITE_P(Empresa, Layout,
                         ::testing::Values(LayoutCase{fb::Value(), "PEDIDO"}, LayoutCase{"", "PEDIDO"},
                                           LayoutCase{"PEDIDO", "PEDIDO"}, LayoutCase{"pedido", "PDV"},
                                           LayoutCase{"PDV", "PDV"}, LayoutCase{"SUPER", "PDV"}));

}  // namespace
