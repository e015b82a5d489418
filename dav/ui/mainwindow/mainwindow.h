#pragma once
// The DAV program's main window: the header, one page per screen of the
// sale (only the pages a step needs have their tab shown), the totals
// strip and the floating panels, with the entry password panel in front
// until a user logs in. This part of it starts the window, loads the
// company's configuration into it and logs the user in; the screens of the
// sale fill their pages.

#include "dav/core/startup/clocksync.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace dav {

class ConfigTab;
class TDM_NEW;

// "DAV - DOCUMENTO AUXILIAR DE VENDA"
extern const QString kTituloDAV;
// "Não foi possível conectar no Banco!, VERIFIQUE!"
extern const QString kSemConexao;

class TFormPrincipal : public QWidget {
    Q_OBJECT
public:
    // The window as designed, scaled to the screen in the "PDV" layout.
    explicit TFormPrincipal(TDM_NEW &dm, QWidget *parent = nullptr);
    ~TFormPrincipal() override;

    // --- Start and configuration -------------------------------------------
    // The start: the connection check, the configuration load, the clock
    // synchronisation and the entry password panel. Runs at the first show.
    void FormShow();
    // Turns the CONFTELA switches, EMPRESA columns and TAB_AUXILIAR values
    // into the arrangement of the window and the process-wide values; on the
    // first start of a day it resynchronises the counters first.
    void AbrirConfiguracao();
    // Shows and activates the page of the layout: "Produtos" ("PEDIDO") or
    // "Caixa" ("PDV", with the window maximised). Answers the layout.
    QString Posicionar_Tela_Principal();
    // The time of day in Label109.
    void Timer1Timer();
    // Switches Caps Lock on or off where the keyboard state can be reached
    // (X11); elsewhere it does nothing and the password fields keep what is
    // typed in capitals instead.
    static void tbSetCapsLock(bool State);
    static bool capsLockReachable();

    // --- Entry password panel and cash-register state ------------------------
    // Focus enters the password field: emptied unless the command line gave one.
    void EditSenhaEntradaEnter();
    // Enter in the password field: the profit password, the access code to
    // "Config", the re-entry that confirms an exit or a cancel, or the login.
    void EditSenhaEntradaKeyPress();
    // The field loses the focus as its panel hides: in the supermarket
    // layout a register not opened today opens the cash-opening dialog.
    void EditSenhaEntradaExit();
    // True when the logged-in user's register was closed today; then the
    // sale is blocked with the header "CAIXA FECHADO".
    bool VerificarFechado();

    // The caption with the version and the logged-in user.
    QString tituloComUsuario() const;
    // Tab visibility of one page of PageControl.
    bool isTabVisible(QWidget *page) const;
    void setTabVisible(QWidget *page, bool visible);
    // Makes the page's tab visible and the page active.
    void showPage(QWidget *page);

    // The date/time service the start asks; the network one unless replaced.
    DateTimeFetcher horaServidor;

    // Form fields of the sale.
    QString COLUNA_DESCONTO;
    QString CODIGO_CLIENTE;

    // --- Header ----------------------------------------------------------------
    QFrame *FrPrincipal;
    QLabel *LabelNomeEmpresa;
    QLabel *LabelUltDav;
    QLabel *LabelDataAtual;
    QLineEdit *MKData;
    QLabel *Label109;
    QLabel *Label98;
    QLabel *LBCliente;
    QLineEdit *EDCodcli;
    QLineEdit *EDCLIENTE;
    QFrame *PanelLiberacao;

    // --- Pages -----------------------------------------------------------------
    QTabWidget *PageControl;
    QWidget *TabSheetItens;
    QWidget *TabSheetFecha;
    QWidget *TabSheetContaRec;
    QWidget *TabSheetPesqProd;
    QWidget *TSDavAberto;
    QWidget *TSCheque;
    QWidget *TSLucratic;
    QWidget *TSConfig;
    QWidget *TSIMPMEMO;
    QWidget *TSComanda;
    QWidget *TSPDV;
    QWidget *TSPesqProdPDV;
    ConfigTab *configTab;

    // "Produtos": the order grid with its column titles, the item entry
    // panel, the shortcut box, the totals panel and the product details.
    QFrame *PanelGrid;
    QTableWidget *StringGridItem;
    QLabel *LabelTitDesconto;
    QLabel *LabelTitNSerie;
    QLabel *LabelNItens;
    QFrame *PanelItens;
    QLineEdit *EdDesc;
    QGroupBox *GroupBoxAtalhos;
    QLabel *LabelAtalhoF1;
    QLabel *LabelAtalhoF2;
    QLabel *LabelAtalhoF3;
    QLabel *LabelAtalhoF4;
    QLabel *LabelAtalhoF5;
    QPushButton *BtnAtalhoF6;
    QLabel *LabelAtalhoF7;
    QLabel *LabelAtalhoF8;
    QLabel *LabelAtalhoF9;
    QLabel *LabelAtalhoF10;
    QLabel *LabelAtalhoF11;
    QLabel *LabelAtalhoCtrlF;
    QFrame *Panel17;
    QLabel *LabelTotalGeral;
    QLabel *LabelTitTotalVista;
    QLabel *LabelTotalVista;
    QFrame *Panel11;
    QGroupBox *GroupBox3;
    QGroupBox *GroupBoxPgtoVista;
    QFrame *PanelDetalhes;
    QLabel *Label144;
    QLabel *DBText25;
    QLabel *LabelPVAtacado;
    QLabel *DBTextPNF;
    QLabel *LabelEstoque;
    QLabel *DBTextEstoque;
    QLabel *LabelTamanho;
    QLabel *DBTextTamanho;
    QFrame *PanelSimilares;
    QTableWidget *DBGrid3;

    // "Fechamento": the fields the configuration and the login arrange.
    QLineEdit *EditCliNome;
    QLineEdit *EDCodCliente;
    QLineEdit *EditCliCpf;
    QLineEdit *EditOperacao;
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

    // "Contas à receber" and "Controle Cheque".
    QTableWidget *StringGridContaRec;
    QTableWidget *StringGridCheque;

    // "Caixa": the barcode grid of layout "PDV".
    QTableWidget *SGCAB;
    QTableWidget *SG_PDV;
    QLineEdit *EDCodBarra;
    QLabel *lbNCaixa;
    QLabel *LBUsuario;
    QLabel *LabelItens;

    // --- Totals strip ------------------------------------------------------------
    QFrame *PanelFecha;
    QLabel *LabelGeralVlrTotal;
    QLabel *LabelGeralAcresDesc;
    QLabel *LabelGeralVlrPagar;

    // --- Floating panels -----------------------------------------------------------
    QFrame *PanelSenha;
    QLabel *LBMSN_Senha;
    QLineEdit *EditSenhaEntrada;
    QTableWidget *DBGridCliente;
    QFrame *PanelPesquisa;
    QFrame *PUnidadeFranciona;

    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Construction, one part of the window each.
    void buildHeader();
    void buildPages();
    QWidget *buildProdutosPage();
    QWidget *buildFechamentoPage();
    QWidget *buildCaixaPage();
    void buildTotalsStrip();
    void buildFloatingPanels();
    // The screen tag of a page that comes into view.
    void pageShown(const QWidget *page);

    // Parts of the configuration load.
    bool loadCompanyFirst();
    void arrangeCashierFields();
    void arrangeSupermarket();
    void arrangeProdutos();
    void setCashierFieldsVisible(bool visible);
    void setWholesalePriceVisible();
    void setCouponVisible();
    bool switchOn(const QString &sigla);

    // Parts of the login.
    bool isAccessCode(const QString &entry);
    void entradaLucratividade(const QString &entry);
    bool cashStateAllowsLogin(const QString &entry);
    void openConfiguration(const QString &entry);
    void reentry(const QString &entry);
    void clearSaleOnScreen();
    void firstLogin(const QString &entry);
    // What every accepted entry password does: the panel goes, the pages
    // open, and the pages that wait for their step of the sale are hidden.
    void acceptEntryPassword(const QString &entry);
    void placeAfterLogin();
    void showPasswordPanel();
    void hidePasswordPanel();

    TDM_NEW &dm_;
    bool shown_ = false;
    std::optional<std::pair<QString, bool>> lastAccessCodeCheck_;
};

// The running program's main window, its cash dialog printing through the
// receipt printer chosen on its "Config" tab.
std::unique_ptr<TFormPrincipal> createMainWindow(TDM_NEW &dm);

// The masked input dialog for supervisor passwords: caption, prompt and one
// field of at most 20 characters shown as "*", pre-filled with `Value`. OK
// copies the field into `Value` and answers true; cancel leaves it and
// answers false. Where Caps Lock cannot be switched on for the logged-in
// user the typed password is taken in capitals, as it is compared.
bool InputSenha(const QString &ACaption, const QString &APrompt, QString &Value);
// InputSenha starting from `ADefault`; what `Value` holds afterwards.
QString InputBoxPass(const QString &ACaption, const QString &APrompt, const QString &ADefault);

}  // namespace dav
