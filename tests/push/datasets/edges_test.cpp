// The datasets at their edges: the fiscal payments, the percentages,
// empty tables, the stop request, posts the service does not take, rows
// arriving meanwhile, missing tables, and the panel's variants.
#include "tests/push/datasets/datasets_fixture.h"

#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "push/core/datasets/company.h"
#include "push/core/datasets/finance.h"
#include "push/core/datasets/sales.h"
#include "push/core/program/service.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

const QString kCnpj = QStringLiteral(R"("cnpj":"12.345.678/0001-90")");

// An item of the fixture company: its members after "cnpj".
QString item(const QString &members)
{
    return u'{' + kCnpj + u',' + members + u'}';
}

QString envelope(const QStringList &items)
{
    return QStringLiteral(R"({"Dados":[)") + items.join(u',') + QStringLiteral("]}");
}

TEST_F(DatasetsTest, WithGestaoNfceOnTheDaysPaymentsComeFromTheFiscalNotes)
{
    setSwitch(QStringLiteral("GESTAO_NFCE"), QStringLiteral("SIM"));
    // Another sale paid by card as the first one was: two payments, both counted.
    exec(QStringLiteral("insert into lancnfce1 (cod_ven, data_ven, nfce_data_aut, total_ven, chave_nfce, offline, "
                        "cancelada_ven, nfce_cancelada) values (5, '2026-03-05', '2026-03-05 12:00:00', 10, "
                        "'31260312345678000190650010000000051000000051', 0, 0, 'N')"));
    exec(QStringLiteral(
        "insert into lancnfce_pgto (nreg, cod_venda, descricao, tipo, valor) values (5, 5, 'Cartao', 'CC', 10)"));
    run(push::Dataset::Fat_FormaPGTO);
    const QString dia = QStringLiteral(R"("data":"05.03.2026","mes":"março")");
    EXPECT_EQ(posted(push::endpoints::Fat_FormaPGTO),
              QStringList{envelope({item(R"("forma_pgto":"Venda Boleto",)" + dia + R"(,"valor":"250")"),
                                    item(R"("forma_pgto":"Venda Cartao",)" + dia + R"(,"valor":"20")"),
                                    item(R"("forma_pgto":"Venda Dinheiro",)" + dia + R"(,"valor":"25")"),
                                    item(R"("forma_pgto":"Recebimento",)" + dia + R"(,"valor":"80,5")")})});
}

TEST_F(DatasetsTest, EdgesOfTheSummaries)
{
    // An item sold today in DAV 5 by Maria.
    const auto vendaDeHoje = [](int codlanc, int codp, int qtde, const char *total, const char *desconto) {
        return QStringLiteral(
                   "insert into movprod (codlanc, numero, codp, qtdemov, valortotal, val_desc, codfunc, "
                   "condpgto, datamov) values (%1, 5, %2, %3, %4, %5, 1, 'VENDA', '2026-03-05')")
            .arg(codlanc)
            .arg(codp)
            .arg(qtde)
            .arg(QLatin1String(total), QLatin1String(desconto));
    };
    const auto produto = [](const char *descricao, const char *qtde, const char *valor, const char *perc,
                            const char *acumulado) {
        return item(QStringLiteral(R"("mes":"março","descricao":"%1","qt_vend":"%2","vr_vend":"%3","perc":"%4",)"
                                   R"("perc_acum":"%5")")
                        .arg(QString::fromUtf8(descricao), QLatin1String(qtde), QLatin1String(valor),
                             QLatin1String(perc), QLatin1String(acumulado)));
    };
    const struct {
        const char *what;
        QStringList sql;
        push::Dataset dataset;
        const push::Endpoint &endpoint;
        QStringList posts;
    } cases[] = {
        {"no payables: three zeros",
         {QStringLiteral("delete from capagar")},
         push::Dataset::ContasPagar,
         push::endpoints::ContasPagar,
         {envelope({item(R"("nome":"A Pagar do dia","valor":"0")"),
                    item(R"("nome":"Total a Pagar Vencidas","valor":"0")"),
                    item(R"("nome":"Total a Pagar","valor":"0")")})}},
        {"only a return today: a zero total gives 0 per cent",
         {QStringLiteral("delete from movprod where numero = 5")},
         push::Dataset::Fat_Vendedor_dia,
         push::endpoints::Fat_Vendedor_dia,
         {envelope({item(R"("nome":"SEM NOME","valor":"-12","perc":"0","data":"05.03.2026","mes":"março")")})}},
        {"products of 50, 30 and 20 per cent",
         {QStringLiteral("delete from movprod where datamov >= '2026-03-01'"), vendaDeHoje(20, 2, 1, "30", "0"),
          vendaDeHoje(21, 1, 2, "45", "5"), vendaDeHoje(22, 3, 2, "20", "0")},
         push::Dataset::Fat_20Produtos,
         push::endpoints::Fat_20Produtos,
         {envelope({produto("ARROZ 5KG", "2", "50", "50", "50,00"), produto("FEIJÃO 1KG", "1", "30", "30", "80,00"),
                    produto("REFRIGERANTE 2L", "2", "20", "20", "100,00")})}},
        {"no purchase note this year: no accounting post",
         {QStringLiteral("delete from lancnf1 where entrada_saida = 'E' and dataentrega > '2024-01-01'")},
         push::Dataset::MovContabil,
         push::endpoints::MovContabil,
         {}},
        {"today's hours: the total takes today's DAVs whatever their items' day",
         {QStringLiteral("insert into movprod (codlanc, numero, codp, qtdemov, valortotal, val_desc, codfunc, "
                         "condpgto, datamov) values (23, 5, 4, 1, 10, 0, 1, 'VENDA', '2026-03-06')")},
         push::Dataset::Fat_Horas_dia,
         push::endpoints::Fat_Horas_dia,
         {envelope(
             {item(R"("data":"05.03.2026","horas":"9","valor":"105","perc":"100","ano":"2026","mes":"março")")})}},
    };
    for (const auto &c : cases) {
        for (const QString &sql : c.sql) exec(sql);
        run(c.dataset);
        EXPECT_EQ(posted(c.endpoint), c.posts) << c.what;
    }
    EXPECT_TRUE(posted(push::endpoints::MovContabilSaldo).isEmpty());
}

TEST_F(DatasetsTest, ASaleOnlyByNfcePostsTheYearOfItsMovement)
{
    exec(QStringLiteral("delete from lancnf1 where entrada_saida = 'S'"));
    run(push::Dataset::MovContabil);
    ASSERT_EQ(posted(push::endpoints::MovContabil).size(), 1);
    EXPECT_EQ(posted(push::endpoints::MovContabil)[0].count(QStringLiteral(R"("ano":"2026")")), 12);
    EXPECT_EQ(posted(push::endpoints::MovContabilSaldo),
              QStringList{envelope({item(R"("ano":"2026","descricao":"Total Vendas","valor":"42,35")"),
                                    item(R"("ano":"2026","descricao":"Total Compras","valor":"523,45")"),
                                    item(R"("ano":"2026","descricao":"Saldo Geral","valor":"-481,10")")})});
}

TEST_F(DatasetsTest, ADavAuditRowWhoseNoteNamesNoDavIsPostedWithoutItsHistory)
{
    exec(QStringLiteral("delete from audito where nreq <> 1"));
    exec(QStringLiteral(
        "insert into audito (nreq, codfunc, nomefunc, data, hora, origem, nnota, valor, historico1, enviar_msn) "
        "values (6, 1, 'MARIA', '2026-03-05', '15:00:00', 'DAV', '99999999999', 10, 'CANC', 1)"));
    run(push::Dataset::Auditoria);
    const QStringList posts = posted(push::endpoints::Auditoria);
    ASSERT_EQ(posts.size(), 1) << logMessages().join(u'\n').toStdString();
    EXPECT_TRUE(posts[0].contains(QStringLiteral(R"("informacao":"CANCELADO A PEDIDO")")));
    EXPECT_TRUE(posts[0].contains(QStringLiteral(
        R"("nreq":"6","codfunc":"1","nomefunc":"MARIA","hora":"15:00:00","origem":"DAV","nnota":"99999999999",)"
        R"("ntitulo":"","valor":"10","historico1":"CANC","historico2":"","codcli":"","nomecli":"",)"
        R"("informacao":"","nfp_t":"","data":"05/03/2026")")));
}

TEST_F(DatasetsTest, ThePreviousYearOncePushedIsOnlyLogged)
{
    dm.GravarINI_Local(QStringLiteral("ServicoGOLM"), QStringLiteral("MovCont_AnoAnt"), QStringLiteral("2023"));
    run(push::Dataset::MovContabil_AnoAnterior);
    EXPECT_TRUE(service.posts().empty());
    EXPECT_EQ(logMessages(), QStringList{"2023"});
}

TEST_F(DatasetsTest, TheProductFixWaitsOutASaleOnTheSameProductAndRunsOncePerStart)
{
    connect();
    fb::Transaction sale(db(), fb::TxOptions::readCommitted());
    fb::execute(sale, QStringLiteral("update produto set est1 = 4 where codigo = 5"));
    auto subgrupos = std::async(std::launch::async, [this] { return run(push::Dataset::Fat_Subgrupo); });
    std::this_thread::sleep_for(300ms);
    sale.commit();
    subgrupos.get();
    EXPECT_EQ(column(QStringLiteral("select subgrupo || '/' || grupo from produto where codigo = 5")),
              QStringList{"0/0"});
    EXPECT_EQ(posted(push::endpoints::Fat_Subgrupo).size(), 1);
    EXPECT_TRUE(logMessages().filter(QStringLiteral("Exception")).isEmpty()) << logMessages().join(u'\n').toStdString();

    exec(QStringLiteral("insert into produto (codigo, descricao) values (6, 'NOVO')"));
    run(push::Dataset::Fat_Subgrupo);
    EXPECT_EQ(column(QStringLiteral("select coalesce(subgrupo, -1) from produto where codigo = 6")), QStringList{"-1"})
        << "until the service starts again";
}

TEST_F(DatasetsTest, AStopRequestEndsEachDatasetBeforeItsPost)
{
    setGestaoDtSinc(QStringLiteral("02/03/2026"));
    push::vParar = true;
    for (const push::Dataset dataset :
         {push::Dataset::Usuario, push::Dataset::Fat_FormaPGTO, push::Dataset::Fat_Subgrupo, push::Dataset::Fat_Grupo,
          push::Dataset::Fat_Dia, push::Dataset::Fat_Semana, push::Dataset::Fat_Mes, push::Dataset::Fat_Vendedor,
          push::Dataset::Fat_Vendedor_dia, push::Dataset::Fat_20Produtos, push::Dataset::Fat_Horas,
          push::Dataset::Fat_Horas_dia, push::Dataset::ContasPagar, push::Dataset::ContasReceber,
          push::Dataset::MovContabil, push::Dataset::MovContabil_AnoAnterior, push::Dataset::Auditoria}) {
        const push::DatasetResult result = run(dataset);
        EXPECT_TRUE(result.stopped) << push::datasetName(dataset).toStdString();
    }
    EXPECT_EQ(endpointsPosted(), QStringList());
    EXPECT_EQ(column(QStringLiteral("select valor from parametros where sigla = 'GESTAO_DTSINC'")),
              QStringList{"02/03/2026"});
    EXPECT_EQ(dm.LeIni_Local(QStringLiteral("ServicoGOLM"), QStringLiteral("MovCont_AnoAnt")), QString());
    EXPECT_EQ(dm.LeIni_Local(QStringLiteral("ServicoGOLM"), QStringLiteral("DTAuditoria")), QString());
}

TEST_F(DatasetsTest, PostsTheServiceDidNotTakeLeaveTheirRowsAndTheWatermarksAsTheyWere)
{
    setGestaoDtSinc(QStringLiteral("02/03/2026"));
    for (const push::Endpoint &endpoint :
         {push::endpoints::Notificacao, push::endpoints::Fat_FormaPGTO, push::endpoints::Auditoria})
        service.refuse(endpoint);
    runCycle();

    EXPECT_EQ(column(QStringLiteral("select lida from notificacao order by codigo")),
              QStringList({"0", "0", "1", "0"}));
    EXPECT_EQ(column(QStringLiteral("select enviar_msn from audito order by nreq")),
              QStringList({"0", "1", "0", "1", "1"}));
    EXPECT_EQ(column(QStringLiteral("select valor from parametros where sigla = 'GESTAO_DTSINC'")),
              QStringList{"02/03/2026"});
    EXPECT_EQ(watermarks(db()), QStringList({"7", "2026-03-04 18:00:00"}));
    EXPECT_EQ(dm.LeIni_Local(QStringLiteral("ServicoGOLM"), QStringLiteral("DTAuditoria")), QString());
    EXPECT_EQ(
        logMessages().filter(QStringLiteral("Falha no envio pos_auditoria.php?funcao=post_audito: HTTP 500")).size(),
        1);
}

TEST_F(DatasetsTest, ANotificationArrivingWhileTheOthersArePostedStaysUnread)
{
    push::DatasetEnv daemon = env();
    int posts = 0;
    const auto postar = daemon.postar;
    daemon.postar = [&](const push::Endpoint &endpoint, const push::Envelope &envelope) {
        if (posts++ == 0)
            exec(QStringLiteral(
                "insert into notificacao (codigo, title, msn, lida) values (5, 'Nova', 'Chegou agora', 0)"));
        return postar(endpoint, envelope);
    };
    push::Notificacao(daemon, turn);
    EXPECT_EQ(posts, 5);
    EXPECT_EQ(column(QStringLiteral("select lida from notificacao order by codigo")),
              QStringList({"1", "1", "1", "1", "0"}));
}

TEST_F(DatasetsTest, ADatasetWhoseTableIsGoneLogsItsFailureAndTheNextOneRuns)
{
    const struct {
        const char *table;
        const char *exception;
        const push::Endpoint &next;
    } cases[] = {
        {"CAPAGAR", "Exception ContasPagar: ", push::endpoints::ContasReceber},
        {"CONTREC_QUIT", "Exception Fat_FormaPGTO: ", push::endpoints::Fat_Subgrupo},
        {"SUBGRUPO", "Exception Subgrupo: ", push::endpoints::Fat_Grupo},
        // A movement that failed posts no balance.
        {"LANCNF1", "Exception Mov_Contab: ", push::endpoints::Auditoria},
    };
    for (const auto &c : cases) {
        exec(QStringLiteral("drop table %1").arg(QLatin1String(c.table)));
        exec(
            QStringLiteral("update or insert into parametros (sigla, valor) values ('GESTAO_DTSINC', '05/03/2026') "
                           "matching (sigla)"));
        const std::size_t before = service.posts().size();
        const qsizetype logged = logMessages().size();
        runCycle();
        const QStringList log = logMessages().mid(logged);
        EXPECT_EQ(log.filter(QRegularExpression(u'^' + QRegularExpression::escape(QLatin1String(c.exception)) +
                                                    QStringLiteral(".*%1").arg(QLatin1String(c.table)),
                                                QRegularExpression::CaseInsensitiveOption))
                      .size(),
                  1)
            << c.table << "\n"
            << log.join(u'\n').toStdString();
        const QStringList names = endpointsPosted().mid(static_cast<qsizetype>(before));
        EXPECT_TRUE(names.contains(push::endpointName(c.next))) << c.table;
        EXPECT_EQ(names.contains(push::endpointName(push::endpoints::MovContabilSaldo)),
                  QLatin1String(c.table) != QLatin1String("LANCNF1"))
            << c.table;
    }
}

TEST_F(DatasetsTest, ThePanelsVariantsAreParametersOfTheSameRoutines)
{
    const QDateTime inicio = databaseNow();
    const push::DatasetEnv panel = panelEnv();
    push::ContasReceber(panel, turn,
                        {{QStringLiteral("Receber dia"), QStringLiteral("datavenc = ?")},
                         {QStringLiteral("Receber Vencidas"), QStringLiteral("datavenc < ? and databaixa is null")},
                         {QStringLiteral("Total a Receber"), QStringLiteral("databaixa is null")}});
    push::Fat_Vendedor(
        panel, turn,
        {.filtros = {.total = {.fechado = true, .naoCancelado = true, .item = push::Operacoes::Venda},
                     .principal = {.fechado = true, .naoCancelado = true, .item = push::Operacoes::Venda}},
         .chaveAno = false});
    push::Fat_Subgrupo(panel, turn,
                       {.filtro = {.fechado = true, .naoCancelado = true, .item = push::Operacoes::Venda},
                        .semGrupoConta = false,
                        .ordem = push::GrupoOptions::Ordem::Nome,
                        .valorArredondado = true,
                        .corrigeProdutos = false});
    push::Empresa(panel, turn, {});
    exec(QStringLiteral("update conspw set senha = 'joao42' where codfunc = 2"));
    push::Usuario(panel, turn, {.ativoComoGravado = true});
    push::Auditoria(panel, turn,
                    {.periodo = push::Periodo{QDate(2026, 3, 4), QDate(2026, 3, 5)}, .gravaDTAuditoria = false});

    EXPECT_EQ(posted(push::endpoints::ContasReceber),
              QStringList{envelope({item(R"("nome":"Receber dia","valor":"105")"),
                                    item(R"("nome":"Receber Vencidas","valor":"120")"),
                                    item(R"("nome":"Total a Receber","valor":"254,9")")})});
    EXPECT_EQ(posted(push::endpoints::Fat_Vendedor),
              QStringList{envelope({item(R"("nome":"MARIA","valor":"107,5","perc":"100","mes":"março")")})});
    const QString mes = QStringLiteral(R"("ano":"2026","mes":"março")");
    EXPECT_EQ(atDatabaseTime(posted(push::endpoints::Fat_Subgrupo), inicio),
              QStringList{envelope(
                  {item(R"("data":"{agora do banco}","subgrupo":"ABC","valor":"50","perc":"48,78",)" + mes),
                   item(R"("data":"{agora do banco}","subgrupo":"GRÃOS","valor":"52,5","perc":"51,22",)" + mes)})});
    EXPECT_EQ(column(QStringLiteral("select coalesce(subgrupo, -1) from produto where codigo = 5")), QStringList{"-1"});
    EXPECT_EQ(posted(push::endpoints::Empresa),
              QStringList{envelope({item(R"("nome":"Mercado \"São José\"","dtup":"2026-03-05 14:00:00")")})});
    EXPECT_EQ(posted(push::endpoints::Usuario),
              QStringList{envelope({item(R"("nome":"MARIA APARECIDA","usuario":"MARIA",)"
                                         R"("senha":"F8461B554D59B3014E8FF5165DC62FAC","Ativo":"SIM")"),
                                    item(R"("nome":"JOÃO CARLOS","usuario":"JOÃO",)"
                                         R"("senha":"04E3624B8B69B987158FF54EDDD30F50","Ativo":"")")})});
    ASSERT_EQ(posted(push::endpoints::Auditoria).size(), 1);
    EXPECT_EQ(posted(push::endpoints::Auditoria)[0].count(QStringLiteral(R"("nreq":)")), 4) << "yesterday's too";
    EXPECT_EQ(dm.LeIni_Local(QStringLiteral("ServicoGOLM"), QStringLiteral("DTAuditoria")), QString());
    EXPECT_TRUE(logMessages().isEmpty());
}

TEST_F(DatasetsTest, ThePanelsPaymentMethodsPostItsWorkingDayAlsoWithoutADav)
{
    exec(QStringLiteral("insert into contrec_quit (nreg, databaixa, vrrecebido) values (4, '2026-03-01', 15.25)"));
    const push::DatasetEnv panel = panelEnv();
    const struct {
        const char *dia;
        const char *recebido;
    } cases[] = {
        {"01.03.2026", "15,25"},  // settlements only
        {"06.03.2026", ""},       // nothing at all
    };
    for (const auto &c : cases) {
        const qsizetype antes = posted(push::endpoints::Fat_FormaPGTO).size();
        turn.vDataDia = QLatin1String(c.dia);
        push::Fat_FormaPGTO(panel, turn, {.desdeGestaoDtSinc = false, .notasFiscais = false});
        EXPECT_EQ(posted(push::endpoints::Fat_FormaPGTO).mid(antes),
                  QStringList{envelope({item(QStringLiteral(R"("forma_pgto":"Recebimento","data":"%1","mes":"março",)"
                                                            R"("valor":"%2")")
                                                 .arg(QLatin1String(c.dia), QLatin1String(c.recebido)))})})
            << c.dia;
    }
}

}  // namespace
