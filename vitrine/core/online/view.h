#pragma once
// What the online-system run shows as it goes, on the page "NFCe / NFe",
// called from the run's thread. The window decides how (LBDescricao, for
// one, only changes while it is visible).

#include <QString>

namespace vitrine {

// The page's progress bars that the run moves.
enum class Barra {
    Grupo,     // ProgressBar6 "Grupo:"
    Produtos,  // ProgressBar3 "Produtos:"
    Estoque,   // ProgressBar7 "Estoque:"
    NFCe,      // ProgressBar5 "NFCe:"
    Produto,   // ProgressBar8 "Produto:" (products imported)
};

class OnlineView {
public:
    virtual ~OnlineView() = default;
    virtual void loja(const QString &texto) = 0;  // Label15: code-name
    virtual void maximo(Barra barra, int maximo) = 0;
    virtual void passo(Barra barra) = 0;
    virtual void descricao(const QString &texto) = 0;  // LBDescricao
    // Label34: shown with `texto`; an empty text hides it.
    virtual void statusProduto(const QString &texto) = 0;
    virtual void memo(const QString &linha) = 0;     // Memo2
    virtual void status(const QString &texto) = 0;   // the status window; empty closes it
    // A box the run waits for: an error ("Erro ", "Erro: ") or a message.
    virtual void erro(const QString &texto) = 0;
    virtual void mensagem(const QString &texto) = 0;
};

}  // namespace vitrine
