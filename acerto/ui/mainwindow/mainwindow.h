#pragma once
// The Acerto program's main window: the customer search with its three
// modes, the customer fields, the receivables grid with the marking and
// its totals, the rate panel, the pick list, and the one-shot connection
// timer that starts it all. The settlement form reads the customer fields,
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
class QMenu;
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

    // --- Start ---------------------------------------------------------------
    // The connection timer's one run: connect, initialise, set the order and
    // search the command line's customer. A failed connection ends the program.
    void TimerConexaoTimer();
    // The window's settings from EMPRESA and CONFTELA; false when the date
    // check ended the program.
    bool Inicializar();
    // Ends the program with `code` (the event loop quits).
    void Encerrar(int code);
    bool encerrado() const { return exitCode_.has_value(); }
    int codigoSaida() const { return exitCode_.value_or(0); }

    // --- Customer and receivables ------------------------------------------------
    // Zeroes the marked totals and clears limit and balance.
    void LimpaDadosCliente();
    // Lists the receivables of `selecao` with the list totals; false (and
    // "Nada encontrado!") when there are none.
    bool BuscaContasReceber(const Selecao &selecao);
    // Writes the current interest into the receivables of `selecao`.
    void CalJuros(const Selecao &selecao);
    // Toggles the mark of the grid's current row, keeping the totals; with
    // `Pular` the next row becomes current.
    void MarcaDesmarca(bool Pular);
    ModoBusca modoBusca() const;
    // The receivables of EditCliCod in the search mode in use (an agreement
    // on its base date, else a customer); text::ConversionError when
    // EditCliCod holds no code.
    Selecao selecaoAtual() const;
    // The marked totals as shown, and back.
    TotaisMarcados totaisMarcados() const;
    void mostrarTotais(const TotaisMarcados &totais);

    // --- Window state ---------------------------------------------------------------
    Taxa TAXA_DIARIA;        // percent a day
    Taxa TAXA_MENSAL;        // percent a month
    text::Currency VALORDEVIDO;
    QString chaveBusca;      // the text last searched
    QString dataPrimeiro;    // "SIM"/"NAO": the search stops at the date field
    QString dataBase;        // the agreement's base due date, "dd.mm.yyyy"
    Ordem ordem = Ordem::DataVenc;
    QString diasBloqueio;    // EMPRESA.QtdeDiasBloqueio as read
    bool gerarCarne = false; // CONFTELA T_CARNE "SIM": the settlement form offers the booklet
    std::vector<ClienteDaLista> clientesDaLista;  // the rows of the pick list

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

private:
    TDM &dm_;
    QString conexao_;
    bool shown_ = false;
    std::optional<int> exitCode_;
};

}  // namespace acerto
