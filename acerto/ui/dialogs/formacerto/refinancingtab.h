#pragma once
// Tab "Financiar" (TabSheetF) of the settlement form: the debt refinanced
// into instalments. The employee, the number of instalments, the
// readjustment, the days to the first due date and the instalment grid,
// each row editable, with the difference to the readjusted value.

#include "acerto/core/settlement/amounts.h"

#include <QWidget>

#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace shared::ui {
class StringGrid;
}

namespace acerto {

struct Settlement;
class TFormAcerto;

class RefinancingTab : public QWidget {
public:
    explicit RefinancingTab(TFormAcerto &form);

    QLineEdit *EditFCodFunc;     // "Funcionário:", at most 3 characters
    QLineEdit *EditFNomeFunc;
    QLabel *LabelFSenha;
    QLineEdit *EditFSenhaFunc;   // "Senha:"
    QLineEdit *EditFValor;       // "Valor:", the debt
    QLineEdit *EditFNParcelas;   // "Nº Parcelas:"
    QLineEdit *EditFReajustePorc;  // "Reajuste % :"
    QLineEdit *EditFVlrReajuste;   // "Valor Reajust.:"
    QLineEdit *EditF1Venc;       // "1º Venc. em:" ... "dias"
    shared::ui::StringGrid *StringGridFinanciar;  // "PARCELAS": due date, value
    QLineEdit *MKDTFina;         // the current row's date
    QLineEdit *EDValor;          // the current row's value
    QLabel *LBTotal_Financ;      // "Valor Total"
    QLabel *LabelValorParcelas;  // "Valor Parcelas"
    QLabel *LBDifFinanc;
    QLabel *Label46;             // "Valor Diferença"

    void GeraParcelas();
    // The grid is the refinancing the settlement records: one readable row
    // per instalment, the rows adding up to the readjusted value; otherwise
    // it says so.
    bool ValidarData();

    // The tab's key presses (true: the key was the tab's), and its controls left.
    bool keyPressed(QObject *watched, QKeyEvent *event);
    void left(QObject *watched);

    // The supervisor passed a readjusted value below the debt.
    void releaseReadjustment();
    // The supervisor refused it, or the release was cancelled: the
    // readjustment is dropped and typed again.
    void dropReadjustment();

    // Every field, the grid and its totals empty.
    void clear();
    // Tab F's part of the settlement.
    void readInto(Settlement &settlement) const;

private:
    std::vector<ParcelaGrade> instalments() const;
    void showDifference();

    // A count of instalments refused: said, and the count to type again.
    void refuseCount();
    // More instalments than a count may ask for: refused.
    bool instalmentsBeyondTheMost();
    void employeeCodeEntered();
    void EditFSenhaFuncExit();
    void EditFNParcelasKey();
    void EditFReajustePorcKey();
    void EditFVlrReajusteKey();
    void EditFVlrReajusteExit();
    void EditF1VencKey();
    void StringGridFinanciarSelectCell(int row);
    void EDValorKey();

    TFormAcerto &form_;
};

}  // namespace acerto
