#pragma once
// The writes of an exchange of goods, one unit: each grid row's stock move
// (PRODUTO) and its journal row (ES, origin "TROCA"), then the money side,
// a receivable (CONTREC) for what went on the customer's account and a
// cash-book row (LANCFUNC) for the rest. They are committed together after
// the last one; a failing step rolls all of them back. Another desk changing
// a product's stock at the same moment makes the whole unit run again, a
// bounded number of times.

#include "dav/core/cashdesk/troca.h"

#include <QString>

#include <vector>

namespace dav {

class TDM_NEW;

struct TrocaParaGravar {
    int numDav = 0;
    QString nomeCliente;  // as shown on the exchange tab (EDNomeCliDAV)
    int linhasGrade = 0;  // rows of the exchange grid, the empty last one included
    std::vector<MovimentoTroca> movimentos;
    PagamentoTroca pagamento;
};

// Sets vNumDAV, vCodigoProduto, the position marker of each step and the
// status texts. Throws on the first failure, after the rollback; a product
// that no longer exists is one. The status window stays open for the caller
// to close.
void gravarTroca(TDM_NEW &dm, const TrocaParaGravar &troca);

}  // namespace dav
