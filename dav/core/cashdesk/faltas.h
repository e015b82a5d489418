#pragma once
// The missing-items register: the products to reorder, one FALTAS row each,
// with the product and purchase-order look-ups its entry uses. Texts that go
// to the database are cut to their columns here.

#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace dav {

class TDM_NEW;

// CODPROD of a product typed in free text.
constexpr int kProdutoForaDoCatalogo = 99999;

// One FALTAS row.
struct Falta {
    int nreg = 0;  // 0: not stored yet
    int codProd = 0;
    QString nomeProduto;
    text::Currency qtdeSugestiva;
    QString nomeFor;
    QString marq;
    QString codFabrica;
    QString marca;
    QString ref;
};

// A PRODUTO row as the register's entry looks it up.
struct ProdutoFalta {
    int codigo = 0;
    QString descricao;
    text::Currency est1;
    text::Currency estMedio;
    text::Currency preco;  // PVENDA, or P_NF for a company that prints invoices
    text::Currency valocomrAcrescimo;
    QString nfabrica;
    QString fabricante;
    QString ref;
    QString codBarros;
    int codFor = 0;  // 0: no supplier
    QDate dataUltimaCompra;
    QString dataUltimaVenda;
};

// What the register takes from the company row (EMPRESA).
struct AjustesFaltas {
    bool precoNotaFiscal = false;  // ImpNotaFiscal "SIM": prices from P_NF
    bool usarPdv = false;          // UsarPDV "SIM": the two stock fields trade places
};
AjustesFaltas lerAjustesFaltas(TDM_NEW &dm);

// A search text that starts with a digit searches by code (and must then be
// a whole number: text::ConversionError otherwise); any other by the
// beginning of the name.
bool buscaPorCodigo(const QString &busca);

// --- FALTAS -------------------------------------------------------------------
// Empties every "<" mark.
void limparMarcasFaltas(TDM_NEW &dm);
// BuscarFaltas: by CODPROD or by the beginning of NOMEPRODUTO (an empty text:
// every row), ordered by NOMEPRODUTO.
std::vector<Falta> buscarFaltas(TDM_NEW &dm, const QString &busca);
// The mark a row gets when it is toggled: "<" for none, none for "<";
// nullopt for any other mark, which is left alone.
std::optional<QString> marcaAlternada(const QString &marq);
void gravarMarca(TDM_NEW &dm, int nreg, const QString &marq);
// Stores the row, a new one numbered from FALTAS_NREG_GEN; answers its NREG.
int gravarFalta(TDM_NEW &dm, const Falta &falta);
void excluirFalta(TDM_NEW &dm, int nreg);
// The row already kept for a product, if any.
std::optional<Falta> faltaDoProduto(TDM_NEW &dm, int codProd);

// --- Filling a row ------------------------------------------------------------
// The product picked: its code and name.
void escolherProduto(Falta &falta, const ProdutoFalta &produto);
// The product's own columns, read again as the quantity is entered.
void completarComProduto(Falta &falta, const ProdutoFalta &produto);
// A product outside the catalogue, from the three free-text fields.
void preencherForaDoCatalogo(Falta &falta, const QString &descricao, const QString &codFabrica,
                             const QString &fabricante);

// --- Look-ups -------------------------------------------------------------------
// PRODUTO by CODIGO or by the beginning of DESCRICAO (ordered by it).
std::vector<ProdutoFalta> buscarProdutosFalta(TDM_NEW &dm, const QString &busca, bool precoNotaFiscal);
std::optional<ProdutoFalta> produtoFalta(TDM_NEW &dm, int codigo, bool precoNotaFiscal);
// NLANC of an open purchase order (COMPRAS1 without DATAFECHAMENTO) that
// holds the product.
std::optional<int> pedidoEmAberto(TDM_NEW &dm, int codigo);
// FORNEC.NOME as NOMEFOR keeps it; empty when there is no such supplier.
QString nomeFornecedor(TDM_NEW &dm, int codFor);

}  // namespace dav
