#include "dav/core/pricing/pricing.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/pricing/pricingpercent.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "platform/clock/clock.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/text/conversionerror.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <QDate>
#include <QRegularExpression>

#include <limits>
#include <stdexcept>

namespace dav {

namespace {

const QString kAVista = QStringLiteral("A Vista");
const QString kCartao = QStringLiteral("Cartão");
const QString kAtacado = QStringLiteral("Atacado");
const QString kTransferencia = QStringLiteral("Transferência");

// The product columns the unit-price rule looks at. A code without a
// product leaves every one empty: its prices read as 0.
struct ProductPrices {
    text::Currency pvenda;
    text::Currency descMax;
    text::Currency promocao;
    QDate promoIni;
    QDate promoFim;
    std::optional<text::Currency> qtdePromo;  // null: the promotion has no quantity limit
    text::Currency pnf;
    text::Currency pcusto;
    text::Currency custoContab;
    QString pesado;
};

// Everything the price of one item depends on, as of one moment.
struct PriceFacts {
    // The auxiliary code's price under HABIL_TABELA_PRECO; a row without a
    // price reads 0.
    std::optional<text::Currency> auxiliaryPrice;
    QString calcPVistaDec;  // CONFTELA CALC_PVISTA_DEC
    QString pvPromoQtde;    // CONFTELA PV_PROMO_QTDE
    ProductPrices product;
    QString transPCusto;      // EMPRESA.DAV_TRANS_PCUSTO
    QString transPCustoTipo;  // EMPRESA.DAV_TRANS_PCUSTO_TIPO
};

// One statement reads all of it, so that pricing an item is one round trip.
// Without `withAuxiliary` the auxiliary table is left out.
QString priceFactsSql(bool withAuxiliary)
{
    const QString auxiliaryPrice =
        withAuxiliary ? QStringLiteral("CASE WHEN (SELECT STATUS FROM CONFTELA WHERE SIGLA = 'HABIL_TABELA_PRECO') = "
                                       "'SIM' THEN (SELECT FIRST 1 COALESCE(A.PREC_VENDA, 0) FROM TABELA_PVAUX A "
                                       "JOIN PRODUTO X ON X.CODIGO = A.COD_PROD WHERE A.CODIGO_AUXILIAR = ?) END")
                      : QStringLiteral("CAST(NULL AS NUMERIC(18,4))");
    return QStringLiteral(
               "SELECT %1 AS PRECO_AUXILIAR, "
               "(SELECT STATUS FROM CONFTELA WHERE SIGLA = 'CALC_PVISTA_DEC') AS CALC_PVISTA_DEC, "
               "(SELECT STATUS FROM CONFTELA WHERE SIGLA = 'PV_PROMO_QTDE') AS PV_PROMO_QTDE, "
               "P.PVENDA, P.DESCMAXPERMITIDO, P.PRECOPROMOCAO_DAV, P.DATAPROMO_INI_DAV, P.DATAPROMOCAO_DAV, "
               "P.QTDE_PROMO, P.P_NF, P.PCUSTO, P.CUSTOCONTAB, P.PRODUTO_PESADO_BAL, "
               "E.DAV_TRANS_PCUSTO, E.DAV_TRANS_PCUSTO_TIPO "
               "FROM RDB$DATABASE LEFT JOIN PRODUTO P ON P.CODIGO = ? "
               "LEFT JOIN (SELECT FIRST 1 DAV_TRANS_PCUSTO, DAV_TRANS_PCUSTO_TIPO FROM EMPRESA ORDER BY CODIGO) E "
               "ON 1 = 1")
        .arg(auxiliaryPrice);
}

PriceFacts priceFactsOf(const fb::Row &r)
{
    PriceFacts f;
    if (!r["PRECO_AUXILIAR"].isNull()) f.auxiliaryPrice = r["PRECO_AUXILIAR"].asCurrency();
    f.calcPVistaDec = r["CALC_PVISTA_DEC"].asString();
    f.pvPromoQtde = r["PV_PROMO_QTDE"].asString();
    ProductPrices &p = f.product;
    p.pvenda = r["PVENDA"].asCurrency();
    p.descMax = r["DESCMAXPERMITIDO"].asCurrency();
    p.promocao = r["PRECOPROMOCAO_DAV"].asCurrency();
    p.promoIni = r["DATAPROMO_INI_DAV"].asDate();
    p.promoFim = r["DATAPROMOCAO_DAV"].asDate();
    if (!r["QTDE_PROMO"].isNull()) p.qtdePromo = r["QTDE_PROMO"].asCurrency();
    p.pnf = r["P_NF"].asCurrency();
    p.pcusto = r["PCUSTO"].asCurrency();
    p.custoContab = r["CUSTOCONTAB"].asCurrency();
    p.pesado = r["PRODUTO_PESADO_BAL"].asString();
    f.transPCusto = r["DAV_TRANS_PCUSTO"].asString();
    f.transPCustoTipo = r["DAV_TRANS_PCUSTO_TIPO"].asString();
    return f;
}

// The facts of the code as typed (`auxiliaryCode`, upper case) and of the
// product `key` (none: no product).
PriceFacts readPriceFacts(TDM_NEW &dm, const QString &auxiliaryCode, std::optional<int> key)
{
    const fb::Value product = key ? fb::Value(int64_t{*key}) : fb::Value();
    static const QString withAuxiliary = priceFactsSql(true);
    static const QString withoutAuxiliary = priceFactsSql(false);
    const auto row = dm.readKept([&](fb::Transaction &tx) {
        try {
            return fb::queryOne(tx, traced(withAuxiliary), {auxiliaryCode, product});
        } catch (const fb::Error &e) {
            if (e.isConnectionLost()) throw;
            // The auxiliary table is a convenience: when it cannot be read
            // (a code too long for it included), the product's own rules
            // price the code.
            return fb::queryOne(tx, traced(withoutAuxiliary), {product});
        }
    });
    // A statement over RDB$DATABASE always has its one row.
    return priceFactsOf(*row);
}

// One column of the product, or nullopt when no product has the code.
std::optional<fb::Value> productColumn(TDM_NEW &dm, const QString &column, const QString &codigo)
{
    const std::optional<int> key = integerKey(codigo);
    if (!key) return std::nullopt;
    return dm.readKept([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODIGO = ?").arg(column)),
                              {int64_t{*key}});
    });
}

// Transfers at cost: PCUSTO or CUSTOCONTAB when the company says so.
std::optional<text::Currency> transferCost(const PriceFacts &facts)
{
    if (facts.transPCusto != kSim) return std::nullopt;
    return facts.transPCustoTipo == QLatin1String("PCUSTO") ? facts.product.pcusto : facts.product.custoContab;
}

// Whether the promotion runs today: always without a first day, else from
// the first to the last day, both included.
bool inPromotionWindow(const QDate &first, const QDate &last, const QDate &today)
{
    return !first.isValid() || (first <= today && today <= last);
}

// Whether the promotion covers `quantity`. A null limit is no limit; with
// PV_PROMO_QTDE "NAO" the limit is a minimum, otherwise a maximum.
bool promotionCoversQuantity(const PriceFacts &facts, const QString &vqtde)
{
    // The quantity is read even when there is no limit: a quantity that is
    // no number is refused wherever the promotion is in its window.
    const text::Currency quantity = text::StrToCurr(vqtde.isEmpty() ? QStringLiteral("0") : vqtde);
    const std::optional<text::Currency> &limit = facts.product.qtdePromo;
    if (!limit) return true;
    if (facts.pvPromoQtde == QLatin1String("NAO")) return quantity >= *limit;
    return quantity <= *limit;
}

bool isWholeNumber(const QString &trimmed)
{
    static const QRegularExpression kWholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    return kWholeNumber.match(trimmed).hasMatch();
}

// The key a whole number names: none for a number no INTEGER key can hold.
std::optional<int> keyOf(const QString &wholeNumber)
{
    bool ok = false;
    const qlonglong n = wholeNumber.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}

text::ConversionError notAWholeNumber(const QString &codigo)
{
    return text::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(codigo));
}

}  // namespace

std::optional<int> integerKey(const QString &codigo)
{
    const QString trimmed = codigo.trimmed();
    if (!isWholeNumber(trimmed)) throw notAWholeNumber(codigo);
    return keyOf(trimmed);
}

PriceQuote quotePrice(TDM_NEW &dm, const QString &vcodigo, const QString &vqtde)
{
    PriceQuote quote;
    // Only a code never typed is empty; blanks fail as a code that is no number.
    if (vcodigo.isEmpty()) {
        quote.emptyCode = true;
        return quote;
    }
    const QString trimmed = vcodigo.trimmed();
    const bool wholeNumber = isWholeNumber(trimmed);
    const PriceFacts facts = readPriceFacts(dm, vcodigo.toUpper(), wholeNumber ? keyOf(trimmed) : std::nullopt);
    if (facts.auxiliaryPrice) {
        quote.price = *facts.auxiliaryPrice;
        quote.fixedPrice = true;
        return quote;
    }
    if (!wholeNumber) throw notAWholeNumber(vcodigo);
    const ProductPrices &product = facts.product;

    // The cash price takes the permitted discount off only for "A Vista"
    // under CALC_PVISTA_DEC; every other path falls back to the list price.
    const bool aVista = vOperacao == kAVista;
    const text::Currency cashPrice =
        aVista && facts.calcPVistaDec == kSim ? lessPercent(product.pvenda, product.descMax) : product.pvenda;

    vProdutoPesado = product.pesado;
    if (aVista) vPrecoUnitario = cashPrice;
    vPromocaoAplicada = QStringLiteral("N");

    const bool promotionRules = vOperacao.isEmpty() || aVista || vOperacao == kCartao || vOperacao == kAtacado;
    if (!promotionRules) {
        quote.price = product.pvenda;
    } else {
        vDataIniPromocao = text::DateToStr(product.promoIni);
        vDataFimPromocao = text::DateToStr(product.promoFim);
        if (vOperacao == kAtacado && product.pnf > text::Currency()) {
            quote.price = product.pnf;
        } else {
            const QDate today = wallclock::today();
            const QDate lastDay = product.promoFim.isValid() ? product.promoFim : today.addDays(1);
            if (!product.promoFim.isValid()) vDataFimPromocao = text::DateToStr(lastDay);
            if (product.promocao <= text::Currency() || !inPromotionWindow(product.promoIni, lastDay, today)) {
                quote.price = cashPrice;
            } else if (promotionCoversQuantity(facts, vqtde)) {
                quote.price = product.promocao;
                quote.promotionApplied = true;
                vPromocaoAplicada = QStringLiteral("S");
            } else {
                vPrecoUnitario = cashPrice;
                quote.price = cashPrice;
            }
        }
    }

    if (vOperacao == kTransferencia) {
        if (const auto cost = transferCost(facts)) quote.price = *cost;
    }
    return quote;
}

QString Buscar_PVENDA(TDM_NEW &dm, const QString &codigo)
{
    const auto pvenda = productColumn(dm, QStringLiteral("PVENDA"), codigo);
    return text::FormatFloat(QStringLiteral("####0.00"), pvenda ? pvenda->asCurrency() : text::Currency());
}

QString Buscar_Result_Parametro(TDM_NEW &dm, const QString &resultado, const QString &codigo)
{
    const QString column = resultado.toUpper();
    if (column != QLatin1String("PRECOPROMOCAO_DAV") && column != QLatin1String("DATAPROMO_INI_DAV") &&
        column != QLatin1String("DATAPROMOCAO_DAV"))
        throw std::invalid_argument("Buscar_Result_Parametro: unknown column " + resultado.toStdString());
    const auto value = productColumn(dm, column, codigo);
    if (!value || value->isNull()) return {};
    if (std::holds_alternative<QDate>(*value)) return text::DateToStr(value->asDate());
    return text::CurrToStr(value->asCurrency());
}

text::Currency Buscar_EstMedio(TDM_NEW &dm, const QString &codigo)
{
    const auto est = productColumn(dm, QStringLiteral("EST1"), codigo);
    return est ? est->asCurrency() : text::Currency();
}

Promotion productPromotion(TDM_NEW &dm, const QString &codigo)
{
    Promotion promotion;
    const std::optional<int> key = integerKey(codigo);
    const auto row = key ? dm.readKept([&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            traced(QStringLiteral("SELECT PRECOPROMOCAO_DAV, DATAPROMO_INI_DAV, DATAPROMOCAO_DAV "
                                                  "FROM PRODUTO WHERE CODIGO = ?")),
                            {int64_t{*key}});
    })
                         : std::nullopt;
    const QDate today = wallclock::today();
    promotion.last = today.addDays(1);
    if (!row) return promotion;
    promotion.price = (*row)["PRECOPROMOCAO_DAV"].asCurrency();
    promotion.first = (*row)["DATAPROMO_INI_DAV"].asDate();
    if ((*row)["DATAPROMOCAO_DAV"].asDate().isValid()) promotion.last = (*row)["DATAPROMOCAO_DAV"].asDate();
    promotion.running =
        promotion.price > text::Currency() && inPromotionWindow(promotion.first, promotion.last, today);
    return promotion;
}

text::Currency Buscar_DescPermit(TDM_NEW &dm, const QString &codigo, const QString &codCliente)
{
    if (dm.switchOn(QStringLiteral("HB_TAB_DESC"))) {
        vDescontoCliente = BuscarDescontocliente(dm, codCliente, codigo);
        return vDescontoCliente;
    }
    const auto desc = productColumn(dm, QStringLiteral("DESCMAXPERMITIDO"), codigo);
    return desc ? desc->asCurrency() : text::Currency();
}

text::Currency BuscarDescontocliente(TDM_NEW &dm, const QString &cod_cliente, const QString &cod_produto)
{
    if (cod_cliente.trimmed().isEmpty() || cod_produto.trimmed().isEmpty()) return {};
    try {
        const std::optional<int> customer = integerKey(cod_cliente);
        const std::optional<int> product = integerKey(cod_produto);
        if (!customer || !product) return {};
        const auto perc = dm.readKept([&](fb::Transaction &tx) {
            return fb::queryValue(tx,
                                  traced(QStringLiteral("SELECT FIRST 1 T.PERC_DESC FROM PRODUTO P "
                                                        "JOIN GRUPO G ON G.CODIGO = P.GRUPO "
                                                        "JOIN TABELA_PRECO T ON T.ID_GRUPO = G.CODIGO "
                                                        "WHERE P.CODIGO = ? AND T.ID_CLIENTE = ?")),
                                  {int64_t{*product}, int64_t{*customer}});
        });
        return perc ? perc->asCurrency() : text::Currency();
    } catch (const std::exception &) {
        return {};
    }
}

bool VerificarDescontoGrupo(TDM_NEW &dm, const QString &codigo, const QString &desconto)
{
    if (desconto.trimmed().isEmpty()) return true;
    try {
        const auto percent = text::Currency::parse(desconto.trimmed().replace(u',', u'.').toStdString());
        const std::optional<int> product = integerKey(codigo);
        if (!percent || !product) return false;
        const auto found = dm.readKept([&](fb::Transaction &tx) {
            return fb::queryValue(tx,
                                  traced(QStringLiteral("SELECT FIRST 1 1 FROM PRODUTO P "
                                                        "JOIN GRUPO_TABELA GT ON GT.COD_GRUPO = P.GRUPO "
                                                        "WHERE P.CODIGO = ? AND GT.PERC_DESCONTO = ?")),
                                  {int64_t{*product}, *percent});
        });
        return found.has_value();
    } catch (const std::exception &) {
        return false;
    }
}

}  // namespace dav
