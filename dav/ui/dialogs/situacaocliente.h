#pragma once
// TFRSituacaoCLiente: the customer status screen of key F2. The cashier
// looks a customer up by code or name; Enter on a hit lists what speaks
// against selling on credit to it (ListBox1, ListBox2) and the receivables
// it already settled (DBGrid1). It writes nothing; it leaves the code of the
// customer it shows in vCodClienteSituacao and reads vQtdeDiasBloqueio.

#include "dav/core/customer/customer.h"
#include "dav/ui/dialogs/customerfields.h"
#include "dav/ui/dialogs/dialogfactories.h"

#include <QDialog>

#include <vector>

class QFrame;
class QLineEdit;
class QListWidget;
class QTableView;

namespace dav {

class TDM_NEW;
class TextRowsModel;

class TFRSituacaoCLiente : public QDialog, public CustomerFields {
public:
    explicit TFRSituacaoCLiente(TDM_NEW &dm, QWidget *parent = nullptr);

    // Entering the search field: everything shown is emptied.
    void MaskEdit4Enter();
    // Leaving it with a text: the search.
    void MaskEdit4Exit();
    // Enter on a hit: the analysis of that customer.
    void DBGrid5KeyPress();
    // Moving in the hits: the header shows the customer under the cursor.
    void DBGrid5KeyMove();

    QLineEdit *MaskEdit4;  // "Informe o cliente"
    QTableView *DBGrid5;
    QFrame *PanelCabecalho;
    QLineEdit *Edit5;   // "Bloquedo:"
    QListWidget *ListBox1;  // "CHEQUE PREDATADO"
    QListWidget *ListBox2;  // "CONTAS A RECEBER"
    QTableView *DBGrid1;    // "Notas Quitadas"

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCustomer(const Cliente &c);
    const Cliente *currentHit() const;

    TDM_NEW &dm_;
    TextRowsModel *hitsModel_;
    TextRowsModel *settledModel_;
    std::vector<Cliente> hits_;
    bool porRazaoSocial_ = false;
};

// Creates the dialog over the parent, runs it modally and frees it.
ModalDialog customerStatusDialog(TDM_NEW &dm);

}  // namespace dav
