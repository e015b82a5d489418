// At_PRODUTOS, At_PRECO and SincronizarStatusProdutos: the products and
// their prices in batches, then one request per deactivated product.
#include "caravela/core/api/client.h"
#include "caravela/core/api/endpoints.h"
#include "caravela/core/cycle/stamp.h"
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/export/export.h"
#include "caravela/core/export/jsonobject.h"
#include "caravela/core/export/sql.h"
#include "caravela/core/export/stamps.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"

namespace caravela {

namespace {

constexpr int kLote = 100;

const QString kProdutos = QStringLiteral("SELECT ") + kColunasProduto + QStringLiteral(" FROM PRODUTO ");
const QString kPrecosAtivos = QStringLiteral(
    "SELECT CODIGO, PVENDA, DESC_FORCA_VENDA FROM PRODUTO "
    "WHERE (DESATIVA = '' OR DESATIVA IS NULL OR DESATIVA = 'NAO') ");
const QString kPorCodigo = QStringLiteral("ORDER BY CODIGO");

FieldSalesUrls urls() { return FieldSalesUrls(lerApiSettings()); }

}  // namespace

void Exportacao::At_PRODUTOS()
{
    const auto carimbos = iniciarPasso(QStringLiteral(" - Sincronizando Produto(s)..."),
                                       QStringLiteral("At Produto Posição codigo 2332 **"), kCarimboProduto,
                                       kUltimaAlteracaoProduto);
    if (!carimbos) return;
    const QString carimbo = QString(carimbos->first).replace(u'/', u'.');
    const QString &ultimo = carimbos->second;
    const bool nenhum = carimbo.isEmpty() || carimbo == QLatin1String("0");
    // Two missing stamps are no equal stamps.
    const QString comparado = nenhum && ultimo == QLatin1String("0") ? QStringLiteral("1") : carimbo;
    if (comparado == ultimo && opcoes_.todos) return;

    const QString desde = nenhum ? kInicioPrimeiraExportacao : carimbo;
    const auto alteradosDepois = parseStamp(desde);
    if (!alteradosDepois) {
        carimboIlegivel(kCarimboProduto, desde);
        return;
    }
    const QString novo = nenhum ? stampYearFirst(agoraAoSegundo()) : ultimo;

    status(QStringLiteral("Analisando dados dos Produtos..."));
    std::vector<fb::Row> linhas;
    if (opcoes_.primeiraSinc)
        linhas = lerLinhas(dm_, kProdutos + kPorCodigo);
    else if (opcoes_.todos)
        linhas = lerLinhas(dm_, kProdutos + QStringLiteral("WHERE DESATIVA IS NULL OR DESATIVA <> 'SIM' ") +
                                    kPorCodigo);
    else
        linhas = lerLinhas(dm_, kProdutos + QStringLiteral("WHERE DATAATUALIZACAO > ? ") + kPorCodigo,
                           {*alteradosDepois});
    const bool produtosEnviados = enviarEmLotes(
        static_cast<int>(linhas.size()),
        [&](int i) {
            const ProdutoExportado produto = produtoDe(linhas[i]);
            status(QStringLiteral("Gerando Produtos... ") + produto.descricao);
            return objetoProduto(produto);
        },
        urls().produtos(vIdEmpresa), Barra::Produto, QStringLiteral("produtos"));
    dm_.Status({});
    const bool precosEnviados = At_PRECO(*alteradosDepois);
    const bool desativacoesEnviadas = SincronizarStatusProdutos(*alteradosDepois);
    // Products, prices or deactivations that did not arrive go again next time.
    if (produtosEnviados && precosEnviados && desativacoesEnviadas) gravarCarimbo(dm_, kCarimboProduto, novo);
}

bool Exportacao::At_PRECO(const QDateTime &carimbo)
{
    trace(QStringLiteral(" - Sincronizando Tabela de Preços..."));
    logIfEnabled(QStringLiteral("At Tabela de Preços Posição codigo 2410 **"));
    status(QStringLiteral("Sincronizando Tabela de Preços..."));
    // Without the company's price type the server cannot take a price.
    if (idTipoPv_.isEmpty()) {
        dm_.Status({});
        return false;
    }
    try {
        const auto linhas = opcoes_.todos ? lerLinhas(dm_, kPrecosAtivos + kPorCodigo)
                                          : lerLinhas(dm_, kPrecosAtivos + QStringLiteral("AND DATAATUALIZACAO > ? ") +
                                                               kPorCodigo,
                                                      {carimbo});
        const bool enviados = enviarEmLotes(
            static_cast<int>(linhas.size()), [&](int i) { return objetoPreco(precoDe(linhas[i]), idTipoPv_); },
            urls().tabelasPv(vIdEmpresa), Barra::Preco, QStringLiteral("preços"));
        dm_.Status({});
        return enviados;
    } catch (const std::exception &e) {
        traceAndLogIfEnabled(QStringLiteral("Enviando Tabela de Preços... ") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool Exportacao::SincronizarStatusProdutos(const QDateTime &carimbo)
{
    trace(QStringLiteral(" - Sincronizando Status dos Produtos..."));
    logIfEnabled(QStringLiteral("At Status dos Produtos Posição codigo 2411 **"));
    bool enviados = true;
    try {
        const auto linhas = lerLinhas(
            dm_,
            QStringLiteral("SELECT CODIGO FROM PRODUTO WHERE DESATIVA = 'SIM' AND DATAATUALIZACAO > ? ") + kPorCodigo,
            {carimbo});
        const int total = static_cast<int>(linhas.size());
        view_.barraProduto(0, total);
        for (int i = 0; i < total; ++i) {
            // What the service answers is read by nobody: a deactivation arrived when it was answered.
            enviados = getInforAnswer(urls().getDesatProd(vIdEmpresa, linhas[i]["CODIGO"].asString())).has_value() &&
                       enviados;
            view_.barraProduto(i + 1, total);
        }
    } catch (const std::exception &) {
        enviados = false;
    }
    view_.barraProduto(0, 100);
    return enviados;
}

bool Exportacao::enviarEmLotes(int total, const std::function<QString(int)> &objeto, const QString &url, Barra barra,
                               const QString &oQue)
{
    bool enviados = true;
    QStringList lote;
    view_.progresso(barra, 0, total);
    for (int i = 0; i < total; ++i) {
        lote << objeto(i);
        view_.progresso(barra, i + 1, total);
        if (lote.size() == kLote || i == total - 1) {
            trace(QStringLiteral(" - Aguarde, enviando: %1 %2...").arg(total).arg(oQue));
            enviados = enviaAPI(url, jsonArray(lote), QStringLiteral("POST")) && enviados;
            lote.clear();
        }
    }
    return enviados;
}

}  // namespace caravela
