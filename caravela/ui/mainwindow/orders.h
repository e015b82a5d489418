#pragma once
// The order and item grids of the "Sincronizar" tab: how the order grid
// paints its rows and the handlers that fetch, show and import the orders.

#include <QColor>
#include <QString>

namespace caravela {

class TFrPrincipal;

// StringGrid1DrawCell's colour of a cell of row `row` whose column 9 holds
// `importado`: silver for the header, light green for an order imported
// already, salmon for one still to import.
QColor orderRowColour(int row, const QString &importado);

// Paints the order grid and binds the grids' and buttons' handlers.
void bindOrderGrids(TFrPrincipal &window);

}  // namespace caravela
