// The push cycle over real company databases, against the fake mobile
// management service, with datasets that only record their calls.
#include "push/core/cycle/cycle.h"
#include "push/core/cycle/schedule.h"
#include "push/core/datamodule/datamodule.h"
#include "push/core/program/service.h"

#include "tests/push/support/push_fixture.h"

#include <gtest/gtest.h>

namespace {

const QStringList kSempre{"Empresa 111", "ContasPagar 111", "ContasReceber 111"};
const QStringList kComVendas{
    "Empresa 111",       "Usuario 111",          "Fat_FormaPGTO 111",  "Fat_Subgrupo 111",  "Fat_Grupo 111",
    "Fat_Dia 111",       "Fat_Semana 111",       "Fat_Mes 111",        "Fat_Vendedor 111",  "Fat_Vendedor_dia 111",
    "Fat_20Produtos 111", "Fat_Horas 111",       "Fat_Horas_dia 111",  "Notificacao 111",   "MovContabil 111",
    "MovContabil_AnoAnterior 111", "Auditoria 111",
};

class PushCycleTest : public PushTest {
protected:
    PushCycleTest() : PushTest(QDateTime(QDate(2026, 3, 5), QTime(14, 30, 0)))
    {
        setUpCompany(db(), QStringLiteral("111"), QStringLiteral("LOJA UM"), 7, QStringLiteral("7"));
    }

    void runSingle()
    {
        push::vExecutando = true;
        cycle.RotinaEmpresaUnica();
    }
    void runMulti()
    {
        push::vExecutando = true;
        cycle.RotinaMultiemp();
    }

    push::TDM dm;
    int intervals = 0;
    push::PushCycle cycle{dm, datasets, [this] { ++intervals; }};
};

TEST_F(PushCycleTest, WithoutNewSalesOnlyTheCompanyAndAccountsArePostedAndNoWatermarkWritten)
{
    useConfIni();
    runSingle();
    EXPECT_EQ(datasets.calls(), kSempre);
    EXPECT_EQ(watermarks(db()), QStringList({"7", "2026-03-01 10:00:00"}));
    EXPECT_EQ(logMessages(), QStringList({"-> EMP.: 111 - LOJA UM", "Ult. DAV: 7 -> DAV Sinc.: 7", "-> FIM s/ Multiemp!"}));
    EXPECT_EQ(service.scheduleQueries(), QStringList({"111"}));
    EXPECT_FALSE(push::vExecutando);
}

TEST_F(PushCycleTest, GestaoDtSincPostsEverySalesDatasetInOrderAndWritesTheWatermarks)
{
    useConfIni();
    setGestaoDtSinc(QStringLiteral("02/03/2026"));
    runSingle();
    EXPECT_EQ(datasets.calls(), kSempre + kComVendas);
    EXPECT_EQ(watermarks(db()), QStringList({"7", "05/03/2026 14:30:00"}));
    EXPECT_EQ(logMessages(), QStringList({"-> EMP.: 111 - LOJA UM", "Ult. DAV: 7 -> DAV Sinc.: 7", "-> FIM",
                                          "-> FIM s/ Multiemp!"}));
}

TEST_F(PushCycleTest, EachCompanyOfTheListGetsItsTurnAndItsOwnWatermarks)
{
    TempDatabase &second = addCompany(QStringLiteral("222"), QStringLiteral("LOJA DOIS"), 12, QStringLiteral("9"));
    exec(QStringLiteral("UPDATE TAB_AUXILIAR SET SEQUENCIA = 8 WHERE TITULO = 'NUM_DAV'"));
    writeCompanyList({database.path(), second.path()});
    runMulti();

    QStringList expected = kSempre + kComVendas;
    for (const QString &call : kSempre + kComVendas) expected << QString(call).replace(QStringLiteral("111"), QStringLiteral("222"));
    EXPECT_EQ(datasets.calls(), expected);
    EXPECT_EQ(watermarks(db()), QStringList({"8", "05/03/2026 14:30:00"}));
    fb::Database secondDb = second.attach();
    EXPECT_EQ(watermarks(secondDb), QStringList({"12", "05/03/2026 14:30:00"}));
    EXPECT_EQ(logMessages(), QStringList({"-> EMP.: 111 - LOJA UM", "Ult. DAV: 8 -> DAV Sinc.: 7", "-> FIM",
                                          "-> EMP.: 222 - LOJA DOIS", "Ult. DAV: 12 -> DAV Sinc.: 9", "-> FIM",
                                          "-> FIM c/ Multiemp!"}));
}

TEST_F(PushCycleTest, APostNotTakenOrAStopKeepsTheWatermarks)
{
    useConfIni();
    exec(QStringLiteral("UPDATE TAB_AUXILIAR SET SEQUENCIA = 8 WHERE TITULO = 'NUM_DAV'"));
    const struct {
        const char *what;
        push::DatasetResult result;
    } cases[] = {
        {"refused post", {.postsTaken = false}},
        {"stopped", {.stopped = true}},
    };
    for (const auto &c : cases) {
        datasets.setResult(push::Dataset::Fat_Mes, c.result);
        runSingle();
        EXPECT_EQ(watermarks(db()), QStringList({"7", "2026-03-01 10:00:00"})) << c.what;
        EXPECT_TRUE(logMessages().contains(QStringLiteral("Marcas mantidas: envio recusado ou interrompido"))) << c.what;
    }
}

TEST_F(PushCycleTest, AStopRequestEndsTheCycleAfterTheTurnWithoutItsWatermarks)
{
    TempDatabase &second = addCompany(QStringLiteral("222"), QStringLiteral("LOJA DOIS"), 12, QStringLiteral("9"));
    exec(QStringLiteral("UPDATE TAB_AUXILIAR SET SEQUENCIA = 8 WHERE TITULO = 'NUM_DAV'"));
    writeCompanyList({database.path(), second.path()});
    datasets.onRun(push::Dataset::Fat_Dia, [](push::TurnContext &) { push::vParar = true; });
    runMulti();

    EXPECT_EQ(datasets.calls(), kSempre + kComVendas) << "the second company is not served";
    EXPECT_EQ(watermarks(db()), QStringList({"7", "2026-03-01 10:00:00"}));
    EXPECT_FALSE(logMessages().contains(QStringLiteral("-> FIM c/ Multiemp!")));
    EXPECT_FALSE(push::vExecutando);
}

TEST_F(PushCycleTest, ACompanyThatCannotBeReachedIsLoggedOnOneLineAndTheNextIsServed)
{
    TempDatabase &second = addCompany(QStringLiteral("222"), QStringLiteral("LOJA DOIS"), 12, QStringLiteral("12"));
    writeCompanyList({root.filePath(QStringLiteral("nao/existe.fdb")), second.path()});
    runMulti();

    EXPECT_EQ(datasets.calls(), QStringList({"Empresa 222", "ContasPagar 222", "ContasReceber 222"}));
    const QStringList log = logMessages();
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log[0], QStringLiteral("Falha na conexao Firebird!"));
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("Erro: "))) << log[1].toStdString();
    EXPECT_TRUE(log[1].contains(QStringLiteral("nao/existe.fdb"))) << log[1].toStdString();
    EXPECT_EQ(log[2], QStringLiteral("-> EMP.: 222 - LOJA DOIS"));
    EXPECT_EQ(log.last(), QStringLiteral("-> FIM c/ Multiemp!"));
    // The engine's message has several lines; the log keeps one per entry.
    const QByteArray bytes = root.readFile(QStringLiteral("Logs/Sentinela.log"));
    EXPECT_EQ(bytes.count("\r\n"), log.size());
    EXPECT_EQ(bytes.count('\n'), log.size());
}

TEST_F(PushCycleTest, TheSingleCompanyEndsItsTurnWhenItsDatabaseCannotBeReachedOrRead)
{
    setConf(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados"), root.filePath(QStringLiteral("nada.fdb")));
    runSingle();
    EXPECT_TRUE(datasets.calls().isEmpty());
    QStringList log = logMessages();
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0], QStringLiteral("Falha na conexao Firebird!"));
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("Erro: ")) && log[1].contains(QStringLiteral("nada.fdb")))
        << log[1].toStdString();
    EXPECT_EQ(log[2], QStringLiteral("-> FIM s/ Multiemp!"));
    EXPECT_FALSE(push::vExecutando);

    // Connected, but without the company's tables: the turn goes on as far as it can.
    TempDatabase empty(TempDatabase::Content::Empty);
    setConf(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados"), empty.path());
    runSingle();
    log = logMessages().mid(3);
    ASSERT_EQ(log.size(), 5);
    EXPECT_EQ(log[0], QStringLiteral("Erro no select status do DM.FDFirebird.Connected = -1"));
    EXPECT_EQ(log[1], QStringLiteral("-> EMP.:  - "));
    EXPECT_EQ(log[2], QStringLiteral("Ult. DAV:  -> DAV Sinc.: "));
    EXPECT_TRUE(log[3].startsWith(QStringLiteral("Erro: ")) && log[3].contains(QStringLiteral("PARAMETROS")))
        << log[3].toStdString();
    EXPECT_EQ(log[4], QStringLiteral("-> FIM s/ Multiemp!"));
    EXPECT_EQ(datasets.calls(), QStringList({"Empresa ", "ContasPagar ", "ContasReceber "}));
}

TEST_F(PushCycleTest, TheScheduleOfTheLastCompanyAnsweredSetsTheInterval)
{
    TempDatabase &second = addCompany(QStringLiteral("222"), QStringLiteral("LOJA DOIS"), 12, QStringLiteral("12"));
    writeCompanyList({database.path(), second.path()});
    service.setSchedule(QStringLiteral("111"), R"({"dados":[{"sinc_min":"5"}]})");
    service.setSchedule(QStringLiteral("222"), R"({"dados":[{"sinc_min":"7"}]})");
    runMulti();
    EXPECT_EQ(intervals, 2);
    EXPECT_EQ(push::intervaloMs(push::vSincHora.get(), push::vSincMin.get()), 420'000);
    EXPECT_TRUE(logMessages().contains(QStringLiteral("TSinc.: 5 min")));
    EXPECT_TRUE(logMessages().contains(QStringLiteral("TSinc.: 7 min")));
}

}  // namespace
