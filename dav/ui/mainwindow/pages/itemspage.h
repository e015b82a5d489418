#pragma once
// The main window's page "Produtos" (TabSheetItens): the order grid with its
// column titles, the item entry panel, the shortcut box, the totals panel
// and the product details.

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace dav {

class StringGrid;

class ItemsPage : public QWidget {
public:
    explicit ItemsPage(QWidget *parent = nullptr);

    // The order grid `height` pixels high, the item count and the note field
    // in the row below it.
    void setGridHeight(int height);
    // The grid panel ending at `bottom` of the page: the grid gives up the
    // height the panel loses, and its count row stays inside the panel.
    void endGridPanelAt(int bottom);

    QFrame *PanelGrid;
    StringGrid *StringGridItem;
    QLabel *LabelTitDesconto;
    QLabel *LabelTitNSerie;
    QLabel *LabelNItens;
    // The item panel of the "CAB" layout: one row built field by field.
    QFrame *PanelItens;
    QLineEdit *EdCodigo;
    QLineEdit *EdDesc;
    QLineEdit *EDQuant;
    QLineEdit *EDUnit;
    QLineEdit *EDDesconto;
    QLineEdit *EDTotal;
    QLineEdit *EdLB;
    QLineEdit *EDNserie;  // never shown
    QPushButton *BTAdicionar;
    QPushButton *BTAlterar;
    QPushButton *BTCancelar;
    QGroupBox *GroupBoxAtalhos;
    QLabel *LabelAtalhoF1;
    QLabel *LabelAtalhoF2;
    QLabel *LabelAtalhoF3;
    QLabel *LabelAtalhoF4;
    QLabel *LabelAtalhoF5;
    QPushButton *BtnAtalhoF6;
    QLabel *LabelAtalhoF7;
    QLabel *LabelAtalhoF8;
    QLabel *LabelAtalhoF9;
    QLabel *LabelAtalhoF10;
    QLabel *LabelAtalhoF11;
    QLabel *LabelAtalhoCtrlF;
    QFrame *Panel17;
    QLabel *LabelTotalGeral;
    QLabel *LabelTitTotalVista;
    QLabel *LabelTotalVista;
    QFrame *Panel11;
    QLabel *Label121;  // cash discount value
    QLabel *Label123;  // cash discount percentage
    QGroupBox *GroupBox3;
    QLabel *Label82;   // "Pv. prazo:"
    QLabel *Label83;   // "Pv. vista:"
    QLabel *Label84;   // "Desconto%:"
    QGroupBox *GroupBoxPgtoVista;
    QLineEdit *Edit9;  // "PRODUTO JÁ PEDIDO"
    QFrame *PanelDetalhes;
    QLabel *Label144;
    QLabel *DBText25;
    QLabel *LabelPVAtacado;
    QLabel *DBTextPNF;
    QLabel *LabelEstoque;
    QLabel *DBTextEstoque;
    QLabel *LabelTamanho;
    QLabel *DBTextTamanho;
    QFrame *PanelSimilares;
    QTableView *DBGrid6;  // similar products
    QTableWidget *DBGrid3;
};

}  // namespace dav
