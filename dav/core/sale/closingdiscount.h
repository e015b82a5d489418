#pragma once
// The surcharge or discount of the closing tab: the amount to pay, the
// percentage derived from a typed value and the value from a typed
// percentage, the company's cap on discounts and its release, the footer
// recalculation before the payment form, the re-pricing of the items by the
// financial index, and the promotion choice of the PDV grid. The window
// reads its fields into these and writes the texts back.

#include "dav/core/program/payment.h"
#include "dav/core/sale/textgrid.h"
#include "platform/text/currency.h"

#include <QString>

#include <optional>

namespace dav {

class TDM_NEW;

// EditAcresDesc: "A" surcharge, "D" discount, anything else (blank, "_")
// neither.
enum class Direcao { Acrescimo, Desconto, Nenhuma };
Direcao direcaoDe(const QString &acresDesc);

// The amount to pay: total plus the surcharge, less the discount, or the
// total without a direction; "####0.00" for both amount-to-pay labels.
text::Currency valorAPagar(text::Currency total, text::Currency acresDesc, Direcao direcao);

// The percentage a typed value is of the total (none when the total is not
// above 0), with the texts of the percent field ("###0.000000") and of the
// value field ("####0.000").
struct PercentualDoValor {
    PercentRatio percentual;
    QString percentTexto;
    QString valorTexto;
};
PercentualDoValor percentualDoValor(text::Currency total, text::Currency valor);

// The value a typed percentage gives of the total, four decimals, with the
// texts of the value and percent fields (both "####0.000000").
struct ValorDoPercentual {
    text::Currency valor;
    QString valorTexto;
    QString percentTexto;
};
ValorDoPercentual valorDoPercentual(text::Currency total, text::Currency percentual);

// Whether a discount of `percentual` exceeds the cap; with the tolerance a
// discount up to 0,05 points above the cap still passes.
bool acimaDoTeto(text::Currency percentual, text::Currency teto, bool comTolerancia);
// "O desconto não pode ser maior que 9,5%".
QString mensagemTeto(text::Currency teto);

// Why a surcharge or discount of the fields cannot be taken, as the fields
// hold it however it came there (the keys let no "-" in, a paste does): a
// negative percentage or value in either direction, which would turn one
// into the other past the cap, or a discount above the cap. Both are said
// with mensagemTeto; only the cap can be released.
enum class RecusaAcresDesc { Nenhuma, Negativo, AcimaDoTeto };
RecusaAcresDesc recusaAcresDesc(Direcao direcao, text::Currency percentual, text::Currency valor, text::Currency teto,
                                bool comTolerancia);

// What the footer recalculation (Calc_Desc_Rodape) reads and writes.
struct Rodape {
    text::Currency total;       // the layout's total
    Direcao direcao = Direcao::Nenhuma;
    QString percentTexto;       // EditAcresDescPorcent
    QString valorTexto;         // EditAcrescDescValor
    bool liberado = false;      // vDescLiberado is 1: no cap check
    PercentRatio calculado;     // vPercCalculado
    text::Currency teto;        // vPercDescDAV
};
struct RodapeRecalculado {
    bool recusado = false;      // the discount exceeds the cap: nothing else is set
    QString percentTexto;
    QString valorTexto;
    QString acresDescTexto;     // "Acres./Desc.:"
    text::Currency aPagar;
};
// The percentage derived from a typed value is taken of the total as the
// exact ratio, so the footer gives the typed value back. A negative field
// is refused even after a release. Throws text::ConversionError for a field
// that is no number.
RodapeRecalculado recalcularRodape(const Rodape &r);

// The release of a discount above the cap by a password: with CONFTELA
// T_LIBER_CLI_SUPERVI "SIM" the company's PWSUPER.SENHADESCDAV, else a
// user's own CONSPW password of Tipo "M". nullopt when accepted, else the
// warning to show. Failures throw.
std::optional<QString> recusaLiberacaoDesconto(TDM_NEW &dm, const QString &digitada);

// Re-prices the rows with a product code from their base price by the
// financial index: `fator` (vFatorIndice read as a number) when `usarIndice`,
// the base price itself otherwise; then each row's total. An order-grid row
// without a base price first takes its unit price as the base, so that it
// follows the index too and a later change starts from the same base. The
// PDV grid keeps no base price: its prices stay. Throws
// text::ConversionError for a cell that is no number.
void reprecificarPorIndice(TextGrid &grid, const QString &modelo, bool usarIndice, text::Currency fator);

// AplicarRespeitarPromocao's rows: every PDV row with a product code not
// marked "LB" takes BuscarPV's price (`respeitar`) or the product's PVENDA,
// then each row with a code its total. Failures throw.
void aplicarRespeitarPromocao(TDM_NEW &dm, TextGrid &pdv, bool respeitar);

}  // namespace dav
