#pragma once
// TFrParcCheque: the cheque part of a settlement's split (vValorCheque)
// spread over post-dated cheques: number, due date and value of each. The
// dialog proposes equal cheques 30 days apart, lets each row be edited,
// shows the difference to the amount, and sets vChequeConfere ("S" when the
// rows add up) on its two buttons. Created once with the settlement form;
// its rows persist until the settlement's clean-up (clearRows).

// moc cannot read the standard library's concepts that the money type pulls in.
#ifndef Q_MOC_RUN
#include "acerto/core/settlement/settlement.h"
#include "platform/text/currency.h"
#endif

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shared::ui {
class StringGrid;
}

namespace acerto {

class TFrParcCheque : public QDialog {
    Q_OBJECT
public:
    explicit TFrParcCheque(QWidget *parent = nullptr);
    ~TFrParcCheque() override;

    void GeraParcelas_Cheque();
    // Every cell from row 1 cleared, back to the title row and one row.
    void clearRows();
    // The rows 1..last as the settlement writes them.
    std::vector<ChequeAcerto> cheques() const;

    QLineEdit *EDQtdeCheque;
    QLabel *LabelCheque;
    shared::ui::StringGrid *StringGridCheque;
    QLineEdit *EDNCheque;
    QLineEdit *MKDTCheque;
    QLineEdit *EDVRCheque;
    QLabel *LBTotal_Cheque;
    QLabel *LBRECCheque;
    QLabel *Label79;
    QLabel *LBDif_Cheque;
    QPushButton *BRRecCheque;
    QPushButton *Button6;

public slots:
    void BRRecChequeClick();
    void Button6Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void EDVRChequeEnter();
    void showRow(int row);
    // The sum of the value column; a value that does not read throws.
    text::Currency chequesSum() const;
    void showSum();
    void showDifference();
};

}  // namespace acerto
