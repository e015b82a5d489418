#include "tests/push/datasets/datasets_fixture.h"

#include "platform/fb/script.h"
#include "platform/text/datetimeformat.h"
#include "push/core/cycle/cycle.h"
#include "push/core/program/service.h"
#include "push/core/transport/valueforms.h"

#include <QFile>
#include <QRegularExpression>

DatasetsTest::DatasetsTest() : PushTest(QDateTime(QDate(2026, 3, 5), QTime(14, 30, 0)))
{
    QFile script(QStringLiteral(GOLM_PUSH_DATASETS_DIR "/fixture.sql"));
    if (!script.open(QIODevice::ReadOnly)) throw std::runtime_error("fixture.sql cannot be read");
    fb::runScript(db(), QString::fromUtf8(script.readAll()));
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
    return {.dm = dm,
            .postar = [this](const push::Endpoint &endpoint,
                             const push::Envelope &envelope) { return dm.Postar(endpoint, envelope); },
            .log = [this](const QString &message) { dm.doSaveLog(message); },
            .parar = [] { return push::vParar.load(); }};
}

QStringList DatasetsTest::posted(const push::Endpoint &endpoint) const
{
    QStringList files;
    for (const ReceivedPost &post : service.posts())
        if (post.endpoint == push::endpointName(endpoint)) files << post.file;
    return files;
}

QStringList DatasetsTest::endpointsPosted() const
{
    QStringList names;
    for (const ReceivedPost &post : service.posts()) names << post.endpoint;
    return names;
}

QDateTime DatasetsTest::databaseNow()
{
    return rows(QStringLiteral("select current_timestamp from rdb$database")).front().value(0).asDateTime();
}

QStringList DatasetsTest::atDatabaseTime(QStringList posts, const QDateTime &since)
{
    const QDateTime from(since.date(), QTime(since.time().hour(), since.time().minute(), since.time().second()));
    const QDateTime to = databaseNow();
    static const QRegularExpression data(QStringLiteral(R"re("data":"([^"]*)")re"));
    for (QString &post : posts) {
        for (const QRegularExpressionMatch &m : data.globalMatch(post)) {
            const auto moment = text::tryStrToDateTime(m.captured(1));
            EXPECT_TRUE(moment && *moment >= from && *moment <= to)
                << m.captured(1).toStdString() << " is not the database's time from "
                << from.toString(Qt::ISODate).toStdString() << " to " << to.toString(Qt::ISODate).toStdString();
        }
        post.replace(data, QStringLiteral(R"("data":"{agora do banco}")"));
    }
    return posts;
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
