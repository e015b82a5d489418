#pragma once
// TFrVerifica_Cliente ("Situação do Cliente"): the customer that the credit
// checks held back, with what they found, and the two ways to release it:
// a password typed here, or a LIBERACAO_DAV request that another program
// answers while the dialog polls the row every second.
//
// At show vClienteLiberado becomes "S"; a release sets "N" (and
// vCodUsuLiberacao, vNomeUsuLiberacao) and closes; Esc sets vTelaRetorno
// "Verifica_Cliente" and closes; an empty password closes. A request leaves
// its ID in vIdLiberacao for the save.

#include "dav/core/customer/creditcheck.h"
#include "dav/ui/dialogs/customerfields.h"
#include "dav/ui/dialogs/dialogfactories.h"

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace dav {

class TDM_NEW;

// What the dialog reads of the main window.
struct ReleaseDialogSource {
    std::function<CreditCheck()> findings;  // what the last checks found
    std::function<QString()> sellerCode;    // EditCodVendedor: the request's and each poll's seller
    std::function<QString()> amountToPay;   // LabelGeralVlrPagar: the request's VALOR
};

class TFrVerifica_Cliente : public QDialog, public CustomerFields {
public:
    TFrVerifica_Cliente(TDM_NEW &dm, ReleaseDialogSource source, QWidget *parent = nullptr);

    // Enter in the password field.
    void Edit89KeyPress();
    // "F5 - Solicitar Liberação" (also key F5).
    void SBLiberarClick();
    // "Cancelar" of the waiting panel: the waiting ends, the request stays.
    void Button1Click();
    // One poll of the pending request.
    void Timer1Timer();

    QLineEdit *Edit2;   // "Bloquedo:"
    QListWidget *ListBox1;
    QLineEdit *Edit89;  // "Senha Liberação:"
    QPushButton *SBLiberar;
    QFrame *PNSolicitacao;
    QLabel *Label2;     // "Aguardando...", or the refusal's message
    QLabel *Label3;     // "N.Solicitação: " and the request's ID
    QPushButton *Button1;
    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showWaiting(int id);
    void stopWaiting();

    TDM_NEW &dm_;
    ReleaseDialogSource source_;
};

// Creates the dialog over the parent, runs it modally and frees it.
ModalDialog releaseDialog(TDM_NEW &dm, ReleaseDialogSource source);

}  // namespace dav
