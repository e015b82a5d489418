#pragma once
// The main window's page "Caixa" (TSPDV) of layout "PDV": the operator and
// cash desk, the barcode grid with its heading grid, and the barcode field.

#include <QWidget>

class QLabel;
class QLineEdit;

namespace dav {

class StringGrid;

class CheckoutPage : public QWidget {
public:
    explicit CheckoutPage(QWidget *parent = nullptr);

    QLabel *LBUsuario;
    QLabel *lbNCaixa;
    StringGrid *SGCAB;
    StringGrid *SG_PDV;
    QLineEdit *EDCodBarra;
    QLabel *LabelItens;
};

}  // namespace dav
