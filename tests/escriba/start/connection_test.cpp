#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/program/state.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "tests/escriba/support/escribatest.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using escriba::ConnectionOutcome;

class EscribaConnection : public EscribaTest {};

TEST_F(EscribaConnection, WithoutAnyPathTheSuiteFailsAndConfIniIsStillDeactivated)
{
    root.writeFile("etc/Conf.ini", "[DADOS]\r\nCaminho_Sintegra=C:\\Dados\\SINTEGRA.GDB\r\n; kept\r\nOutro=1\r\n");

    const ConnectionOutcome outcome = dm.connect({});

    EXPECT_TRUE(outcome.suiteFailed);
    EXPECT_FALSE(outcome.sintegraFailed);
    EXPECT_FALSE(dm.DB_DAT.isAttached());
    EXPECT_FALSE(dm.DB_SINT.isAttached());
    EXPECT_EQ(root.readFile("etc/Conf.ini"), "[DADOS]\r\nCaminho_Sintegra=DESATIVADO\r\n; kept\r\nOutro=1\r\n");
    EXPECT_THROW(dm.TQEmpresa(), std::exception) << "the first read of the company fails in its turn";
}

TEST_F(EscribaConnection, ThePathComesFromTheCommandLineElseFromConfIni)
{
    setConf("DADOS", "Caminho_Dados", database.path());

    EXPECT_EQ(dm.connect({}).suiteFailed, false);
    EXPECT_EQ(escriba::suitePath, database.path());
    EXPECT_TRUE(dm.DB_SINT.isAttached());
    EXPECT_EQ(dm.sintegraName(), sintegra.path());

    EXPECT_TRUE(dm.connect(QStringLiteral("/nao/existe/GOLM.FDB")).suiteFailed);
    EXPECT_EQ(dm.suiteName(), "/nao/existe/GOLM.FDB");
    EXPECT_FALSE(dm.DB_SINT.isAttached()) << "nothing of the SINTEGRA database without the suite";
}

TEST_F(EscribaConnection, TheSintegraPathDecidesWhetherAndHowToConnect)
{
    const QString missing = QDir(root.path()).filePath("SINTEGRA.GDB");
    const struct {
        QString caminho;
        bool failed;            // the SINTEGRA message
        bool attached;
        QString name;           // the SINTEGRA connection's database
        QString localPath;      // sintegraPath after the start
    } cases[] = {
        {"", false, false, "", ""},
        {sintegra.path(), false, true, sintegra.path(), ""},
        // Loopback: tried only when the file is on this machine (no server
        // listens on the default port here, so the try fails).
        {"127.0.0.1:" + sintegra.path(), true, false, "127.0.0.1:" + sintegra.path(), sintegra.path()},
        {"127.0.0.1:" + missing, false, false, "", missing},
        {"127.0.0.1", false, false, "", ""},
        // Any other host is tried without looking for the file.
        {"localhost/1:" + missing, true, false, "localhost/1:" + missing, ""},
        {missing, true, false, missing, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caminho.toStdString());
        escriba::resetState();
        setCaminhoSintegra(c.caminho);
        const ConnectionOutcome outcome = connect();
        EXPECT_FALSE(outcome.suiteFailed);
        EXPECT_EQ(outcome.sintegraFailed, c.failed);
        EXPECT_EQ(dm.DB_SINT.isAttached(), c.attached);
        EXPECT_EQ(dm.sintegraName(), c.name);
        EXPECT_EQ(escriba::sintegraPath, c.localPath);
    }
}

TEST_F(EscribaConnection, AClosedSintegraConnectionIsAttachedAgainByTheNextWork)
{
    connect();
    dm.DB_SINT.detach();

    const auto count = dm.inSintegra([](fb::Transaction &tx) {
        return fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM TERMINALF"))->asInt64();
    });
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(dm.DB_SINT.isAttached());

    setCaminhoSintegra({});
    connect();
    EXPECT_THROW(dm.sintegra(), std::runtime_error) << "no SINTEGRA database named";
}

TEST_F(EscribaConnection, UnitsOfWorkReadCommittedRowsAndNeverWaitForALockedOne)
{
    setCompany({{"NOME", "EMPÓRIO"}});
    connect();
    fb::Transaction other(db());
    fb::execute(other, QStringLiteral("UPDATE EMPRESA SET NOME = 'OUTRO'"));

    EXPECT_EQ(dm.TQEmpresa()->value("NOME").asString(), "EMPÓRIO") << "the last committed version";
    try {
        dm.inSuite([](fb::Transaction &tx) { fb::execute(tx, QStringLiteral("UPDATE EMPRESA SET NOME = 'MEU'")); });
        ADD_FAILURE() << "the update waited for or overwrote the other transaction";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.isUpdateConflict()) << e.what();
    }
    other.rollback();
}

}  // namespace
