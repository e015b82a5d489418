#pragma once
// Importar_Pedido: the field orders listed in the order grid written as
// DAVs, the PHP API told of each, then the orders fetched again.

#include "caravela/core/orders/fetch.h"
#include "caravela/core/orders/writeorder.h"

#include <QString>

namespace caravela {

class TDM;

// What the window asks before the selected order, marked "SIM", is
// written again, and the title of that question.
inline const QString kPerguntaJaImportado =
    QStringLiteral("ATENÇÃO: PEDIDO JÁ IMPORTADO!\n\nDeseja IMPORTAR NOVAMENTE?");
inline const QString kTituloImportando = QStringLiteral("Importando pedido");

// Mode Todos: every order of the grid not yet written; mode Selecionado:
// order `pedido` where the listing has it now (a fetch may have run since
// it was chosen; not listed: nothing), written again when `novamente` (the
// user answered Yes to kPerguntaJaImportado about that order). An order
// that fails is rolled back and told, and the import goes on.
// FV_DTSIC_PEDIDO takes the listing's start stamp once every listed order
// is written; the orders are then fetched again.
void Importar_Pedido(TDM &dm, FetchedOrders &orders, const FetchOptions &options, ImportMode modo,
                     const QString &pedido = {}, bool novamente = false);

}  // namespace caravela
