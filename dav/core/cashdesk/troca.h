#pragma once
// The exchange of goods: a customer brings back items of an earlier DAV and
// takes other products instead. Here are its look-ups (the DAV, its items,
// the products), the rules of the exchange grid SGTroca, and the reading of
// the payment split that settles the difference. The writes are in
// trocawrites.h.

#include "dav/core/sale/textgrid.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace dav {

class PaymentSplit;
class TDM_NEW;

// --- The DAV ----------------------------------------------------------------------
// A row of the DAV list.
struct DavTroca {
    int numero = 0;
    QDate data;
    int codc = 0;
    QString nomeCli;
    text::Currency valor;
    int codFunc = 0;
    QString status;
};

// How the DAV search selects: "PERÍODO" (the days between two dates, both
// included) or by the search text.
struct BuscaDav {
    bool periodo = false;
    QString texto;  // an empty text lists every DAV; a leading digit the DAV of that number;
                    // anything else the DAVs whose customer name contains it
    QDate de;
    QDate ate;
};
// The DAVs found, the highest number first.
std::vector<DavTroca> buscarDavs(TDM_NEW &dm, const BuscaDav &busca);

// An item of the DAV (MOVPROD), in the order entered.
struct ItemDavTroca {
    int codp = 0;
    QString descricao;
    text::Currency qtdeMov;
    text::Currency valorUnit;
    text::Currency valorTotal;
    int codFunc = 0;
};
std::vector<ItemDavTroca> itensDav(TDM_NEW &dm, int numero);

// --- Products ---------------------------------------------------------------------------
// The product taken out, typed by its code: nullopt when there is none.
struct ProdutoTroca {
    int codigo = 0;
    QString descricao;
    text::Currency pvenda;
};
std::optional<ProdutoTroca> produtoTroca(TDM_NEW &dm, const QString &codigo);

// "Codigo" when the text is a product code (a digit first, and a second
// digit unless it is one character long), else "Descricao".
QString DefinirCampoBusca(const QString &Texto);

// A row of the product search.
struct ProdutoPesquisa {
    int codigo = 0;
    QString codigoBarra;
    QString descricao;
    QString ref;
    text::Currency est1;
    text::Currency pvenda;
    QString fabricante;
    QString nFabrica;
    QString nPeca;
    text::Currency precoPromocao;
    QDate promoIni;
    QDate promoFim;
};
// The products of a search text, by description, deactivated ones left out:
// a code of fewer than 8 characters is the product code, a longer one a
// barcode padded to 13 digits; a description matches from its start, or
// anywhere when the text begins with "%" or CONFTELA DAV_BUSCA_POS is "SIM".
// An empty text finds nothing.
std::vector<ProdutoPesquisa> BuscaPeloCampo(TDM_NEW &dm, const QString &texto);

// --- The exchange grid ------------------------------------------------------------------
// Columns of SGTroca.
enum TrocaColuna { kColCodigo = 0, kColES, kColDescricao, kColQtde, kColVrUnit, kColVrTotal, kColDiferenca };
inline constexpr int kTrocaColunas = 7;

// One side of a pair: the item coming back ("E") or the product going out ("S").
struct LadoTroca {
    QString codigo;
    QString descricao;
    text::Currency qtde;
    text::Currency valorUnit;
    text::Currency total;
};

// Why a returned quantity cannot be exchanged, or nullopt when it can: it
// must be above 0 and at most what the DAV sold.
std::optional<QString> recusaQuantidade(text::Currency devolvida, text::Currency vendida);

// The line total of a returned quantity: the item's stored total for the
// whole quantity, else its share of it rounded to cents.
text::Currency totalDevolvido(text::Currency devolvida, text::Currency vendida, text::Currency valorTotal);

// Writes the pair into the grid's last (empty) row and the one after, with
// the difference S - E in the "S" row, and leaves an empty row last.
void inserirParTroca(TextGrid &grid, const LadoTroca &entrada, const LadoTroca &saida);

// The sum of the differences of every pair.
text::Currency BuscaValorTroca(const TextGrid &grid);

// A stock movement of the exchange: a grid row with a product code.
struct MovimentoTroca {
    int codigo = 0;
    QString tipo;  // "E" back into stock, "S" out of it
    text::Currency qtde;
};
// The grid's rows with a code, from the first.
std::vector<MovimentoTroca> movimentosTroca(const TextGrid &grid);

// --- The payment ------------------------------------------------------------------------
// What the payment split settles: the part put on the customer's account
// (`receber`, the rows of the method "Prazo"), the rest that goes through
// the cash book (`caixa`), and the payment name of the cash-book row.
struct PagamentoTroca {
    text::Currency receber;  // R: a CONTREC row when not 0
    text::Currency caixa;    // the other rows: a LANCFUNC row when not 0, or when R is 0
    QString forma;           // M: the last entry naming a cash-book payment, or empty

    bool lancaReceber() const { return !receber.isZero(); }
    bool lancaCaixa() const { return !caixa.isZero() || receber.isZero(); }
};
// Reads the split: a "Prazo" row counts as receivable unless that method's
// CONTROLE row sets both IR_CONTCHEQUE and IR_CONTREC to something other
// than "SIM".
PagamentoTroca escanearPagamento(TDM_NEW &dm, const PaymentSplit &split);

}  // namespace dav
