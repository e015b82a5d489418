// The single-company push on the database of Conf.ini: the early end
// without new sales, the forced push, what the memo and the log show, a
// refused post, a failure that ends the cycle, and the window's day.
#include "push/core/mensageiro/datamodule.h"
#include "push/core/transport/endpoints.h"
#include "push/core/transport/server.h"
#include "push/ui/mainwindow/pages/api.h"
#include "tests/push/manual/manual_fixture.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace push::endpoints;

const QString kRegua(84, u'=');

class Single : public ManualTest {
protected:
    Single() { loadFixtureCompany(); }

    // NUM_DAV (8) already pushed.
    void noNewSales()
    {
        exec(QStringLiteral("update tab_auxiliar set val_retorno = '8' where titulo = 'AG_ULTDAV_PROCESS'"));
    }
};

TEST_F(Single, WithoutNewSalesOnlyTheCompanyAndItsUsersGoAndForcarSendsEverything)
{
    noNewSales();
    openFullView();
    ASSERT_TRUE(push());
    EXPECT_EQ(endpointsPosted(), QStringList({named(Empresa), named(Usuario), named(Relacao)}));
    EXPECT_TRUE(endStepRan());
    EXPECT_EQ(watermarks(db()), QStringList({"8", "2026-03-04 18:00:00"})) << "an early end writes none";
    EXPECT_EQ(progress(), QStringList({"05/03/2026 10:00:00     - Empresa ", "05/03/2026 14:00:00     - Usuário "}))
        << "the last DAV's stamp in the list's one form";

    window->TSApi->CHSinc->setChecked(true);
    ASSERT_TRUE(push());
    EXPECT_EQ(endpointsSince(3),
              QStringList({named(Empresa), named(Usuario), named(Relacao), named(Fat_FormaPGTO), named(Fat_Subgrupo),
                           named(Fat_Grupo), named(Fat_Dia), named(Fat_Semana), named(Fat_Mes), named(Fat_Vendedor),
                           named(Fat_Vendedor_dia), named(ContasPagar), named(CApagar_Detal), named(ContasReceber),
                           named(Fat_20Produtos), named(Auditoria), named(Pessoas), named(Relacao)}))
        << "the relation after the users and again after the customers";
    EXPECT_TRUE(endStepRan());
    EXPECT_EQ(watermarks(db()), QStringList({"8", "2026-03-05 14:00:00"})) << "the last DAV's stamp";
    const QStringList lines = progress();
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines.contains(QStringLiteral("Sincronização iniciada")));
    EXPECT_TRUE(lines.contains(QStringLiteral("05/03/2026 14:00:00     - Colaborador dia 05.03.2026")));
    EXPECT_EQ(lines.mid(lines.size() - 2),
              QStringList({"05/03/2026 14:00:00  - Sincronizado  ", QString(52, u'_')}));
    EXPECT_EQ(window->TSApi->ListBox1->currentRow(), lines.size() - 1);
}

TEST_F(Single, TheFirstPushCreatesTheWatermarkRowsAndBringsTheAuditSince2022)
{
    exec(QStringLiteral("delete from tab_auxiliar where titulo in ('AG_DT_GESTAO', 'AG_ULTDAV_PROCESS')"));
    for (const auto &[nreq, data] : {std::pair{8, "2022-01-01"}, {9, "2025-12-05"}, {10, "2025-12-06"}}) {
        exec(QStringLiteral("insert into audito (nreq, codfunc, nomefunc, data, hora, origem, nnota, valor, "
                            "historico1, nfp_t) values (?, 1, 'MARIA', ?, '09:00:00', 'DAV', '1', 10, 'CANC', 'N')"),
             {nreq, QDate::fromString(QString::fromLatin1(data), Qt::ISODate)});
    }
    openFullView();
    ASSERT_TRUE(push());

    const QString auditoria = posted(Auditoria).value(0);
    EXPECT_TRUE(auditoria.contains(QStringLiteral(R"("nreq":"8")"))) << "the first day: " << auditoria.toStdString();
    EXPECT_TRUE(auditoria.contains(QStringLiteral(R"("nreq":"9")"))) << "90 days back: " << auditoria.toStdString();
    EXPECT_FALSE(auditoria.contains(QStringLiteral(R"("nreq":"10")"))) << "after the day 90 days back";
    QStringList descricoes;
    for (const fb::Row &row : rows(QStringLiteral("select descricao from tab_auxiliar where titulo in "
                                                  "('AG_ULTDAV_PROCESS', 'AG_DT_GESTAO') order by titulo desc")))
        descricoes << row.value(0).asString();
    EXPECT_EQ(descricoes, QStringList({"DATA ÚLTIMA DAV PROCESSADA", "ÚLTIMA DATA DE PROCESSAMENTO MENSAGEIRO"}));
    EXPECT_EQ(watermarks(db()), QStringList({"8", "2026-03-05 14:00:00"}));
}

TEST_F(Single, TheMemoAndTheLogShowEachPostWithoutThePasswordsWhichGoWhole)
{
    noNewSales();
    // MD5 of "a" begins with a zero.
    exec(QStringLiteral("insert into funcion (codigo, nome, ativo) values (5, 'BETO', 'SIM')"));
    exec(QStringLiteral("insert into conspw (codfunc, usuario, senha, appgestao) values (5, 'BETO', 'a', 'True')"));
    openFullView();
    ASSERT_TRUE(push());

    const QString usuarios = posted(Usuario).value(0);
    EXPECT_TRUE(usuarios.contains(QStringLiteral(R"("usuario":"BETO","senha":"0CC175B9C0F1B6A831C399E269772661")")))
        << usuarios.toStdString();
    QString mostrado = usuarios;
    mostrado.replace(QRegularExpression(QStringLiteral(R"("senha":"[0-9A-F]{32}")")), QStringLiteral(R"("senha":"")"));
    EXPECT_EQ(mostrado.count(QStringLiteral(R"("senha":"")")), 3) << "Maria, João and Beto";

    const QString empresa = posted(Empresa).value(0);
    const QString endereco = push::pushHost() + QStringLiteral("/apimobile/post/");
    const QString relacao = posted(Relacao).value(0);
    EXPECT_EQ(memo(), QStringList({empresa, endereco + "post_empresa.php?funcao=post_emp&file=" + empresa, kRegua,
                                   "Retorno:", kRegua,
                                   endereco + "post_usuario.php?funcao=post_usu&file=" + mostrado, kRegua, "Retorno:",
                                   kRegua, endereco + "post_relacao.php?funcao=post_relacao=" + relacao, kRegua,
                                   "Retorno:", kRegua}));
    EXPECT_EQ(agentLog(), QStringList({"05/03/2026 10:00:00 EMPRESA -", "", empresa, "",
                                       "2026-03-05 14:00:00 USUARIO -", "", mostrado, "", posted(Relacao).value(0), "",
                                       ""}));
}

TEST_F(Single, ARefusedPostIsMarkedNotSentWithItsReasonAndHoldsTheWatermarksBack)
{
    service.refuse(Pessoas);
    service.refuse(Relacao);
    openFullView();
    ASSERT_TRUE(push());
    EXPECT_TRUE(memo().contains(QStringLiteral("Retorno:HTTP 500 Internal Server Error")));
    EXPECT_EQ(progress().filter(QStringLiteral("não enviado")),
              QStringList({"    - Relação não enviado: HTTP 500 Internal Server Error",
                           "    - Pessoas não enviado: HTTP 500 Internal Server Error",
                           "    - Relação não enviado: HTTP 500 Internal Server Error"}));
    EXPECT_EQ(progress().indexOf(QStringLiteral("05/03/2026 14:00:00     - Pessoas ")) + 1,
              progress().indexOf(QStringLiteral("    - Pessoas não enviado: HTTP 500 Internal Server Error")))
        << "right after the dataset's own line";
    EXPECT_EQ(endpointsPosted().last(), named(Auditoria)) << "the push went on past the first refusal";
    EXPECT_EQ(watermarks(db()), QStringList({"7", "2026-03-04 18:00:00"}));
}

TEST_F(Single, WithoutAServerConfiguredEachPostSaysSo)
{
    root.writeFile(QStringLiteral("servicogolm.ini"), "[ServicoGOLM]\r\n");
    noNewSales();
    openFullView();
    ASSERT_TRUE(push());
    const QString motivo = QStringLiteral("servidor não configurado (servicogolm.ini [ServicoGOLM] Servidor)");
    EXPECT_EQ(memo().filter(QStringLiteral("Retorno:")), QStringList(3, QStringLiteral("Retorno:") + motivo));
    EXPECT_EQ(progress(), QStringList({"05/03/2026 10:00:00     - Empresa ", "    - Empresa não enviado: " + motivo,
                                       "05/03/2026 14:00:00     - Usuário ", "    - Usuário não enviado: " + motivo,
                                       "    - Relação não enviado: " + motivo}));
    EXPECT_TRUE(endpointsPosted().isEmpty());
}

TEST_F(Single, AFailureOfThePayablesEndsThePushWithItsErrorEntry)
{
    exec(QStringLiteral("drop table capagar"));
    openFullView();
    ASSERT_TRUE(push());
    EXPECT_EQ(endpointsPosted().last(), named(Fat_Vendedor_dia)) << "nothing after the payables";
    EXPECT_TRUE(endStepRan());
    ASSERT_FALSE(progress().isEmpty());
    EXPECT_TRUE(progress().last().startsWith(QStringLiteral("ERRO: "))) << progress().last().toStdString();
    const QStringList erros = agentLog().filter(
        QRegularExpression(QStringLiteral("^ERRO: .* MENSAGEIRO $"), QRegularExpression::DotMatchesEverythingOption));
    EXPECT_EQ(erros.size(), 1);
    EXPECT_TRUE(dialogs->shown().empty()) << "the worker's failure is no box";
    EXPECT_EQ(watermarks(db()), QStringList({"7", "2026-03-04 18:00:00"}));
}

// Which failures a dataset keeps to itself and which end the push: the
// table dropped, the last post, and whether the push ended there.
struct Falha {
    const char *tabela;
    const push::Endpoint *ultimo;
    bool encerra;
};

class Failures : public Single, public ::testing::WithParamInterface<Falha> {};

TEST_P(Failures, AGuardedDatasetDropsItsFailureAndAnUnguardedOneEndsThePush)
{
    const Falha &caso = GetParam();
    exec(QStringLiteral("drop table %1").arg(QLatin1String(caso.tabela)));
    openFullView();
    window->TSApi->CHSinc->setChecked(true);
    ASSERT_TRUE(push());
    const QStringList postados = endpointsPosted();
    ASSERT_FALSE(postados.isEmpty());
    EXPECT_EQ(postados.last(), named(*caso.ultimo));
    EXPECT_EQ(progress().last().startsWith(QStringLiteral("ERRO: ")), caso.encerra) << progress().last().toStdString();
    EXPECT_TRUE(endStepRan());
    if (caso.encerra) return;
    for (const push::Endpoint *perdido : {&Usuario, &Relacao, &Fat_Vendedor, &Fat_Vendedor_dia})
        EXPECT_FALSE(postados.contains(named(*perdido))) << named(*perdido).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Manual, Failures,
                         ::testing::Values(
                             // Users, relation and both seller datasets lose their main query; the push goes on.
                             Falha{"funcion", &Pessoas, false},
                             // The subgroups' total is unguarded.
                             Falha{"subgrupo", &Fat_FormaPGTO, true}, Falha{"contrec", &CApagar_Detal, true}),
                         [](const ::testing::TestParamInfo<Falha> &info) { return std::string(info.param.tabela); });

TEST_F(Single, ThePushTakesTheDayTheWindowWasShownOn)
{
    clock().setNow(QDateTime(QDate(2026, 3, 5), QTime(23, 59)));
    openFullView();
    clock().setNow(QDateTime(QDate(2026, 3, 6), QTime(0, 1)));
    window->TSApi->Button4->click();
    window->TSApi->CBContasPagar_delt->setChecked(true);
    window->TSApi->CHSinc->setChecked(true);
    ASSERT_TRUE(push());
    EXPECT_EQ(progress().value(0), QStringLiteral("05/03/2026 00:01:00     - Empresa "));
    const QString detalhe = posted(CApagar_Detal).value(0);
    EXPECT_TRUE(detalhe.contains(QStringLiteral(R"("datavenc":"05.03.2026")"))) << detalhe.toStdString();
}

TEST_F(Single, ACompanyThatCannotBeConnectedIsSaidAndEndsThePushAtItsPayables)
{
    writeCompanyList({root.filePath(QStringLiteral("nao/existe.fdb")), database.path()});
    openFullView();
    ASSERT_TRUE(push());
    EXPECT_EQ(dialogs->shownTexts(),
              QStringList{QStringLiteral("Ocorreu uma Falha na configuração no Banco Firebird!")});
    EXPECT_TRUE(endpointsPosted().isEmpty()) << "the second company was not served";
    EXPECT_TRUE(progress().last().startsWith(QStringLiteral("ERRO: ")));
    EXPECT_TRUE(endStepRan());
}

}  // namespace
