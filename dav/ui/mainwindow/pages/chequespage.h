#pragma once
// The main window's page "Controle Cheque" (TSCheque): the post-dated
// cheques of the sale's cheque part, their entry fields and totals.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dav {

class StringGrid;

class ChequesPage : public QWidget {
public:
    explicit ChequesPage(QWidget *parent = nullptr);

    // Row 0 holds the titles "Número", "Data", "Valor".
    StringGrid *StringGridCheque;
    QLineEdit *EDQtdeCheque;  // "Quantidade Cheque:"
    QLineEdit *EDNCheque;     // "N. Cheque:"
    QLineEdit *MKDTCheque;    // "Data:", dd/mm/yyyy
    QLineEdit *EDVRCheque;    // "Valor:"
    QLabel *LBTotal_Cheque;   // "Total do(s) Cheque(s):"
    QLabel *LBRECCheque;      // "Total das Parcelas:"
    QLabel *Label79;          // "Diferença:"
    QLabel *LBDif_Cheque;
    QPushButton *BRRecCheque;  // "Fechar"
    QPushButton *Button6;      // "Cancelar"
};

}  // namespace dav
