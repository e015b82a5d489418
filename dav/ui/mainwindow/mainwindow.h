#pragma once
// The DAV program's main window: the header, one page per screen of the
// sale (only the pages a step needs have their tab shown), the totals
// strip and the floating panels, with the entry password panel in front
// until a user logs in. Each page is its own class holding its controls;
// the window holds the pages under their names and the entry points that
// the other parts of the program call.

#include "dav/core/startup/clocksync.h"
// The pages whose tabs the other features show and hide.
#include "dav/ui/mainwindow/pages/opendavspage.h"
#include "dav/ui/mainwindow/pages/orderpadspage.h"
#include "dav/ui/mainwindow/pages/productsearchpage.h"
#include "dav/ui/mainwindow/pages/profitpage.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;

namespace text {
class Currency;
}

namespace dav {

class CheckoutPage;
class ChequesPage;
class ClosingPage;
class ConfigTab;
class CustomerListPanel;
struct CreditCheck;
class ItemsPage;
class PdvSearchPage;
class ReceivablesPage;
enum class RowTotalOutcome;
class UnidadeFracionaPanel;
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
    // The entry password panel in front with its field focused, centred in
    // the "PDV" layout: the login, and every step that asks for the user's
    // password again.
    void showPasswordPanel();

    // --- Function keys and screen reset ---------------------------------------
    // Every key of the window comes here before the control that has the
    // focus (the key preview): the function keys of the sale. True when the
    // key is consumed and the control does not get it.
    bool FormKeyDown(QKeyEvent *event);
    // Clears every sale screen for the next sale and answers false; when the
    // company ends the program after each DAV (CONFTELA T_FECHAR_DAV "SIM",
    // layout "PEDIDO") it closes the window instead and answers true, and
    // the caller does nothing more.
    bool limpar_Telas_Posicionar();
    // Empties the sale's working values and reads the company's sale
    // settings again.
    void Limpar_Variaveis();
    // The status window: a text shows it, an empty text closes it.
    void Status(const QString &Texto);
    // The open-DAV search on "Dav Aberto" (F6, the cash menu); false, with
    // the focus on the customer name, while the closing tab is active.
    bool showOpenDavs();

    // --- Entry points that later features fill ---------------------------------
    void BTBuscaClick();             // lists the open DAVs by the page's filters
    void openProductSearch();        // query closed, field emptied and focused
    void loadOpenOrderPads();        // open pads listed, field emptied and focused

    // --- Receivables and cheque tabs -------------------------------------------------
    // The proposed instalment rows of the term part, and the cheque rows of
    // the cheque part, from the quantity typed on their tab.
    void GeraParcelas();
    void GeraParcelas_Cheque();

    // --- Closing tab --------------------------------------------------------------
    // The tab comes into view: its fields arranged for the sale and the user.
    void TabSheetFechaShow();
    // "Avançar": the tab's checks in order, the payment form, then the
    // receivables or cheque tab, or the save (the screen is cleared only
    // once the save committed).
    void ButtonConcluirClick();
    // The footer recalculation before the payment form: the layout's total,
    // the surcharge or discount and the amount to pay; false, with its
    // message, when the discount exceeds the cap and was not released.
    bool Calc_Desc_Rodape(const QString &Modelo_DAV);

    // The caption with the version and the logged-in user.
    QString tituloComUsuario() const;
    // Tab visibility of one page of PageControl.
    bool isTabVisible(QWidget *page) const;
    void setTabVisible(QWidget *page, bool visible);
    // Makes the page's tab visible and the page active.
    void showPage(QWidget *page);

    // --- Save ------------------------------------------------------------------
    // Saves the sale on screen as a DAV and runs what follows the save (the
    // generators, Conf.ini, the screen reset, the print hand-over, the next
    // sale or the end of the program). True once the DAV is committed; on a
    // failure the sale stays on screen as it was and the answer is false.
    bool Fechamento();
    // Shows IMG_Limite when the logged-in operator took in more than the
    // company's cash limit today; never hides it.
    void VerificarLimite_Saque_Caixa();

    // --- Item grid, price release and totals --------------------------------------
    // The whole entry of the order grid: the character typed (Enter is '\r')
    // or 0, and the key code (38 Up, 40 Down) or 0.
    void DadosSG(QChar tecla1, int tecla2);
    // The total of the order grid's current row, then the totals. Figures
    // that are no numbers say so; a total beyond the money type is left to
    // the caller. Neither writes a total.
    RowTotalOutcome Recalcular();
    // The item counter and the footer totals of the layout's grid; `QtdeItens`,
    // when given, is the count to show.
    void RecalculaValores(const QString &MODELO_DAV, const QString &QtdeItens = {});
    // An empty entry row at the end when needed, the cursor on its description.
    void IrParaUltimaLinha_StringGridItem();
    // Whether an order-grid row asks for more than its stock (vListaCodigos).
    bool VerificarEstoqueItens(const QString &Modelo);
    // The list total, and the cash total with its discount and term labels.
    text::Currency BuscaValorTotal(const QString &Modelo_DAV);
    text::Currency BuscaValorTotalAVista(const QString &Modelo_DAV);
    // The revision pass over the order grid before the closing tab.
    bool Revisar_Valores();
    // The current product's prices, and the customer's group discount into
    // the order grid's current row.
    void Mostrar_PAvista();
    // Titles and fields of the floating product list after a search.
    void ConfigurarColunasProdutos();
    // The floating product list as the program starts: with `Tipo` 1 (no
    // cash price shown) column 7 is the maker's code instead of the cash price.
    bool MontarGrid(int Tipo);

    // The date/time service the start asks; the network one unless replaced.
    DateTimeFetcher horaServidor;
    // The save that "Avançar" ends with: Fechamento unless replaced.
    std::function<bool()> executarFechamento;

    // --- PDV layout ------------------------------------------------------------------
    // The entry of the barcode grid on Enter in its code, quantity or unit
    // price field: the character typed (Enter, '\r') and 0.
    void DadosSG_PDV(QChar tecla1, int tecla2);
    // After the grid was filled from elsewhere: an empty entry row at the end
    // when the last row has a code, and the cursor on its code.
    void IrParaUltimaLinha_SG_PDV();
    // Removes PDV item `Linha` (1 for the first) and refreshes the totals; a
    // number naming no item removes nothing ("Item não encontrado, VERIFIQUE!").
    void DeletaLinhaPDV(int Linha);
    // F3: the query closed and the search tab's field focused, its text kept.
    void openPdvProductSearch();
    // Weighing (Alt+B, and F7 with order pads): a reference product in the
    // order grid, or the quantity of the code in the PDV code field.
    void Buscar_Peso();

    // --- Customer ------------------------------------------------------------------
    // The header's customer field: entering it, a change of its text, a key
    // going down (Enter goes into the shown list) and a key coming up (the search).
    void EDCLIENTEEnter();
    void EDCLIENTEChange();
    void EDCLIENTEKeyDown(int Key);
    void EDCLIENTEKeyUp();
    // The closing tab's customer name (and its code box): entering, leaving,
    // and Enter in `Sender`, which searches ("0": a sale without a customer).
    void EditCliNomeEnter();
    void EditCliNomeExit();
    void EditCliNomeKeyPress(const QLineEdit *Sender);
    // The customer list: a click, a key going down or up (the row is copied),
    // and Enter (the row is taken).
    void DBGridCliente_GCellClick();
    void DBGridCliente_GKeyDown();
    void DBGridCliente_GKeyPress();
    void DBGridCliente_GKeyUp();
    // The credit checks of the customer CODIGO_CLIENTE for the term part
    // vSomaPrazo: sets vClienteRestricao and vClienteBloqueado, leaves the
    // findings in VerificacaoCliente (empty before the first run) for the
    // release dialog and shows the 90-day box. False when a check could not
    // run (reported through TratarErro): the closing step must stop then.
    bool Verificar_Cliente();
    std::unique_ptr<CreditCheck> VerificacaoCliente;

    // Form fields of the sale.
    QString COLUNA_DESCONTO;
    QString CODIGO_CLIENTE;
    int vColuna = 0;  // 2 after the quantity column was confirmed, 0 after any Enter

    // --- Header ----------------------------------------------------------------
    QFrame *FrPrincipal;
    QLabel *LabelNomeEmpresa;
    QLabel *LabelUltDav;
    QLabel *LabelDataAtual;
    QLineEdit *MKData;
    QLabel *Label109;
    QLabel *Label98;
    QLabel *IMG_Limite;  // the cash limit was passed: time for a withdrawal
    QLabel *LBCliente;
    QLineEdit *EDCodcli;
    QLineEdit *EDCLIENTE;
    QFrame *PanelLiberacao;
    QLineEdit *EDSenha;  // the release password

    // --- Pages -----------------------------------------------------------------
    QTabWidget *PageControl;
    ItemsPage *TabSheetItens;          // "Produtos"
    ClosingPage *TabSheetFecha;        // "Fechamento"
    ReceivablesPage *TabSheetContaRec; // "Contas à receber"
    ProductSearchPage *TabSheetPesqProd; // "Pesquisa Produto"
    OpenDavsPage *TSDavAberto;         // "Dav Aberto"
    ChequesPage *TSCheque;             // "Controle Cheque"
    ProfitPage *TSLucratic;            // "Custo"
    ConfigTab *TSConfig;               // "Config"
    QWidget *TSIMPMEMO;                // "ImpMemo"
    OrderPadsPage *TSComanda;          // "Comanda"
    CheckoutPage *TSPDV;               // "Caixa"
    PdvSearchPage *TSPesqProdPDV;      // "Pesq. Produto PDV"

    // --- Totals strip ------------------------------------------------------------
    QFrame *PanelFecha;
    QLabel *LabelGeralVlrTotal;
    QLabel *LabelGeralAcresDesc;
    QLabel *LabelGeralVlrPagar;

    // --- Floating panels -----------------------------------------------------------
    QFrame *PanelSenha;
    QLabel *LBMSN_Senha;
    QLineEdit *EditSenhaEntrada;
    CustomerListPanel *DBGridCliente;
    QFrame *PanelPesquisa;
    QTableView *DBGridProdutos;
    QLabel *Image1;  // the product's picture
    QLabel *Image2;  // its reduced copy
    UnidadeFracionaPanel *PUnidadeFranciona;

    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TDM_NEW &dm_;
    bool shown_ = false;
    // The last text checked against the access code to "Config", and the answer.
    std::optional<std::pair<QString, bool>> lastAccessCodeCheck_;
};

// The running program's main window, its cash dialog printing through the
// receipt printer chosen on its "Config" tab.
std::unique_ptr<TFormPrincipal> createMainWindow(TDM_NEW &dm);

// The masked input dialog for supervisor passwords: caption, prompt and one
// field of at most 20 characters shown as "*", pre-filled with `Value`. OK
// copies the field into `Value` and answers true; cancel leaves it and
// answers false. The typed password is taken in capitals, as it is compared.
bool InputSenha(const QString &ACaption, const QString &APrompt, QString &Value);
// InputSenha starting from `ADefault`; what `Value` holds afterwards.
QString InputBoxPass(const QString &ACaption, const QString &APrompt, const QString &ADefault);

}  // namespace dav
