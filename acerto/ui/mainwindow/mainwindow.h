#pragma once
// The Acerto program's main window: the customer search with its three
// modes, the customer fields, the receivables grid with the marking and
// its totals, the rate panel, the pick list, and the one-shot connection
// timer that starts it all. Its handlers live in one file per part of the
// window: startup.cpp (start, keys, customer search), receivables.cpp (the
// grid, its markings and totals, the rates) and davviewer.cpp (the grid's
// pop-up menu). The settlement form reads the customer fields,
// the grid (StringGridContasCli->cells(): marked rows hold " " in column 0
// and their CONTLANC in column 16) and the totals of this window directly.

#include "acerto/core/customer/search.h"
#include "acerto/core/receivables/marking.h"
#include "acerto/core/receivables/selection.h"
#include "acerto/core/receivables/taxa.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QPoint;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

namespace acerto {

class ContasGrid;
class TDM;
class TFormVerDAV;

class TFormPrincipal : public QWidget {
    Q_OBJECT
public:
    // `conexao`: the first command-line parameter (empty: Conf.ini's).
    TFormPrincipal(TDM &dm, const QString &conexao, QWidget *parent = nullptr);
    ~TFormPrincipal() override;

    TDM &dm() { return dm_; }

    // --- Start (startup.cpp) ----------------------------------------------------
    // The connection timer's one run: connect, initialise, set the order and
    // search the command line's customer. A failed connection ends the program.
    void TimerConexaoTimer();
    // The window's settings from EMPRESA and CONFTELA; false when the date
    // check ended the program.
    bool Inicializar();
    // Ends the program with `code` (the event loop quits).
    void Encerrar(int code);
    bool hasEnded() const { return exitCode_.has_value(); }
    int exitCode() const { return exitCode_.value_or(0); }

    // --- Customer (startup.cpp) ----------------------------------------------------
    // Zeroes the marked totals and clears limit and balance.
    void LimpaDadosCliente();
    ModoBusca searchMode() const;
    // The receivables of EditCliCod in the search mode in use (an agreement
    // on its base date, else a customer); text::ConversionError when
    // EditCliCod holds no code.
    Selecao currentSelection() const;

    // --- Receivables (receivables.cpp) -------------------------------------------------
    // Lists the receivables of `selecao` with the list totals; false (and
    // "Nada encontrado!") when there are none.
    bool BuscaContasReceber(const Selecao &selecao);
    // Writes the current interest into the receivables of `selecao`.
    void CalJuros(const Selecao &selecao);
    // Toggles the mark of the grid's current row, keeping the totals; with
    // `Pular` the next row becomes current.
    void MarcaDesmarca(bool Pular);
    // The marked totals as shown, and back.
    TotaisMarcados markedTotals() const;
    void showMarkedTotals(const TotaisMarcados &totais);

    // --- Window state ---------------------------------------------------------------
    Taxa TAXA_DIARIA;        // percent a day
    Taxa TAXA_MENSAL;        // percent a month
    text::Currency VALORDEVIDO;
    QString searchKey;       // the text last searched
    QString dateFirst;       // "SIM"/"NAO": the search stops at the date field
    QString baseDate;        // the agreement's base due date, "dd.mm.yyyy"
    Ordem order = Ordem::DataVenc;
    QString daysToBlock;     // EMPRESA.QtdeDiasBloqueio as read
    bool offersBooklet = false;  // CONFTELA T_CARNE "SIM": the settlement form offers the booklet
    std::vector<ClienteDaLista> pickList;  // the rows of DBGridClientes

    // --- Controls ----------------------------------------------------------------------
    QFrame *Panel1;
    QLabel *LabelEmpresa;
    QRadioButton *RadioButtonBuscaCli;
    QRadioButton *RBNBoleto;
    QRadioButton *RadioButtonBuscaConv;
    QLineEdit *EditNControle;
    QLabel *Label2;
    QLineEdit *EditCliCod;
    QLineEdit *EditCliNome;
    QLineEdit *EditCliLimite;
    QLineEdit *EditCliSaldo;
    QLineEdit *MaskEditCliData;
    QLineEdit *MaskEditHora;
    QLabel *Label17;
    QLineEdit *EDDiaVenc_Convenio;
    QLabel *Label18;
    QLineEdit *EDDataBaseConv;
    QPushButton *BTConv;
    QCheckBox *CheckBox2;
    QGroupBox *GroupBox2;
    QRadioButton *RBCompra;
    QRadioButton *RBVenc;
    ContasGrid *StringGridContasCli;
    QFrame *PanelNadaEncontrado;
    QTableWidget *DBGridClientes;
    QFrame *Panel2;
    QLabel *Label20;
    QLabel *Label23;
    QLineEdit *EditCuponsSel;
    QLineEdit *EditDebitoSJuros;
    QLineEdit *EditDebitoCJuros;
    QLabel *LabelJurosCalc;
    QLineEdit *EditValorRec;
    QLabel *Label9;
    QLabel *Label11;
    QPushButton *BitBtn1;
    QPushButton *BitBtnSair;
    QLabel *ImageHelp;
    QLabel *ImageProcura;
    QLabel *Label21;
    QLabel *StatusBar1;
    QGroupBox *GroupBoxTaxaMensal;
    QLineEdit *EditTaxaMensal;
    QLineEdit *EditTaxaDiaria;
    QMenu *PopupMenuContasCli;
    QAction *VerDAV1;
    QAction *Esconder1;
    QTimer *TimerConexao;
    QTimer *TimerTaxas;  // slides the rate panel into view
    TFormVerDAV *FormVerDAV;

protected:
    void showEvent(QShowEvent *event) override;
    // The key preview: every control's keys, focus and mouse presses come
    // here first (startup.cpp).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // --- startup.cpp: connection, keys, customer search ---------------------------------
    bool connectDatabase();
    void connectSearch();
    // True when the key with `modifiers` was the window's.
    bool windowKey(int key, Qt::KeyboardModifiers modifiers);
    bool fieldKey(QObject *watched, QKeyEvent *event);
    bool mousePressed(QObject *watched, QMouseEvent *event);
    static void showHelp();
    void escapePressed();
    void settleClicked();
    // The settlement form, in the mode `ATALHO` when one is given.
    void openSettlement(const std::optional<QString> &ATALHO);
    int markedCount() const;
    void sayInvalidCode() const;
    void searchCustomer();
    void runSearch();
    void findCustomer(const QString &typed);
    // The connection found lost: attached again, saying so meanwhile; false,
    // and the program's connection message, when it does not come back.
    bool reconnectAfterLoss();
    void pickCustomer();
    void restoreCustomerCode();
    void clearSearch();
    void searchModeClicked(QRadioButton *mode);
    void agreementSearchClicked();
    void showAgreementFields(bool visible);
    void hideCustomerName();
    void customerNotFound(const QString &text);
    void showPickList(std::vector<ClienteDaLista> list);
    void showCustomer(const ClienteEncontrado &cliente, bool withLimit);
    void listFoundCustomer(const ClienteEncontrado &cliente);

    // --- receivables.cpp: the grid, its markings, the order, the date, the rates ------
    void connectReceivables();
    void markWithEnter();
    // A mouse press on the grid: with `row` above 0 the grid first moves there.
    void pressGrid(int row);
    void markAll();
    void unmarkAll();
    void showMarking(const Marcacao &marcacao, const QString &failed);
    void overdueToggled(bool mark);
    void orderClicked(Ordem chosen);
    void dateEntered();
    void toggleRatePanel();
    void slideRatePanel();
    void hideRatePanel();
    void fillRates();
    void monthlyRateEntered();

    // --- davviewer.cpp: the grid's pop-up menu -------------------------------------------
    void connectDavViewer();
    void openGridMenu(const QPoint &at);
    void showDavOfRow();

    TDM &dm_;
    QString conexao_;
    bool shown_ = false;
    std::optional<int> exitCode_;
};

}  // namespace acerto
