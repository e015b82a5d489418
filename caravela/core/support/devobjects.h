#pragma once
// The objects of the "Dev" tab's tests, which differ from the export's: the
// customer of "Clientes" keeps its names and address as stored, and the
// product of "Produtos" has a picture member and no place.

#include "caravela/core/export/objects.h"

#include <QString>

namespace caravela {

QString objetoClienteDev(const ClienteExportado &c, const DominiosEmail &dominios);
QString objetoProdutoDev(const ProdutoExportado &p);

}  // namespace caravela
