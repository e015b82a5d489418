#pragma once
// The maintenance form's terminal panel: adds or changes a TERMINALF row
// once one of the installation's access codes is typed. Hidden → asking
// for the code → unlocked → hidden; each opening asks for the code again.

#include "escriba/core/maintenance/terminals.h"

#include <QGroupBox>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace escriba {

class TDtm04;

class TerminalPanel : public QGroupBox {
    Q_OBJECT
public:
    // `saved` is called after a terminal was written.
    TerminalPanel(TDtm04 &dm, QWidget *parent, std::function<void()> saved);

    // "Adicionar terminal ( ECF )": empty fields.
    void openToAdd();
    // "Alterar terminal ( ECF )": the fields of `terminal`.
    void openToChange(const TerminalF &terminal);

    void passwordExit();  // leaving the password field
    void OkClick();
    void CancelarClick();

    QLabel *passwordLabel;  // "Senha:"
    QLineEdit *passwordEdit;
    QLabel *serialLabel;
    QLineEdit *serialEdit;  // "N. Serial  ECF:"
    QLabel *nameLabel;
    QLineEdit *nameEdit;    // "Nome Terminal:"
    QLabel *codeLabel;
    QLineEdit *codeEdit;    // "Cod. Terminal:"
    QLineEdit *addressEdit; // "Endereço:"
    QPushButton *okButton;
    QPushButton *cancelButton;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(const TerminalEdit &fields);
    void setUnlocked(bool unlocked);

    TDtm04 &dm_;
    std::function<void()> saved_;
    // The terminal being changed; none when adding.
    std::optional<TerminalF> changed_;
};

}  // namespace escriba
