#pragma once
// The main window's page "Pesq. Produto PDV" (TSPesqProdPDV) of layout "PDV":
// the search field with its one search mode, and the products of the product
// query found by it, from which the cashier takes a barcode.

#include <QWidget>

class QFrame;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace dav {

class PdvSearchPage : public QWidget {
public:
    explicit PdvSearchPage(QWidget *parent = nullptr);

    QFrame *PanelBusca;
    QLineEdit *EDBuscaProdPDV;
    QRadioButton *RadioButton1;  // "Código, Cod.Barra,Descrição"
    QTableView *DBGrid4;
};

}  // namespace dav
