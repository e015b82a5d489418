#pragma once
// Tab "Quitar" (TabSheetQ) of the settlement form: the marked receivables
// paid in full. The employee, the kind of adjustment (addition or
// discount), its percentage, the amount received against the employee's
// discount limit, and the opening of the payment split or of the
// supervisor's release.

#include "acerto/core/settlement/amounts.h"

#include <QWidget>

#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace acerto {

struct Settlement;
class TFormAcerto;

class PayInFullTab : public QWidget {
public:
    explicit PayInFullTab(TFormAcerto &form);

    QLineEdit *EditQCodFunc;     // "Funcionário:", at most 3 characters
    QLineEdit *EditQNomeFunc;
    QLabel *LabelQSenha;
    QLineEdit *EditQSenhaFunc;   // "Senha:"
    QLabel *LabelQIrCaixa;
    QLineEdit *EditQIrCaixa;     // "Ir / Caixa:", "S" or "N"
    QLineEdit *EditQTotalNotas;  // "Total Notas:"
    QLineEdit *EditQJuros;       // "Juros:"
    QLineEdit *EditQTotalCJuros; // "Total c/ Juros:"
    QLineEdit *EditQAcresDesc;   // "Acrés/Desc:", "A" or "D"
    QLineEdit *EditQPorcent;     // "%"
    QLineEdit *EditQVlrPorcent;  // hidden: the amount of the percentage
    QLineEdit *EditQVlrRecebido; // "Vlr Recebido:"
    QLineEdit *EditQVlrDesc;     // "Desconto:"
    QLineEdit *EditQVlrAcres;    // "Acréscimo:"
    QLineEdit *EditQObs;         // "Observação:", at most 60 characters
    QPushButton *ImageQFormasPagto;

    void TabSheetQShow();
    bool VerificarDescontoFuncionario(const QString &CodFunc);
    void AplicaPercentual(const QString &aplicar);
    // True when the split was shown (not the release panel, no refused employee).
    bool ImageQFormasPagtoClick();

    // The tab's key presses (true: the key was the tab's), and its controls
    // entered and left.
    bool keyPressed(QObject *watched, QKeyEvent *event);
    void entered(QObject *watched);
    void left(QObject *watched);

    // The supervisor passed the adjustment; with the discount password the
    // percentage is applied again.
    void releaseAdjustment(bool reapplyPercentage);
    // The supervisor refused it, or the release was cancelled: it is dropped.
    void dropAdjustment();
    // An adjustment nobody released follows the amount received.
    void followReceivedAmount();

    // Every field empty, "Ir / Caixa" back to "S".
    void clear();
    // Tab Q's part of the settlement.
    void readInto(Settlement &settlement) const;

private:
    AjusteQ adjustment() const;
    void showAdjustment(const AjusteQ &ajuste);
    // DESC_FUNCION of the employee `code`; none when it is empty or there is
    // no such employee. Failures throw.
    std::optional<text::Currency> discountLimit(const QString &code);

    void employeeCodeEntered();
    void EditQSenhaFuncExit();
    void EditQAcresDescKey();
    void EditQPorcentKey();
    void EditQVlrRecebidoEnter();
    void EditQVlrRecebidoKey();
    void EditQVlrRecebidoExit();

    TFormAcerto &form_;
};

}  // namespace acerto
