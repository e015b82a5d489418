#include "dav/ui/mainwindow/pages/chequespage.h"

#include "dav/ui/widgets/stringgrid.h"

namespace dav {

ChequesPage::ChequesPage(QWidget *parent) : QWidget(parent)
{
    StringGridCheque = new StringGrid(2, {120, 120, 120, 120, 120}, QRect(10, 10, 700, 300), this);
}

}  // namespace dav
