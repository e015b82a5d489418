#include "vitrine/core/catalog/envio.h"

#include "platform/fb/query.h"
#include "platform/text/numberparse.h"
#include "vitrine/core/catalog/catalogo.h"
#include "vitrine/core/catalog/categorias.h"
#include "vitrine/core/catalog/ftpimagem.h"
#include "vitrine/core/catalog/picture.h"
#include "vitrine/core/catalog/shopdb.h"
#include "vitrine/core/catalog/shopprodutos.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"

namespace vitrine {

namespace {

// The product progress of a single product, as the page has always counted it.
constexpr int kMaximoUmProduto = 3;

bool ligado(TDMLocal &dm, const QString &sigla) { return dm.Verificar_ConfTela(sigla) == QLatin1String("SIM"); }

// The CONFTELA switches the rows depend on.
struct Chaves {
    bool ecommerce4 = false;  // the picture keeps its own name on the FTP server
    bool frete = false;       // SHIPP_ECOMMERCE: the products' shipping
};

QString nomeDaLoja(const Loja &loja) { return QStringLiteral("Loja %1 (%2)").arg(loja.cod_empresa).arg(loja.nome); }

QString mensagemDe(const std::exception &e) { return QString::fromUtf8(e.what()); }

// One store's upload, on its open connection.
class EnvioLoja {
public:
    EnvioLoja(TDMLocal &dm, ShopDb &shop, const Loja &loja, const OpcoesEnvio &opcoes, Chaves chaves,
              EnvioView &view, ResultadoEnvio &resultado)
        : dm_(dm), shop_(shop), loja_(loja), opcoes_(opcoes), chaves_(chaves), view_(view), resultado_(resultado)
    {
    }

    // The category check, and the rebuild when the counts differ; a failure throws.
    void categorias()
    {
        RefreshCategorias refresh;
        const bool novo = dm_.inSuite(TransBusca(), [&](fb::Transaction &tx) {
            if (VerificarGrupoNovo(categoriasDaSuite(tx), shop_) != QLatin1String("I")) return false;
            refresh.grupos = gruposParaLojas(tx);
            refresh.subgrupos = subgruposParaLojas(tx);
            refresh.storeId = opcoes_.lojaZeroCategorias ? 0 : codigoEmpresa(tx);
            return true;
        });
        if (novo) atualizarCategorias(shop_, refresh, [this](const QString &texto) { view_.grupo(texto); });
    }

    // The store's products; false when there is none to send.
    bool produtos()
    {
        fb::Transaction tx(dm_.IBDatabase(), TransBusca());
        const bool umProduto = opcoes_.produtos == OpcoesEnvio::Produtos::Selecionado;
        const std::vector<ProdutoLoja> produtos =
            produtosParaLojas(tx, umProduto ? std::optional<QString>(opcoes_.codigoProduto) : std::nullopt);
        if (produtos.empty()) return false;
        view_.maximoProdutos(umProduto ? kMaximoUmProduto : static_cast<int>(produtos.size()));
        for (size_t i = 0; i < produtos.size(); ++i) {
            try {
                enviar(tx, produtos[i]);
            } catch (const std::exception &e) {
                // The store's upload ends at a product it refuses: that one
                // and the ones after it are not sent.
                const int naoEnviados = static_cast<int>(produtos.size() - i);
                resultado_.falhou(nomeDaLoja(loja_) +
                                      QStringLiteral(", produto %1: %2 (%3 produto(s) não enviado(s))")
                                          .arg(produtos[i].codigo)
                                          .arg(mensagemDe(e))
                                          .arg(naoEnviados),
                                  naoEnviados);
                break;
            }
            view_.passoProduto();
        }
        tx.commit();
        return true;
    }

private:
    void enviar(fb::Transaction &tx, const ProdutoLoja &produto)
    {
        const QString codigo = QString::number(produto.codigo);
        if (produto.semPreco()) {
            view_.naoEnviado(codigo + QStringLiteral(" - ") + produto.descricao + QStringLiteral(" - Loja: ") + loja_.nome);
            excluirLojaProduto(shop_, produto.codigo);
            return;
        }
        view_.produto(codigo + u'-' + produto.descricao);
        const text::Currency estoque = BuscaEstoqueLoja(tx, loja_.cod_empresa, produto.codigo);
        const RegistrosDoProduto registros(shop_, produto.codigo);
        if (registros.VerificarReg(QStringLiteral("product")) == QLatin1String("A"))
            atualizarProduto(shop_, produto, estoqueEditado(produto).value_or(estoque), chaves_.frete);
        else
            inserirProduto(shop_, produto, estoque, chaves_.frete);
        if (opcoes_.enviarImagem && !produto.imgEcommerce.trimmed().isEmpty()) enviarImagem(produto);

        if (registros.VerificarReg(QStringLiteral("product_description")) == QLatin1String("A"))
            atualizarDescricao(shop_, produto);
        else
            inserirDescricao(shop_, produto);
        if (registros.VerificarReg(QStringLiteral("product_to_category")) == QLatin1String("A"))
            atualizarCategoriaProduto(shop_, produto);
        else
            inserirCategoriaProduto(shop_, produto);
        const int64_t storeId = opcoes_.lojaZeroProdutos ? 0 : produto.grupo;
        if (registros.VerificarReg(QStringLiteral("product_to_store")) == QLatin1String("A")) {
            // A link the shop refuses to move is left as it is.
            try {
                atualizarLojaProduto(shop_, produto.codigo, storeId);
            } catch (const MySqlError &e) {
                resultado_.falhou(nomeDaLoja(loja_) + QStringLiteral(", produto ") + codigo + QStringLiteral(": ") +
                                  mensagemDe(e));
            }
        } else {
            inserirLojaProduto(shop_, produto.codigo, storeId);
        }
    }

    // The stock typed on the page belongs to the product it shows, in store 1.
    std::optional<text::Currency> estoqueEditado(const ProdutoLoja &produto) const
    {
        if (loja_.cod_empresa != 1 || opcoes_.estoqueLoja1.trimmed().isEmpty() ||
            text::tryStrToInt(opcoes_.codigoProduto.trimmed()) != produto.codigo)
            return std::nullopt;
        return text::parseNumber(opcoes_.estoqueLoja1);
    }

    void enviarImagem(const ProdutoLoja &produto)
    {
        const QString codigo = QString::number(produto.codigo);
        const QString erro = FTP_EnviaIMG(caminhoLocalImagem(produto.imgEcommerce),
                                          nomeImagemFtp(produto.imgEcommerce, codigo, chaves_.ecommerce4), loja_);
        if (!erro.isEmpty()) view_.log(erroAoEnviarImagem(erro));
    }

    TDMLocal &dm_;
    ShopDb &shop_;
    const Loja &loja_;
    const OpcoesEnvio &opcoes_;
    const Chaves chaves_;
    EnvioView &view_;
    ResultadoEnvio &resultado_;
};

}  // namespace

void ResultadoEnvio::falhou(const QString &linha, int registros)
{
    falhas << linha;
    registrosComErro += registros;
}

QString ResultadoEnvio::mensagem() const
{
    switch (fim) {
    case Fim::LojaSemHost:
        return QStringLiteral("Empresa %1 não tem HOST configurado, VERIFIQUE!").arg(loja);
    case Fim::SemProduto:
        return QStringLiteral("Não foi encontrado produto para enviar\r"
                              "verifique se o grupo deste item esta marcado para enviar para ecommerce!");
    case Fim::Concluido: break;
    }
    if (registrosComErro == 0) return QStringLiteral("Concluido");
    return QStringLiteral("Concluido\r%1 registro(s) com erro, veja Vitrine.log").arg(registrosComErro);
}

ResultadoEnvio enviarCatalogo(TDMLocal &dm, TDMWeb &web, const OpcoesEnvio &opcoes, EnvioView &view)
{
    ResultadoEnvio resultado;
    view.maximoLojas(static_cast<int>(dm.lojasComHost().size()));
    const std::vector<Loja> lojas = dm.lojasDe(opcoes.codigoLoja);
    if (!lojas.empty() && lojas.front().HOST.trimmed().isEmpty()) {
        resultado.fim = ResultadoEnvio::Fim::LojaSemHost;
        resultado.loja = lojas.front().cod_empresa;
        return resultado;
    }
    const Chaves chaves{ligado(dm, QStringLiteral("ECOMMERCE4")), ligado(dm, QStringLiteral("SHIPP_ECOMMERCE"))};
    for (const Loja &loja : lojas) {
        view.loja(QString::number(loja.cod_empresa) + u'-' + loja.nome);
        const ConexaoMySql conexao = web.Conexao_MySql(loja, opcoes.vParamModo);
        if (conexao.resultado == ConexaoMySql::Resultado::SemConexao) {
            view.semConexao(conexao.mensagem());
            resultado.falhou(nomeDaLoja(loja) + QStringLiteral(": ") + conexao.causa);
        } else {
            ShopDb shop(web.FDConnection());
            EnvioLoja envio(dm, shop, loja, opcoes, chaves, view, resultado);
            envio.categorias();
            try {
                if (!envio.produtos()) {
                    resultado.fim = ResultadoEnvio::Fim::SemProduto;
                    return resultado;
                }
            } catch (const std::exception &e) {
                // The store's products could not be read: they are passed over; the next store follows.
                resultado.falhou(nomeDaLoja(loja) + QStringLiteral(": ") + mensagemDe(e));
            }
        }
        view.passoLoja();
        web.desconectar();
    }
    return resultado;
}

}  // namespace vitrine
