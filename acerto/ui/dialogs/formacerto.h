#pragma once
// TFormAcerto: the settlement form. The mode letter chooses one of three
// tabs (Q pay in full, D part payment, F refinancing); each tab is a class
// of its own holding its fields and what they do (formacerto/*tab.h). The
// button panel holds the confirmation, which hands one Settlement to the
// writes; the result panel then prints and clears; the release panel lets a
// supervisor pass an adjustment the employee may not give.
//
// The form keeps the frame (mode, "Ir / Comissão", settlement date), the
// employee check, showing, clearing and closing, and the entry points the
// other parts of the program call. It is created at start and shown
// modally for each settlement, and reads the main window's customer, grid
// and totals directly.

// moc cannot read the standard library's concepts that the money type pulls in.
#ifndef Q_MOC_RUN
#include "acerto/core/settlement/settlement.h"
#include "platform/text/currency.h"
#include "shared/core/pix/ultimacobranca.h"
#endif

#include <QDialog>
#include <QString>

#include <functional>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace acerto {

class ConfirmationPanel;
class PartPaymentTab;
class PayInFullTab;
class RefinancingTab;
class ReleasePanel;
class ResultPanel;
class TDM;
class TFormFormasPagto;
class TFormPrincipal;
class TFrParcCheque;

class TFormAcerto : public QDialog {
    Q_OBJECT
public:
    TFormAcerto(TDM &dm, TFormPrincipal &principal, QWidget *parent = nullptr);
    ~TFormAcerto() override;

    TDM &dm() { return dm_; }
    TFormPrincipal &principal() { return principal_; }

    // --- Form fields ---------------------------------------------------------------
    QString ATALHO;       // mode preset by the main window, cleared once applied
    QString SENHA_FUNC;   // password of the employee last looked up
    bool LIBEROU = false; // the Q adjustment or F readjusted value is released
    bool VERIFICOU = false;  // the schema probe ran in this program run
    // Tab Q: "S" the adjustment needs no supervisor, "N" its check is pending,
    // empty after a refusal.
    QString vDescLiberado;

    // --- Methods other parts call ----------------------------------------------------
    void Inicializar();
    bool BuscaFuncionario(const QString &Opcao, const QString &Func);
    void LimpaFormPrincipal();
    void LimparFormAcerto();
    QString Verificar_ConfTela(const QString &Sigla);
    // The mode shown decides which tab is filled, whatever the caller names.
    void PreencheValoresAcerto(const QString &Opcao_Acerto);
    // The result panel's "Sair" (and the receipt's clean-up): clears the form
    // and the main window, renews the connection and closes the form.
    void BotaoSairFinancClick();

    // The settlement as the form holds it now.
    Settlement currentSettlement() const;
    // The mode letter shown.
    QString mode() const;

    // --- What the tabs and panels share ----------------------------------------------
    // An employee code that must be filled: empty, its name is cleared and
    // the code asked for.
    bool requireEmployeeCode(const QLineEdit *code, QLineEdit *name);
    // CONSPW's name of the employee `code`; empty when there is none.
    QString employeeName(const QString &code);
    // "::: Aviso :::" with a warning, or error, icon.
    static void showNotice(const QString &text, bool error = false);
    // An amount that does not read: an error row and "Valores inválido.".
    void reportInvalidValues(const QString &failure);
    // The payment split for `amount`; whether it was confirmed.
    bool openSplit(const QString &caption, const QString &amount, const QString &kind, text::Currency notesTotal);
    // The cheque instalments, when the split has a cheque part.
    void openCheques();
    // An employee code: Backspace empties it, Enter or Tab hands it to
    // `entered`, only digits and the comma are typed. True: the key was the code's.
    static bool employeeCodeKey(QKeyEvent *event, QLineEdit *code, const std::function<void()> &entered);
    // "Ir / Caixa" and "Ir / Comissão": Enter moves on, only "S" and "N" are
    // typed. True: the key was the flag's.
    bool flagKey(QKeyEvent *event, QLineEdit *flag);

    // The connection closed and opened again for the next settlement; a
    // failure is left for the next reads to meet.
    void reconnect();
    // A written settlement's PIX charge is no longer one to remember.
    void forgetPixCharge();

    // Moves the focus; inside a focus change it waits until that is over.
    void moveFocus(QWidget *control);
    // The control's own enabled flag, whatever its parents say.
    static bool ownEnabled(const QWidget *control);
    // Keeps the focus handlers still while the form itself enables, disables
    // or hides controls (which moves the focus without the user).
    class QuietFocus {
    public:
        explicit QuietFocus(TFormAcerto &form);
        ~QuietFocus();
        QuietFocus(const QuietFocus &) = delete;
        QuietFocus &operator=(const QuietFocus &) = delete;

    private:
        TFormAcerto &form_;
    };

    // --- Controls ---------------------------------------------------------------------
    QLabel *LabelModos;
    QFrame *PanelOpcoes;
    QLineEdit *EditOpcoes;
    QLabel *LabelIrComissao;
    QLineEdit *EDIR_Comissao;
    QLineEdit *MaskEditDataBaixa;

    QTabWidget *PageControlAcerto;
    PayInFullTab *TabSheetQ;     // "Quitar"
    PartPaymentTab *TabSheetD;   // "Deu por conta"
    RefinancingTab *TabSheetF;   // "Financiar"

    ConfirmationPanel *PanelBotoes;  // "Confirmar", "Cancelar", "Sair"
    ReleasePanel *PanelSenha;        // the supervisor's release
    ResultPanel *PageControl1;       // "Financiamento" and "Recibo"

    TFormFormasPagto *FormFormasPagto;
    TFrParcCheque *FrParcCheque;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTop();
    void FormShow();

    // The mode field and "Ir / Comissão".
    bool modeKey(QObject *watched, QKeyEvent *event);
    void EditOpcoesEnter();
    void EditOpcoesExit();

    // The handlers of entering and leaving a control, for every part of the form.
    void entered(QObject *watched);
    void left(QObject *watched);

    TDM &dm_;
    TFormPrincipal &principal_;
    int quiet_ = 0;
    bool inFocusEvent_ = false;
    // The last PIX charge of this customer's settlement not known to be paid or
    // removed, so that a new opening never charges twice.
    shared::UltimaCobrancaPix lastPix_;
    QString pixCustomer_;
};

}  // namespace acerto
