// The order fetch: how far back it asks, what the order and item grids
// show of the answers, and the fetch as a whole against the fake
// field-sales service on a private suite database.
#include "caravela/core/api/json.h"
#include "caravela/core/orders/fetch.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "platform/text/conversionerror.h"
#include "tests/caravela/support/caravelatest.h"

#include <gtest/gtest.h>

namespace {

using namespace caravela;

const QDateTime kAgora(QDate(2024, 5, 10), QTime(14, 22, 5));

QStringList columnOf(const shared::TextGrid &grid, int column)
{
    QStringList cells;
    for (int r = 0; r < grid.rowCount(); ++r) cells << grid.cell(column, r);
    return cells;
}

TEST(Datasinc, ReachesBackFromTheStampOfTheLastFetch)
{
    const struct {
        const char *base;
        bool retroativo;
        int dias;
        const char *datasinc;
    } rows[] = {
        {"2024-05-10 14:22:05", true, 2, "2024-05-08 01:00:00"},
        {"2024-05-10 14:22:05", true, 30, "2024-04-10 01:00:00"},
        {"2024-05-10 14:22:05", false, 2, "2024-05-10 14:22:05"},
        {"0", true, 2, "2023-10-30 01:00:00"},
        {"", false, 2, "2023.11.01 01:09:54"},
        {"10.05.2024 14:22:05", true, 1, "2024-05-09 01:00:00"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(datasincFor(QString::fromUtf8(row.base), {row.retroativo, row.dias}), QString::fromUtf8(row.datasinc))
            << row.base << " " << row.dias;
    EXPECT_EQ(datasincFor(QStringLiteral("ontem"), {true, 2}), std::nullopt) << "no date to reach back from";
    EXPECT_EQ(datasincFor(QStringLiteral("2024-05-10T14:22:05"), {false, 2}), QStringLiteral("2024-05-10T14:22:05"))
        << "not reaching back, the stamp goes as it is";
}

TEST(ItemGrid, ShowsEachItemWithItsDiscountAsAPercentageOfItsGrossValue)
{
    const QStringList lines = prettyPrintJson(QStringLiteral(R"([
        {"Pedido":"77","Codigo":"12","Descricao":"ARROZ 5KG","qtde":"2","valor_nominal":"10.00","desc_Valor":"1.00","Total_liquido":"19.00"},
        {"Pedido":"77","Codigo":"13","Descricao":"FEIJ\u00c3O","qtde":"2","valor_nominal":"10.00","desc_Valor":"0","Total_liquido":"20.00"},
        {"Pedido":"77","Codigo":"14","Descricao":"BRINDE","qtde":"3","valor_nominal":"0","desc_Valor":"1.00","Total_liquido":"0"},
        {"Pedido":"77","Codigo":"15","Descricao":"SAL","qtde":"1","valor_nominal":"3.00","desc_Valor":"1.00","Total_liquido":"2.00"}
    ])"));
    shared::TextGrid grid(2, 7);
    EXPECT_EQ(fillItemGrid(lines, grid), 4);

    ASSERT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.row(0), (QStringList{"Pedido", "Código", "Descriçao", "Qtde", "Valor", "Desconto", "Total Liquido"}));
    EXPECT_EQ(grid.row(1), (QStringList{"77", "12", "ARROZ 5KG", "2", "10.00", "5,00", "19.00"}));
    EXPECT_EQ(grid.row(2)[2], QStringLiteral("FEIJÃO"));
    EXPECT_EQ(columnOf(grid, kItemDescontoPct), (QStringList{"Desconto", "5,00", "0,00", "0,00", "33,33"}))
        << "no discount, and no gross value to take it from, both give 0,00";

    shared::TextGrid empty(2, 7);
    EXPECT_EQ(fillItemGrid(prettyPrintJson(QStringLiteral("[]")), empty), 0);
    EXPECT_EQ(empty.rowCount(), 2);
    EXPECT_EQ(empty.row(1), QStringList(7, QString()));

    EXPECT_THROW(fillItemGrid(prettyPrintJson(QStringLiteral(R"([{"qtde":"dois","Total_liquido":"1"}])")), empty),
                 text::ConversionError);
    // An item that closes without its Total_liquido would be lost, or merged into the next one.
    for (const char *answer : {
             R"([{"Pedido":"77","Codigo":"12","qtde":"1","Total_liquido":"1"},{"Pedido":"77","Codigo":"13","qtde":"1"}])",
             R"([{"Pedido":"77","Codigo":"12","qtde":"1"},{"Pedido":"77","Codigo":"13","qtde":"1","Total_liquido":"1"}])",
         }) {
        shared::TextGrid cut(2, 7);
        EXPECT_THROW(fillItemGrid(prettyPrintJson(QString::fromLatin1(answer)), cut), std::runtime_error) << answer;
    }
}

TEST(OrderGrid, ListsOneOrderARowEndingAtItsImportedMark)
{
    const QStringList lines = prettyPrintJson(QStringLiteral(R"([
        {"id":"501","codigo_usuario":"3","codigo_cliente":"12","razao_social":"MERCADO S\u00c3O JOS\u00c9","total_pedido":"1234.5",
         "total_desconto":"10.5","DescForpgto":"BOLETO","DescParcela":"30\/60","datahora":"2024-05-09 10:15:00",
         "obs":"  entregar \"id\":9 ","importado":"0"},
        {"id":"502","codigo_usuario":"4","codigo_cliente":"13","razao_social":"BAR","total_pedido":"10","total_desconto":"0",
         "DescForpgto":"PIX","DescParcela":"1","datahora":"2024-05-09 11:00:00","obs":"null","importado":"0"},
        {"id":"503","codigo_usuario":"4","codigo_cliente":"14","razao_social":"LOJA","total_pedido":"20","total_desconto":"0",
         "DescForpgto":"PIX","DescParcela":"1","datahora":"2024-05-09 12:00:00","obs":"","importado":"1"}
    ])"));
    FetchedOrders orders;
    QStringList asked;
    Alimentar_DBGrid(lines, orders, [&](const QString &pedido) {
        asked << pedido;
        return pedido == QLatin1String("502");
    });

    const shared::TextGrid &grid = orders.orderGrid;
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.row(0), (QStringList{" Pedido", " Cód. Func.", " Cód. Cliente", " Nome do Cliente", " Desconto",
                                        " Forma Pgto", " Cond. Pgto", " Total Pedido", " Data do Envio", " Importado",
                                        " Observações"}));
    EXPECT_EQ(grid.row(1), (QStringList{"501", "3", "12", "MERCADO SÃO JOSÉ", "10.5", "BOLETO", "30/60", "1234.5",
                                        "2024-05-09 10:15:00", "", R"(entregar id:9)"}));
    EXPECT_EQ(columnOf(grid, kColImportado), (QStringList{" Importado", "", "SIM", "SIM"}))
        << "502 has a DAV, 503 is marked imported";
    EXPECT_EQ(columnOf(grid, kColObs), (QStringList{" Observações", "entregar id:9", "", ""}));
    EXPECT_EQ(asked, (QStringList{"501", "502"})) << "an order marked imported needs no look-up";
    EXPECT_EQ(orders.markedImported, QSet<QString>{QStringLiteral("503")});

    Alimentar_DBGrid({}, orders, [](const QString &) { return false; });
    EXPECT_EQ(grid.rowCount(), 2) << "no order: one empty row";
    EXPECT_TRUE(orders.markedImported.isEmpty());
}

class Fetch : public CaravelaTest {
protected:
    Fetch() : CaravelaTest(kAgora)
    {
        BridgeEnvironment::useServer(server);
        vIdEmpresa = FakeFieldSales::kEmpresa;
    }

    FakeFieldSales server;
    FetchedOrders orders;
};

TEST_F(Fetch, ListsTheOrdersSinceTheStampWithTheFirstOnesItems)
{
    setAux(QStringLiteral("FV_DTSIC_PEDIDO"), QStringLiteral("2024-05-10 14:22:05"));
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, NDAV_FVENDA) VALUES (480, 502)"));
    server.addOrder({.id = QStringLiteral("501"),
                     .razaoSocial = QStringLiteral("MERCADO SÃO JOSÉ"),
                     .datahora = QStringLiteral("2024-05-09 10:15:00"),
                     .itens = {{.codigo = QStringLiteral("12"), .qtde = QStringLiteral("2"),
                                .valorNominal = QStringLiteral("10.00"), .descValor = QStringLiteral("1.00"),
                                .totalLiquido = QStringLiteral("19.00")}}});
    server.addOrder({.id = QStringLiteral("502"), .datahora = QStringLiteral("2024-05-09 11:00:00")});
    server.addOrder({.id = QStringLiteral("400"), .datahora = QStringLiteral("2024-05-01 08:00:00")});

    BuscarPedidos(dm, orders, {true, 2});

    QStringList funcoes;
    for (const RecordedRequest &r : server.requests()) funcoes << r.funcao;
    EXPECT_EQ(funcoes, (QStringList{"get_cli_novo", "get_VerifPedido", "get_pedido", "get_ped_item"}));
    EXPECT_EQ(server.requests(QStringLiteral("get_pedido"))[0].params.at(QStringLiteral("datasinc")),
              QStringLiteral("2024-05-08 01:00:00"));
    EXPECT_EQ(server.requests(QStringLiteral("get_ped_item"))[0].params.at(QStringLiteral("pedido")),
              QStringLiteral("501"));
    EXPECT_EQ(columnOf(orders.orderGrid, kColPedido), (QStringList{" Pedido", "501", "502"}));
    EXPECT_EQ(columnOf(orders.orderGrid, kColImportado), (QStringList{" Importado", "", "SIM"}));
    EXPECT_EQ(orders.orderGrid.cell(kColNomeCliente, 1), QStringLiteral("MERCADO SÃO JOSÉ"));
    EXPECT_EQ(orders.itemGrid.row(1), (QStringList{"501", "12", "", "2", "10.00", "5,00", "19.00"}));
    EXPECT_EQ(orders.startStamp, QStringLiteral("2024-05-10 14:22:05"));
    EXPECT_EQ(bridge.tracedTexts(), (QStringList{" - Verificando Novos Clientes...", " - Verificando Novos Pedidos:",
                                     " - Pedido(s) não Importado(s): 3", " - Finalizou Busca de Pedidos..."}));
    EXPECT_EQ(statusTexts(), (QStringList{"Buscando Pedidos, aguarde...", ""}));
    EXPECT_EQ(BridgeEnvironment::logLines(), QStringList()) << "logging is not ticked";
}

TEST_F(Fetch, AFirstOrderWhoseItemsCannotBeReadIsListedWithoutThem)
{
    const FieldItem item{.codigo = QStringLiteral("12"), .qtde = QStringLiteral("1"), .valorNominal = QStringLiteral("2"),
                         .descValor = QStringLiteral("0"), .totalLiquido = QStringLiteral("2")};
    FieldItem cut = item;
    cut.codigo = QStringLiteral("13");
    cut.cut = true;
    server.addOrder({.id = QStringLiteral("501"), .datahora = QStringLiteral("2024-05-09 10:15:00"), .itens = {item, cut}});
    server.addOrder({.id = QStringLiteral("502"), .datahora = QStringLiteral("2024-05-09 11:00:00")});

    BuscarPedidos(dm, orders, {true, 2});

    EXPECT_EQ(columnOf(orders.orderGrid, kColPedido), (QStringList{" Pedido", "501", "502"}));
    EXPECT_EQ(orders.itemGrid.rowCount(), 2);
    EXPECT_EQ(orders.itemGrid.row(1), QStringList(7, QString()));
    EXPECT_TRUE(bridge.tracedTexts().contains(
        QStringLiteral(" Except: Pedido 501: item 13 sem Total_liquido na resposta do servidor")));
    EXPECT_EQ(bridge.tracedTexts().last(), QStringLiteral(" - Finalizou Busca de Pedidos..."));
}

TEST_F(Fetch, WithoutAStampRowItReachesBackFromTheFirstStampAndMakesTheRow)
{
    vSilencioso = true;
    BuscarPedidos(dm, orders, {true, 2});

    EXPECT_EQ(server.requests(QStringLiteral("get_pedido"))[0].params.at(QStringLiteral("datasinc")),
              QStringLiteral("2023-10-30 01:00:00"));
    const auto created = auxRow(QStringLiteral("FV_DTSIC_PEDIDO"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->value("DESCRICAO").asString(), QStringLiteral("ATUALIZAÇÃO PEDIDO FV"));
    EXPECT_EQ(created->value("STATUS").asString(), QStringLiteral("BUSCAR"));
    EXPECT_EQ(orders.orderGrid.rowCount(), 2);
    EXPECT_TRUE(server.requests(QStringLiteral("get_ped_item")).empty()) << "no order, no items asked for";
    EXPECT_TRUE(bridge.tracedTexts().contains(QStringLiteral(" - Nenhum Pedido Pendente...")));
    EXPECT_EQ(statusTexts(), QStringList{QString()}) << "quiet: only closed";
}

TEST_F(Fetch, WithLoggingTickedItsStepsGoToTheLogFile)
{
    setLogHabilitado(true);
    BuscarPedidos(dm, orders, {false, 2});
    QStringList logged;
    for (const QString &line : BridgeEnvironment::logLines()) logged << line.mid(22);
    EXPECT_EQ(logged, (QStringList{"Verificando Novos Clientes - Empresa: 31", " ** Posição codigo 1468 **",
                                   "10/05/2024 14:22:05 - Inicio EnviaAPI", "10/05/2024 14:22:05 - EnviaAPI",
                                   "10/05/2024 14:22:05 - Fim EnviaAPI", "Verificando Novos Pedidos:",
                                   " ** Nenhum Pedido Pendente **", " ** Buscando Pedidos - Posição codigo 221 **",
                                   "Entrou Verif_TabAuxiliar", "Enviando get na url", " ** Posição codigo 1468 **",
                                   "10/05/2024 14:22:05 - Inicio EnviaAPI", "10/05/2024 14:22:05 - EnviaAPI",
                                   "10/05/2024 14:22:05 - Fim EnviaAPI", "Retorno do get na url",
                                   "Alimentando grid1 com pedido(s)", "Alimentando grid2 com item(s)",
                                   " ** Finalizou Buscando Pedidos - Posição codigo 2098 **"}));
}

TEST_F(Fetch, AFailedOrUnreadableListingLeavesOneEmptyRow)
{
    server.addOrder({.id = QStringLiteral("501"), .datahora = QStringLiteral("2024-05-09 10:15:00")});
    server.failNext(QStringLiteral("get_pedido"), FakeFieldSales::Failure::Status500);
    orders.orderGrid.setRowCount(3);
    orders.orderGrid.setCell(kColPedido, 2, QStringLiteral("antigo"));
    BuscarPedidos(dm, orders, {true, 2});
    EXPECT_EQ(orders.orderGrid.rowCount(), 2);
    EXPECT_EQ(orders.orderGrid.row(1), QStringList(11, QString()));
    EXPECT_TRUE(server.requests(QStringLiteral("get_ped_item")).empty());

    setAux(QStringLiteral("FV_DTSIC_PEDIDO"), QStringLiteral("ontem"));
    const size_t asked = server.requests(QStringLiteral("get_pedido")).size();
    BuscarPedidos(dm, orders, {true, 2});
    EXPECT_EQ(server.requests(QStringLiteral("get_pedido")).size(), asked) << "an unreadable stamp asks nothing";
    EXPECT_EQ(bridge.tracedTexts().last(), QStringLiteral(" - Data da última busca de pedidos ilegível: ontem"));
}

}  // namespace
