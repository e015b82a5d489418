#include "dav/core/products/productlookup.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/datamodule/typedtext.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/pricing/pricingpercent.h"
#include "dav/core/products/productsearch.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/text/conversionerror.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/core/utils.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>

namespace dav {

ProductQuery IBQueryPesqProdutos;

const QStringList &productColumnNames()
{
    static const QStringList kColumns{
        QStringLiteral("CODIGO"),       QStringLiteral("DESCRICAO"),         QStringLiteral("REF"),
        QStringLiteral("REFERENCIA"),   QStringLiteral("FABRICANTE"),        QStringLiteral("NFABRICA"),
        QStringLiteral("NPECA"),        QStringLiteral("CODPECA"),           QStringLiteral("CODIGOBARRA"),
        QStringLiteral("TAMANHO"),      QStringLiteral("ALTDESC"),           QStringLiteral("DESATIVA"),
        QStringLiteral("PRODUTO_PESADO_BAL"), QStringLiteral("EST1"),        QStringLiteral("ESTMEDIO"),
        QStringLiteral("PVENDA"),       QStringLiteral("PVENDA30DIAS"),      QStringLiteral("PCUSTO"),
        QStringLiteral("P_NF"),         QStringLiteral("DESCMAXPERMITIDO"),  QStringLiteral("PRECOPROMOCAO_DAV"),
        QStringLiteral("DATAPROMO_INI_DAV"), QStringLiteral("DATAPROMOCAO_DAV")};
    return kColumns;
}

QString productColumns(const QString &alias)
{
    QStringList qualified;
    for (const QString &column : productColumnNames()) qualified << alias + u'.' + column;
    return qualified.join(QStringLiteral(", "));
}

namespace {

const QString kActive = QStringLiteral("COALESCE(P.DESATIVA, '') <> 'SIM'");
// `column` LIKE the pattern parameter.
QString like(const QString &column)
{
    return column + QStringLiteral(" LIKE ") + kTypedText;
}

// A code of this many characters or more is a barcode, written with this many digits.
constexpr int kBarcodeFrom = 8;
constexpr int kBarcodeWidth = 13;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit);
}

}  // namespace

ProductRecord productOf(const fb::Row &r)
{
    // Every product statement selects productColumns first, in its order:
    // read by position, a row costs no look-up of 23 names.
    ProductRecord p;
    p.codigo = static_cast<int>(r.value(0).asInt64());
    p.descricao = r.value(1).asString();
    p.ref = r.value(2).asString();
    p.referencia = r.value(3).asString();
    p.fabricante = r.value(4).asString();
    p.nfabrica = r.value(5).asString();
    p.npeca = r.value(6).asString();
    p.codpeca = r.value(7).asString();
    p.codigoBarra = r.value(8).asString();
    p.tamanho = r.value(9).asString();
    p.altdesc = r.value(10).asString();
    p.desativa = r.value(11).asString();
    p.pesado = r.value(12).asString();
    p.est1 = r.value(13).asCurrency();
    p.estMedio = r.value(14).asCurrency();
    p.pvenda = r.value(15).asCurrency();
    p.pvenda30Dias = r.value(16).asCurrency();
    p.pcusto = r.value(17).asCurrency();
    p.pnf = r.value(18).asCurrency();
    p.descMax = r.value(19).asCurrency();
    p.promocao = r.value(20).asCurrency();
    p.promoIni = r.value(21).asDate();
    p.promoFim = r.value(22).asDate();
    return p;
}

namespace {

std::vector<ProductRecord> productsOf(const std::vector<fb::Row> &rows)
{
    std::vector<ProductRecord> products;
    products.reserve(rows.size());
    for (const fb::Row &row : rows) products.push_back(productOf(row));
    return products;
}

std::vector<ProductRecord> activeProducts(fb::Transaction &tx, const QString &where, const std::vector<fb::Value> &params)
{
    return productsOf(fb::queryAll(
        tx,
        traced(QStringLiteral("SELECT %1 FROM PRODUTO P WHERE %2 AND %3 ORDER BY P.DESCRICAO")
                   .arg(productColumns(QStringLiteral("P")), where, kActive)),
        params));
}

// The first product, by description, that the query's one parameter finds.
std::optional<ProductRecord> firstProduct(TDM_NEW &dm, const QString &fromWhere, const QString &key)
{
    const auto row = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            traced(QStringLiteral("SELECT FIRST 1 %1 FROM %2 ORDER BY P.DESCRICAO")
                                       .arg(productColumns(QStringLiteral("P")), fromWhere)),
                            {key});
    });
    if (!row) return std::nullopt;
    return productOf(*row);
}

std::optional<ProductRecord> activeByKey(fb::Transaction &tx, int key)
{
    const auto row = fb::queryOne(tx,
                                  traced(QStringLiteral("SELECT %1 FROM PRODUTO P WHERE P.CODIGO = ? AND %2")
                                             .arg(productColumns(QStringLiteral("P")), kActive)),
                                  {int64_t{key}});
    if (!row) return std::nullopt;
    return productOf(*row);
}

// Whether a one-row query over the product answers a row; an empty code
// or one beyond any key has none.
bool productHas(TDM_NEW &dm, const QString &sql, const QString &codigo)
{
    if (codigo.trimmed().isEmpty()) return false;
    const std::optional<int> key = integerKey(codigo);
    if (!key) return false;
    return dm.read([&](fb::Transaction &tx) { return fb::queryValue(tx, traced(sql), {int64_t{*key}}).has_value(); });
}

QString money(text::Currency value)
{
    return text::FormatFloat(QStringLiteral("####0.00"), value);
}

}  // namespace

text::Currency ProductRecord::pcAVista() const
{
    return lessPercent(pvenda, descMax);
}

QString ProductRecord::field(const QString &name) const
{
    static const std::map<QString, std::function<QString(const ProductRecord &)>> kFields{
        {QStringLiteral("CODIGO"), [](const ProductRecord &p) { return p.code(); }},
        {QStringLiteral("DESCRICAO"), [](const ProductRecord &p) { return p.descricao; }},
        {QStringLiteral("REF"), [](const ProductRecord &p) { return p.ref; }},
        {QStringLiteral("REFERENCIA"), [](const ProductRecord &p) { return p.referencia; }},
        {QStringLiteral("FABRICANTE"), [](const ProductRecord &p) { return p.fabricante; }},
        {QStringLiteral("NFABRICA"), [](const ProductRecord &p) { return p.nfabrica; }},
        {QStringLiteral("NPECA"), [](const ProductRecord &p) { return p.npeca; }},
        {QStringLiteral("CODPECA"), [](const ProductRecord &p) { return p.codpeca; }},
        {QStringLiteral("CODIGOBARRA"), [](const ProductRecord &p) { return p.codigoBarra; }},
        {QStringLiteral("TAMANHO"), [](const ProductRecord &p) { return p.tamanho; }},
        {QStringLiteral("ALTDESC"), [](const ProductRecord &p) { return p.altdesc; }},
        {QStringLiteral("DESATIVA"), [](const ProductRecord &p) { return p.desativa; }},
        {QStringLiteral("PRODUTO_PESADO_BAL"), [](const ProductRecord &p) { return p.pesado; }},
        {QStringLiteral("EST1"), [](const ProductRecord &p) { return text::CurrToStr(p.est1); }},
        {QStringLiteral("ESTMEDIO"), [](const ProductRecord &p) { return text::CurrToStr(p.estMedio); }},
        {QStringLiteral("PVENDA"), [](const ProductRecord &p) { return money(p.pvenda); }},
        {QStringLiteral("PVENDA30DIAS"), [](const ProductRecord &p) { return money(p.pvenda30Dias); }},
        {QStringLiteral("PCUSTO"), [](const ProductRecord &p) { return money(p.pcusto); }},
        {QStringLiteral("P_NF"), [](const ProductRecord &p) { return money(p.pnf); }},
        {QStringLiteral("PCAVISTA"), [](const ProductRecord &p) { return money(p.pcAVista()); }},
        {QStringLiteral("DESCMAXPERMITIDO"), [](const ProductRecord &p) { return text::CurrToStr(p.descMax); }},
        {QStringLiteral("PRECOPROMOCAO_DAV"), [](const ProductRecord &p) { return money(p.promocao); }},
        {QStringLiteral("DATAPROMO_INI_DAV"), [](const ProductRecord &p) { return text::DateToStr(p.promoIni); }},
        {QStringLiteral("DATAPROMOCAO_DAV"), [](const ProductRecord &p) { return text::DateToStr(p.promoFim); }},
    };
    const auto it = kFields.find(name.toUpper());
    return it == kFields.end() ? QString() : it->second(*this);
}

std::optional<ProductRecord> activeProductByCode(TDM_NEW &dm, const QString &codigo)
{
    const std::optional<int> key = integerKey(codigo);
    if (!key) return std::nullopt;
    return dm.read([&](fb::Transaction &tx) { return activeByKey(tx, *key); });
}

std::optional<ProductRecord> activeProductByBarcode(TDM_NEW &dm, const QString &barcode)
{
    return firstProduct(dm,
                        QStringLiteral("PRODUTO P JOIN BARRA B ON B.CODPRO = P.CODIGO WHERE B.CODBARRA = ") +
                            kTypedText + QStringLiteral(" AND ") + kActive,
                        barcode);
}

std::optional<ProductRecord> activeProductByAnyBarcode(TDM_NEW &dm, const QString &barcode)
{
    if (auto product = activeProductByBarcode(dm, barcode)) return product;
    return firstProduct(
        dm, QStringLiteral("PRODUTO P WHERE P.CODIGOBARRA = ") + kTypedText + QStringLiteral(" AND ") + kActive, barcode);
}

std::optional<ProductRecord> productByOwnBarcode(TDM_NEW &dm, const QString &barcode)
{
    return firstProduct(dm, QStringLiteral("PRODUTO P WHERE P.CODIGOBARRA = ") + kTypedText, barcode);
}

QString barcode13(const QString &codigo)
{
    const QString digits = codigo.trimmed();
    if (!allDigits(digits)) throw text::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(codigo));
    return shared::PreencheCopiaEsquerda(digits, kBarcodeWidth, u'0');
}

std::vector<ProductRecord> searchByCodeOrDescription(TDM_NEW &dm, const QString &texto)
{
    if (texto.trimmed().isEmpty()) return {};
    return dm.read([&](fb::Transaction &tx) -> std::vector<ProductRecord> {
        if (verif_codigo_descricao(texto) == QLatin1String("Codigo")) {
            // Codes and barcodes are digits; any other text names no product.
            if (!allDigits(texto)) return {};
            if (texto.size() >= kBarcodeFrom)
                return productsOf(fb::queryAll(
                    tx,
                    traced(QStringLiteral("SELECT %1 FROM PRODUTO P JOIN BARRA B ON B.CODPRO = P.CODIGO "
                                          "WHERE B.CODBARRA = ? AND %2 ORDER BY P.DESCRICAO")
                               .arg(productColumns(QStringLiteral("P")), kActive)),
                    {barcode13(texto)}));
            const std::optional<int> key = integerKey(texto);
            if (!key) return {};
            return activeProducts(tx, QStringLiteral("P.CODIGO = ?"), {int64_t{*key}});
        }
        const bool anywhere = texto.trimmed().startsWith(u'%') || dm.switchOn(QStringLiteral("DAV_BUSCA_POS"));
        return activeProducts(tx, like(QStringLiteral("P.DESCRICAO")),
                              {(anywhere ? QStringLiteral("%") : QString()) + texto.toUpper() + u'%'});
    });
}

std::optional<AuxiliaryItem> auxiliaryItem(TDM_NEW &dm, const QString &codigo)
{
    try {
        return dm.read([&](fb::Transaction &tx) -> std::optional<AuxiliaryItem> {
            const auto row = fb::queryOne(tx,
                                          traced(QStringLiteral("SELECT FIRST 1 A.COD_PROD, A.PREC_VENDA, P.DESCRICAO "
                                                                "FROM TABELA_PVAUX A JOIN PRODUTO P ON P.CODIGO = A.COD_PROD "
                                                                "WHERE A.CODIGO_AUXILIAR = ") +
                                                                kTypedText),
                                          {codigo.toUpper()});
            if (!row) return std::nullopt;
            AuxiliaryItem item;
            item.codProd = static_cast<int>((*row)["COD_PROD"].asInt64());
            item.precVenda = (*row)["PREC_VENDA"].asCurrency();
            item.descricao = (*row)["DESCRICAO"].asString();
            item.product = activeByKey(tx, item.codProd);
            return item;
        });
    } catch (const fb::Error &) {
        // A convenience of the entry: without it the code is looked up as usual.
        return std::nullopt;
    }
}

text::Currency maxDiscountOf(TDM_NEW &dm, const QString &codigo)
{
    const std::optional<int> key = integerKey(codigo);
    if (!key) return {};
    const auto value = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT DESCMAXPERMITIDO FROM PRODUTO WHERE CODIGO = ?")),
                              {int64_t{*key}});
    });
    return value ? value->asCurrency() : text::Currency();
}

QString Bloque_pelo_Produto(TDM_NEW &dm, const QString &Codigo)
{
    if (Codigo.trimmed().isEmpty()) return {};
    const std::optional<int> key = integerKey(Codigo);
    if (!key) return {};
    const auto value = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT VENDER_NEGATIVO FROM PRODUTO WHERE CODIGO = ?")),
                              {int64_t{*key}});
    });
    return value ? value->asString() : QString();
}

QString Verificar_se_temComp(TDM_NEW &dm, const QString &codigo)
{
    return productHas(dm, QStringLiteral("SELECT FIRST 1 1 FROM PRODUTO_KIT WHERE CODIGO_VINCULO = ?"), codigo)
               ? QStringLiteral("S")
               : QStringLiteral("N");
}

bool hasOpenPurchase(TDM_NEW &dm, const QString &codigo)
{
    return productHas(dm, QStringLiteral("SELECT FIRST 1 1 FROM COMPRAS2 WHERE CODP = ? AND ESTCONF IS NULL"), codigo);
}

bool hasSerialsInStock(TDM_NEW &dm, const QString &codigo)
{
    return productHas(dm, QStringLiteral("SELECT FIRST 1 1 FROM PROD_SERIE WHERE COD_PROD = ? AND DT_SAIDA IS NULL"),
                      codigo);
}

}  // namespace dav
