#pragma once
// TFRCartaoFidelidade ("Cartão Fidelidade"): the seller looks a customer up
// by code or name, sees the stamps of the customer's two loyalty cards,
// ticks the new ones and saves them with "Gravar".
//
// Opened with F4 in the order layout (switch THAB_CART_FIDEL "SIM") through
// the dialog factory, once the program installed it there:
//     dialogFactories().FRCartaoFidelidade = cartaoFidelidadeDialog(dm, entradaDoCartao);
// The factory sets the inputs the main window gives (Edit1, MaskEdit4) and
// the card titles from the company row before showing the dialog.

#include "dav/core/customer/cartaofidelidade.h"
#include "dav/ui/dialogs/dialogfactories.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dav {

class TDM_NEW;

class TFRCartaoFidelidade : public QDialog {
    Q_OBJECT
public:
    explicit TFRCartaoFidelidade(TDM_NEW &dm, QWidget *parent = nullptr);

    // Ticks the customer's stamps (none when the customer has no card).
    void BuscarDados(int CodCli);

    QLineEdit *Edit1;      // customer code
    QLineEdit *MaskEdit4;  // customer code or name to search
    QTableWidget *DBGrid5;
    QLabel *LDDesc1;
    QLabel *LDDesc2;
    std::array<QCheckBox *, kCarimbos> chk{};  // chk1 .. chk20
    QPushButton *btn1;                         // "Gravar"

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCard(QLabel *&title, int first, int top);
    void MaskEdit4Enter();
    void MaskEdit4Exit();
    void DBGrid5KeyPress(bool enter);
    void btn1Click();

    TDM_NEW &dm_;
    std::vector<ClienteCartao> clientes_;
};

// What the main window hands the card: the sale's customer code
// (EDCodCliente) and name (EditCliNome).
struct EntradaCartao {
    QString codigo;
    QString nome;
};
// Creates the dialog over the parent with the inputs `entrada` answers at
// that moment and the company's titles, runs it modally and frees it.
ModalDialog cartaoFidelidadeDialog(TDM_NEW &dm, std::function<EntradaCartao()> entrada);

}  // namespace dav
