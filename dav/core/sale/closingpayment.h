#pragma once
// What the payment form reads: the active payment methods (CONTROLE), the
// conditions of a method (FORM_CODICAO) and a method's id by its name.

#include <QString>

#include <vector>

namespace dav {

class TDM_NEW;

// The names of the active methods (ATIVO "SIM" or "S"): by ID, or by name
// descending when `porDescricaoDesc` (CONFTELA COND_DAV_PRAZO "SIM").
// Failures throw.
std::vector<QString> formasDePagamento(TDM_NEW &dm, bool porDescricaoDesc);

struct CondicaoPagamento {
    QString id;
    QString descricao;
};
// The conditions of the method with that name, by ID. Failures throw.
std::vector<CondicaoPagamento> condicoesDaForma(TDM_NEW &dm, const QString &forma);

// CONTROLE.ID of the method with that name; empty when there is none.
// Failures throw.
QString BuscaIDControle(TDM_NEW &dm, const QString &descricao);

// Whether the payment split asks what the customer handed over and shows the
// change: the checkout always, elsewhere where CONFTELA DAV_HAB_VRRECEB says so.
bool asksReceivedAmount(TDM_NEW &dm);

}  // namespace dav
