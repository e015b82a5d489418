#include "vitrine/core/catalog/apisync.h"

#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/http/httpclient.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/counters.h"
#include "vitrine/core/catalog/ftpimagem.h"
#include "vitrine/core/catalog/picture.h"
#include "vitrine/core/datamodule/local.h"

#include <QFile>
#include <QTemporaryFile>

#include <stdexcept>

namespace vitrine {

namespace {

// The shop takes at most this many categories a request.
constexpr int kLoteCategorias = 100;
constexpr int kRedirecionamentos = 10;
// The shop answers a call with a short status text.
constexpr qint64 kRespostaMaxima = 1024 * 1024;
constexpr std::chrono::seconds kTempoMaximo{120};

const QString kDtEcommerceProd = QStringLiteral("DT_ECOMMERCE_PROD");

// The stamp's form in TAB_AUXILIAR: the machine's date and time with "."
// for "/", which the suite database reads as a timestamp.
QString textoDoCarimbo(const QDateTime &momento)
{
    return text::FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), momento);
}

std::optional<QDateTime> carimboDoTexto(QString texto)
{
    return text::tryStrToDateTime(texto.replace(u'.', u'/'));
}

std::optional<text::Currency> numero(const fb::Value &valor)
{
    return valor.isNull() ? std::nullopt : std::optional<text::Currency>(valor.asCurrency());
}

QString mensagemDe(const std::exception &e) { return QString::fromUtf8(e.what()); }

http::Settings settingsDaApi(const ApiLojaSettings &api)
{
    http::Settings s;
    s.tlsMin = http::TlsVersion::Tls1_2;
    s.tlsMax = http::TlsVersion::Tls1_2;
    s.maxRedirects = kRedirecionamentos;
    s.totalTimeout = kTempoMaximo;
    s.maxBodyBytes = kRespostaMaxima;
    s.caFile = api.caFile;
    return s;
}

// The products of a run and the moment they were read: what changed
// after it goes in the next run.
struct Selecao {
    std::vector<ProdutoApi> produtos;
    QDateTime lidaEm;
};

Selecao lerProdutos(TDMLocal &dm, bool todos)
{
    const QString colunas = QStringLiteral(
        "SELECT CODIGO, DESCRICAO, DESC_COMPLEM, IMG_ECOMMERCE, EST1, GRUPO, SUBGRUPO, PVENDA, PRECOPROMOCAO_DAV, "
        "DESATIVA, ENVIA_ECOMMERCE FROM PRODUTO ");
    return dm.inSuite(fb::TxOptions{.readOnly = true}, [&](fb::Transaction &tx) {
        Selecao selecao{{}, wallclock::now()};
        std::vector<fb::Row> rows;
        if (todos) {
            rows = fb::queryAll(tx, colunas + QStringLiteral("WHERE ENVIA_ECOMMERCE = 'SIM' AND "
                                                             "COALESCE(DESATIVA, '') <> 'SIM' ORDER BY CODIGO"));
        } else {
            const auto valor = fb::queryValue(
                tx, QStringLiteral("SELECT FIRST 1 VAL_RETORNO FROM TAB_AUXILIAR WHERE TITULO = ? ORDER BY NREG"),
                {kDtEcommerceProd});
            const QDateTime desde = (valor ? carimboDoTexto(valor->asString()) : std::nullopt).value_or(kPrimeiroSincronismo);
            rows = fb::queryAll(tx, colunas + QStringLiteral("WHERE DATAATUALIZACAO > ? ORDER BY CODIGO"), {desde});
        }
        for (const fb::Row &row : rows) {
            selecao.produtos.push_back({.codigo = row.value("CODIGO").asString(),
                                        .descricao = row.value("DESCRICAO").asString(),
                                        .descComplem = row.value("DESC_COMPLEM").asString(),
                                        .imgEcommerce = row.value("IMG_ECOMMERCE").asString(),
                                        .est1 = numero(row.value("EST1")),
                                        .grupo = row.value("GRUPO").asString(),
                                        .subgrupo = row.value("SUBGRUPO").asString(),
                                        .pvenda = numero(row.value("PVENDA")),
                                        .precoPromocao = numero(row.value("PRECOPROMOCAO_DAV")),
                                        .desativa = row.value("DESATIVA").asString(),
                                        .enviaEcommerce = row.value("ENVIA_ECOMMERCE").asString()});
        }
        return selecao;
    });
}

QByteArray imagemGuardada(TDMLocal &dm, const QString &codigo)
{
    const auto imagem = dm.inSuite(TransBusca(), [&](fb::Transaction &tx) {
        return fb::queryValue(tx, QStringLiteral("SELECT ARQ_IMG FROM PRODUTO WHERE CODIGO = ?"),
                              {int64_t{text::StrToInt(codigo)}});
    });
    return imagem && !imagem->isNull() ? imagem->asBytes() : QByteArray();
}

}  // namespace

const QDateTime kPrimeiroSincronismo(QDate(2025, 10, 8), QTime(0, 0));

SincronismoApi::SincronismoApi(TDMLocal &dm, ApiLojaSettings api, std::optional<Loja> lojaImagens,
                               OpcoesSincronismo opcoes, SincronismoView &view)
    : dm_(dm), api_(std::move(api)), lojaImagens_(std::move(lojaImagens)), opcoes_(opcoes), view_(view)
{
    ecommerce4_ = dm_.Verificar_ConfTela(QStringLiteral("ECOMMERCE4")) == QLatin1String("SIM");
}

QString SincronismoApi::agora() const
{
    return text::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), wallclock::now());
}

void SincronismoApi::Button2Click()
{
    if (opcoes_.grupos) EnviaCategorias();
    if (opcoes_.subgrupos) EnviaSubCategorias();
    if (opcoes_.produtos) EnviaProdutos();
}

void SincronismoApi::EnviaCategorias() { enviarCategorias(QStringLiteral("GRUPO"), QStringLiteral("grupo")); }

void SincronismoApi::EnviaSubCategorias() { enviarCategorias(QStringLiteral("SUBGRUPO"), QStringLiteral("subgrupo")); }

void SincronismoApi::enviarCategorias(const QString &tabela, const QString &nome)
{
    const std::vector<fb::Row> rows = dm_.inSuite(TransBusca(), [&](fb::Transaction &tx) {
        return fb::queryAll(tx, QStringLiteral("SELECT CODIGO, DESCRICAO, ENVIA_ECOMMERCE FROM ") + tabela +
                                    QStringLiteral(" WHERE ENVIA_ECOMMERCE = 'SIM' ORDER BY CODIGO"));
    });
    const int total = static_cast<int>(rows.size());
    if (rows.empty())
        view_.log(QStringLiteral("Nenhum %1 para sincronizar!").arg(nome));
    else
        view_.reiniciar(total);
    QList<QByteArray> lote;
    int lidos = 0;
    for (const fb::Row &row : rows) {
        try {
            const CategoriaApi categoria{row.value("CODIGO").asString(), row.value("DESCRICAO").asString(),
                                         row.value("ENVIA_ECOMMERCE").asString()};
            view_.status(QStringLiteral("Sincronizando: ") + categoria.descricao + QStringLiteral("..."));
            ++lidos;
            lote << categoriaJson(categoria, wallclock::now());
            view_.passo(lidos);
        } catch (const std::exception &e) {
            view_.log(QStringLiteral("Except ") + mensagemDe(e));
        }
        const bool ultimo = &row == &rows.back();
        if (!lote.isEmpty() && (lote.size() == kLoteCategorias || ultimo)) {
            view_.log(QStringLiteral("Aguarde enviando %1 %2(s)...").arg(lidos).arg(nome));
            EnviaAPI(api_.categorias(), arrayJson(lote), QStringLiteral("POST"));
            lote.clear();
        }
    }
    view_.reiniciar(total);
    view_.log(QStringLiteral("Sincronismo de %1(s) finalizado...").arg(nome));
    view_.status({});
}

void SincronismoApi::EnviaProdutos()
{
    const Selecao selecao = lerProdutos(dm_, opcoes_.todosProdutos);
    const int total = static_cast<int>(selecao.produtos.size());
    if (selecao.produtos.empty())
        view_.log(agora() + QStringLiteral(" - Nenhum produto para sincronizar!"));
    else
        view_.reiniciar(total);
    const OpcoesProdutoJson json{opcoes_.enviarImagens, opcoes_.subgrupos};
    int enviados = 0;
    int recusados = 0;
    for (const ProdutoApi &produto : selecao.produtos) {
        try {
            view_.status(QStringLiteral("Sincronizando: ") + produto.codigo + QStringLiteral(" - ") + produto.descricao +
                         QStringLiteral("..."));
            const QByteArray objeto = produtoJson(produto, json, wallclock::now());
            ++enviados;
            view_.passo(enviados);
            view_.log(enviados == 1
                          ? agora() + QStringLiteral(" - Enviando produto ") + produto.codigo + QStringLiteral(", aguarde...")
                          : agora() + QStringLiteral(" - Aguarde, enviando %1 produto(s)...").arg(enviados));
            if (!EnviaAPI(api_.produtos(), arrayJson({objeto}), QStringLiteral("POST"))) {
                ++recusados;
                continue;
            }
            if (opcoes_.enviarImagens && produto.ativo()) enviarImagem(produto);
        } catch (const std::exception &e) {
            ++recusados;
            view_.log(agora() + QStringLiteral(" - Except: ") + mensagemDe(e));
        }
    }
    if (total > 0) {
        // The stamp moves on only when the shop took every product: a refused
        // one goes again next time.
        if (recusados == 0) {
            try {
                shared::storeAuxValue(dm_.IBDatabase(), kDtEcommerceProd,
                                      QStringLiteral("ULTIMO ENVIO DE PRODUTOS AO E-COMMERCE"),
                                      textoDoCarimbo(selecao.lidaEm));
                view_.log(agora() + QStringLiteral(" - Última atualização de produto(s): ") +
                          text::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), selecao.lidaEm));
            } catch (const std::exception &e) {
                view_.mostrarErro(agora() + QStringLiteral(" - Erro ao grava data da atualização: ") + mensagemDe(e));
            }
        } else {
            view_.log(agora() + QStringLiteral(" - %1 produto(s) não sincronizado(s), a data da última atualização "
                                               "não foi alterada")
                                    .arg(recusados));
        }
        view_.log(agora() + QStringLiteral(" - Sincronismo de produto(s) finalizado..."));
    }
    view_.reiniciar(total);
    view_.status({});
}

void SincronismoApi::enviarImagem(const ProdutoApi &produto)
{
    const QString caminho = produto.imgEcommerce.trimmed();
    if (caminho.isEmpty()) {
        view_.log(agora() + QStringLiteral(" - 404 - Imagem não informada!"));
        return;
    }
    QString arquivo = caminhoLocalImagem(caminho);
    // A station without the file sends the picture the database keeps, from
    // a private file of its own.
    QTemporaryFile guardada;
    if (!QFile::exists(arquivo)) {
        const QByteArray bytes = imagemGuardada(dm_, produto.codigo);
        if (bytes.isEmpty() || !guardada.open() || guardada.write(bytes) != bytes.size() || !guardada.flush()) {
            view_.log(agora() + QStringLiteral(" - 404 - Imagem não encontrada!"));
            return;
        }
        arquivo = guardada.fileName();
    }
    view_.log(agora() + QStringLiteral(" - Enviando imagem do produto ") + produto.codigo + QStringLiteral(", aguarde..."));
    const QString erro =
        FTP_EnviaIMG(arquivo, nomeImagemFtp(caminho, produto.codigo, ecommerce4_), lojaImagens_.value_or(Loja{}));
    if (erro.isEmpty()) {
        view_.log(agora() + QStringLiteral(" - 200 - Imagem enviada com sucesso!"));
    } else {
        view_.log(erroAoEnviarImagem(erro));
        view_.log(agora() + QStringLiteral(" - 500 - Imagem não enviada!"));
    }
}

bool SincronismoApi::EnviaAPI(const QString &url, const QByteArray &json, const QString &Metodo)
{
    view_.log(agora() + QStringLiteral(" - Preparando dados para envio..."));
    try {
        if (Metodo != QLatin1String("POST")) throw std::invalid_argument("EnviaAPI: " + Metodo.toStdString());
        http::Client client(settingsDaApi(api_));
        const http::Request request{
            http::Method::Post,
            url,
            {{"Accept", "application/json, text/plain; q=0.9, text/html;q=0.8,"},
             {"Accept-Charset", "UTF-8,*;q=0.8"},
             {"Accept-Encoding", "UTF-8"},
             {"Content-Type", "application/json"},
             {"Authorization", "Bearer " + api_.chave.toUtf8()}},
            json};
        view_.log(agora() + QStringLiteral(" - Sincronizando com servidor remoto, aguarde..."));
        const http::Response resposta = client.send(request);
        if (!resposta.completed()) throw std::runtime_error(resposta.error.toStdString());
        const QString motivo = QString::fromUtf8(resposta.reason);
        if (resposta.status == 500)
            throw std::runtime_error((motivo.isEmpty() ? QStringLiteral("500") : motivo).toStdString());
        view_.log(agora() + QStringLiteral(" - %1 - ").arg(resposta.status) + motivo);
        const QString corpo = resposta.text();
        if (resposta.status == 200 && corpo.trimmed().isEmpty()) return true;
        view_.log(agora() + QStringLiteral(" - ") + corpo);
        view_.mostrar(corpo);
        return false;
    } catch (const std::exception &e) {
        view_.log(agora() + QStringLiteral(" - Except: ") + mensagemDe(e));
        return false;
    }
}

}  // namespace vitrine
