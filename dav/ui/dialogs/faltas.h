#pragma once
// TFRFaltas ("GOLM"): the missing-items register, opened with Ctrl+F from
// anywhere in the main window. Two views on one form: the search view
// "Pesquisa de Faltas" (the register, a search by code or name, a selection
// mark per row) and the entry view "Lançamento de Faltas" (record navigation,
// entering, changing and deleting items). Rows are written at once.
//
// Opened through the dialog factory once the program installed it:
//     dialogFactories().FRFaltas = faltasDialog(dm);

#include "dav/core/cashdesk/faltas.h"
#include "dav/ui/dialogs/dialogfactories.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace dav {

class TDM_NEW;

class TFRFaltas : public QDialog {
public:
    explicit TFRFaltas(TDM_NEW &dm, QWidget *parent = nullptr);

    QStackedWidget *views;

    // --- Search view --------------------------------------------------------
    QWidget *searchView;
    QLineEdit *MaskEdit1;
    QPushButton *BTBuscar;
    QTableWidget *registerGrid;
    QLineEdit *registerFactoryCode;
    QLineEdit *registerMaker;
    QPushButton *BTRetornar;  // "Cadastro"
    QPushButton *BTSairPesquisa;

    // --- Entry view -----------------------------------------------------------
    QWidget *entryView;
    QLineEdit *codeField;
    QLineEdit *nameField;
    QLineEdit *quantityField;
    QLineEdit *Edit10;  // product search
    QTableWidget *productList;
    QLabel *alreadyListed;  // "PRODUTO JÁ LANÇADO EM FALTAS"
    // A product outside the catalogue ("99999").
    QLabel *freeDescriptionLabel;
    QLineEdit *freeDescription;
    QLabel *freeFactoryCodeLabel;
    QLineEdit *freeFactoryCode;
    QLabel *freeMakerLabel;
    QLineEdit *freeMaker;
    // The product's details.
    QLineEdit *factoryCodeValue;
    QLineEdit *stockValue;
    QLineEdit *lastPurchaseValue;
    QLineEdit *lastSaleValue;
    QLineEdit *averageStockValue;
    QLineEdit *supplierCodeValue;
    QLineEdit *supplierNameValue;
    QLineEdit *makerValue;
    QLineEdit *barcodeValue;

    QPushButton *firstButton;
    QPushButton *previousButton;
    QPushButton *nextButton;
    QPushButton *lastButton;
    QPushButton *BTIncluir;  // "&Lançar"
    QPushButton *BTAlterar;
    QPushButton *BTExcluir;
    QPushButton *BTPesquisar;
    QPushButton *BTSair;
    QPushButton *BTOK;
    QPushButton *BTCancelar;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSearchView();
    void buildEntryView();
    void buildDetails(QWidget *view);
    void buildButtons(QWidget *view);

    void FormShow();
    void BTBuscarClick();
    void alternarMarca();
    void BTRetornarClick();
    void BTIncluirClick();
    void BTAlterarClick();
    void BTExcluirClick();
    void BTPesquisarClick();
    void BTOKClick();
    void BTCancelarClick();
    // Drops the row being entered or changed; browsing state.
    void abandonarLancamento();
    void Edit10KeyEnter();
    void escolherDaLista();
    void entrarNaQuantidade();
    void entrarNoCodigo();
    void mover(int linha);
    void primeiraLinha();

    // Browsing (Ativar) or editing (Desativar).
    void Ativar();
    void Desativar();
    void mudarEstado(bool editando);
    // Reopens the register with `busca`, the current row on `nreg` when it is there.
    void abrirFaltas(const QString &busca, int nreg = 0);
    void mostrarFaltas();
    void mostrarLinha();
    void mostrarProduto(const std::optional<ProdutoFalta> &produto);
    void iniciarLinhaNova();
    void mostrarCamposLivres(bool mostrar);
    void esconderBuscaDeProduto();
    void mostrarPesquisa();
    std::optional<ProdutoFalta> produtoDe(int codProd);
    const Falta *atual() const;

    TDM_NEW &dm_;
    AjustesFaltas ajustes_;
    QString busca_;              // the search the register was opened with
    std::vector<Falta> faltas_;  // the register as opened
    int atual_ = -1;
    bool editando_ = false;
    Falta linha_;                         // the row shown or being edited
    bool foraDoCatalogo_ = false;         // the product search held "99999"
    std::vector<ProdutoFalta> produtos_;  // the product list
};

// Creates the register over the parent, runs it modally and frees it.
ModalDialog faltasDialog(TDM_NEW &dm);

}  // namespace dav
