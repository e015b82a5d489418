// The central failure handler and the data module's error rows on a real
// database, the reconnect after a server went away, and the reconnect loop
// against a database that stays down.
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/ini/secrets.h"
#include "platform/text/codepage.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/fb_server.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

#include <gtest/gtest.h>

namespace {

class ErrorRows : public DavTest {
protected:
    ErrorRows() : DavTest(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)))
    {
        dav::vVersao = QStringLiteral("v 2.2.0.5");
        dav::vTela = QStringLiteral("VENDA");
        dav::vCodFunc = QStringLiteral("3");
        dav::vNumeroDAV = QStringLiteral("12345678901234");
        exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (1, 'NUM_ERROS', 12)"));
    }

    QString logText() const { return text::fromWin1252(root.readFile(QStringLiteral("Logs/dav.log"))); }
    std::optional<fb::Row> errorRow()
    {
        return row(QStringLiteral("SELECT ID, APLICATIVO, VERSAO, TELA, POSICAO_FONTE, DATA, HORA, CODCLI, CODFUNC, "
                                  "MSN, NDOC FROM ERROS"));
    }
};

TEST_F(ErrorRows, AClosedConnectionIsLoggedRecordedAndReconnectedWithoutAWord)
{
    dav::vParamBanco = database.path();
    dav::vPosicao = QStringLiteral("POS3716");
    dav::vCodClienteSituacao = QStringLiteral("55");

    dav::TratarErro(fb::Error(fb::ErrorKind::ConnectionLost, QStringLiteral("Cannot perform operation -- DB is not open")));

    const QString line =
        QStringLiteral("ERRO: POS3716-Cannot perform operation -- DB is not open Dia: 05/03/2026 Hora: 14:07:09 DAV");
    EXPECT_EQ(logText(), line + QLatin1Char('\n'));
    const auto recorded = errorRow();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->value("ID").asInt64(), 13);
    EXPECT_EQ(recorded->value("APLICATIVO").asString(), "DAV");
    EXPECT_EQ(recorded->value("VERSAO").asString(), "2205");
    EXPECT_EQ(recorded->value("TELA").asString(), "VENDA");
    EXPECT_EQ(recorded->value("POSICAO_FONTE").asString(), "POS3716");
    EXPECT_EQ(recorded->value("DATA").asDate(), QDate(2026, 3, 5));
    EXPECT_EQ(recorded->value("HORA").asTime(), QTime(14, 7, 9));
    EXPECT_EQ(recorded->value("CODCLI").asString(), "55");
    EXPECT_EQ(recorded->value("CODFUNC").asString(), "3");
    EXPECT_EQ(recorded->value("MSN").asString(), line);
    EXPECT_EQ(recorded->value("NDOC").asString(), "1234567890");
    EXPECT_TRUE(dialogs->shown().empty());

    EXPECT_TRUE(dm.Conectado());
    EXPECT_EQ(dav::vConexao, database.path());
    EXPECT_EQ(dav::vTentativasConexao, 0);
}

TEST_F(ErrorRows, TheMainRowKeepsTenCharactersOfTheMarkerSetBeforeTheFailure)
{
    dav::vPosicao = QStringLiteral("POS3716_DEPOIS_DO_ITEM");
    dav::TratarErro(QStringLiteral("arithmetic exception"));

    const auto recorded = errorRow();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->value("POSICAO_FONTE").asString(), "POS3716_DE");
    EXPECT_EQ(recorded->value("CODCLI").asString(), "0");
    EXPECT_TRUE(logText().startsWith("ERRO: POS3716_DEPOIS_DO_ITEM-arithmetic exception"));
}

TEST_F(ErrorRows, TheDataModulesRowCarriesTheWholeMarkerAndNoPerson)
{
    exec(QStringLiteral("INSERT INTO ERROS (ID) VALUES (40)"));
    dav::vPosicao = QStringLiteral("POS3716_DEPOIS_DO_ITEM");
    dm.LogError(QStringLiteral("UPDATE X"), QStringLiteral("lock conflict"));

    const auto recorded = row(QStringLiteral("SELECT ID, POSICAO_FONTE, CODCLI, CODFUNC, MSN, VERSAO FROM ERROS "
                                             "WHERE ID > 40"));
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->value("ID").asInt64(), 41);
    EXPECT_EQ(recorded->value("POSICAO_FONTE").asString(), "POS3716_DEPOIS_DO_ITEM");
    EXPECT_EQ(recorded->value("CODCLI").asString(), "0");
    EXPECT_EQ(recorded->value("CODFUNC").asString(), "0");
    EXPECT_EQ(recorded->value("MSN").asString(), "UPDATE X  lock conflict");
    EXPECT_EQ(recorded->value("VERSAO").asString(), "2205");
    EXPECT_TRUE(logText().isEmpty());
}

// The data module's quiet rows and the handler's rows take their numbers
// from one counter, which never falls behind the rows written.
TEST_F(ErrorRows, QuietAndReportedRowsNeverTakeOneAnothersNumber)
{
    exec(QStringLiteral("INSERT INTO ERROS (ID, MSN) VALUES (12, 'anterior')"));
    dav::vPosicao = QStringLiteral("POS100");
    dm.LogError(QStringLiteral("UPDATE X"), QStringLiteral("lock conflict"));
    dav::TratarErro(QStringLiteral("arithmetic exception"));
    dm.LogError(QStringLiteral("UPDATE Y"), QStringLiteral("lock conflict"));

    const auto recorded = rows(QStringLiteral("SELECT ID, MSN, POSICAO_FONTE FROM ERROS ORDER BY ID"));
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[1].value("ID").asInt64(), 13);
    EXPECT_EQ(recorded[1].value("MSN").asString(), "UPDATE X  lock conflict");
    EXPECT_EQ(recorded[2].value("ID").asInt64(), 14);
    EXPECT_TRUE(recorded[2].value("MSN").asString().startsWith("ERRO: POS100-arithmetic exception"));
    EXPECT_EQ(recorded[3].value("ID").asInt64(), 15);
    EXPECT_EQ(recorded[3].value("POSICAO_FONTE").asString(), "POS100");
}

TEST_F(ErrorRows, ARowAnotherStationIsWritingKeepsItsNumber)
{
    fb::Transaction other(db());
    fb::execute(other, QStringLiteral("INSERT INTO ERROS (ID, MSN) VALUES (13, 'outra estação')"));
    dm.LogError(QStringLiteral("UPDATE X"), QStringLiteral("lock conflict"));
    other.commit();

    const auto recorded = rows(QStringLiteral("SELECT ID, MSN FROM ERROS ORDER BY ID"));
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].value("MSN").asString(), "outra estação");
    EXPECT_EQ(recorded[1].value("ID").asInt64(), 14);
    EXPECT_EQ(recorded[1].value("MSN").asString(), "UPDATE X  lock conflict");
}

TEST_F(ErrorRows, NoRowIsNumberedZeroWhenTheCounterFails)
{
    exec(QStringLiteral("DROP TABLE TAB_AUXILIAR"));
    dav::TratarErro(QStringLiteral("arithmetic exception"));
    dm.LogError(QStringLiteral("UPDATE X"), QStringLiteral("lock conflict"));

    EXPECT_EQ(count(QStringLiteral("ERROS")), 0);
    EXPECT_TRUE(logText().contains("arithmetic exception"));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ErrorRows, AKeyViolationPutsTheStockGeneratorBackInStep)
{
    exec(QStringLiteral("INSERT INTO ES (CONTREG) VALUES (25)"));
    dav::TratarErro(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_ES\" on table \"ES\""));
    EXPECT_EQ(generator(QStringLiteral("ES_CONTREG_GEN")), 25);
    EXPECT_TRUE(dialogs->shown().empty());
}

// The server goes away under the data module's attachments: the next query
// fails as a lost connection, which TratarErro answers with a reconnect
// that succeeds once the server is back.
TEST(LostServer, TheFailureOfTheNextQueryReconnectsOnceTheServerIsBack)
{
    dav::resetState();
    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    OwnServer server;
    TempDatabase file;
    const fb::ConnectParams params = server.params(file.path());
    ini::writeSecret(QStringLiteral("Firebird"), QStringLiteral("Password"), params.password);
    dav::vParamBanco = params.database;
    QStringList statuses;
    bool halted = false;
    dav::DataModuleHooks hooks;
    hooks.showStatus = [&](const QString &text) { statuses << text; };
    hooks.wait = [&](int) {
        if (std::exchange(halted, false)) server.resume();
    };
    dav::TDM_NEW dm(hooks);
    ASSERT_TRUE(dm.Conectar());
    const auto probe = [&] {
        return dm.read([](fb::Transaction &tx) { return fb::queryValue(tx, QStringLiteral("SELECT 1 FROM RDB$DATABASE")); });
    };

    server.halt();
    halted = true;
    try {
        probe();
        ADD_FAILURE() << "the query ran without its server";
    } catch (const std::exception &e) {
        dav::TratarErro(e);
    }

    EXPECT_TRUE(statuses.contains(QStringLiteral("Sem conexão com servidor, tentando reconectar 1 VERIFIQUE!")))
        << statuses.join(u'|').toStdString();
    EXPECT_FALSE(halted) << "no reconnect was tried";
    EXPECT_EQ(probe()->asInt64(), 1);
    EXPECT_EQ(dav::vTentativasConexao, 0);
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_TRUE(text::fromWin1252(root.readFile(QStringLiteral("Logs/dav.log"))).startsWith(QStringLiteral("ERRO: ")));
    dav::resetState();
}

// A data module whose database never comes: every connection step fails.
class DatabaseDown : public ::testing::Test {
protected:
    DatabaseDown()
    {
        dav::resetState();
        dav::vParamBanco = root.filePath(QStringLiteral("nao-existe.fdb"));
    }
    ~DatabaseDown() override
    {
        dav::resetState();
        dav::clearEndRequest();
    }

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
};

TEST_F(DatabaseDown, TheReconnectLoopGivesUpAfterItsBoundIgnoringTheUser)
{
    int waits = 0;
    int waitedMs = 0;
    QLineEdit field;
    dav::DataModuleHooks hooks;
    hooks.wait = [&](int ms) {
        ++waits;
        waitedMs += ms;
        if (waits == 1) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(&field, &key);
            // A failure handled meanwhile does not start a second loop.
            dav::TratarErro(fb::Error(fb::ErrorKind::ConnectionLost, QStringLiteral("Unable to complete network request to host")));
        }
    };
    dav::TDM_NEW dm(hooks);

    EXPECT_FALSE(dm.reconnect());

    // Three failed steps in each of the 300 attempts.
    EXPECT_EQ(waits, 3 * dav::TDM_NEW::kMaxReconnectAttempts);
    EXPECT_EQ(waitedMs, waits * dav::TDM_NEW::kConnectionPauseMs);
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_FALSE(dm.isReconnecting());
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(DatabaseDown, AFailureThatEndsTheProgramShowsItsHintAndDoesNotReconnect)
{
    int waits = 0;
    dav::DataModuleHooks hooks;
    hooks.wait = [&](int) { ++waits; };
    dav::TDM_NEW dm(hooks);

    dav::TratarErro(QStringLiteral("Error writing to the table; Unable to complete network request to host"));

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "O sistema não esta conseguindo acessar o arquivo, verifique sua rede!");
    EXPECT_TRUE(dav::endRequested());
    EXPECT_EQ(waits, 0);
}

}  // namespace
