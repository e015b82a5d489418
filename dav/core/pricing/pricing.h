#pragma once
// The sale price engine: the unit price of one product for the sale's
// operation (vOperacao), the quantity and today's date, the discount a row
// may carry, and the small product look-ups of the item entry. Prices,
// discounts and stock are read from the database on every call; nothing is
// kept between calls. Screen cells are the caller's to write: the results
// say what to put where.

#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <optional>

namespace dav {

class TDM_NEW;

// The key of a product or customer code as typed: the trimmed text read as
// a whole number. nullopt for a number that no INTEGER key can hold (no row
// has it); throws text::ConversionError for a text that is not a whole number.
std::optional<int> integerKey(const QString &codigo);

// BuscarPV's price and what the screen that asked must do with it.
struct PriceQuote {
    text::Currency price;
    // The code was empty: the product-search list empties (the caller closes
    // the search query) and the price is 0.
    bool emptyCode = false;
    // Priced from TABELA_PVAUX: a fixed price that no other rule touched,
    // and no price variable changed.
    bool fixedPrice = false;
    // Priced at the promotion (vPromocaoAplicada is "S"): whichever screen
    // asked, the caller puts "0" into the discount cell (column 4) of the
    // order grid's current row and clears EDDesconto.
    bool promotionApplied = false;
};

// The unit price of `vcodigo` (product code, or auxiliary code under
// HABIL_TABELA_PRECO) for the quantity text `vqtde` (decimal comma; empty
// is 0). What the rule needs (switches, auxiliary price, product, company)
// is read by one statement, in the data module's kept look-up transaction:
// one round trip. Sets vProdutoPesado, vPromocaoAplicada, vDataIniPromocao,
// vDataFimPromocao and, on the cash-price paths, vPrecoUnitario. A code
// that is not a number, or a quantity that is not one once the promotion's
// quantity rule needs it, throws text::ConversionError; database failures
// throw fb::Error.
PriceQuote quotePrice(TDM_NEW &dm, const QString &vcodigo, const QString &vqtde);
inline text::Currency BuscarPV(TDM_NEW &dm, const QString &vcodigo, const QString &vqtde)
{
    return quotePrice(dm, vcodigo, vqtde).price;
}

// PVENDA as "####0.00"; "0,00" when no product has the code.
QString Buscar_PVENDA(TDM_NEW &dm, const QString &codigo);
// One promotion column of the product as text: `resultado` is
// "PRECOPROMOCAO_DAV", "DATAPROMO_INI_DAV" or "DATAPROMOCAO_DAV" (any other
// name throws std::invalid_argument). Dates as the short date, amounts in
// their shortest form; empty when no product has the code or it is null.
QString Buscar_Result_Parametro(TDM_NEW &dm, const QString &resultado, const QString &codigo);
// EST1, the stock on hand; 0 when no product has the code.
text::Currency Buscar_EstMedio(TDM_NEW &dm, const QString &codigo);

// The product's own promotion (PRECOPROMOCAO_DAV and its window) and whether
// it runs today: a price above 0, and today from the first day (none: always)
// to the last day (none: tomorrow), both included. No product: none.
struct Promotion {
    text::Currency price;
    QDate first;
    QDate last;  // tomorrow when the product has no last day
    bool running = false;
};
Promotion productPromotion(TDM_NEW &dm, const QString &codigo);

// The highest discount percent a row of the product may carry. Without
// HB_TAB_DESC "SIM" it is DESCMAXPERMITIDO (0 for no product); with it, the
// customer price table's discount for `codCliente` (the items tab's customer
// code EDCodcli), which also goes to vDescontoCliente.
text::Currency Buscar_DescPermit(TDM_NEW &dm, const QString &codigo, const QString &codCliente);
// TABELA_PRECO's discount percent of the customer for the product's group;
// 0 unless both codes are given, when there is no row, and on any failure.
// An empty product code is the caller's to replace by column 0 of the order
// grid's current row.
text::Currency BuscarDescontocliente(TDM_NEW &dm, const QString &cod_cliente, const QString &cod_produto);
// True when `desconto` (percent text, decimal comma or dot) is blank or is
// one of the GRUPO_TABELA percents of the product's group; false otherwise
// and on any failure.
bool VerificarDescontoGrupo(TDM_NEW &dm, const QString &codigo, const QString &desconto);

}  // namespace dav
