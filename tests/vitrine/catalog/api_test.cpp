// The tab "Sincronizar OC4" against a fake shop web API over TLS 1.2 on
// loopback (and a pyftpdlib server for the pictures): the requests as the
// shop receives them, batches, bodies against golden files, the shop's
// refusals and failures, the stamp of the last product send, and the key
// kept out of the log.
#include "platform/ini/secrets.h"
#include "tests/platform/http/ftp_test_server.h"
#include "tests/platform/http/tls_test_server.h"
#include "tests/support/golden.h"
#include "tests/vitrine/catalog/catalogtest.h"
#include "vitrine/core/catalog/apisync.h"
#include "vitrine/core/program/settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrlQuery>

#include <openssl/ssl.h>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>

namespace {

using namespace vitrine;

const QString kChave = QStringLiteral("0f3c9a7e5b1d2f4a6c8e0b2d4f6a8c1e");
const QDateTime kAgora(QDate(2026, 3, 5), QTime(14, 30, 15));

// A request as the shop received it.
struct Pedido {
    QString path;
    QString funcao;
    QString chave;
    httplib::Headers headers;
    QByteArray body;

    QString header(const char *nome) const
    {
        const auto it = headers.find(nome);
        return it == headers.end() ? QString() : QString::fromStdString(it->second);
    }
};

// The shop's answer to a request: status, reason and body.
struct Resposta {
    int status = 200;
    std::string body;
};

class FakeShop {
public:
    explicit FakeShop(TlsProtocols protocols = {TLS1_2_VERSION, TLS1_2_VERSION})
        : server_([this](httplib::Server &s) { rotas(s); }, protocols)
    {
    }

    QString endereco() const { return server_.url(QString()); }
    std::vector<Pedido> pedidos() const
    {
        std::lock_guard lock(mutex_);
        return pedidos_;
    }
    // How the shop answers the product whose model is given; others get 200, empty.
    void responder(std::function<Resposta(const QByteArray &body)> resposta)
    {
        std::lock_guard lock(mutex_);
        resposta_ = std::move(resposta);
    }

private:
    void rotas(httplib::Server &s)
    {
        s.Post("/api/api.php", [this](const httplib::Request &req, httplib::Response &res) {
            std::lock_guard lock(mutex_);
            const QByteArray body = QByteArray::fromStdString(req.body);
            pedidos_.push_back({QString::fromStdString(req.path), QString::fromStdString(req.get_param_value("funcao")),
                                QString::fromStdString(req.get_param_value("key")), req.headers, body});
            const Resposta r = resposta_ ? resposta_(body) : Resposta{};
            res.status = r.status;
            if (!r.body.empty()) res.set_content(r.body, "text/plain");
        });
        // A shop that moved its address keeps the method and the body.
        s.Post("/antiga/api/api.php", [](const httplib::Request &req, httplib::Response &res) {
            res.set_redirect("/api/api.php?funcao=" + req.get_param_value("funcao") + "&key=" + req.get_param_value("key"),
                             307);
        });
    }

    mutable std::mutex mutex_;
    std::vector<Pedido> pedidos_;
    std::function<Resposta(const QByteArray &)> resposta_;
    TlsTestServer server_;
};

// What the tab would show, in order.
struct Tela : SincronismoView {
    void log(const QString &linha) override
    {
        logs << linha;
        if (aoLogar) aoLogar(linha);
    }
    void status(const QString &texto) override { statuses << texto; }
    void reiniciar(int maximo) override { maximos << maximo; }
    void passo(int posicao) override { passos << posicao; }
    void mostrar(const QString &texto) override { caixas << texto; }
    void mostrarErro(const QString &texto) override { erros << texto; }

    // The lines without their date and time ("dd/mm/yyyy hh:nn:ss").
    QStringList semHora() const
    {
        static const QRegularExpression dataHora(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"));
        QStringList out;
        for (QString l : logs) out << l.remove(dataHora);
        return out;
    }

    QStringList logs, statuses, caixas, erros;
    QList<int> maximos, passos;
    std::function<void(const QString &)> aoLogar;
};

class CatalogApi : public CatalogTest {
protected:
    CatalogApi() : CatalogTest(kAgora)
    {
        setSwitch("ECOMMERCE4", "SIM");
        conectarSuite();
    }

    ApiLojaSettings api() const { return {shop.endereco(), certificateFile(), kChave}; }

    void sincronizar(const OpcoesSincronismo &opcoes, std::optional<Loja> loja = std::nullopt)
    {
        SincronismoApi(local, api(), std::move(loja), opcoes, tela).Button2Click();
    }

    static OpcoesSincronismo soProdutos(bool todos = false)
    {
        return {.grupos = false, .subgrupos = false, .produtos = true, .enviarImagens = true, .todosProdutos = todos};
    }

    // The objects of each request's body.
    static QList<int> objetos(const std::vector<Pedido> &pedidos)
    {
        QList<int> out;
        for (const Pedido &p : pedidos) out << static_cast<int>(p.body.count("{\""));
        return out;
    }

    // Nothing the tab showed carries the key.
    void semChave() const
    {
        for (const QString &l : tela.logs + tela.caixas + tela.statuses) EXPECT_FALSE(l.contains(kChave)) << l.toStdString();
    }

    std::optional<QString> carimbo()
    {
        const auto r = auxRow("DT_ECOMMERCE_PROD");
        return r ? std::optional<QString>(r->value("VAL_RETORNO").asString()) : std::nullopt;
    }

    FakeShop shop;
    Tela tela;
};

TEST_F(CatalogApi, CategoriesGoInBatchesOfAHundred)
{
    struct Caso {
        int grupos;
        QList<int> lotes;
    };
    for (const Caso &c : {Caso{250, {100, 100, 50}}, Caso{200, {100, 100}}, Caso{1, {1}}}) {
        SCOPED_TRACE(c.grupos);
        exec("DELETE FROM GRUPO");
        for (int i = 1; i <= c.grupos; ++i) grupo(i, QStringLiteral("GRUPO %1").arg(i));
        grupo(c.grupos + 1, "NÃO VAI", "NAO");
        const size_t antes = shop.pedidos().size();
        tela = Tela();
        sincronizar({.grupos = true, .subgrupos = true, .produtos = false, .enviarImagens = true, .todosProdutos = false});
        const std::vector<Pedido> todos = shop.pedidos();
        const std::vector<Pedido> pedidos(todos.begin() + static_cast<long>(antes), todos.end());
        EXPECT_EQ(objetos(pedidos), c.lotes);
        for (const Pedido &p : pedidos) EXPECT_EQ(p.funcao, "insert_category");
        QStringList aguarde = tela.logs.filter("Aguarde enviando");
        QStringList esperado;
        int enviados = 0;
        for (const int lote : c.lotes) esperado << QStringLiteral("Aguarde enviando %1 grupo(s)...").arg(enviados += lote);
        EXPECT_EQ(aguarde, esperado);
        EXPECT_TRUE(tela.logs.contains("Sincronismo de grupo(s) finalizado..."));
        EXPECT_TRUE(tela.logs.contains("Nenhum subgrupo para sincronizar!"));
        EXPECT_TRUE(tela.logs.contains("Sincronismo de subgrupo(s) finalizado..."));
    }
}

TEST_F(CatalogApi, GroupsSubgroupsAndProductsGoInThisOrderWithTheHeadersTheShopReads)
{
    grupo(3, "BEBIDAS");
    subgrupo(7, "REFRIGERANTES", 3);
    produto({.codigo = 101, .descricao = "GUARANÁ 2L"});
    sincronizar({.grupos = true, .subgrupos = true, .produtos = true, .enviarImagens = false, .todosProdutos = true});
    const std::vector<Pedido> pedidos = shop.pedidos();
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[0].body, R"([{"category_id":"3","name":"BEBIDAS","sort_order":"3","date_modified":"2026-03-05 14:30:15","date_added":"2026-03-05 14:30:15","status":"1"}])");
    EXPECT_TRUE(pedidos[1].body.startsWith(R"([{"category_id":"7","name":"REFRIGERANTES")"));
    EXPECT_EQ(pedidos[2].funcao, "insert_product");
    for (const Pedido &p : pedidos) {
        EXPECT_EQ(p.chave, kChave);
        EXPECT_EQ(p.header("Accept"), "application/json, text/plain; q=0.9, text/html;q=0.8,");
        EXPECT_EQ(p.header("Accept-Charset"), "UTF-8,*;q=0.8");
        EXPECT_EQ(p.header("Accept-Encoding"), "UTF-8");
        EXPECT_EQ(p.header("Content-Type"), "application/json");
        EXPECT_EQ(p.header("Authorization"), "Bearer " + kChave);
    }
    EXPECT_EQ(tela.semHora().filter(" - 200 - ").size(), 3);
    semChave();
}

TEST_F(CatalogApi, AShopThatMovedIsFollowed)
{
    grupo(3, "BEBIDAS");
    ApiLojaSettings mudou = api();
    mudou.endereco += "/antiga";
    SincronismoApi(local, mudou, std::nullopt,
                   {.grupos = true, .subgrupos = false, .produtos = false, .enviarImagens = false, .todosProdutos = false},
                   tela)
        .Button2Click();
    ASSERT_EQ(shop.pedidos().size(), 1u);
    EXPECT_EQ(shop.pedidos()[0].funcao, "insert_category");
    EXPECT_EQ(objetos(shop.pedidos()), QList<int>{1});
    EXPECT_TRUE(tela.caixas.isEmpty());
}

class CatalogApiProdutos : public CatalogApi {
protected:
    CatalogApiProdutos()
    {
        grupo(3, "BEBIDAS");
        foto = root.writeFile("fotos/cafe.jpg", QByteArray("\xff\xd8 café \r\n\xff\xd9"));
        guardada = QByteArray("\x89PNG\r\n\x1a\n guardada");
        produto({.codigo = 201, .descricao = "CAFÉ TORRADO 500G", .pvenda = "12.9", .est1 = "0.5", .subgrupo = 7});
        produto({.codigo = 202, .descricao = "  SABÃO \"EM\" PÓ*  ", .pvenda = "8", .est1 = "1", .imgEcommerce = foto,
                 .descComplem = "Linha um\r\nLinha dois", .subgrupo = 7, .precoPromocao = "7.49"});
        produto({.codigo = 203, .descricao = "ÓLEO A\"\"\"\"B", .pvenda = "6.75", .est1 = "3",
                 .imgEcommerce = "C:\\Fotos\\oleo.png", .descComplem = "Com\taba \"\"\"\"x\\y 'z'", .subgrupo = 8});
        exec("UPDATE PRODUTO SET ARQ_IMG = ? WHERE CODIGO = 203", {guardada});
        produto({.codigo = 204, .descricao = "FORA DE LINHA", .imgEcommerce = foto, .desativa = "SIM", .subgrupo = 7});
        produto({.codigo = 205, .descricao = "SEM FOTO", .imgEcommerce = "/nao/existe/semfoto.jpg", .subgrupo = 7});
        // Before the first stamp: never sent as changed.
        produto({.codigo = 206, .descricao = "ANTIGO", .dataAtualizacao = QDateTime(QDate(2025, 10, 1), QTime(8, 0))});
        exec("UPDATE LOJAS SET FTP_HOST = '127.0.0.1', FTP_PORTA = ?, FTP_USUARIO = ?, FTP_SENHA = ?, "
             "FTP_CAMINHO_IMG = 'catalog/produtos'",
             {int64_t{ftp.port()}, ftp.user(), ftp.password()});
    }

    void addLojaFtp()
    {
        exec("INSERT INTO LOJAS (COD_EMPRESA, NOME, HOST, FTP_HOST, FTP_PORTA, FTP_USUARIO, FTP_SENHA, FTP_CAMINHO_IMG) "
             "VALUES (1, 'LOJA 1', '127.0.0.1', '127.0.0.1', ?, ?, ?, 'catalog/produtos')",
             {int64_t{ftp.port()}, ftp.user(), ftp.password()});
        local.posicionarLoja(1);
    }

    QStringList corpos() const
    {
        QStringList out;
        for (const Pedido &p : shop.pedidos()) out << QString::fromUtf8(p.body);
        return out;
    }

    FtpTestServer ftp;
    QString foto;
    QByteArray guardada;
};

TEST_F(CatalogApiProdutos, ChangedProductsGoOneARequestWithTheirPicturesAndTheStampMoves)
{
    addLojaFtp();
    ASSERT_FALSE(carimbo());
    OpcoesSincronismo opcoes = soProdutos();
    opcoes.subgrupos = true;
    sincronizar(opcoes, local.QRLoja());

    EXPECT_TRUE(matchesGolden(GOLDEN_DIR, "produtos_alterados.json", corpos()));
    for (const Pedido &p : shop.pedidos()) EXPECT_EQ(p.funcao, "insert_product");
    EXPECT_EQ(ftp.file("catalog/produtos/cafe.jpg"), QByteArray("\xff\xd8 café \r\n\xff\xd9"));
    // The stored picture went from a file of the run's own, under the name
    // the database gives, and nothing was written where that path points.
    EXPECT_EQ(ftp.file("catalog/produtos/oleo.png"), guardada);
    EXPECT_FALSE(QFile::exists(root.filePath("drives/c/Fotos/oleo.png")));
    EXPECT_FALSE(QFile::exists("/nao/existe/semfoto.jpg"));

    EXPECT_EQ(tela.semHora().join(u'\n').toStdString(),
              (QStringList{"Nenhum subgrupo para sincronizar!",
                           "Sincronismo de subgrupo(s) finalizado...",
                           " - Enviando produto 201, aguarde...",
                           " - Preparando dados para envio...",
                           " - Sincronizando com servidor remoto, aguarde...",
                           " - 200 - OK",
                           " - 404 - Imagem não informada!",
                           " - Aguarde, enviando 2 produto(s)...",
                           " - Preparando dados para envio...",
                           " - Sincronizando com servidor remoto, aguarde...",
                           " - 200 - OK",
                           " - Enviando imagem do produto 202, aguarde...",
                           " - 200 - Imagem enviada com sucesso!",
                           " - Aguarde, enviando 3 produto(s)...",
                           " - Preparando dados para envio...",
                           " - Sincronizando com servidor remoto, aguarde...",
                           " - 200 - OK",
                           " - Enviando imagem do produto 203, aguarde...",
                           " - 200 - Imagem enviada com sucesso!",
                           " - Aguarde, enviando 4 produto(s)...",
                           " - Preparando dados para envio...",
                           " - Sincronizando com servidor remoto, aguarde...",
                           " - 200 - OK",
                           " - Aguarde, enviando 5 produto(s)...",
                           " - Preparando dados para envio...",
                           " - Sincronizando com servidor remoto, aguarde...",
                           " - 200 - OK",
                           " - 404 - Imagem não encontrada!",
                           " - Última atualização de produto(s): 05/03/2026 14:30:15",
                           " - Sincronismo de produto(s) finalizado..."})
                  .join(u'\n')
                  .toStdString());
    EXPECT_TRUE(tela.statuses.contains("Sincronizando: 201 - CAFÉ TORRADO 500G..."));
    EXPECT_EQ(tela.statuses.last(), QString());
    EXPECT_EQ(tela.passos, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(carimbo(), "05.03.2026 14:30:15");
    EXPECT_TRUE(tela.caixas.isEmpty());
    semChave();
}

TEST_F(CatalogApiProdutos, WithoutPicturesEveryProductNamesNoImageAndAllProductsLeaveTheDeactivated)
{
    OpcoesSincronismo opcoes = soProdutos(true);
    opcoes.enviarImagens = false;
    opcoes.subgrupos = false;
    sincronizar(opcoes);
    const QStringList enviados = corpos();
    ASSERT_EQ(enviados.size(), 5);  // 201, 202, 203, 205, 206
    for (const QString &corpo : enviados) {
        EXPECT_TRUE(corpo.contains(R"("image":"no_image.png","manufacturer_id":"3")")) << corpo.toStdString();
        EXPECT_FALSE(corpo.contains(R"("model":"204")"));
    }
    EXPECT_TRUE(ftp.commands().isEmpty());
}

TEST_F(CatalogApiProdutos, RefusedProductsAreShownAndKeepTheStampSoTheyGoAgain)
{
    exec("INSERT INTO TAB_AUXILIAR (NREG, TITULO, DESCRICAO, VAL_RETORNO, STATUS) "
         "VALUES (1, 'DT_ECOMMERCE_PROD', 'ULTIMO ENVIO', '01.11.2025 00:00:00', 'ADICIONAR')");
    shop.responder([](const QByteArray &body) {
        if (body.contains(R"("model":"202")")) return Resposta{200, "Produto 202 sem categoria"};
        if (body.contains(R"("model":"203")")) return Resposta{500, ""};
        return Resposta{};
    });
    sincronizar(soProdutos());
    EXPECT_EQ(shop.pedidos().size(), 5u);
    EXPECT_EQ(tela.caixas, QStringList{"Produto 202 sem categoria"});
    const QStringList linhas = tela.semHora();
    EXPECT_TRUE(linhas.contains(" - Produto 202 sem categoria"));
    EXPECT_TRUE(linhas.contains(" - Except: Internal Server Error")) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas.filter("Imagem").size(), 2) << "only the accepted 201 and 205 look for their pictures";
    EXPECT_EQ(carimbo(), "01.11.2025 00:00:00");

    // The next run sends them all again.
    shop.responder({});
    sincronizar(soProdutos());
    EXPECT_EQ(shop.pedidos().size(), 10u);
    EXPECT_EQ(carimbo(), "05.03.2026 14:30:15");
    semChave();
}

TEST_F(CatalogApiProdutos, AnAnswerPastItsBoundFailsAsAnyFailedCall)
{
    exec("INSERT INTO TAB_AUXILIAR (NREG, TITULO, DESCRICAO, VAL_RETORNO, STATUS) "
         "VALUES (1, 'DT_ECOMMERCE_PROD', 'ULTIMO ENVIO', '01.11.2025 00:00:00', 'ADICIONAR')");
    shop.responder([](const QByteArray &body) {
        if (body.contains(R"("model":"202")")) return Resposta{200, std::string(2 * 1024 * 1024, 'x')};
        return Resposta{};
    });
    sincronizar(soProdutos());
    EXPECT_TRUE(tela.caixas.isEmpty()) << "no box holds the answer";
    EXPECT_TRUE(tela.semHora().contains(" - Except: a resposta passou de 1048576 bytes"))
        << tela.semHora().join('\n').toStdString();
    EXPECT_EQ(carimbo(), "01.11.2025 00:00:00");
}

TEST_F(CatalogApiProdutos, AProductChangedDuringTheRunGoesNextRun)
{
    tela.aoLogar = [this](const QString &linha) {
        if (!linha.endsWith("Enviando produto 201, aguarde...")) return;
        // Someone saves product 206 while the run sends, and the run takes a minute.
        exec("UPDATE PRODUTO SET DATAATUALIZACAO = ? WHERE CODIGO = 206", {kAgora.addSecs(10)});
        clock().advanceSecs(60);
    };
    sincronizar(soProdutos());
    EXPECT_EQ(shop.pedidos().size(), 5u);
    EXPECT_EQ(carimbo(), "05.03.2026 14:30:15");

    tela = Tela();
    sincronizar(soProdutos());
    ASSERT_EQ(shop.pedidos().size(), 6u);
    EXPECT_TRUE(shop.pedidos().back().body.contains(R"("model":"206")"));
    EXPECT_EQ(carimbo(), "05.03.2026 14:31:15");

    // Nothing changed since: nothing goes, and the stamp stays.
    tela = Tela();
    sincronizar(soProdutos());
    EXPECT_EQ(shop.pedidos().size(), 6u);
    EXPECT_EQ(tela.semHora(), QStringList{" - Nenhum produto para sincronizar!"});
}

TEST_F(CatalogApiProdutos, AStampThatCannotBeWrittenIsShownInAnErrorBox)
{
    exec("CREATE EXCEPTION SEM_CARIMBO 'carimbo recusado'");
    exec("CREATE TRIGGER TAB_AUXILIAR_SEM_CARIMBO FOR TAB_AUXILIAR BEFORE INSERT OR UPDATE AS "
         "BEGIN EXCEPTION SEM_CARIMBO; END");
    sincronizar(soProdutos());
    EXPECT_EQ(shop.pedidos().size(), 5u);
    EXPECT_TRUE(tela.caixas.isEmpty());
    ASSERT_EQ(tela.erros.size(), 1);
    EXPECT_TRUE(tela.erros[0].contains(QRegularExpression(
        "^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d - Erro ao grava data da atualização: ")))
        << tela.erros[0].toStdString();
    EXPECT_TRUE(tela.erros[0].contains("carimbo recusado"));
    EXPECT_EQ(tela.semHora().last(), " - Sincronismo de produto(s) finalizado...");
    EXPECT_FALSE(carimbo());
}

TEST_F(CatalogApiProdutos, AnUnreadableStampCountsAsTheFirstDay)
{
    exec("INSERT INTO TAB_AUXILIAR (NREG, TITULO, DESCRICAO, VAL_RETORNO, STATUS) "
         "VALUES (1, 'DT_ECOMMERCE_PROD', 'ULTIMO ENVIO', 'ontem', 'ADICIONAR')");
    sincronizar(soProdutos());
    EXPECT_EQ(shop.pedidos().size(), 5u) << "206, changed before 8 October 2025, stays";
    EXPECT_EQ(carimbo(), "05.03.2026 14:30:15");
}

TEST_F(CatalogApiProdutos, AnUntrustedOrNewerOnlyShopGetsNothing)
{
    ApiLojaSettings semConfianca = api();
    semConfianca.caFile.clear();
    SincronismoApi(local, semConfianca, std::nullopt, soProdutos(), tela).Button2Click();
    EXPECT_TRUE(shop.pedidos().empty());
    EXPECT_EQ(tela.semHora().filter(" - Except: ").size(), 5);
    EXPECT_TRUE(tela.caixas.isEmpty());
    EXPECT_FALSE(carimbo());

    // The shop speaks TLS 1.2; one that takes only 1.3 is not reached.
    FakeShop novo({TLS1_3_VERSION, TLS1_3_VERSION});
    tela = Tela();
    SincronismoApi(local, {novo.endereco(), certificateFile(), kChave}, std::nullopt, soProdutos(), tela)
        .Button2Click();
    EXPECT_TRUE(novo.pedidos().empty());
    EXPECT_EQ(tela.semHora().filter(" - Except: ").size(), 5);
    semChave();
}

TEST(CatalogApiSettings, TheAddressAndTheKeyHaveNoDefaultAndAreSaidWhenMissing)
{
    TempGolmRoot root;
    ApiLojaSettings settings = apiLojaSettings();
    EXPECT_EQ(faltaNaApi(settings),
              "Endereço da API da loja não configurado (Conf.ini [ECOMMERCE] EnderecoAPI), VERIFIQUE!");
    root.writeFile("etc/Conf.ini", "[ECOMMERCE]\r\nEnderecoAPI=https://loja.example/\r\n");
    settings = apiLojaSettings();
    EXPECT_EQ(faltaNaApi(settings),
              "Chave da API da loja não configurada (secrets.ini [Vitrine] ChaveAPI), VERIFIQUE!");
    ini::writeSecret(kSecretsSection, "ChaveAPI", kChave);
    settings = apiLojaSettings();
    EXPECT_TRUE(faltaNaApi(settings).isEmpty());
    EXPECT_EQ(settings.produtos(), "https://loja.example/api/api.php?funcao=insert_product&key=" + kChave);
    EXPECT_EQ(settings.categorias(), "https://loja.example/api/api.php?funcao=insert_category&key=" + kChave);

    // The key travels in every call: never in the clear.
    root.writeFile("etc/Conf.ini", "[ECOMMERCE]\r\nEnderecoAPI=http://loja.example\r\n");
    settings = apiLojaSettings();
    EXPECT_EQ(faltaNaApi(settings), "Endereço da API da loja recusado, somente https é aceito "
                                    "(Conf.ini [ECOMMERCE] EnderecoAPI), VERIFIQUE!");
}

}  // namespace
