#include "dav/core/products/productsearch.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/datamodule/typedtext.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/pricing/pricingpercent.h"
#include "dav/core/sale/itemgrid.h"
#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/fb/statementcache.h"
#include "platform/fb/transaction.h"
#include "platform/paths/paths.h"
#include "platform/text/conversionerror.h"
#include "platform/text/datetimeformat.h"

#include <QFileInfo>

namespace dav {

QueryRows<SimilarProduct> TQBuscaSimilar;

namespace {

const QString kCodigo = QStringLiteral("Codigo");
// A code of this many characters or more is a barcode.
constexpr int kBarcodeFrom = 8;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The products of `from` (with its joins) that match `where`, in `order`
// (none for a key, which names one product at most).
QString productSelect(const QString &from, const QString &where, const QString &order)
{
    const QString select =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(productColumns(QStringLiteral("P")), from, where);
    // Ordering a key's one row by an indexed column would walk that index.
    return order.isEmpty() ? select : select + QStringLiteral(" ORDER BY ") + order;
}

const QString kProduto = QStringLiteral("PRODUTO P");
const QString kActive = QStringLiteral(" AND COALESCE(P.DESATIVA, '') <> 'SIM'");
const QString kByDescription = QStringLiteral("P.DESCRICAO");

QString contains(const QString &texto) { return u'%' + texto.toUpper() + u'%'; }

// `column` compared by `op` (LIKE, STARTING WITH) with the typed text.
QString typedComparison(const QString &column, const QString &op)
{
    return column + u' ' + op + u' ' + kTypedText;
}

// Any of `conditions`.
QString anyOf(const QStringList &conditions)
{
    return u'(' + conditions.join(QStringLiteral(" OR ")) + u')';
}

// A barcode is read as a whole number first; 13 digits fit 64 bits.
void checkWholeNumber(const QString &texto)
{
    bool ok = false;
    texto.toLongLong(&ok);
    if (!ok) throw text::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
}

ProductSearchQuery codeOrDescriptionQuery(const QString &texto)
{
    if (verif_codigo_descricao(texto) != kCodigo)
        return {productSelect(kProduto, QStringLiteral("P.DESCRICAO LIKE ") + kTypedText + kActive, kByDescription),
                {contains(texto)}};
    if (texto.size() < kBarcodeFrom) {
        const std::optional<int> key = integerKey(texto);
        // A number no INTEGER key holds names no product.
        return {productSelect(kProduto, QStringLiteral("P.CODIGO = ?") + kActive, {}),
                {int64_t{key.value_or(-1)}}};
    }
    const QString barcode = texto.trimmed();
    checkWholeNumber(barcode);
    return {productSelect(QStringLiteral("PRODUTO P JOIN BARRA B ON B.CODPRO = P.CODIGO"),
                          QStringLiteral("B.CODBARRA = CAST(? AS VARCHAR(20))") + kActive, kByDescription),
            {barcode}};
}

}  // namespace

QString verif_codigo_descricao(const QString &conteudo)
{
    const bool codigo =
        !conteudo.isEmpty() && isDigit(conteudo.at(0)) && (conteudo.size() == 1 || isDigit(conteudo.at(1)));
    return codigo ? kCodigo : QStringLiteral("Descricao");
}

ProductSearchQuery productSearchQuery(ProductSearchMode mode, const QString &texto)
{
    switch (mode) {
    case ProductSearchMode::CodigoDescricao: return codeOrDescriptionQuery(texto);
    case ProductSearchMode::Fabricante:
        return {productSelect(kProduto, QStringLiteral("P.FABRICANTE LIKE ") + kTypedText, kByDescription),
                {contains(texto)}};
    case ProductSearchMode::PecaFabricante:
        return {productSelect(kProduto, QStringLiteral("P.NFABRICA LIKE %1 OR P.CODPECA LIKE %1").arg(kTypedText),
                              QStringLiteral("P.NFABRICA")),
                {contains(texto), contains(texto)}};
    }
    return {};
}

// The cursor's transaction and the statement it reads. The statement is the
// attachment's kept one for its text: only one cursor of a text is open at a
// time (each search closes the query before it opens the next one).
struct ProductCursor::Open {
    Open(fb::Database &db, const ProductSearchQuery &query)
        : tx(db, txOptions(TxKind::Read)), statement(db.statements().get(tx, traced(query.sql)))
    {
        statement->execute(tx, query.params);
    }

    fb::Transaction tx;
    std::shared_ptr<fb::Statement> statement;
    bool done = false;
};

ProductCursor::ProductCursor(TDM_NEW &dm, ProductSearchMode mode, const QString &texto)
    : ProductCursor(dm, productSearchQuery(mode, texto))
{
}

ProductCursor::ProductCursor(TDM_NEW &dm, const ProductSearchQuery &query)
    : open_(std::make_unique<Open>(dm.IBDatabaseGolm(), query))
{
}

ProductCursor::~ProductCursor()
{
    if (open_->done) return;
    try {
        open_->statement->close();
        open_->tx.commit();
    } catch (const std::exception &) {
        // Only a read ends here: its transaction rolls back with the object.
    }
}

std::vector<ProductRecord> ProductCursor::fetch(int count)
{
    std::vector<ProductRecord> products;
    while (!open_->done && static_cast<int>(products.size()) < count) {
        if (!open_->statement->fetch()) {
            open_->done = true;
            open_->tx.commit();
            break;
        }
        products.push_back(productOf(open_->statement->row()));
    }
    return products;
}

namespace {

ProductHits firstHits(std::shared_ptr<ProductCursor> cursor)
{
    ProductHits hits{cursor->fetch(kProductRowsPerFetch), nullptr};
    if (static_cast<int>(hits.first.size()) == kProductRowsPerFetch) hits.rest = std::move(cursor);
    return hits;
}

ProductHits firstHits(TDM_NEW &dm, const ProductSearchQuery &query)
{
    return firstHits(std::make_shared<ProductCursor>(dm, query));
}

}  // namespace

void openProductQuery(ProductHits hits)
{
    if (!hits.rest) {
        IBQueryPesqProdutos.open(std::move(hits.first));
        return;
    }
    IBQueryPesqProdutos.open(std::move(hits.first), [cursor = std::move(hits.rest)](int count) {
        return cursor->fetch(count);
    });
}

void searchProducts(TDM_NEW &dm, ProductSearchMode mode, const QString &texto)
{
    // The previous search's cursor ends before the next one opens.
    IBQueryPesqProdutos.close();
    openProductQuery(firstHits(std::make_shared<ProductCursor>(dm, mode, texto)));
}

ProductHits searchActiveProducts(TDM_NEW &dm, const QString &text, ProductTextSearch search)
{
    const QString upper = text.toUpper();
    // STARTING WITH finds the rows of LIKE 'text%' through the columns'
    // indexes; a "%" or "_" the user typed keeps its LIKE meaning.
    const bool typedWildcard = upper.contains(u'%') || upper.contains(u'_');
    const QString prefix = typedWildcard ? upper + u'%' : upper;
    const QString startsWith = typedWildcard ? QStringLiteral("LIKE") : QStringLiteral("STARTING WITH");
    const QString descricao = QStringLiteral("P.DESCRICAO");
    const QString referencia = QStringLiteral("P.REFERENCIA");
    const QString nfabrica = QStringLiteral("P.NFABRICA");
    const auto active = [](const QString &where, std::vector<fb::Value> params) {
        return ProductSearchQuery{productSelect(kProduto, where + kActive, kByDescription), std::move(params)};
    };
    ProductSearchQuery query;
    switch (search) {
    case ProductTextSearch::StartsWith:
        query = active(anyOf({typedComparison(descricao, startsWith), typedComparison(referencia, startsWith),
                              typedComparison(nfabrica, startsWith)}),
                       {prefix, prefix, prefix});
        break;
    case ProductTextSearch::Contains: {
        const QString like = QStringLiteral("LIKE");
        query = active(anyOf({typedComparison(descricao, like), typedComparison(referencia, like),
                              typedComparison(nfabrica, like)}),
                       {contains(text), contains(text), contains(text)});
        break;
    }
    case ProductTextSearch::StartsWithDescOrRef:
        query = active(anyOf({typedComparison(descricao, startsWith), typedComparison(referencia, startsWith)}),
                       {prefix, prefix});
        break;
    }
    // The previous search's cursor ends before the next one opens.
    IBQueryPesqProdutos.close();
    ProductHits hits = firstHits(dm, query);
    if (hits.empty()) hits = firstHits(dm, active(typedComparison(referencia, startsWith), {prefix}));
    return hits;
}

text::Currency SimilarProduct::pAvista() const { return lessPercent(pvenda, descMax); }

void BuscarSimilar(TDM_NEW &dm, const QString &codigo)
{
    const std::optional<int> key = integerKey(codigo);
    if (codigo.trimmed().isEmpty()) return;
    const auto grupo = key ? dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(
            tx, traced(QStringLiteral("SELECT FIRST 1 CODIGO_SIMILAR FROM PRODUTO_SIMILAR WHERE CODIGO = ?")),
            {int64_t{*key}});
    })
                           : std::nullopt;
    TQBuscaSimilar.close();
    if (!grupo || grupo->isNull()) return;
    const auto rows = dm.read([&](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            traced(QStringLiteral("SELECT P.CODIGO, P.DESCRICAO, P.PVENDA, P.DESCMAXPERMITIDO, P.EST1, "
                                                  "P.PRECOPROMOCAO_DAV FROM PRODUTO_SIMILAR S "
                                                  "JOIN PRODUTO P ON P.CODIGO = S.CODIGO "
                                                  "WHERE S.CODIGO_SIMILAR = ? AND S.CODIGO <> ? ORDER BY P.DESCRICAO")),
                            {grupo->asInt64(), int64_t{*key}});
    });
    std::vector<SimilarProduct> similar;
    similar.reserve(rows.size());
    for (const fb::Row &r : rows)
        similar.push_back({static_cast<int>(r["CODIGO"].asInt64()), r["DESCRICAO"].asString(),
                           r["PVENDA"].asCurrency(), r["DESCMAXPERMITIDO"].asCurrency(), r["EST1"].asCurrency(),
                           r["PRECOPROMOCAO_DAV"].asCurrency()});
    TQBuscaSimilar.open(std::move(similar));
}

ProductPictures productPictures(TDM_NEW &dm, const QString &codigo)
{
    const std::optional<int> key = integerKey(codigo);
    if (!key) return {};
    const auto stored = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT IMG_ECOMMERCE FROM PRODUTO WHERE CODIGO = ?")),
                              {int64_t{*key}});
    });
    const QString path = stored ? stored->asString().trimmed() : QString();
    if (path.isEmpty()) return {};
    ProductPictures pictures;
    pictures.imagem = paths::fromWindowsPath(path);
    if (pictures.imagem.isEmpty() || !QFileInfo(pictures.imagem).isFile()) return {};
    const int dot = path.lastIndexOf(u'.');
    const int folder = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    const QString reduzida =
        paths::fromWindowsPath((dot > folder ? path.left(dot) : path) + QStringLiteral("_Reduz.JPG"));
    if (!reduzida.isEmpty() && QFileInfo(reduzida).isFile()) pictures.reduzida = reduzida;
    return pictures;
}

ListPrice listPrice(TDM_NEW &dm, const QString &codigo)
{
    ListPrice price;
    price.tabela = Buscar_PVENDA(dm, codigo);
    const Promotion promotion = productPromotion(dm, codigo);
    price.promocao = money2(promotion.price);
    price.unitario = price.tabela;
    if (promotion.price > text::Currency()) {
        price.comPromocao = true;
        price.dataInicio = text::DateToStr(promotion.first);
        price.dataFim = text::DateToStr(promotion.last);
        if (promotion.running) price.unitario = money2(promotion.price);
    }
    return price;
}

}  // namespace dav
