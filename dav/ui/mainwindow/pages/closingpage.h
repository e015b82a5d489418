#pragma once
// The main window's page "Fechamento" (TabSheetFecha): the customer,
// operation, discount, seller, cashier and the optional fields of the
// closing of a sale.

#include <QWidget>

class QComboBox;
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
    QLineEdit *EditAcresDesc;
    QLineEdit *EditAcresDescPorcent;
    QLineEdit *EditAcrescDescValor;
    QLineEdit *EditEntregar;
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
    QLineEdit *EditObs1;
    QLineEdit *EditObs2;
    QPushButton *ButtonConcluir;  // "Avançar"
    QLabel *LabelResPromo;
    QComboBox *CBResPromo;  // "S" / "N"
};

}  // namespace dav
