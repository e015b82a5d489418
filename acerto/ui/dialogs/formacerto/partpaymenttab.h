#pragma once
// Tab "Deu por conta" (TabSheetD) of the settlement form: part of the debt
// paid now, the rest one new receivable. The employee, the amount received
// through the payment split, the rest from the total with or without
// interest, its due date and the remark.

#include "platform/text/currency.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace acerto {

struct Settlement;
class TFormAcerto;

class PartPaymentTab : public QWidget {
public:
    explicit PartPaymentTab(TFormAcerto &form);

    QLineEdit *EditDCodFunc;     // "Funcionário:", at most 3 characters
    QLineEdit *EditDNomeFunc;
    QLabel *LabelDSenha;
    QLineEdit *EditDSenhaFunc;   // "Senha:"
    QLabel *LabelDIrCaixa;
    QLineEdit *EditDIrCaixa;     // "Ir / Caixa:", "S" or "N"
    QLineEdit *EditDTotalNotas;  // "Total Notas:"
    QLineEdit *EditDJuros;       // "Juros:"
    QLineEdit *EditDTotalCJuros; // "Total c/ Juros:"
    QLineEdit *EditDVlrRecebido; // "Vlr Recebido:"
    QComboBox *ComboBoxDRestCJuros;  // "Restante c/ Juros:", "SIM" or "NAO"
    QLineEdit *EditDVlrRest;     // "Valor Restante:"
    QLineEdit *MaskEditDDataRest;  // "Data Restante:"
    QLineEdit *EditDObs;         // "Observação:", at most 60 characters
    QPushButton *ImageDFormasPagto;

    void ImageDFormasPagtoClick();

    // The tab's key presses (true: the key was the tab's), and its controls
    // entered and left.
    bool keyPressed(QObject *watched, QKeyEvent *event);
    void entered(QObject *watched);
    void left(QObject *watched);

    // A confirmed split took the amount received over: it shows in blue
    // until its text changes.
    void markReceivedTakenOver();

    // Every field empty, "Ir / Caixa" back to "S", the rest's choice as the
    // company sets it.
    void clear();
    // Tab D's part of the settlement.
    void readInto(Settlement &settlement) const;

private:
    struct Amounts {
        text::Currency recebido;
        text::Currency totalNotas;
        text::Currency totalComJuros;
    };
    // The tab's three amounts; none (reported as invalid values) when one of
    // them is not an amount.
    std::optional<Amounts> amounts();
    // The rest from the amounts, into EditDVlrRest.
    void showRest(const Amounts &valores);

    void employeeCodeEntered();
    void EditDCodFuncEnter();
    void EditDSenhaFuncExit();
    void EditDVlrRecebidoEnter();
    void EditDVlrRecebidoKey();
    void EditDVlrRecebidoExit();
    void ComboBoxDRestCJurosKey();
    void MaskEditDDataRestEnter();
    // The received amount of a credit is disabled: the split opens from the
    // employee's password and the focus goes to the rest's choice.
    void creditPath();

    TFormAcerto &form_;
    bool receivedTakenOver_ = false;
};

}  // namespace acerto
