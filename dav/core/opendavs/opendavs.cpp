#include "dav/core/opendavs/opendavs.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/datamodule/typedtext.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/conversionerror.h"
#include "platform/text/datetimeformat.h"

namespace dav {

QueryRows<OpenDavRow> QMovAberto;

namespace {

using Criterio = OpenDavFilter::Criterio;

// Open: not cancelled, and an estimate, conditional sale or packing list,
// or a DAV still to be closed at the cash desk.
const QString kOpen = QStringLiteral(
    "M.CANCELA IS NULL AND (M.CONDPGTP IN ('CONDIC.', 'ROMANEIO', 'ORCAMENTO') OR M.STATUS = 'ABERTO' "
    "OR M.STATUS IS NULL)");
// The empty "Nº DAV" searches list only the DAVs waiting for the cash desk.
const QString kWaiting = QStringLiteral("M.CANCELA IS NULL AND M.STATUS = 'ABERTO'");
// An expression, so that the engine sorts the few rows the filter's index
// found instead of walking the whole index of the numbers for them.
const QString kNewestFirst = QStringLiteral("M.NUMERO + 0 DESC");

// `column` of an open DAV, NULL for any other: compared with a code, the
// expression of the indexes IX_MOV_ABERTO_CODC and IX_MOV_ABERTO_CODFUNC.
QString ofAnOpenDav(const QString &column)
{
    return QStringLiteral("IIF(%1, %2, NULL)").arg(kOpen, column);
}

struct Query {
    QString where;
    std::vector<fb::Value> params;
    QString order = kNewestFirst;
};

QDate typedDate(const QString &text)
{
    // A date that is none fails like a conversion of the typed text.
    return text::StrToDate(text.trimmed());
}

int64_t typedNumber(const QString &text)
{
    const std::optional<int> key = integerKey(text);
    // Beyond any INTEGER key: no DAV has it.
    return key ? int64_t{*key} : int64_t{-1};
}

Query emptyTextQuery(const OpenDavFilter &f, const QString &base, const QDate &data, const QString &allOrder)
{
    if (f.todas && !f.retroativa) return {base, {}, allOrder};
    return {base + QStringLiteral(" AND M.DATAMOV = ?"), {data}};
}

Query queryFor(const OpenDavFilter &f, const QDate &data)
{
    const QString texto = f.texto.trimmed();
    const bool empty = emptyTextSearch(f);
    switch (f.criterio) {
    case Criterio::NumDav:
        if (empty) return emptyTextQuery(f, kWaiting, data, QStringLiteral("M.DATAFECHAMENTO"));
        return {kOpen + QStringLiteral(" AND M.NUMERO = ?"), {typedNumber(texto)}};
    case Criterio::Cliente:
        if (empty) return emptyTextQuery(f, kOpen, data, kNewestFirst);
        if (texto.at(0).isDigit())
            return {ofAnOpenDav(QStringLiteral("M.CODC")) + QStringLiteral(" = ?"), {typedNumber(texto)}};
        if (f.retroativa)
            return {kOpen + QStringLiteral(" AND M.NOMECLI LIKE %1 AND M.DATAMOV = ?").arg(kTypedText),
                    {u'%' + texto + u'%', data}};
        return {kOpen + QStringLiteral(" AND M.NOMECLI LIKE ") + kTypedText, {u'%' + texto + u'%'}};
    case Criterio::Funcionario:
        if (empty) return emptyTextQuery(f, kOpen, data, QStringLiteral("M.NUMERO"));
        return {ofAnOpenDav(QStringLiteral("M.CODFUNC")) + QStringLiteral(" = ?"), {typedNumber(texto)},
                QStringLiteral("M.CODFUNC, ") + kNewestFirst};
    case Criterio::Data:
        if (empty) return emptyTextQuery(f, kOpen, data, kNewestFirst);
        return {kOpen + QStringLiteral(" AND M.DATAMOV = ?"), {typedDate(f.dataDigitada)}};
    }
    return {};
}

OpenDavRow openDavRowOf(const fb::Row &r)
{
    return {static_cast<int>(r["NUMERO"].asInt64()), static_cast<int>(r["CODC"].asInt64()),
            r["NOMECLI"].asString(),      r["DATAMOV"].asDate(),
            r["CONDPGTP"].asString(),     r["STATUS"].asString(),
            static_cast<int>(r["CODFUNC"].asInt64()), r["VALORVENDA"].asCurrency(),
            r["OBS"].asString(),          static_cast<int>(r["NDAV_FVENDA"].asInt64())};
}

// Amounts of an item are shown without sign.
QString unsignedMoney(text::Currency value) { return money2(value < text::Currency() ? -value : value); }

}  // namespace

QDate dataBusca()
{
    QString stored = vDataBusca.trimmed();
    stored.replace(u'.', u'/');
    if (const std::optional<QDate> date = text::tryStrToDate(stored)) return *date;
    const QDate today = wallclock::today();
    vDataBusca = text::DateToStr(today);
    return today;
}

bool emptyTextSearch(const OpenDavFilter &filter)
{
    if (filter.criterio == Criterio::Data) {
        QString mask = filter.dataDigitada;
        mask.remove(u' ');
        return mask == QLatin1String("//") || mask.isEmpty();
    }
    return filter.texto.trimmed().isEmpty();
}

OpenDavSearch openDavSearch(const OpenDavFilter &filter, const QDate &dataBusca)
{
    const Query query = queryFor(filter, dataBusca);
    return {QStringLiteral("SELECT M.NUMERO, M.CODC, M.NOMECLI, M.DATAMOV, M.CONDPGTP, M.STATUS, M.CODFUNC, "
                           "M.VALORVENDA, M.OBS, M.NDAV_FVENDA FROM MOV M WHERE %1 ORDER BY %2")
                .arg(query.where, query.order),
            query.params};
}

std::vector<OpenDavRow> searchOpenDavs(TDM_NEW &dm, const OpenDavFilter &filter, const QDate &data)
{
    const OpenDavSearch search = openDavSearch(filter, data);
    const auto rows =
        dm.read([&](fb::Transaction &tx) { return fb::queryAll(tx, traced(search.sql), search.params); });
    std::vector<OpenDavRow> found;
    found.reserve(rows.size());
    for (const fb::Row &r : rows) found.push_back(openDavRowOf(r));
    return found;
}

std::optional<OpenDav> readOpenDav(TDM_NEW &dm, int numero)
{
    return dm.read([&](fb::Transaction &tx) -> std::optional<OpenDav> {
        const auto header = fb::queryOne(
            tx,
            traced(QStringLiteral("SELECT M.NUMERO, M.STATUS, M.CODC, M.NOMECLI, M.NDAV_FVENDA, M.OBS, M.OBS1, M.LOTE, M.CODFUNC, "
                                  "M.ACRECDESCONT, M.PORC_DESC, M.DESCONTO, M.TIPO_DAV FROM MOV M WHERE M.NUMERO = ?")),
            {int64_t{numero}});
        if (!header) return std::nullopt;
        const fb::Row &h = *header;
        OpenDav dav;
        dav.numero = numero;
        dav.status = h["STATUS"].asString();
        dav.codc = static_cast<int>(h["CODC"].asInt64());
        dav.nomecli = h["NOMECLI"].asString();
        dav.ndavFvenda = static_cast<int>(h["NDAV_FVENDA"].asInt64());
        dav.obs = h["OBS"].asString();
        dav.obs1 = h["OBS1"].asString();
        dav.lote = h["LOTE"].asString();
        dav.codfunc = static_cast<int>(h["CODFUNC"].asInt64());
        dav.acrecdescont = h["ACRECDESCONT"].asString();
        dav.porcDesc = h["PORC_DESC"].asCurrency();
        dav.desconto = h["DESCONTO"].asCurrency();
        dav.reaberto = h["TIPO_DAV"].asString() == QLatin1String("REABERTO");
        // A product removed since must not drop its item from the DAV saved again.
        for (const fb::Row &r :
             fb::queryAll(tx,
                          traced(QStringLiteral("SELECT MP.CODP, MP.DESCRICAO, MP.QTDEMOV, MP.VALORUNIT, MP.DESCMAX, "
                                                "MP.VALORTOTAL, MP.NSERIE_PROD, MP.PROD_LB FROM MOVPROD MP "
                                                "LEFT JOIN PRODUTO P ON P.CODIGO = MP.CODP WHERE MP.NUMERO = ? "
                                                "ORDER BY MP.CODLANC")),
                          {int64_t{numero}}))
            dav.items.push_back({r["CODP"].asString(), r["DESCRICAO"].asString(), r["QTDEMOV"].asCurrency(),
                                 r["VALORUNIT"].asCurrency(), r["DESCMAX"].asCurrency(), r["VALORTOTAL"].asCurrency(),
                                 r["NSERIE_PROD"].asString(), r["PROD_LB"].asString()});
        return dav;
    });
}

void fillOrderGridFromDav(TextGrid &grid, const std::vector<OpenDavItem> &items)
{
    grid.clearCells();
    grid.setRowCount(static_cast<int>(items.size()) + 1);
    int row = 0;
    for (const OpenDavItem &item : items) {
        grid.setCell(ColCodigo, row, item.codp);
        grid.setCell(ColDescricao, row, item.descricao);
        grid.setCell(ColQtde, row, quantity3(item.qtdemov));
        grid.setCell(ColVrUnit, row, unsignedMoney(item.valorunit));
        if (item.descmax > text::Currency()) grid.setCell(ColDesconto, row, money2(item.descmax));
        grid.setCell(ColVrTotal, row, unsignedMoney(item.valortotal));
        grid.setCell(ColLB, row, item.prodLb);
        grid.setCell(ColNSerie, row, item.nserieProd);
        ++row;
    }
}

void fillPdvGridFromDav(TextGrid &grid, const std::vector<OpenDavItem> &items, int &itemPdv)
{
    grid.clearCells();
    grid.setRowCount(static_cast<int>(items.size()) + 1);
    int row = 0;
    for (const OpenDavItem &item : items) {
        grid.setCell(0, row, QString::number(itemPdv++));
        grid.setCell(1, row, item.codp);
        grid.setCell(2, row, item.descricao);
        grid.setCell(3, row, quantity3(item.qtdemov));
        grid.setCell(4, row, unsignedMoney(item.valorunit));
        grid.setCell(5, row, unsignedMoney(item.valortotal));
        grid.setCell(6, row, item.prodLb);
        ++row;
    }
}

QString nomeVendedor(TDM_NEW &dm, const QString &codFunc)
{
    const std::optional<int> key = integerKey(codFunc);
    if (!key) return {};
    const auto nome = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT NOMEFUNC FROM CONSPW WHERE CODFUNC = ?")),
                              {int64_t{*key}});
    });
    return nome ? nome->asString() : QString();
}

std::optional<QString> takenOverSeller(TDM_NEW &dm, const OpenDav &dav)
{
    if (dm.VerParamConfTela(QStringLiteral("F_HER_DAV_ORC")) != QLatin1String("SIM") || dav.codfunc == 0)
        return std::nullopt;
    return QString::number(dav.codfunc);
}

bool cancelOpenDav(TDM_NEW &dm, int numero, const QString &historico)
{
    const QDate today = wallclock::today();
    return fb::retryOnConflict(dm.IBDatabaseGolm(), txOptions(TxKind::General), [&](fb::Transaction &tx) {
        const uint64_t cancelled = fb::executeCount(
            tx,
            traced(QStringLiteral("UPDATE MOV M SET M.CANCELA = 'CANCELADO', M.HISTORICO = ?, "
                                  "M.DATA_CANCELAMENTO = ? WHERE M.NUMERO = ? AND %1")
                       .arg(kOpen)),
            {historico, today, int64_t{numero}});
        if (cancelled == 0) return false;
        fb::execute(tx, traced(QStringLiteral("UPDATE MOVPROD SET CANCELADO = 'CANC' WHERE NUMERO = ?")),
                    {int64_t{numero}});
        return true;
    });
}

}  // namespace dav
