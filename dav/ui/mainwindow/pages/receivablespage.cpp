#include "dav/ui/mainwindow/pages/receivablespage.h"

#include "dav/ui/widgets/stringgrid.h"

namespace dav {

ReceivablesPage::ReceivablesPage(QWidget *parent) : QWidget(parent)
{
    StringGridContaRec = new StringGrid(2, {120, 120, 120, 120}, QRect(10, 10, 600, 300), this);
}

}  // namespace dav
