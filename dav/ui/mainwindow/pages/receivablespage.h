#pragma once
// The main window's page "Contas à receber" (TabSheetContaRec): the
// instalments of the sale's term part, their entry fields and totals.

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dav {

class StringGrid;

class ReceivablesPage : public QWidget {
public:
    explicit ReceivablesPage(QWidget *parent = nullptr);

    QFrame *PanelContaRec;
    // Row 0 holds the titles "DIAS", "DATA", "VALOR".
    StringGrid *StringGridContaRec;
    QLineEdit *EditContRecQuantPag;  // "Quantidade Pgto:"
    QLineEdit *EDDiaPadrao;          // "Dia padrão:"
    QLabel *Label65;                 // "Enviar Cont.Rec:"
    QComboBox *ComboBox1;            // "NAO" / "SIM"; hidden unless asked for
    QLineEdit *EDDIA;                // "Dia:"
    QLineEdit *EditContaRecData;     // "Data:", dd/mm/yyyy
    QLineEdit *EditContaRecValor;    // "Valor:"
    QLabel *LabelRecTotalDav;        // "Total a Prazo:"
    QLabel *LabelRecTotalPar;        // "Total das Parcelas:"
    QLabel *Label52;                 // "Diferença:"
    QLabel *LBDiferenca;
    QPushButton *ButtonRecConcluir;  // "Fechar"
    QPushButton *ButtonRecCancelar;  // "Cancelar"
};

// The text of a date field with its mask: empty while no digit was typed.
QString maskedDateText(const QLineEdit *field);
// The quantity field of the instalment and cheque tabs: room for the
// digits of the most parts a split takes.
QLineEdit *quantityEdit(QWidget *parent, const QRect &geometry);
// A total of the instalment and cheque tabs: its caption at `at`, the value
// "0,00" beside it; the caption goes to `caption` when asked for.
QLabel *termTotal(QWidget *parent, const QString &text, QPoint at, QLabel **caption = nullptr);

}  // namespace dav
