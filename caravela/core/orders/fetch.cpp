#include "caravela/core/orders/fetch.h"

#include "caravela/core/api/client.h"
#include "caravela/core/api/endpoints.h"
#include "caravela/core/api/json.h"
#include "caravela/core/api/settings.h"
#include "caravela/core/customers/newcustomers.h"
#include "caravela/core/cycle/stamp.h"
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/datamodule/importlock.h"
#include "caravela/core/orders/ordervalues.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "platform/clock/clock.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace caravela {

namespace {

const std::array<QString, 11> kOrderHeaders{
    QStringLiteral(" Pedido"),        QStringLiteral(" Cód. Func."),  QStringLiteral(" Cód. Cliente"),
    QStringLiteral(" Nome do Cliente"), QStringLiteral(" Desconto"), QStringLiteral(" Forma Pgto"),
    QStringLiteral(" Cond. Pgto"),    QStringLiteral(" Total Pedido"), QStringLiteral(" Data do Envio"),
    QStringLiteral(" Importado"),     QStringLiteral(" Observações")};
const std::array<QString, 7> kItemHeaders{QStringLiteral("Pedido"), QStringLiteral("Código"),
                                          QStringLiteral("Descriçao"), QStringLiteral("Qtde"),
                                          QStringLiteral("Valor"), QStringLiteral("Desconto"),
                                          QStringLiteral("Total Liquido")};

// The members copied as received, and their columns.
struct MemberColumn {
    const char *member;
    int column;
};
constexpr std::array<MemberColumn, 8> kOrderMembers{{{"codigo_usuario", kColCodFunc},
                                                     {"codigo_cliente", kColCodCliente},
                                                     {"razao_social", kColNomeCliente},
                                                     {"total_pedido", kColTotal},
                                                     {"total_desconto", kColDesconto},
                                                     {"DescForpgto", kColFormaPgto},
                                                     {"DescParcela", kColCondPgto},
                                                     {"datahora", kColDataEnvio}}};
constexpr std::array<MemberColumn, 3> kItemMembers{
    {{"Pedido", kItemPedido}, {"Codigo", kItemCodigo}, {"Descricao", kItemDescricao}}};

template <size_t N>
void writeHeader(shared::TextGrid &grid, const std::array<QString, N> &headers)
{
    for (size_t c = 0; c < N; ++c) grid.setCell(static_cast<int>(c), 0, headers[c]);
}

// Every cell below the header emptied, one empty row left.
void emptyBelowHeader(shared::TextGrid &grid)
{
    grid.setRowCount(2);
    grid.clearCells(1);
}

// Writes a cell of row `row`, adding rows up to it: an entry is written
// before the member that completes it counts its row in.
void put(shared::TextGrid &grid, int column, int row, const QString &text)
{
    if (grid.rowCount() <= row) grid.setRowCount(row + 1);
    grid.setCell(column, row, text);
}

// Rows up to the last complete entry; one empty row when there is none.
void keepCompleteRows(shared::TextGrid &grid, int nextRow)
{
    grid.setRowCount(std::max(nextRow, 2));
}

template <size_t N>
std::optional<int> columnOf(const std::array<MemberColumn, N> &members, const QString &member)
{
    for (const MemberColumn &known : members)
        if (member == QLatin1String(known.member)) return known.column;
    return std::nullopt;
}

// The discount as a percentage of the gross value, four decimals; 0 when
// there is no discount or no gross value to take it from.
text::Currency discountPercent(text::Currency desconto, text::Currency valor, text::Currency qtde)
{
    const text::Currency bruto = valor * qtde;
    if (desconto <= text::Currency() || bruto.isZero()) return {};
    return desconto * text::Currency::fromUnits(100) / bruto;
}

QString now() { return stampYearFirst(wallclock::now()); }

}  // namespace

std::optional<QString> datasincFor(const QString &base, const FetchOptions &options)
{
    const QString stamp = base.isEmpty() || base == QLatin1String("0") ? kFirstStamp : base;
    if (!options.retroativo) return stamp;
    const std::optional<QDateTime> moment = parseStamp(stamp);
    if (!moment) return std::nullopt;
    return moment->date().addDays(-options.dias).toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(" 01:00:00");
}

void Alimentar_DBGrid(const QStringList &memoPedido, FetchedOrders &orders,
                      const std::function<bool(const QString &pedido)> &hasDav)
{
    logIfEnabled(QStringLiteral("Alimentando grid1 com pedido(s)"));
    shared::TextGrid &grid = orders.orderGrid;
    writeHeader(grid, kOrderHeaders);
    orders.markedImported.clear();
    int r = 1;
    QString pedido;
    for (const QString &line : memoPedido) {
        const QString member = memberOfLine(line);
        if (member.isEmpty()) continue;
        const QString value = ValorDaLinha(line);
        if (member == QLatin1String("id")) {
            put(grid, kColPedido, r, value);
            pedido = value;
        } else if (const auto column = columnOf(kOrderMembers, member)) {
            put(grid, *column, r, value);
        } else if (member == QLatin1String("importado")) {
            const bool marked = value == QLatin1String("1");
            if (marked) orders.markedImported.insert(pedido);
            put(grid, kColImportado, r, marked || hasDav(pedido) ? QStringLiteral("SIM") : QString());
            ++r;
            grid.setRowCount(r);
            pedido.clear();
        } else if (member == QLatin1String("obs")) {
            const QString obs = value.trimmed();
            put(grid, kColObs, r, obs == QLatin1String("null") ? QString() : obs);
        }
    }
    keepCompleteRows(grid, r);
}

bool hasDav(TDM &dm, const QString &pedido)
{
    const std::optional<int> numero = orderNumber(pedido);
    return numero && !dm.ValorCampo(QStringLiteral("mov"), QStringLiteral("NDAV_FVENDA"), QStringLiteral("NDAV_FVENDA"),
                                    int64_t{*numero})
                          .isEmpty();
}

int fillItemGrid(const QStringList &lines, shared::TextGrid &itemGrid)
{
    writeHeader(itemGrid, kItemHeaders);
    int r = 1;
    text::Currency desconto, valor, qtde;
    // An item's members were read and its Total_liquido has not come yet.
    bool itemOpen = false;
    for (const QString &line : lines) {
        if (itemOpen && line.trimmed().startsWith(u'}')) {
            throw std::runtime_error(QStringLiteral("Pedido %1: item %2 sem Total_liquido na resposta do servidor")
                                         .arg(itemGrid.cell(kItemPedido, r), itemGrid.cell(kItemCodigo, r))
                                         .toStdString());
        }
        const QString member = memberOfLine(line);
        if (member.isEmpty()) continue;
        const QString value = ValorDaLinha(line);
        if (const auto column = columnOf(kItemMembers, member)) {
            put(itemGrid, *column, r, value);
            itemOpen = true;
        } else if (member == QLatin1String("qtde")) {
            qtde = apiAmount(value);
            put(itemGrid, kItemQtde, r, value);
            itemOpen = true;
        } else if (member == QLatin1String("valor_nominal")) {
            valor = apiAmount(value);
            put(itemGrid, kItemValor, r, value);
            itemOpen = true;
        } else if (member == QLatin1String("desc_Valor")) {
            desconto = apiAmount(value);
            put(itemGrid, kItemDescontoPct, r,
                text::FormatFloat(text::kPlainDecimalPattern, discountPercent(desconto, valor, qtde)));
            itemOpen = true;
        } else if (member == QLatin1String("Total_liquido")) {
            put(itemGrid, kItemTotalLiquido, r, value);
            ++r;
            itemGrid.setRowCount(r);
            desconto = valor = qtde = {};
            itemOpen = false;
        }
    }
    keepCompleteRows(itemGrid, r);
    return r - 1;
}

int CarregarItensPedido(const QString &pedido, FetchedOrders &orders)
{
    logIfEnabled(QStringLiteral("Alimentando grid2 com item(s)"));
    emptyBelowHeader(orders.itemGrid);
    orders.itemsOf = pedido;
    MemoResposta.clear();
    if (pedido.isEmpty()) return 0;
    enviaAPI(FieldSalesUrls(lerApiSettings()).getPedItem(pedido), {}, QStringLiteral("GET"));
    MemoPedido = MemoResposta;
    try {
        return fillItemGrid(MemoPedido, orders.itemGrid);
    } catch (...) {
        emptyBelowHeader(orders.itemGrid);
        throw;
    }
}

int ContarPedidosPendentes(const QString &idEmpresa)
{
    if (idEmpresa.isEmpty()) return 0;
    QString answer = GetInfor(FieldSalesUrls(lerApiSettings()).getVerifPedido(idEmpresa));
    answer.remove(u'[').remove(u']');
    const QString contped = ValorJson(answer.trimmed(), QStringLiteral("contped")).remove(u'"').trimmed();
    if (contped.isEmpty() || contped == QLatin1String("null")) return 0;
    const int pendentes = text::StrToIntDef(contped, 0);
    if (pendentes > 0) trace(QStringLiteral(" - Pedido(s) não Importado(s): ") + QString::number(pendentes));
    return pendentes;
}

void BuscarPedidos(TDM &dm, FetchedOrders &orders, const FetchOptions &options)
{
    BuscarClientesNovos(dm);
    trace(QStringLiteral(" - Verificando Novos Pedidos:"));
    logIfEnabled(QStringLiteral("Verificando Novos Pedidos:"));
    if (ContarPedidosPendentes(vIdEmpresa) == 0) {
        trace(QStringLiteral(" - Nenhum Pedido Pendente..."));
        logIfEnabled(QStringLiteral(" ** Nenhum Pedido Pendente **"));
    }
    if (!vSilencioso) dm.Status(QStringLiteral("Buscando Pedidos, aguarde..."));
    emptyBelowHeader(orders.orderGrid);
    ++orders.listings;
    orders.markedImported.clear();
    logIfEnabled(QStringLiteral(" ** Buscando Pedidos - Posição codigo 221 **"));
    MemoPedido.clear();
    MemoResposta.clear();

    QString base;
    dm.Verif_TabAuxiliar(kStampPedidos, kDescricaoStampPedidos, base, QStringLiteral("BUSCAR"), {});
    const QString startStamp = now();
    const std::optional<QString> datasinc = datasincFor(base, options);
    if (!datasinc) {
        trace(QStringLiteral(" - Data da última busca de pedidos ilegível: ") + base);
        dm.Status({});
        return;
    }
    logIfEnabled(QStringLiteral("Enviando get na url"));
    enviaAPI(FieldSalesUrls(lerApiSettings()).getPedido(vIdEmpresa, *datasinc), {}, QStringLiteral("GET"));
    MemoPedido = MemoResposta;
    logIfEnabled(QStringLiteral("Retorno do get na url"));
    orders.startStamp = startStamp;

    Alimentar_DBGrid(MemoPedido, orders, [&](const QString &pedido) { return hasDav(dm, pedido); });
    try {
        CarregarItensPedido(orders.orderGrid.cell(kColPedido, 1), orders);
    } catch (const std::exception &e) {
        // The listing stands without the items; importing that order fails on them.
        traceExcept(QString::fromUtf8(e.what()));
    }
    trace(QStringLiteral(" - Finalizou Busca de Pedidos..."));
    logIfEnabled(QStringLiteral(" ** Finalizou Buscando Pedidos - Posição codigo 2098 **"));
    dm.Status({});
}

}  // namespace caravela
