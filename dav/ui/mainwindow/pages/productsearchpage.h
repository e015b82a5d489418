#pragma once
// The main window's page "Pesquisa Produto" (TabSheetPesqProd): the three
// search modes, the live search field, the result grid, "Selecionar" and
// "Voltar", the prices of the current product and its similar products.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace dav {

class ProductSearchPage : public QWidget {
public:
    explicit ProductSearchPage(QWidget *parent = nullptr);

    QRadioButton *RadioButtonDescricao;   // "Código, Cod.Barra, Descrição"
    QRadioButton *RadioButtonNFabricante; // "Nome Fabricante"
    QRadioButton *RadioButtonCodBarra;    // "Cód. Peça ou Cód. Fabricante"
    QLineEdit *EditPesqProd;
    QTableView *DBGridPesqProd;
    QPushButton *Button9;       // "Selecionar"
    QPushButton *ButtonVoltar;  // "Voltar"
    QLabel *Label88;  // "Preço à prazo:"
    QLabel *Label90;  // "Índice desconto:"
    QLabel *Label89;  // "Preço à vista:"
    QTableView *DBGrid2;  // similar products
};

}  // namespace dav
