#pragma once
// The main window's page "Fechamento" (TabSheetFecha): the customer,
// operation, discount, seller, cashier and the optional fields of the
// closing of a sale, the release panel of a discount above the cap, the
// search list of the seller and delivery-person codes, and the two buttons.

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dav {

class ClosingPage : public QWidget {
public:
    explicit ClosingPage(QWidget *parent = nullptr);

    QLineEdit *EditCliNome;
    QLineEdit *EDCodCliente;
    QLineEdit *EditCliCpf;
    // The chosen customer's blocking mark and profile letter, read-only.
    QLineEdit *EditCliSituacao;
    QLineEdit *EDPerfil;
    QLineEdit *EditOperacao;
    QLabel *LabelOperacao;
    QLabel *LBOperacao;
    QTableWidget *DBGridOperacao;
    QLineEdit *EditAcresDesc;  // "D" / "A"; a blank or "_" is neither
    QLineEdit *EditAcresDescPorcent;
    QLineEdit *EditAcrescDescValor;
    // The release of a discount above the cap.
    QFrame *Panel4;
    QLineEdit *EDSenhaDescAcrec;
    QLabel *LabelEntregar;
    QLineEdit *EditEntregar;  // "", "N" or "S"
    QLabel *LabelVendedor;
    QLineEdit *EditCodVendedor;
    QLineEdit *EditNomeVendedor;
    QLabel *Label44;
    QLineEdit *EditSenhaVendedor;
    QLabel *LabelCaixa;
    QLineEdit *EditCodCaixa;
    QLineEdit *EditNomeCaixa;
    QLabel *Label156;
    QLineEdit *EDSenhaCaixa;
    QLabel *LabelEntregador;
    QLineEdit *EDCodProfiss;
    QLineEdit *EDNomeProfiss;
    QLabel *LabelNLote;
    QLineEdit *EditNLote;
    QLabel *LBCupomDesc;
    QLineEdit *EDCupomDesc;
    QLabel *LabelComissao;
    QLineEdit *EditComissao;
    QLabel *LabelComissaoPerc;
    QLabel *LabelOP;
    QLineEdit *EDOP;
    QLabel *LabelUsarIndice;
    QComboBox *ComboBoxUsarIndice;
    QLabel *LabelQtdePgto;
    QLineEdit *EDQtdePgto;
    QLabel *LabelTotalPrazo;
    QLabel *LBTotalPrazo;
    // The cash discount of the sale: value and percentage.
    QLabel *Label125;
    QLabel *Label126;
    QLabel *LabelObs;
    QLineEdit *EditObs1;
    QLineEdit *EditObs2;
    // The payment letter: hidden, always "D".
    QLabel *LabelFormaPgto;
    QLineEdit *EditFormaPagto;
    QPushButton *ButtonConcluir;  // "Avançar", "Concluir" once the operation was left
    QPushButton *ButtonCancelar;
    // "Valor à Pagar:" of the tab, equal to the footer's.
    QLabel *LabelGeralVlrPagar_NetBook;
    // The employees or delivery people while their code is typed.
    QTableWidget *DBBusca;
    QLabel *LabelResPromo;
    QComboBox *CBResPromo;  // "S" / "N"
};

}  // namespace dav
