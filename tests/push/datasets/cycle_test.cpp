// A push cycle over the fixture company with new sales: what the service
// receives at each endpoint, what the log says and what the turn leaves in
// the database and in servicogolm.ini.
#include "tests/push/datasets/datasets_fixture.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

namespace {

// golden/<script>.<funcao>.json: one post a line.
QString goldenName(const QString &endpoint)
{
    return QString(endpoint).replace(QStringLiteral(".php?funcao="), QStringLiteral(".")) + QStringLiteral(".json");
}

TEST_F(DatasetsTest, ACycleWithNewSalesPostsEachEndpointAsItsGolden)
{
    setGestaoDtSinc(QStringLiteral("02/03/2026"));
    const QDateTime inicio = databaseNow();
    runCycle();

    const QStringList endpoints = endpointsPosted();
    EXPECT_TRUE(matchesGolden(goldenFolder(), QStringLiteral("posts.txt"), endpoints));
    QStringList seen;
    for (const ReceivedPost &post : service.posts()) {
        if (seen.contains(post.endpoint)) continue;
        seen << post.endpoint;
        QStringList files;
        for (const ReceivedPost &same : service.posts())
            if (same.endpoint == post.endpoint) files << same.file;
        // The subgroup and group items carry the moment the database computed them.
        if (post.endpoint == push::endpointName(push::endpoints::Fat_Subgrupo) ||
            post.endpoint == push::endpointName(push::endpoints::Fat_Grupo))
            files = atDatabaseTime(files, inicio);
        EXPECT_TRUE(matchesGolden(goldenFolder(), goldenName(post.endpoint), files));
    }
    EXPECT_TRUE(matchesGolden(goldenFolder(), QStringLiteral("Sentinela.log.txt"), logMessages()));

    EXPECT_EQ(watermarks(db()), QStringList({"8", "2026-03-05 14:00:00"}));
    EXPECT_EQ(column(QStringLiteral("select valor from parametros where sigla = 'GESTAO_DTSINC'")), QStringList{""});
    EXPECT_EQ(column(QStringLiteral("select lida from notificacao order by codigo")),
              QStringList({"1", "1", "1", "1"}));
    EXPECT_EQ(column(QStringLiteral("select enviar_msn from audito order by nreq")),
              QStringList({"1", "1", "1", "1", "1"}));
    EXPECT_EQ(column(QStringLiteral("select subgrupo || '/' || grupo from produto where codigo = 5")),
              QStringList{"0/0"});
    EXPECT_EQ(dm.LeIni_Local(QStringLiteral("ServicoGOLM"), QStringLiteral("DTAuditoria")),
              QStringLiteral("05.03.2026"));
    EXPECT_EQ(dm.LeIni_Local(QStringLiteral("ServicoGOLM"), QStringLiteral("MovCont_AnoAnt")), QStringLiteral("2023"));
}

}  // namespace
