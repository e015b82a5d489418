#pragma once
// Vitrine's main window TFormPrincipal: the page control with its five pages
// (one class each), the restricted-access panel, the status bar, the
// start-up that chooses the mode, and the routines every feature calls: the
// suite connection (ConectaLocal, DesconectaLocal), the store's MySQL
// connection (Conecta, Reconecta), the status window, the CONFTELA switches
// and the hand-off of a DAV to a PDV terminal. Runs whose waits must not
// freeze the window go to its worker thread, one at a time.

#include "shared/core/jobrunner.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <exception>
#include <functional>
#include <vector>

class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace vitrine {

class ConfigPage;
class EnviaPage;
class NfcePage;
class PageControl;
class RecebePage;
class SincOC4Page;
class TDMLocal;
class TDMWeb;
struct Entrega;
class ShopDb;
struct Importacao;
struct Loja;
struct ResultadoEnvio;
struct ResultadoOnline;

// What a run of imports did, for the boxes at its end: each order (or
// sale) imported, "Pedido 11 (DAV 3)", and the box of each one refused.
struct ResumoImportacao {
    QStringList importados;
    QStringList recusas;
};

// The words of an import's boxes for its kind of order.
struct EspecieDeOrigem {
    QString nome;  // "Pedido", "Venda"
    // The box of one whose DAV was written but whose mark its store did not
    // keep: %1 its number, %2 the DAV.
    QString naoMarcada;
    QString (*falha)(const Importacao &);  // the box of a step that failed
};

class TFormPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // The design's caption, before the start names the mode.
    static const QString kCaption;

    // `arguments` as QCoreApplication::arguments() gives them: the program,
    // the mode word, the product code and the suite database's connection.
    TFormPrincipal(TDMLocal &local, TDMWeb &web, QStringList arguments, QWidget *parent = nullptr);
    ~TFormPrincipal() override;

    // --- Start-up (show.cpp) -----------------------------------------------------
    // Runs once, when the window is first shown. A failure to connect the
    // suite database ends it where it was (the caller logs it).
    void FormShow();

    // --- Connections (connections.cpp) --------------------------------------------
    // Connects the suite database (vCaminhoBanco, else Conf.ini [DADOS]
    // Caminho_Dados), shows the connection in Label37 and status-bar panel 3
    // and the company in the caption and panel 0 (a failure to read the
    // company is ignored). A failure to connect throws.
    void ConectaLocal();
    void DesconectaLocal();
    // Conexao_MySql on the current store row: false when the store is not
    // reached (after the box "Erro na conexão com o site, VERIFIQUE! " and
    // the cause) or its probe fails (no box).
    bool Conexao_MySql();
    // The same for a run: `web` to `loja`, probed by the mode word `modo`;
    // the box goes through the window's thread.
    bool Conexao_MySql(TDMWeb &web, const Loja &loja, const QString &modo);
    bool Conecta();
    // Conexao_MySql only when the store's connection is not open; true when it is.
    bool Reconecta();
    // The status window: a text shows it, an empty text closes it.
    void Status(const QString &Texto);
    // "SIM" when the CONFTELA switch is "SIM", else "NAO".
    QString Verificar_ConfTela(const QString &Sigla);

    // --- Restricted access and the hidden MySQL test (access.cpp) ------------------
    void ButtonAcessoRestritoClick();
    void Button3Click();

    // --- Hand-off of a DAV to a PDV terminal (handoff.cpp) ---------------------------
    // "Enviar NFC-e": asks "Informe a DAV" and hands that DAV off with seller 1.
    void Button1Click();
    // Hands DAV `vDAV` off with seller `vCodFunc` as a run, then says how it went.
    void Enviar_NFCe(const QString &vDAV, const QString &vCodFunc);
    // What a hand-off has to tell the user, in its box.
    static void mostrarEntrega(const Entrega &entrega);

    // --- Shop orders (shoporders.cpp) -----------------------------------------------
    // "Verificar Pedido": the open orders of every store, or the restaurant's sales.
    void BTVerificarClick();
    // A row of the order list: its store and order become the chosen ones.
    void StringGrid1Click(int row);
    // The state radios: the listed rows are emptied.
    void RBAguardado_PgtoClick();
    void Pgto_ConfirmadoClick();
    // "Carregar Pedidos": the chosen order (or sale) and its items.
    void BTCarregarPedidoClick();
    // The order grid: the chosen order's items again.
    void DBGridPedidoCellClick();
    // The page "Pedido" shown: the tab "Importar" hidden.
    void TSReceberPedShow();
    // "Importar Pedido" and the hidden "Importar Todos".
    void ButtonImpPedClick();
    void ButtonImpAllClick();
    // The hidden "Verificar Loja 2" and "Verificar Loja 3".
    void SpeedButton2Click();
    void SpeedButton3Click();
    void VerifPedido_Ecommerce();
    void BuscarPedEcommerce();
    // Imports the shop order `Pedido`, or every order in the chosen state
    // for "" or "0", as a run.
    void Import_Pedido(const QString &Pedido);

    // --- Restaurant sales (restaurantsales.cpp) -----------------------------------------
    void VerifPedido_Rest();
    void BuscarPedRest();
    // Imports the loaded sale (the argument is not used) and hands its DAV
    // to the terminal, as a run; then lists the sales again.
    void Import_Pedido_Rest(const QString &Pedido);

    // --- The catalogue upload, page "Envia" (catalogupload.cpp) -----------------------
    // "Enviar": the upload as a run, then its box.
    void ImageEnviarClick();
    // "Cancelar": the panel emptied and the program ended.
    void ImageCancelarClick();
    void RBProdSelecionadoClick();
    void RBTodosProdutosClick();
    void RBSelecionarLojaClick();
    void EdLojaEnter();
    // The store of EdLoja becomes the current store row.
    void EdLojaExit();
    void ButtonSelImagemClick();
    void BitBtn1Click();
    void SpeedButton1Click();
    void BTEstClick();

    // --- The shop web API, page "Sincronizar OC4" (apisync.cpp) -------------------------
    // "Enviar": groups, subgroups and products as the boxes say, as a run.
    void Button2Click();
    void RadioButton1Click();
    void RadioButton2Click();

    // --- A new shop's first loads, page " Configurações Iniciais " (initialconfig.cpp) --
    void TabSheetConfigShow();
    void ButtonConfEnviaEmpClick();
    void ButtonConfEnviaGrupoClick();
    void ButtonConfEnviaProdClick();

    // --- The online system, page "NFCe / NFe" (online.cpp) ------------------------------
    // The store run as a run, then "Concluido!" or why it stopped.
    void SBGOLMOnLineClick();
    // Shows LBDescricao when ticked.
    void CBDescaoClick();

    // --- Runs (runs.cpp) ---------------------------------------------------------------
    // Runs `work` on the window's worker thread, with connections of its own:
    // the buttons that start runs are disabled until it ends, then `then`
    // runs on the window's thread; what `work` throws goes to the exception
    // log instead. False, nothing started, while another run is under way.
    bool runJob(shared::JobRunner::Job work, std::function<void()> then = {});
    bool executando() const { return runner_.isRunning(); }
    shared::JobRunner &runner() { return runner_; }

    // --- Controls ------------------------------------------------------------------------
    PageControl *PageControl1;
    EnviaPage *TabSheetEnvia;        // "   Envia   "
    RecebePage *TabSheetRecebe;      // "   Recebe   "
    ConfigPage *TabSheetConfig;      // " Configurações Iniciais "
    NfcePage *TSNFCe_NF;             // "NFCe / NFe"
    SincOC4Page *TabSheetSincOC4;    // "Sincronizar OC4"

    QFrame *PanelOpcoes;
    QLineEdit *EditAcessoRestrito;   // typed as "*"
    QPushButton *ButtonAcessoRestrito;  // "Acessar"
    QPushButton *Button3;            // the MySQL test (hidden)

    // The status bar's panels, 200, 150, 150 and 500 pixels wide: the
    // company, then "Param1=", "Param2=" and "Param3=" (later the connection).
    std::array<QLabel *, 4> StatusBar1;

    // Whether a page's tab shows in its page control, the window's or the
    // Recebe page's (a hidden tab's page may still be the current one).
    bool tabVisivel(QWidget *page) const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPanelOpcoes(QWidget *client);
    // The Recebe page's controls to their handlers.
    void ligarRecebe();
    void buildStatusBar();
    // The page control that holds `page`.
    PageControl *pageControlOf(QWidget *page) const;
    void setTabVisivel(QWidget *page, bool visible);
    void setPaginaAtual(QWidget *page);
    QList<QWidget *> runButtons() const;

    // show.cpp
    void aplicarModo();
    void modoGolmOnline();
    void modoRestaurante();
    void modoLoja();
    void carregarProdutoEnvia();
    void mostrarImagemEnvia();
    void aplicarEcommerce4();
    void terminar();
    // connections.cpp: the window's close, both connections closed.
    void FormClose();

    // catalogupload.cpp, apisync.cpp, initialconfig.cpp: the pages' handlers wired.
    void ligarEnvia();
    void ligarSincOC4();
    void ligarConfig();
    void concluirEnvio(const ResultadoEnvio &resultado);
    // Runs `trabalho` with connections of its own: the suite's, and the
    // shop database of the current store (the one the store chooser
    // positioned, else the first), told in a box when it is not reached.
    // `aoFim` follows on the window's thread, also after a failure.
    using TrabalhoNaLoja = std::function<void(TDMLocal &dm, ShopDb &shop, const Loja &loja)>;
    void executarNaLoja(TrabalhoNaLoja trabalho, std::function<void()> aoFim = {});

    // online.cpp
    void ligarNfce();
    void concluirOnline(const ResultadoOnline &resultado);

    // runs.cpp
    void jobEnded(std::exception_ptr failure, const std::function<void()> &then);
    // From a run: the status window's text, through the window's thread.
    void statusDoTrabalho(const QString &texto);
    // From a run: a plain message box, waited for.
    void avisar(const QString &texto);

    // shoporders.cpp
    // The store a run reaches: the current one, shown as "Loja:" and its name.
    void mostrarLoja(int codigo, const QString &nome);
    // The hidden store checks: the suite reconnected, QRLoja on store
    // `codigo` and its MySQL connection made.
    void verificarLoja(int codigo);
    void acrescentarPedidos(const std::vector<QStringList> &linhas);
    void recarregarItens();
    void passoDoProgresso();
    // From a run: whether the suite's ECOMMERCE_DAV has the shape the
    // imports need (brought to it when it can be); else a box says why
    // nothing is imported.
    bool tabelaDeOrigens(TDMLocal &local);
    using Importar = std::function<void(std::stop_token, ResumoImportacao &)>;
    // Runs `importar` as a run (runJob). At its end one box names every
    // order it refused; a failure that ends it (its store lost) goes to the
    // exception log and to a box saying what it imported before, and `then`
    // does not follow. A store it could not reach at its start was told in
    // the connection's box and goes to the log alone.
    bool runImport(Importar importar, std::function<void()> then = {});
    // From a run: says how the import of order (or sale) `pedido` of store
    // `loja` went, into `resumo` or a box; NPedido follows an imported one.
    // False when the run ends there; a refused one lets it go on.
    bool concluirImportacao(const QString &pedido, const EspecieDeOrigem &especie, int loja,
                            const Importacao &importacao, ResumoImportacao &resumo);

    TDMLocal &local_;
    TDMWeb &web_;
    QStringList arguments_;
    bool shown_ = false;
    // Button1's last answer, offered again.
    QString ultimaDav_;
    // QRLoja: the store whose orders were listed or loaded last, which the
    // import reads.
    int lojaAtual_ = 0;
    shared::JobRunner runner_;
};

}  // namespace vitrine
