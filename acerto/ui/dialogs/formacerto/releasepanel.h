#pragma once
// The supervisor's release panel (PanelSenha) of the settlement form: tab
// Q's adjustment beyond the employee's discount limit, or tab F's
// readjusted value below the debt, passes only with the supervisor's
// password (PWSUPER).

#include <QFrame>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace acerto {

class TFormAcerto;

class ReleasePanel : public QFrame {
public:
    explicit ReleasePanel(TFormAcerto &form);

    QLineEdit *EditSenhaLiberar;
    QPushButton *ButtonConfirmarLibSenha;  // "Confirmar"
    QPushButton *Button1;                  // "Cancelar"

    // In front of everything else, which waits; `withPages` also disables the tabs.
    void open(bool withPages);
    void ButtonConfirmarLibSenhaClick();
    void Button1Click();

    // Enter in the password moves to "Confirmar". True: the key was the panel's.
    bool keyPressed(QObject *watched, QKeyEvent *event);

private:
    // The password emptied, the panel hidden, the rest of the form enabled.
    void dismiss();

    TFormAcerto &form_;
};

}  // namespace acerto
