#include "dav/core/orderpads/orderpads.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "platform/fb/query.h"
#include "platform/text/conversionerror.h"

namespace dav {

QueryRows<OpenOrderPad> QComandas;
QueryRows<OrderPadItem> QItensComanda;

namespace {

const QString kAberto = QStringLiteral("ABERTO");

// The pad's rows as they were taken: COMANDA has no key of its own.
const QString kTakenOrder = QStringLiteral("C.RDB$DB_KEY");

RecalledOrderPad lastRecalled;

std::optional<int> padNumber(const QString &numero)
{
    try {
        return integerKey(numero);
    } catch (const text::ConversionError &) {
        return std::nullopt;
    }
}

bool hasDescription(const OrderPadRow &row) { return !row.descricao.trimmed().isEmpty(); }

// Calls `write(row, item)` for each row with a description, `row` counting them from 0.
template <class Write>
void forEachSoldRow(const RecalledOrderPad &pad, Write write)
{
    int row = 0;
    for (const OrderPadRow &item : pad.rows)
        if (hasDescription(item)) write(row++, item);
}

}  // namespace

std::vector<OpenOrderPad> openOrderPads(TDM_NEW &dm)
{
    // A text blob cannot be grouped: its text can.
    const auto rows = dm.read([](fb::Transaction &tx) {
        return fb::queryAll(tx, traced(QStringLiteral(
                                    "SELECT C.COMANDA, C.NOME_CLIENTE, CAST(C.ENDERECO AS VARCHAR(8000)) AS ENDERECO, "
                                    "CAST(SUM(C.TOTAL) AS NUMERIC(18,2)) AS VALOR_TOTAL FROM COMANDA C "
                                    "WHERE C.STATUS = ? GROUP BY 1, 2, 3 ORDER BY 1, 2")),
                            {kAberto});
    });
    std::vector<OpenOrderPad> pads;
    pads.reserve(rows.size());
    for (const fb::Row &r : rows)
        pads.push_back({static_cast<int>(r["COMANDA"].asInt64()), r["NOME_CLIENTE"].asString(),
                        r["ENDERECO"].asString(), r["VALOR_TOTAL"].asCurrency()});
    return pads;
}

std::vector<OrderPadItem> orderPadItems(TDM_NEW &dm, int comanda)
{
    const auto rows = dm.read([&](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            traced(QStringLiteral("SELECT C.CODPROD, C.DESCRICAO, C.OBS_OPCIONAL, C.QTDE, C.VALOR, "
                                                  "C.TOTAL FROM COMANDA C WHERE C.COMANDA = ? AND C.STATUS = ? "
                                                  "ORDER BY %1")
                                       .arg(kTakenOrder)),
                            {int64_t{comanda}, kAberto});
    });
    std::vector<OrderPadItem> items;
    items.reserve(rows.size());
    for (const fb::Row &r : rows)
        items.push_back({static_cast<int>(r["CODPROD"].asInt64()), r["DESCRICAO"].asString(),
                         r["OBS_OPCIONAL"].asString(), r["QTDE"].asCurrency(), r["VALOR"].asCurrency(),
                         r["TOTAL"].asCurrency()});
    return items;
}

RecalledOrderPad readOrderPad(TDM_NEW &dm, const QString &numero)
{
    const std::optional<int> comanda = padNumber(numero);
    if (!comanda) return {};
    const auto rows = dm.read([&](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            traced(QStringLiteral("SELECT C.CODPROD, C.DESCRICAO, C.QTDE, P.PVENDA, C.NOME_CLIENTE, "
                                                  "C.ENDERECO FROM COMANDA C JOIN PRODUTO P ON P.CODIGO = C.CODPROD "
                                                  "WHERE C.COMANDA = ? AND C.STATUS = ? ORDER BY %1")
                                       .arg(kTakenOrder)),
                            {int64_t{*comanda}, kAberto});
    });
    RecalledOrderPad pad{*comanda, {}};
    pad.rows.reserve(rows.size());
    for (const fb::Row &r : rows)
        pad.rows.push_back({static_cast<int>(r["CODPROD"].asInt64()), r["DESCRICAO"].asString(),
                            r["QTDE"].asCurrency(), r["PVENDA"].asCurrency(), r["NOME_CLIENTE"].asString(),
                            r["ENDERECO"].asString()});
    return pad;
}

void rememberRecalledOrderPad(const RecalledOrderPad &pad) { lastRecalled = pad; }

RecalledOrderPad recalledOrderPad()
{
    if (vNumComanda.trimmed().isEmpty() || padNumber(vNumComanda) != lastRecalled.comanda) return {};
    return lastRecalled;
}

void fillOrderGridFromPad(TextGrid &grid, const RecalledOrderPad &pad)
{
    grid.clearCells();
    grid.setRowCount(1);
    forEachSoldRow(pad, [&grid](int row, const OrderPadRow &item) {
        grid.setRowCount(row + 2);
        grid.setCell(ColCodigo, row, QString::number(item.codProd));
        grid.setCell(ColDescricao, row, item.descricao);
        grid.setCell(ColQtde, row, quantity3(item.qtde));
        grid.setCell(ColVrUnit, row, money2(item.pvenda));
        grid.setCell(ColVrTotal, row, money2(rowTotal(item.qtde, item.pvenda)));
    });
}

void fillPdvGridFromPad(TextGrid &grid, const RecalledOrderPad &pad)
{
    grid.clearCells();
    grid.setRowCount(1);
    forEachSoldRow(pad, [&grid](int row, const OrderPadRow &item) {
        grid.setRowCount(row + 2);
        grid.setCell(1, row, QString::number(item.codProd));
        grid.setCell(2, row, item.descricao);
        grid.setCell(3, row, quantity3(item.qtde));
        grid.setCell(4, row, money2(item.pvenda));
        grid.setCell(5, row, money2(rowTotal(item.qtde, item.pvenda)));
    });
}

OrderPadClosedError::OrderPadClosedError(int comanda)
    : std::runtime_error(QStringLiteral("Comanda %1 já foi fechada, VERIFIQUE!").arg(comanda).toStdString())
{
}

void closeOrderPadRows(fb::Transaction &tx, const RecalledOrderPad &pad)
{
    if (pad.comanda == 0) return;
    const QString fechado = QStringLiteral("FECHADO");
    const int64_t comanda = pad.comanda;
    forEachSoldRow(pad, [&](int, const OrderPadRow &item) {
        const uint64_t closed = fb::executeCount(
            tx,
            traced(QStringLiteral("UPDATE COMANDA SET STATUS = ? WHERE COMANDA = ? AND STATUS = ? AND CODPROD = ? "
                                  "AND DESCRICAO = ? AND QTDE = ? ROWS 1")),
            {fechado, comanda, kAberto, int64_t{item.codProd}, item.descricao, item.qtde});
        if (closed == 0) throw OrderPadClosedError(pad.comanda);
    });
    fb::execute(tx,
                traced(QStringLiteral("UPDATE COMANDA SET STATUS = ? WHERE COMANDA = ? AND STATUS = ? "
                                      "AND TRIM(COALESCE(DESCRICAO, '')) = ''")),
                {fechado, comanda, kAberto});
}

}  // namespace dav
