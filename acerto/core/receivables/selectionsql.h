#pragma once
// The statements behind a Selecao, shared by the list, the interest update
// and the open debt. CONTREC is aliased C.

#include "acerto/core/receivables/selection.h"
#include "platform/fb/value.h"

#include <QString>

#include <vector>

namespace acerto {

// The open filter of CONTREC.
inline const QString kContaAberta = QStringLiteral("(C.PREVBAIXA IS NULL OR C.PREVBAIXA <> 'BAIXA') AND C.VALOR <> 0");

// "FROM ... WHERE ..." of the selection's rows, and its parameters.
QString deContas(const Selecao &selecao);
std::vector<fb::Value> parametrosDe(const Selecao &selecao);
// "ORDER BY ..." of the list.
QString ordenadasPor(Ordem ordem);

}  // namespace acerto
