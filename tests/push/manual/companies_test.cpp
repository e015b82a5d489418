// The push over the company list: two companies, each database reached
// through a Firebird server by its golm_ip and golm_db; each keeps its own
// watermarks, and the data module stays on the last one.
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/ini/secrets.h"
#include "push/core/mensageiro/datamodule.h"
#include "push/core/transport/endpoints.h"
#include "push/ui/mainwindow/pages/api.h"
#include "tests/push/manual/manual_fixture.h"
#include "tests/support/fb_server.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace push::endpoints;

class Companies : public ManualTest {
protected:
    Companies() : server(TestServer::running())
    {
        ini::writeSecret(QStringLiteral("Firebird"), QStringLiteral("Password"), server.params({}).password);
        um = &company(QStringLiteral("111"), QStringLiteral("LOJA UM"), 7, QStringLiteral("'2026-03-05', '09:10:00'"));
        dois = &company(QStringLiteral("222"), QStringLiteral("LOJA DOIS"), 12,
                        QStringLiteral("'2026-03-04', '17:00:00'"));
        writeCompanyList({um->path(), dois->path()}, QStringLiteral("localhost/%1").arg(server.port()));
    }

    // A company without watermark rows, whose last DAV was at `quando`.
    TempDatabase &company(const QString &cnpj, const QString &nome, int numDav, const QString &quando)
    {
        TempDatabase &created = addCompany(cnpj, nome, numDav);
        fb::Database db = created.attach();
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("insert into mov (numero, datamov, hora, status, condpgtp, valorvenda) "
                                       "values (%1, %2, 'FECHADO', 'VENDA', 10)")
                            .arg(numDav)
                            .arg(quando));
        tx.commit();
        return created;
    }

    // TAB_AUXILIAR's DESCRICAO and VAL_RETORNO of the two watermarks, read through the server.
    QStringList marcas(const TempDatabase &company)
    {
        fb::Database db = fb::Database::attach(server.params(company.path()));
        fb::Transaction tx(db, fb::TxOptions::readOnlyCommitted());
        QStringList values;
        for (const fb::Row &row : fb::queryAll(tx, QStringLiteral("select descricao, val_retorno from tab_auxiliar "
                                                                "where titulo in ('AG_ULTDAV_PROCESS', 'AG_DT_GESTAO') "
                                                                "order by titulo desc")))
            values << row.value(0).asString() + QStringLiteral(": ") + row.value(1).asString();
        tx.commit();
        return values;
    }

    TestServer server;
    TempDatabase *um;
    TempDatabase *dois;
};

TEST_F(Companies, EachCompanyGetsItsRowsAndPostsAndTheSecondPushOnlyWhatIsAlwaysSent)
{
    openFullView();
    ASSERT_TRUE(push());
    const QStringList vendas{named(Empresa),    named(Usuario),          named(Relacao),       named(ContasPagar),
                             named(Fat_FormaPGTO), named(Fat_Subgrupo),  named(Fat_Grupo),     named(Fat_Dia),
                             named(Fat_Semana), named(Fat_Mes),          named(Fat_Vendedor),  named(Fat_Vendedor_dia),
                             named(ContasReceber), named(Fat_20Produtos), named(Auditoria)};
    EXPECT_EQ(endpointsPosted(), vendas + vendas) << "the payment methods go also for a day without DAVs";
    const QStringList formas = posted(Fat_FormaPGTO);
    ASSERT_EQ(formas.size(), 2);
    EXPECT_TRUE(formas[1].contains(QStringLiteral(R"("forma_pgto":"Recebimento","data":"05.03.2026")")))
        << "LOJA DOIS's working day, which has no DAV: " << formas[1].toStdString();
    EXPECT_EQ(marcas(*um), QStringList({"DATA ÚLTIMA DAV PROCESSADA: 7",
                                        "ÚLTIMA DATA DE PROCESSAMENTO MENSAGEIRO: 2026-03-05 09:10:00"}));
    EXPECT_EQ(marcas(*dois), QStringList({"DATA ÚLTIMA DAV PROCESSADA: 12",
                                          "ÚLTIMA DATA DE PROCESSAMENTO MENSAGEIRO: 2026-03-04 17:00:00"}));
    EXPECT_EQ(window->StatusBar1Panels[0]->text(), QStringLiteral("LOJA DOIS"));
    EXPECT_EQ(window->StatusBar1Panels[1]->text(), QStringLiteral("222"));
    EXPECT_TRUE(progress().contains(QStringLiteral("05/03/2026 10:00:00     - Empresa LOJA UM")));
    EXPECT_EQ(progress().mid(progress().size() - 2),
              QStringList({"04/03/2026 17:00:00  - Sincronizado  LOJA DOIS", QString(52, u'_')}));
    EXPECT_TRUE(endStepRan());

    const qsizetype primeiro = endpointsPosted().size();
    ASSERT_TRUE(push());
    const QStringList sempre{named(Empresa), named(Usuario), named(Relacao), named(ContasPagar)};
    EXPECT_EQ(endpointsSince(primeiro), sempre + sempre);
    EXPECT_EQ(marcas(*um).value(0), QStringLiteral("DATA ÚLTIMA DAV PROCESSADA: 7"));
    EXPECT_EQ(marcas(*dois).value(0), QStringLiteral("DATA ÚLTIMA DAV PROCESSADA: 12"));
    EXPECT_EQ(dm.Bucar_Gravar_tabAuxiliarLeIni(QStringLiteral("AG_DT_GESTAO"), {}, {}, QStringLiteral("BUSCAR")),
              QStringLiteral("2026-03-04 17:00:00"))
        << "the watchdog reads the company served last";
}

TEST_F(Companies, WithoutTheCompanyDatasetEachTurnStillPostsItsOwnCnpj)
{
    openFullView();
    window->TSApi->cbEmpresa->setChecked(false);
    ASSERT_TRUE(push());
    const QStringList pagar = posted(ContasPagar);
    ASSERT_EQ(pagar.size(), 2);
    EXPECT_TRUE(pagar[0].contains(QStringLiteral(R"("cnpj":"111")"))) << pagar[0].toStdString();
    EXPECT_TRUE(pagar[1].contains(QStringLiteral(R"("cnpj":"222")"))) << pagar[1].toStdString();
}

TEST_F(Companies, APushPastMidnightNamesTheMonthOfTheDayTheWindowWasShownOn)
{
    clock().setNow(QDateTime(QDate(2026, 3, 31), QTime(23, 59)));
    openFullView();
    clock().setNow(QDateTime(QDate(2026, 4, 1), QTime(0, 1)));
    window->TSApi->Button4->click();
    window->TSApi->CBSemana->setChecked(true);
    ASSERT_TRUE(push());
    const QStringList semanas = posted(Fat_Semana);
    ASSERT_EQ(semanas.size(), 2);
    for (const QString &semana : semanas) {
        EXPECT_EQ(semana.count(QStringLiteral(R"("mes":"março","ano":"2026")")), 4)
            << "March's weeks: " << semana.toStdString();
    }
}

}  // namespace
