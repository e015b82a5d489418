#pragma once
// The product search of the order layout: how a typed text is classified,
// the three search modes of the tab "Pesquisa Produto" read into the product
// query as its grid asks for rows, the similar products of a product, its
// pictures, and the price a product chosen with a double click takes.
// Typed texts enter the queries as parameters.

#include "dav/core/products/productlookup.h"
#include "platform/text/currency.h"

#include <QString>

#include <memory>
#include <vector>

namespace fb {
class Value;
}

namespace dav {

class TDM_NEW;

// verif_codigo_descricao: "Codigo" when the text starts with a digit and its
// second character is a digit or absent, else "Descricao".
QString verif_codigo_descricao(const QString &conteudo);

enum class ProductSearchMode {
    CodigoDescricao,  // "Código, Cod.Barra, Descrição": active products only
    Fabricante,       // "Nome Fabricante": the maker's name contains the text
    PecaFabricante,   // "Cód. Peça ou Cód. Fabricante": NFABRICA or CODPECA contains it
};

// The statement of a search and its parameters. In mode CodigoDescricao a
// code shorter than 8 characters is the product code, a longer one a
// barcode in BARRA, anything else a part of the description. A code that is
// no number (a barcode: no whole number of up to 64 bits) throws
// text::ConversionError before any query runs. The statement takes two
// further parameters, which ProductCursor binds: the first and the last
// row (from 1) of the window it reads.
struct ProductSearchQuery {
    QString sql;
    std::vector<fb::Value> params;
};
ProductSearchQuery productSearchQuery(ProductSearchMode mode, const QString &texto);

// The rows of one search, as they are asked for. The first rows asked are
// read by the statement limited to them, in the data module's kept look-up
// transaction: with an open cursor, a server would produce a whole batch of
// rows ahead of them, hundreds when many match. The rows after them come
// from a cursor opened once they are asked for, in a read-only transaction
// of its own that ends with the last row or with the cursor.
class ProductCursor {
public:
    ProductCursor(TDM_NEW &dm, ProductSearchMode mode, const QString &texto);
    ProductCursor(TDM_NEW &dm, ProductSearchQuery query);
    ~ProductCursor();
    ProductCursor(const ProductCursor &) = delete;
    ProductCursor &operator=(const ProductCursor &) = delete;

    // Up to `count` further products; fewer once they run out.
    std::vector<ProductRecord> fetch(int count);

private:
    struct Open;
    TDM_NEW &dm_;
    ProductSearchQuery query_;
    int read_ = 0;  // rows read so far
    bool done_ = false;
    std::unique_ptr<Open> rest_;
};

// How many rows a list reads at a time: about what it shows.
inline constexpr int kProductRowsPerFetch = 30;

// The products a search found, as a list reads them: the first rows now,
// the others from `rest` as the list asks for them (none once all are read).
struct ProductHits {
    std::vector<ProductRecord> first;
    std::shared_ptr<ProductCursor> rest;
    bool empty() const { return first.empty(); }
};
// The product query IBQueryPesqProdutos opened on `hits`.
void openProductQuery(ProductHits hits);

// The product query IBQueryPesqProdutos closed and opened on the search, its
// first rows read now and the others as its grid asks for them.
void searchProducts(TDM_NEW &dm, ProductSearchMode mode, const QString &texto);

// How a search text matches the products.
enum class ProductTextSearch {
    StartsWith,           // DESCRICAO, REFERENCIA or NFABRICA starts with the text
    Contains,             // DESCRICAO, REFERENCIA or NFABRICA contains it
    StartsWithDescOrRef,  // DESCRICAO or REFERENCIA starts with it
};
// The statement of the active products matching `text` (upper-cased here),
// by description.
ProductSearchQuery activeProductsQuery(const QString &text, ProductTextSearch search);
// The active products matching `text` (upper-cased here), by description;
// when none, those whose REFERENCIA starts with it. The product query
// IBQueryPesqProdutos is closed first: only one search reads at a time.
ProductHits searchActiveProducts(TDM_NEW &dm, const QString &text, ProductTextSearch search);

// One similar product as TQBuscaSimilar lists it.
struct SimilarProduct {
    int codigo = 0;
    QString descricao;
    text::Currency pvenda;   // "PV.Aprazo"
    text::Currency descMax;  // "%Desc"
    text::Currency est1;     // "EstMedio"
    text::Currency promocao; // "PV Prom"
    // "PAvista": the price less the permitted discount.
    text::Currency pAvista() const;
};
// The data module's similar products query behind DBGrid2 and DBGrid6.
extern QueryRows<SimilarProduct> TQBuscaSimilar;
// BuscarSimilar: TQBuscaSimilar closed, then opened on the products that
// share the similarity group of `codigo` (its first PRODUTO_SIMILAR row),
// but the product itself; left closed when it has no group. Failures throw.
void BuscarSimilar(TDM_NEW &dm, const QString &codigo);

// The files of a product's pictures (IMG_ECOMMERCE, a Windows path mapped
// to a local one): the picture, and its reduced copy beside it (the
// extension replaced by "_Reduz.JPG"), each empty when there is none; the
// reduced copy only with the picture.
struct ProductPictures {
    QString imagem;
    QString reduzida;
};
ProductPictures productPictures(TDM_NEW &dm, const QString &codigo);

// The unit price a product chosen with a double click from the floating
// list takes: its promotion price inside the promotion window, otherwise its
// list price; neither the operation nor the quantity counts.
struct ListPrice {
    QString unitario;     // column 3, "####0.00"
    QString tabela;       // vPrecoTabela: PVENDA, "####0.00"
    QString promocao;     // vPrecoPromocao, "####0.00"
    QString dataInicio;   // vDataIniPromocao, only with a promotion
    QString dataFim;      // vDataFimPromocao (tomorrow when it has none)
    bool comPromocao = false;
};
ListPrice listPrice(TDM_NEW &dm, const QString &codigo);

}  // namespace dav
