#pragma once
// TFrTroca ("Troca de Mercadoria"): the exchange of goods. The operator
// finds the DAV (by number, customer or period), pairs each returned item
// ("E") with the product taken in its place ("S"), settles the difference in
// the payment split and confirms; the stock moves, its journal rows and the
// money rows are written as one unit (dav/core/cashdesk/trocawrites.h).
//
// The cashier menu opens it through the dialog factory FrTroca:
//     dialogFactories().FrTroca = exchangeDialog(*DM_NEW);
// It opens the payment split through the factory FormFormasPagto, with the
// difference in vValorAPagar and vOrigemTroca "troca", and reads
// vCancelouPagto, vValorPagtoDigitado and vFormasPagto afterwards.

#include "dav/core/cashdesk/troca.h"
#include "dav/ui/dialogs/dialogfactories.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace dav {

class StringGrid;
class TDM_NEW;

class TFrTroca : public QDialog {
    Q_OBJECT
public:
    explicit TFrTroca(TDM_NEW &dm, QWidget *parent = nullptr);

    // The product search of the "Pesquisa Produto" tab, from EDBuscaProdPDV.
    void BuscaPeloCampo();
    // The sum of the differences in the exchange grid.
    text::Currency BuscaValorTroca() const;

    QTabWidget *PageControl1;

    // "Pesquisar"
    QWidget *tsPesquisar;
    QComboBox *CBSelecao;
    QLineEdit *EdDAV;
    QLineEdit *MaskEdit1;
    QLineEdit *MaskEdit2;
    QPushButton *BTBusca;
    QTableWidget *DBGrid1;
    QPushButton *Button2;

    // "Trocar"
    QWidget *TSTroca;
    QLineEdit *EdDavtroca;
    QLineEdit *EDNomeCliDAV;
    QLineEdit *Edit6;
    QLineEdit *Edit7;
    QLineEdit *Edit12;
    QTableWidget *DBGrid2;
    QLineEdit *EDCodigo_E;
    QLineEdit *EDDescricao_E;
    QLineEdit *EdQtde_E;
    QLineEdit *EDValor_E;
    QLineEdit *EdTotal_E;
    QLineEdit *EDCodigo_S;
    QPushButton *BTBuscaProd;
    QLineEdit *EDDescricao_S;
    QLineEdit *EdQtde_S;
    QLineEdit *EDValor_S;
    QLineEdit *EdTotal_S;
    QPushButton *BTInserir;
    StringGrid *SGTroca;
    QLabel *LbDifTroca;
    QPushButton *Button1;
    QPushButton *Button4;

    // "Pesquisa Produto"
    QWidget *TSPesquisaProd;
    QLineEdit *EDBuscaProdPDV;
    QRadioButton *RadioButtonDescricao;
    QPushButton *ButtonConcluir;
    QTableWidget *DBGrid4;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildSearchPage();
    QWidget *buildExchangePage();
    QWidget *buildProductPage();

    void FormShow();
    void CBSelecaoChange();
    void BTBuscaClick();
    void Button2Click();
    void DBGrid2CellClick(int row);
    void EDCodigo_SExit();
    void BTBuscaProdClick();
    void ButtonConcluirClick();
    void BTInserirClick();
    void Button1Click();

    void showOnly(QWidget *page);
    void fillHeader(const DavTroca *dav);
    void fillOutgoing(int codigo, const QString &descricao, text::Currency pvenda);
    void clearOutgoing();
    void recomputeOutgoingTotal();
    bool paymentConfirmed();

    TDM_NEW &dm_;
    std::vector<DavTroca> davs_;
    std::vector<ItemDavTroca> itens_;
    std::vector<ProdutoPesquisa> produtos_;
    std::optional<ItemDavTroca> itemDevolvido_;
};

// Creates the dialog over the parent, runs it modally and frees it.
ModalDialog exchangeDialog(TDM_NEW &dm);

}  // namespace dav
