#include "push/ui/mainwindow/pages/empresas.h"

#include <QHeaderView>
#include <QTableView>

namespace mensageiro {

EmpresasPage::EmpresasPage(QWidget *parent) : QWidget(parent)
{
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(8, 8, 735, 498);
}

void showCompanyList(QTableView *grid, QAbstractItemModel *model)
{
    grid->setModel(model);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Ctrl+Tab leave the grid, to the window's other controls and tabs.
    grid->setTabKeyNavigation(false);
    grid->setColumnWidth(0, 41);
    grid->setColumnWidth(1, 370);
    for (int column = 2; column < model->columnCount(); ++column) grid->setColumnHidden(column, true);
}

}  // namespace mensageiro
