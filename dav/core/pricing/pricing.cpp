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

ProductPrices readProductPrices(fb::Transaction &tx, const QString &codigo)
{
    ProductPrices p;
    const std::optional<int> key = integerKey(codigo);
    if (!key) return p;
    const auto row =
        fb::queryOne(tx,
                     traced(QStringLiteral(
                         "SELECT PVENDA, DESCMAXPERMITIDO, PRECOPROMOCAO_DAV, DATAPROMO_INI_DAV, DATAPROMOCAO_DAV, "
                         "QTDE_PROMO, P_NF, PCUSTO, CUSTOCONTAB, PRODUTO_PESADO_BAL FROM PRODUTO WHERE CODIGO = ?")),
                     {int64_t{*key}});
    if (!row) return p;
    const fb::Row &r = *row;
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
    return p;
}

// One column of the product, or nullopt when no product has the code.
std::optional<fb::Value> productColumn(TDM_NEW &dm, const QString &column, const QString &codigo)
{
    const std::optional<int> key = integerKey(codigo);
    if (!key) return std::nullopt;
    return dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODIGO = ?").arg(column)),
                              {int64_t{*key}});
    });
}

// The price of an auxiliary code, when HABIL_TABELA_PRECO is on and the
// table has the code. The look-up is a convenience: its failure only means
// the product's own rules price the code.
std::optional<text::Currency> auxiliaryPrice(TDM_NEW &dm, const QString &vcodigo)
{
    if (!dm.switchOn(QStringLiteral("HABIL_TABELA_PRECO"))) return std::nullopt;
    try {
        const auto price = dm.read([&](fb::Transaction &tx) {
            return fb::queryValue(tx,
                                  traced(QStringLiteral("SELECT A.PREC_VENDA FROM TABELA_PVAUX A "
                                                        "JOIN PRODUTO P ON P.CODIGO = A.COD_PROD "
                                                        "WHERE A.CODIGO_AUXILIAR = ?")),
                                  {vcodigo.toUpper()});
        });
        if (price) return price->asCurrency();
    } catch (const fb::Error &) {
        // The product's own rules price the code instead.
    }
    return std::nullopt;
}

// Transfers at cost: PCUSTO or CUSTOCONTAB when the company says so.
std::optional<text::Currency> transferCost(TDM_NEW &dm, const ProductPrices &product)
{
    const auto company = dm.empresa(QStringLiteral("DAV_TRANS_PCUSTO, DAV_TRANS_PCUSTO_TIPO"));
    if (!company || (*company)["DAV_TRANS_PCUSTO"].asString() != kSim) return std::nullopt;
    return (*company)["DAV_TRANS_PCUSTO_TIPO"].asString() == QLatin1String("PCUSTO") ? product.pcusto
                                                                                     : product.custoContab;
}

// Whether the promotion runs today: always without a first day, else from
// the first to the last day, both included.
bool inPromotionWindow(const QDate &first, const QDate &last, const QDate &today)
{
    return !first.isValid() || (first <= today && today <= last);
}

// Whether the promotion covers `quantity`. A null limit is no limit; with
// PV_PROMO_QTDE "NAO" the limit is a minimum, otherwise a maximum.
bool promotionCoversQuantity(TDM_NEW &dm, const std::optional<text::Currency> &limit, const QString &vqtde)
{
    // The quantity is read even when there is no limit: a quantity that is
    // no number is refused wherever the promotion is in its window.
    const text::Currency quantity = text::StrToCurr(vqtde.isEmpty() ? QStringLiteral("0") : vqtde);
    if (!limit) return true;
    if (dm.VerParamConfTela(QStringLiteral("PV_PROMO_QTDE")) == QLatin1String("NAO")) return quantity >= *limit;
    return quantity <= *limit;
}

}  // namespace

std::optional<int> integerKey(const QString &codigo)
{
    static const QRegularExpression kWholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = codigo.trimmed();
    if (!kWholeNumber.match(trimmed).hasMatch())
        throw text::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(codigo));
    bool ok = false;
    const qlonglong n = trimmed.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}

namespace {

PriceQuote quoteFromReads(TDM_NEW &dm, const QString &vcodigo, const QString &vqtde)
{
    PriceQuote quote;
    if (const auto aux = auxiliaryPrice(dm, vcodigo)) {
        quote.price = *aux;
        quote.fixedPrice = true;
        return quote;
    }

    const ProductPrices product = dm.read([&](fb::Transaction &tx) { return readProductPrices(tx, vcodigo); });

    // The cash price takes the permitted discount off only for "A Vista"
    // under CALC_PVISTA_DEC; every other path falls back to the list price.
    const bool aVista = vOperacao == kAVista;
    const text::Currency cashPrice = aVista && dm.switchOn(QStringLiteral("CALC_PVISTA_DEC"))
                                         ? lessPercent(product.pvenda, product.descMax)
                                         : product.pvenda;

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
            } else if (promotionCoversQuantity(dm, product.qtdePromo, vqtde)) {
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
        if (const auto cost = transferCost(dm, product)) quote.price = *cost;
    }
    return quote;
}

}  // namespace

PriceQuote quotePrice(TDM_NEW &dm, const QString &vcodigo, const QString &vqtde)
{
    // Only a code never typed is empty; blanks fail as a code that is no number.
    if (vcodigo.isEmpty()) {
        PriceQuote empty;
        empty.emptyCode = true;
        return empty;
    }
    // The item is priced from one read-only transaction: the switches, the
    // product and the company row as of one moment, one round trip to start
    // and one to end it.
    return dm.readTogether([&] { return quoteFromReads(dm, vcodigo, vqtde); });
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
    const auto row = key ? dm.read([&](fb::Transaction &tx) {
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
        const auto perc = dm.read([&](fb::Transaction &tx) {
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
        const auto found = dm.read([&](fb::Transaction &tx) {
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
