#pragma once
// The tab "Empresas": the company list, read only.

#include <QWidget>

class QAbstractItemModel;
class QTableView;

namespace mensageiro {

class EmpresasPage : public QWidget {
    Q_OBJECT
public:
    explicit EmpresasPage(QWidget *parent = nullptr);

    QTableView *DBGrid1;
};

// A view of the company list (the window's model of multiemp.db): "#" and
// "RAZÃO SOCIAL" shown, the other columns hidden, whole rows selected; Tab
// leaves it as it leaves any control.
void showCompanyList(QTableView *grid, QAbstractItemModel *model);

}  // namespace mensageiro
