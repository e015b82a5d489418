// The panel's variants of the datasets against their goldens, on the
// fixture company with a return: each endpoint's posts in
// golden/<script>.<funcao>.json, and the log's headings and entries.
#include "push/core/transport/endpoints.h"
#include "tests/push/manual/manual_fixture.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

namespace {

// The subgroup and group items carry the moment the database read them.
bool lidoNoBanco(const QString &endpoint)
{
    return endpoint == named(push::endpoints::Fat_Subgrupo) || endpoint == named(push::endpoints::Fat_Grupo);
}

class Goldens : public ManualTest {
protected:
    Goldens()
    {
        loadFixtureCompany();
        // A creditor whose name holds a "/", due today.
        exec(QStringLiteral("insert into capagar (nlanc, nome, nnota, datavenc, valor) "
                            "values (6, ' A/B ', ' 9/1 ', '2026-03-05', 12.5)"));
        // Only a customer with a telephone is posted.
        exec(QStringLiteral("insert into clientes (codigo, nome, telefone, endereco) "
                            "values (1, 'ANA PAULA', '(11) 5555-0101', 'RUA A, 10')"));
        exec(QStringLiteral("insert into clientes (codigo, nome, endereco) values (2, 'SEM FONE', 'RUA B')"));
        // The audit goes 90 days back: the event of that day alone, not the one before.
        const QString evento = QStringLiteral(
            "insert into audito (nreq, codfunc, nomefunc, data, hora, origem, nnota, valor, historico1, historico2, "
            "informacao, nfp_t) values (?, 1, 'MARIA', ?, '09:00:00', 'DAV', ?, 10, 'CANC', 'CANCELAMENTO DE DAV', ?, "
            "'N')");
        exec(evento, {6, QDate(2025, 12, 5), QStringLiteral("1"), QStringLiteral("noventa dias")});
        exec(evento, {7, QDate(2025, 12, 4), QStringLiteral("2"), QStringLiteral("um dia antes")});
    }
};

TEST_F(Goldens, EachVariantPostsAsItsGoldenAndTheLogHoldsItsHeadings)
{
    openFullView();
    const QDateTime inicio = databaseNow();
    ASSERT_TRUE(push());

    const QString folder = QStringLiteral(GOLM_PUSH_MANUAL_DIR "/golden");
    QStringList done;
    for (const QString &endpoint : endpointsPosted()) {
        if (done.contains(endpoint)) continue;
        done << endpoint;
        QStringList files;
        for (const ReceivedPost &post : service.posts())
            if (post.endpoint == endpoint) files << post.file;
        if (lidoNoBanco(endpoint)) files = atDatabaseTime(files, inicio);
        const QString golden =
            QString(endpoint).remove(QStringLiteral(".php")).replace(QStringLiteral("?funcao="), QStringLiteral("."));
        EXPECT_TRUE(matchesGolden(folder, golden + QStringLiteral(".json"), files));
    }
    QStringList log = agentLog();
    for (QString &line : log)
        if (line.contains(QStringLiteral(R"("subgrupo":)")) || line.contains(QStringLiteral(R"("grupo":)")))
            line = atDatabaseTime({line}, inicio).front();
    EXPECT_TRUE(matchesGolden(folder, QStringLiteral("agente.log.txt"), log));
}

}  // namespace
