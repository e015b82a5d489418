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

#include <limits>

namespace dav {

QueryRows<SimilarProduct> TQBuscaSimilar;

namespace {

const QString kCodigo = QStringLiteral("Codigo");
// A code of this many characters or more is a barcode.
constexpr int kBarcodeFrom = 8;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The products of `from` (with its joins) that match `where`, in `order`
// (none for a key, which names one product at most), in a window of rows.
QString productSelect(const QString &from, const QString &where, const QString &order)
{
    static const QString columns = productColumns(QStringLiteral("P"));
    const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, from, where);
    // Ordering a key's one row by an indexed column would walk that index.
    return (order.isEmpty() ? select : select + QStringLiteral(" ORDER BY ") + order) + QStringLiteral(" ROWS ? TO ?");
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

// The cursor over the rows after the first window, its transaction and the
// statement it reads. The statement is the attachment's kept one for its
// text: only one cursor of a text is open at a time (each search closes the
// query before it opens the next one).
struct ProductCursor::Open {
    Open(fb::Database &db, const QString &sql, const std::vector<fb::Value> &params)
        : tx(db, txOptions(TxKind::Read)), statement(db.statements().get(tx, traced(sql)))
    {
        statement->execute(tx, params);
    }

    fb::Transaction tx;
    std::shared_ptr<fb::Statement> statement;
};

namespace {

// The parameters of `query` with its window of rows.
std::vector<fb::Value> inWindow(const ProductSearchQuery &query, int64_t first, int64_t last)
{
    std::vector<fb::Value> params = query.params;
    params.insert(params.end(), {first, last});
    return params;
}

}  // namespace

ProductCursor::ProductCursor(TDM_NEW &dm, ProductSearchMode mode, const QString &texto)
    : ProductCursor(dm, productSearchQuery(mode, texto))
{
}

ProductCursor::ProductCursor(TDM_NEW &dm, ProductSearchQuery query) : dm_(dm), query_(std::move(query)) {}

ProductCursor::~ProductCursor()
{
    if (done_ || !rest_) return;
    try {
        rest_->statement->close();
        rest_->tx.commit();
    } catch (const std::exception &) {
        // Only a read ends here: its transaction rolls back with the object.
    }
}

std::vector<ProductRecord> ProductCursor::fetch(int count)
{
    std::vector<ProductRecord> products;
    if (done_ || count <= 0) return products;
    if (read_ == 0) {
        const auto rows = dm_.readKept([&](fb::Transaction &tx) {
            return fb::queryAll(tx, traced(query_.sql), inWindow(query_, 1, count));
        });
        for (const fb::Row &row : rows) products.push_back(productOf(row));
        read_ = static_cast<int>(products.size());
        done_ = read_ < count;
        return products;
    }
    if (!rest_)
        rest_ = std::make_unique<Open>(dm_.IBDatabaseGolm(), query_.sql,
                                       inWindow(query_, read_ + 1, std::numeric_limits<int32_t>::max()));
    while (static_cast<int>(products.size()) < count) {
        if (!rest_->statement->fetch()) {
            done_ = true;
            rest_->tx.commit();
            break;
        }
        products.push_back(productOf(rest_->statement->row()));
    }
    read_ += static_cast<int>(products.size());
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

namespace {

// The active products whose DESCRICAO or one of `others` starts with the
// text, by DESCRICAO, as a merge of index ranges: the description's range
// read in its own order straight into the row returned, and before each of
// its rows the rows of the other columns' ranges that sort before it (those
// whose description does not start with the text, sorted as an expression,
// so that the engine does not walk the description index from its start
// for them; mostly there are none, which a probe of their indexes tells
// before any sort is set up). The first rows come without reading every
// match. O_ holds the next row of the other columns, S_ keeps the
// description's row while one of them is returned; N counts the rows
// merged, of which those from PRIMEIRA to ULTIMA are returned.
QString mergedBlock(const QStringList &others)
{
    QStringList othersStart, returns, declarations, intoOutput, intoO, saveS, restoreS, fromO;
    for (const QString &column : others)
        othersStart << QStringLiteral("P.") + column + QStringLiteral(" STARTING WITH :TEXTO");
    for (const QString &column : productColumnNames()) {
        const QString type = QStringLiteral(" TYPE OF COLUMN PRODUTO.") + column;
        returns << column + type;
        declarations << QStringLiteral("DECLARE S_") + column + type + QStringLiteral("; DECLARE O_") + column + type +
                            u';';
        intoOutput << u':' + column;
        intoO << QStringLiteral(":O_") + column;
        saveS << QStringLiteral("S_") + column + QStringLiteral(" = ") + column + u';';
        restoreS << column + QStringLiteral(" = S_") + column + u';';
        fromO << column + QStringLiteral(" = O_") + column + u';';
    }
    const QString othersOnly = QStringLiteral("FROM PRODUTO P WHERE (%1) "
                                              "AND (P.DESCRICAO IS NULL OR P.DESCRICAO NOT STARTING WITH :TEXTO) %2")
                                   .arg(othersStart.join(QStringLiteral(" OR ")), kActive);
    const QString fetchO =
        QStringLiteral("FETCH PELOS_CODIGOS INTO %1; O_FIM = (ROW_COUNT = 0);").arg(intoO.join(u','));
    const QString returnO =
        fromO.join(u' ') + QStringLiteral(" N = N + 1; IF (N >= PRIMEIRA) THEN SUSPEND; ") + fetchO;
    return QStringLiteral(
               "EXECUTE BLOCK (TEXTO VARCHAR(100) = ?, PRIMEIRA INTEGER = ?, ULTIMA INTEGER = ?) "
               "RETURNS (%1) AS %2 "
               "DECLARE O_FIM BOOLEAN; DECLARE N INTEGER = 0; "
               "DECLARE PELOS_CODIGOS CURSOR FOR (SELECT %3 %4 ORDER BY P.DESCRICAO || ''); "
               "BEGIN "
               "O_FIM = NOT EXISTS (SELECT 1 %4); "
               "IF (NOT O_FIM) THEN BEGIN OPEN PELOS_CODIGOS; %5 END "
               "FOR SELECT %3 FROM PRODUTO P WHERE P.DESCRICAO STARTING WITH :TEXTO %6 ORDER BY P.DESCRICAO "
               "INTO %7 DO BEGIN "
               // Descriptions without a value sort first, as ORDER BY puts them.
               "WHILE (NOT O_FIM AND (O_DESCRICAO IS NULL OR O_DESCRICAO < DESCRICAO) AND N < ULTIMA) DO BEGIN "
               "%8 %9 "
               "END "
               "IF (N >= ULTIMA) THEN LEAVE; "
               "N = N + 1; IF (N >= PRIMEIRA) THEN SUSPEND; "
               "END "
               "WHILE (NOT O_FIM AND N < ULTIMA) DO BEGIN %10 END "
               "END")
        .arg(returns.join(QStringLiteral(", ")), declarations.join(u' '), productColumns(QStringLiteral("P")),
             othersOnly, fetchO, kActive, intoOutput.join(u','), saveS.join(u' '), returnO + u' ' + restoreS.join(u' '))
        .arg(returnO);
}

// The columns searched besides the description.
const QStringList &otherColumns(ProductTextSearch search)
{
    static const QStringList reference{QStringLiteral("REFERENCIA")};
    static const QStringList referenceOrMakersCode{QStringLiteral("REFERENCIA"), QStringLiteral("NFABRICA")};
    return search == ProductTextSearch::StartsWithDescOrRef ? reference : referenceOrMakersCode;
}

// The block is long: it is written once for each set of columns.
const QString &startingWithMerged(ProductTextSearch search)
{
    static const QString descriptionOrReference = mergedBlock(otherColumns(ProductTextSearch::StartsWithDescOrRef));
    static const QString anyOfThree = mergedBlock(otherColumns(ProductTextSearch::StartsWith));
    return search == ProductTextSearch::StartsWithDescOrRef ? descriptionOrReference : anyOfThree;
}

// How a typed text is compared with the start of a column: STARTING WITH,
// which a column's index answers; a "%" or "_" the user typed keeps its LIKE
// meaning instead.
struct StartComparison {
    QString op;
    QString pattern;
    bool like = false;
};

StartComparison startComparison(const QString &upper)
{
    if (upper.contains(u'%') || upper.contains(u'_')) return {QStringLiteral("LIKE"), upper + u'%', true};
    return {QStringLiteral("STARTING WITH"), upper, false};
}

// Any of `columns` compared by `op` with the one typed value.
ProductSearchQuery anyColumn(const QStringList &columns, const QString &op, const QString &value)
{
    QStringList conditions;
    for (const QString &column : columns) conditions << typedComparison(column, op);
    return {productSelect(kProduto, anyOf(conditions) + kActive, kByDescription),
            std::vector<fb::Value>(static_cast<size_t>(columns.size()), value)};
}

}  // namespace

ProductSearchQuery activeProductsQuery(const QString &text, ProductTextSearch search)
{
    QStringList columns{QStringLiteral("P.DESCRICAO")};
    for (const QString &column : otherColumns(search)) columns << QStringLiteral("P.") + column;
    if (search == ProductTextSearch::Contains) return anyColumn(columns, QStringLiteral("LIKE"), contains(text));
    const StartComparison start = startComparison(text.toUpper());
    if (start.like) return anyColumn(columns, start.op, start.pattern);
    if (start.pattern.isEmpty()) {
        // Every text starts with the empty one: the products with any of the
        // columns, walked in the description's order.
        QStringList conditions;
        for (const QString &column : columns) conditions << column + QStringLiteral(" IS NOT NULL");
        return {productSelect(kProduto, anyOf(conditions) + kActive, kByDescription), {}};
    }
    return {startingWithMerged(search), {start.pattern}};
}

ProductHits searchActiveProducts(TDM_NEW &dm, const QString &text, ProductTextSearch search)
{
    // The previous search's cursor ends before the next one opens.
    IBQueryPesqProdutos.close();
    ProductHits hits = firstHits(dm, activeProductsQuery(text, search));
    if (!hits.empty()) return hits;
    const StartComparison start = startComparison(text.toUpper());
    // Sorted as an expression, so that the few references found are not
    // looked for by a walk of the whole description index.
    return firstHits(dm, {productSelect(kProduto, typedComparison(QStringLiteral("P.REFERENCIA"), start.op) + kActive,
                                        QStringLiteral("P.DESCRICAO || ''")),
                          {start.pattern}});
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
