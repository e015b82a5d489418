#pragma once
// TFrSupri_Sang ("Controle"): the cash dialog of the logged-in operator in
// the mode vTipoSupriSang names: "AB" records the opening float and opens
// the operator's register for the day, "SU" a supply, "SA" a withdrawal,
// each with its receipt; "NSERIE" picks a serial number of vCodigoProduto
// into vNumSerie, leaving QNserie on the chosen row.
//
// The opener sets vTipoSupriSang (and vCodigoProduto) first, then runs it
// modally, through the dialog factory once the program installed it there:
//     dialogFactories().FrSupri_Sang = cashDialog(*DM_NEW, printerAccessOf(*TSConfig));

#include "dav/core/devices/printeraccess.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "platform/print/textpage.h"
#include "platform/text/currency.h"

#include <QDialog>

#include <exception>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace dav {

class ConfigTab;
class TDM_NEW;
enum class CashMode;
struct CashReceipt;

// The receipt printer of the main window's "Config" tab.
ReceiptPrinterAccess printerAccessOf(ConfigTab &tab);

class TFrSupri_Sang : public QDialog {
    Q_OBJECT
public:
    TFrSupri_Sang(TDM_NEW &dm, ReceiptPrinterAccess printer, QWidget *parent = nullptr);

    // The receipt of the movement just recorded: text page or thermal.
    void ImprimirComprovante();
    void ImprimirComprovante_MEMO();

    QTabWidget *PageControl1;
    QWidget *TSAbertura;
    QWidget *TSSuprimento;
    QWidget *TSSangria;
    QWidget *TSMemo;
    QWidget *TSNserie;

    QLineEdit *EDValor;
    QLineEdit *EDSuprimento;
    QLineEdit *EDValorSuprimento;
    QLineEdit *EDHistoricoSAngria;
    QLineEdit *EDValorSangria;
    QPlainTextEdit *ImpMemo;

    QLineEdit *Edit1;
    QPushButton *Adicionar;
    QPushButton *Button2;
    QTableWidget *DBGrid1;

    QLabel *lbCaixa;
    QLineEdit *EDCodCaixa;
    QLineEdit *MaskData;
    QLineEdit *MaskHora;
    QLineEdit *EDCodFunc;
    QLineEdit *EDNomeFunc;
    QPushButton *btOK;
    QPushButton *btSAIR;

    print::TextPage RDprint1;

public slots:
    // Leaving without a pick also leaves no serial number behind.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildAberturaPage();
    QWidget *buildSuprimentoPage();
    QWidget *buildSangriaPage();
    QWidget *buildNseriePage();
    void buildFooter();

    void FormShow();
    void btOKClick();
    void Edit1Change();
    void AdicionarClick();
    void Button2Click();

    void showOnly(QWidget *page);
    QLineEdit *amountField() const;
    bool registerConfigured();
    std::optional<text::Currency> checkedAmount();
    bool record(text::Currency amount);
    void reportFailure(const QString &what, const std::exception &e);
    void printReceiptQuietly();
    CashReceipt receipt();
    void fillSerialGrid();

    TDM_NEW &dm_;
    ReceiptPrinterAccess printer_;
    std::optional<CashMode> mode_;
    text::Currency amount_;  // of the movement just recorded, for its receipt
    bool registerNumberRequired_ = true;
};

// Creates the dialog over the parent, runs it modally and frees it.
ModalDialog cashDialog(TDM_NEW &dm, ReceiptPrinterAccess printer);

}  // namespace dav
