#pragma once
// TFrMenu: the cashier menu, in the mode vModoMenu names. "MENU" (F1) offers
// the cash movements, the cash reports, the day closing, the reprint of the
// last DAV, the open-DAV search and the exchange of goods; "FPGTO" (F12)
// lists the sale kinds and leaves the one chosen in vOperacao.
//
// Created and freed per use through the dialog factory the program installs:
//     dialogFactories().FrMenu = cashMenu(*DM_NEW, mainWindow, printerAccessOf(*TSConfig));

#include "dav/core/devices/printeraccess.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "platform/print/poscommands.h"
#include "platform/print/textpage.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace dav {

class TDM_NEW;
class TFormPrincipal;
enum class CashMode;
enum class CashReport;
struct CashReportEnd;

class TFrMenu : public QDialog {
    Q_OBJECT
public:
    TFrMenu(TDM_NEW &dm, TFormPrincipal &principal, ReceiptPrinterAccess printer, QWidget *parent = nullptr);

    // Enter in the sale-kind list: the kind chosen into vOperacao, the menu closed.
    void ListBox1KeyPress();
    // Cash movements of the logged-in operator (the cash dialog).
    void BTAberturaClick();
    void btSuprimentoClick();
    void Button3Click();  // "Sangria"
    // Cash reports: "Resumo de Caixa", "Resumo de Caixa Detalhado", "Saldo Geral".
    void Button5Click();
    void Button2Click();
    void BTSaldoGeralClick();
    // "Fechamento de Caixa" and its password panel.
    void Button1Click();
    void BTConfirmaClick();
    void CancelarClick();
    void BTReimprimirDAVClick();
    void BTBuscarDAVAbertaClick();
    void BTTrocaClick();

    QTabWidget *PageControl1;
    QWidget *tsMenu;
    QWidget *tsForpgto;
    QWidget *TabSheet1;  // the thermal reports' memo
    QPlainTextEdit *ImpMemo;

    QLineEdit *MaskEdit1;  // "Data:"
    QPushButton *BTAbertura;
    QPushButton *btSuprimento;
    QPushButton *Button3;
    QPushButton *Button5;
    QPushButton *Button2;
    QPushButton *Button1;
    QPushButton *BTSaldoGeral;
    QPushButton *BTReimprimirDAV;
    QPushButton *BTBuscarDAVAberta;
    QPushButton *BTTroca;
    QPushButton *Button6;  // "Recuperar última DAV", disabled
    QPushButton *Button4;  // "Sair"
    QCheckBox *CBVisualizar;

    QListWidget *ListBox1;

    QFrame *Panel1;
    QLineEdit *EDSenha;
    QPushButton *BTConfirma;
    QPushButton *Cancelar;

    print::TextPage RDprint1;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildMenuPage();
    QWidget *buildSaleKindPage();
    void buildPasswordPanel();

    void FormShow();
    void cashMovement(CashMode mode);
    // The summary report of `tipo` the settings choose.
    CashReportEnd summary(const QString &tipo);
    CashReportEnd report(CashReport report, const QString &tipo);
    void finish(const CashReportEnd &end);

    TDM_NEW &dm_;
    TFormPrincipal &principal_;
    ReceiptPrinterAccess printer_;
    print::PosLines impMemoLines_;
};

// Creates the menu over the parent, runs it modally and frees it.
ModalDialog cashMenu(TDM_NEW &dm, TFormPrincipal &principal, ReceiptPrinterAccess printer);

}  // namespace dav
