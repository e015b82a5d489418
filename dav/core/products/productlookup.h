#pragma once
// The product look-ups of the item entry: by code, by barcode, by the text of
// a search, through the auxiliary price table, and the small facts the entry
// asks about one product (kit, per-product stock block, open purchase, serial
// numbers in stock). Also the data module's product query, the one list of
// products the entry and the product search show and take products from.
// Codes and texts enter the queries as parameters.

#include "dav/core/products/queryrows.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fb {
class Row;
}

namespace dav {

class TDM_NEW;

// One product as the product query shows it.
struct ProductRecord {
    int codigo = 0;
    QString descricao;
    QString ref;  // the unit ("UN", "KG", ...)
    QString referencia;
    QString fabricante;
    QString nfabrica;
    QString npeca;
    QString codpeca;
    QString codigoBarra;
    QString tamanho;
    QString altdesc;  // "SIM": the seller may change the description
    QString desativa;
    QString pesado;   // PRODUTO_PESADO_BAL
    text::Currency est1;
    text::Currency estMedio;
    text::Currency pvenda;
    text::Currency pvenda30Dias;
    text::Currency pcusto;
    text::Currency pnf;
    text::Currency descMax;
    text::Currency promocao;
    QDate promoIni;
    QDate promoFim;

    QString code() const { return QString::number(codigo); }
    // PCAVISTA: the list price less the permitted discount.
    text::Currency pcAVista() const;
    // A column by its PRODUTO name (any case) as a list shows it; empty for
    // a column the record does not hold.
    QString field(const QString &name) const;
};

// The PRODUTO columns every product look-up selects, bare or prefixed by
// `alias` ("P" gives "P.CODIGO, P.DESCRICAO, ..."), and the record of a row
// that starts with them, in that order.
const QStringList &productColumnNames();
QString productColumns(const QString &alias);
ProductRecord productOf(const fb::Row &r);

// The active product (DESATIVA not "SIM") of that code. A code that is not a
// whole number throws text::ConversionError.
std::optional<ProductRecord> activeProductByCode(TDM_NEW &dm, const QString &codigo);
// The first active product, by description, that has `barcode` in BARRA.
std::optional<ProductRecord> activeProductByBarcode(TDM_NEW &dm, const QString &barcode);

// The active product whose barcode is `barcode`: a BARRA row first, else
// the product's own CODIGOBARRA.
std::optional<ProductRecord> activeProductByAnyBarcode(TDM_NEW &dm, const QString &barcode);
// The first product, active or not, whose own CODIGOBARRA is `barcode`.
std::optional<ProductRecord> productByOwnBarcode(TDM_NEW &dm, const QString &barcode);

// A code read as a whole number and written as the 13-digit barcode: leading
// zeros, a longer number keeps its last 13 digits. Numbers of any length are
// read (an EAN-13 does not fit 32 bits). Throws text::ConversionError for a
// text that is no whole number.
QString barcode13(const QString &codigo);

// The search by code, barcode or description (the PDV search tab, the
// exchange's product search), active products by description: a code of
// fewer than 8 characters is the product code, a longer one a barcode in
// BARRA; a description matches from its start, or anywhere when the text
// starts with "%" or CONFTELA DAV_BUSCA_POS is "SIM". A blank text, and a
// code that is not all digits, find nothing.
std::vector<ProductRecord> searchByCodeOrDescription(TDM_NEW &dm, const QString &texto);

// An auxiliary code of TABELA_PVAUX with its own price.
struct AuxiliaryItem {
    int codProd = 0;
    QString descricao;
    text::Currency precVenda;
    std::optional<ProductRecord> product;  // the active product COD_PROD, if any
};
// The auxiliary code `codigo` (compared upper-cased). A failure of the
// look-up counts as no such code.
std::optional<AuxiliaryItem> auxiliaryItem(TDM_NEW &dm, const QString &codigo);

// PRODUTO.DESCMAXPERMITIDO, the product's own permitted discount; 0 for no product.
text::Currency maxDiscountOf(TDM_NEW &dm, const QString &codigo);
// PRODUTO.VENDER_NEGATIVO of the product ("SIM": blocked above its stock);
// empty for an empty code or no product.
QString Bloque_pelo_Produto(TDM_NEW &dm, const QString &Codigo);
// "S" when the product is a kit (PRODUTO_KIT rows link components to it), else "N".
QString Verificar_se_temComp(TDM_NEW &dm, const QString &codigo);
// Whether a purchase of the product is still to be received (COMPRAS2 with ESTCONF null).
bool hasOpenPurchase(TDM_NEW &dm, const QString &codigo);
// Whether PROD_SERIE holds serial numbers of the product still in stock.
bool hasSerialsInStock(TDM_NEW &dm, const QString &codigo);

// The data module's product query (IBQueryPesqProdutos): the products of the
// last look-up or search, one of them current.
class ProductQuery : public QueryRows<ProductRecord> {};

// DM_NEW.IBQueryPesqProdutos.
extern ProductQuery IBQueryPesqProdutos;

}  // namespace dav
