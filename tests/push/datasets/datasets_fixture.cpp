#include "tests/push/datasets/datasets_fixture.h"

#include "push/core/cycle/cycle.h"
#include "push/core/program/service.h"
#include "push/core/transport/valueforms.h"


DatasetsTest::DatasetsTest() : PushTest(QDateTime(QDate(2026, 3, 5), QTime(14, 30, 0)))
{
    loadFixtureCompany();
    useConfIni();
}

void DatasetsTest::runCycle()
{
    push::vExecutando = true;
    push::PushCycle cycle(dm, sentinela, [] {});
    cycle.RotinaEmpresaUnica();
}

push::TurnContext DatasetsTest::turno()
{
    return {.vCNPJ = QStringLiteral("12.345.678/0001-90"),
            .vDataHora = QStringLiteral("2026-03-05 14:00:00"),
            .vMes = QStringLiteral("março"),
            .vAno = QStringLiteral("2026"),
            .vDataDia = QStringLiteral("05.03.2026"),
            .vNumDAV = QStringLiteral("8"),
            .vDAVSinc = QStringLiteral("7"),
            .vDtGestao = QStringLiteral("2026-03-05")};
}

void DatasetsTest::connect()
{
    if (!dm.Conectado()) {
        EXPECT_EQ(dm.ConectarGOLM(database.path()), QString());
    }
}

push::DatasetResult DatasetsTest::run(push::Dataset dataset)
{
    connect();
    return sentinela.run(dataset, turn);
}

push::DatasetEnv DatasetsTest::env()
{
    connect();
    return sentinela.env();
}

push::DatasetEnv DatasetsTest::panelEnv()
{
    push::DatasetEnv panel = env();
    panel.log = nullptr;
    panel.parar = nullptr;
    panel.refreshesDay = false;
    return panel;
}

QStringList DatasetsTest::column(const QString &sql)
{
    QStringList values;
    for (const fb::Row &row : rows(sql)) values << push::databaseText(row.value(0));
    return values;
}

QString goldenFolder()
{
    return QStringLiteral(GOLM_PUSH_DATASETS_DIR "/golden");
}
