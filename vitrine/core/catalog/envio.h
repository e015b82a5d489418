#pragma once
// The upload of the "Envia" page (ImageEnviarClick): products, their
// descriptions, category links and store links written straight into the
// database of each web shop of LOJAS, the shop's categories rebuilt first
// when they differ from the suite's, and the pictures sent to the shop's
// FTP server. Row by row, as the shops take them; a store whose products
// fail is passed over and told in the result.

#include <QString>
#include <QStringList>

namespace vitrine {

class TDMLocal;
class TDMWeb;

// The page's controls, read before the run.
struct OpcoesEnvio {
    enum class Produtos {
        Selecionado,     // "Produto selecionado": the product of the panel
        Todos,           // "Todos produtos"
        SelecionarLoja,  // "Selecionar loja": every product too
    };
    Produtos produtos = Produtos::Selecionado;
    QString codigoProduto{};  // EditEnviaCodigo
    QString codigoLoja{};     // EdLoja; empty: every store with a host
    // EditEnviaEstoque: when not empty, the stock of the panel's product in
    // store 1 as an updated product row takes it.
    QString estoqueLoja1{};
    bool enviarImagem = false;  // CBEnvioImagem
    // CheckBoxEnviaProdStoreID: the products' store id 0, else their group.
    bool lojaZeroProdutos = true;
    // CheckBoxEnviaStoreID: the categories' store id 0, else EMPRESA.CODIGO.
    bool lojaZeroCategorias = true;
    QString vParamModo{};  // chooses the shop connection's probe
};

// What the run shows as it goes, called on the run's thread.
class EnvioView {
public:
    virtual ~EnvioView() = default;
    virtual void maximoLojas(int maximo) = 0;    // ProgressBarStatus
    virtual void loja(const QString &texto) = 0;  // Label15: code-name
    virtual void passoLoja() = 0;
    virtual void maximoProdutos(int maximo) = 0;   // ProgressBar1
    virtual void produto(const QString &texto) = 0;  // LBProduto: code-description
    virtual void passoProduto() = 0;
    // A product without any price, not sent: GroupBox3 shows, Memo1 gets the line.
    virtual void naoEnviado(const QString &linha) = 0;
    virtual void grupo(const QString &texto) = 0;  // LabelEnviaGrupo
    virtual void log(const QString &linha) = 0;    // Memo5
    // A store that could not be reached: its box, waited for.
    virtual void semConexao(const QString &mensagem) = 0;
};

struct ResultadoEnvio {
    enum class Fim {
        Concluido,
        LojaSemHost,  // the first store has an empty HOST: nothing written
        SemProduto,   // no product to send
    };
    Fim fim = Fim::Concluido;
    int loja = 0;  // the store without host
    // Each store or row passed over, with what failed, for the exception log.
    QStringList falhas;
    // The rows those failures left unsent or unchanged.
    int registrosComErro = 0;

    // A failure told in the log by `linha`, of `registros` rows.
    void falhou(const QString &linha, int registros = 1);
    // The box of each end: "Concluido" (with the count of rows with error
    // and where they are told), the store without host, no product.
    QString mensagem() const;
};

// The upload, on connections of the caller's (the suite's attached). A
// failure of a store's category check or rebuild ends it and throws.
ResultadoEnvio enviarCatalogo(TDMLocal &dm, TDMWeb &web, const OpcoesEnvio &opcoes, EnvioView &view);

}  // namespace vitrine
