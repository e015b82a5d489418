#pragma once
// The tab "Sincronizar OC4": the suite's groups, subgroups and products sent
// to the web shop through its JSON web API (categories in batches of 100,
// products one per request), the products' pictures by FTP, and the stamp
// DT_ECOMMERCE_PROD of the last product send. Every step writes a line of
// the tab's log; the key never goes into one.

#include "vitrine/core/catalog/apijson.h"
#include "vitrine/core/catalog/apisettings.h"
#include "vitrine/core/datamodule/loja.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace vitrine {

class TDMLocal;

// The tab's boxes, read before the run.
struct OpcoesSincronismo {
    bool grupos = false;         // CheckBox1 "Grupos"
    bool subgrupos = true;       // CheckBox5 "SubGrupos"
    bool produtos = true;        // CheckBox3 "Produtos"
    bool enviarImagens = true;   // CheckBox4 "Enviar imagem(ns)"
    bool todosProdutos = false;  // RadioButton1 "Todos produtos", else RadioButton2 "Produtos alterados"
};

// What the run shows as it goes, called on the run's thread.
class SincronismoView {
public:
    virtual ~SincronismoView() = default;
    virtual void log(const QString &linha) = 0;     // Memo5
    virtual void status(const QString &texto) = 0;  // the status window; empty closes it
    // ProgressBarProduto at 0 of `maximo`, the rows of a send.
    virtual void reiniciar(int maximo) = 0;
    // The bar at `posicao` rows handled, lbl_num_produtos with those still to send.
    virtual void passo(int posicao) = 0;
    // A message box, waited for.
    virtual void mostrar(const QString &texto) = 0;
    // An error box, waited for.
    virtual void mostrarErro(const QString &texto) = 0;
};

// When no stamp can be read, the products changed since this moment go.
extern const QDateTime kPrimeiroSincronismo;

class SincronismoApi {
public:
    // `lojaImagens`: the store whose FTP server takes the pictures.
    SincronismoApi(TDMLocal &dm, ApiLojaSettings api, std::optional<Loja> lojaImagens, OpcoesSincronismo opcoes,
                   SincronismoView &view);

    // "Enviar": EnviaCategorias, EnviaSubCategorias, EnviaProdutos, each
    // when its box is ticked, in this order.
    void Button2Click();
    void EnviaCategorias();
    void EnviaSubCategorias();
    void EnviaProdutos();
    // True only when the shop answered 200 with an empty body; a refusal is
    // logged and shown, a failure logged.
    bool EnviaAPI(const QString &url, const QByteArray &json, const QString &Metodo);

private:
    void enviarCategorias(const QString &tabela, const QString &nome);
    void enviarImagem(const ProdutoApi &produto);
    QString agora() const;

    TDMLocal &dm_;
    ApiLojaSettings api_;
    std::optional<Loja> lojaImagens_;
    OpcoesSincronismo opcoes_;
    SincronismoView &view_;
    bool ecommerce4_ = false;
};

}  // namespace vitrine
