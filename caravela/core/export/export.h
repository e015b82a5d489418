#pragma once
// The export of the suite's master data to the field-sales service
// (Button9Click, at every tick and from "Enviar Servidor"): each salesman's
// customers one by one, the products and their prices in batches of 100,
// and the products deactivated since the last export. Two stamps of
// TAB_AUXILIAR per kind decide what goes: the bridge's own (FV_DTSIC_*),
// which moves on only when every request of its step was answered, and the
// suite's last change (DT_ULTGOLM_*). Runs on the job worker; what it
// shows goes through ExportView, and what must be said in a box comes back
// as its result.

#include "caravela/core/export/objects.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace caravela {

class TDM;
class ServicoInacessivel;
struct Carimbo;

// The choices of the tab "Enviar Servidor".
struct ExportOptions {
    bool clientes = true;       // CBClientes
    bool produtos = true;       // CBProduto
    bool modoSuporte = false;   // support mode is on
    bool todos = false;         // RBTodos: everything, also when nothing changed
    bool primeiraSinc = false;  // RBPrimeiraSinc
};

enum class Barra { Cliente, Produto, Preco };

// What the export shows on the tab "Enviar Servidor"; called on the job's
// thread.
class ExportView {
public:
    virtual ~ExportView() = default;
    // The four memos of the page "Exportar" emptied.
    virtual void limparMemos() = 0;
    // The tab shown and made the current page.
    virtual void mostrarAba() = 0;
    // A progress bar at `posicao` of `maximo`; its counter shows the rows
    // still to go.
    virtual void progresso(Barra barra, int posicao, int maximo) = 0;
    // The product bar alone, its counter left as it is (the deactivations).
    virtual void barraProduto(int posicao, int maximo) = 0;
    // The export's end: "Primeira Sincronização" unselected, "Sincronizar"
    // the current page, and, outside support mode, the tab hidden again.
    virtual void concluir(bool modoSuporte) = 0;
};

// What the window says in a box once the export has run.
struct AvisoExportacao {
    enum Tipo {
        EmpresaNaoCadastrada,  // "Empresa não cadastrada no servidor, VERIFIQUE!", no export
        EmpresaNaoEncontrada,  // "Empresa não encontrada no servidor.", no prices (once a run)
        // The service did not answer the question for an id: no export, the
        // stamps held; said once until it answers again.
        ServicoInacessivel,
    };
    AvisoExportacao(Tipo tipo_, QString erro_ = {}) : tipo(tipo_), erro(std::move(erro_)) {}
    bool operator==(const AvisoExportacao &) const = default;

    Tipo tipo;
    QString erro;  // ServicoInacessivel: why
};

class Exportacao {
public:
    Exportacao(TDM &dm, const ExportOptions &opcoes, ExportView &view);

    // The whole export, none without the service's addresses; the boxes
    // to show.
    std::vector<AvisoExportacao> Button9Click();
    // The customers of every salesman changed since FV_DTSIC_CLIENTE.
    void At_CLIENTES();
    // The products changed since FV_DTSIC_PRODUTO, then their prices and
    // deactivations.
    void At_PRODUTOS();

private:
    // Prices and deactivations of the products changed after `carimbo`;
    // true when every request was answered.
    bool At_PRECO(const QDateTime &carimbo);
    bool SincronizarStatusProdutos(const QDateTime &carimbo);
    // Sends the objects built by `objeto` for `total` rows in arrays of at
    // most 100 to `url`, tracing " - Aguarde, enviando: " + total + " " +
    // `oQue` + "..." before each; true when every array was answered.
    bool enviarEmLotes(int total, const std::function<QString(int)> &objeto, const QString &url, Barra barra,
                       const QString &oQue);
    // The start of a step: the tab shown, `linha` traced and `marca`
    // logged, and the step's stamp and the suite's last change; nullopt when
    // either could not be read.
    std::optional<std::pair<QString, QString>> iniciarPasso(const QString &linha, const QString &marca,
                                                            const Carimbo &proprio, const Carimbo &ultimo);
    // The status window's text, unless the tick runs quietly.
    void status(const QString &texto);
    // The end of an export whose question for an id got no answer: traced,
    // and said unless said since the service last answered.
    std::vector<AvisoExportacao> semServico(const ServicoInacessivel &falha);

    TDM &dm_;
    ExportOptions opcoes_;
    ExportView &view_;
    QString idTipoPv_;
};

// "Atualizar DATA Atualização", and the first step of "Primeira
// Sincronização": FV_DTSIC_CLIENTE, every customer's DATAALT and every
// product's DATAATUALIZACAO become now, so that the next export sends them.
void BTAtualizarDataClick(TDM &dm);

}  // namespace caravela
