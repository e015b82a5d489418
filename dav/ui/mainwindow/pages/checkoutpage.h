#pragma once
// The main window's page "Caixa" (TSPDV) of layout "PDV": the operator and
// cash desk, the barcode grid with its heading grid, the white band with the
// last product found and the entry panel; and the message panel of the
// barcode entry, which floats over the window.

#include <QFrame>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dav {

class StringGrid;

class CheckoutPage : public QWidget {
public:
    explicit CheckoutPage(QWidget *parent = nullptr);

    QLabel *LBUsuario;
    QLabel *lbNCaixa;
    StringGrid *SGCAB;
    StringGrid *SG_PDV;
    QLabel *Panel8;  // the description of the last product found
    QFrame *Panel12;
    QLineEdit *EDCodBarra;
    QLineEdit *EDQtde;
    QLineEdit *EDVrUnit;
    QLineEdit *EDVrTotal;
    QLabel *LabelItens;
};

// PUnidadeFranciona: a title, and in its band the product and the quantity
// refused.
class UnidadeFracionaPanel : public QFrame {
public:
    explicit UnidadeFracionaPanel(QWidget *parent = nullptr);

    QLabel *Label165;  // title
    QFrame *Panel18;
    QLabel *Label164;  // description
    QLabel *Label166;  // "Qtde " and the quantity
    QPushButton *Button13;   // "Ok"
    QPushButton *BTClicaOK;  // "Clica no OK": only takes the focus
};

}  // namespace dav
