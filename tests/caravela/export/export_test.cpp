// The export to the field-sales service against the fake service on
// loopback: the bodies as the server receives them, the batches, the stamps
// that decide what goes (and hold when a request fails), and the server ids
// of the company, its price type and the salesmen.
#include "caravela/core/export/export.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "tests/caravela/support/caravelatest.h"
#include "tests/caravela/support/exportdata.h"

#include <nlohmann/json.hpp>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace caravela;

const QDateTime kAgora(QDate(2024, 5, 13), QTime(10, 0));
// After the bridge's stamps of the fixture, before the suite's.
const QDateTime kAlterado(QDate(2024, 5, 12), QTime(15, 0));
const QDateTime kAntigo(QDate(2024, 1, 2), QTime(8, 0));

class SilentView : public ExportView {
public:
    void limparMemos() override {}
    void mostrarAba() override {}
    void progresso(Barra, int, int) override {}
    void barraProduto(int, int) override {}
    void concluir(bool) override {}
};

// One company registered on the server, salesman 7 (server id 12) with a
// sector and a place, and stamps as after an earlier export: the bridge's of
// 10/05 08:00, the suite's last changes of 13/05 09:00.
class Export : public CaravelaTest {
protected:
    Export() : CaravelaTest(kAgora)
    {
        BridgeEnvironment::useServer(server);
        setCompany({{QStringLiteral("NOME"), QStringLiteral("EMPÓRIO BOA VISTA LTDA")},
                    {QStringLiteral("CPF_CGC"), FakeFieldSales::kCnpj},
                    {QStringLiteral("FV_IDEMPRESA"), FakeFieldSales::kEmpresa}});
        addSalesman(db(), 7);
        server.setSalesman(QStringLiteral("7"), QStringLiteral("12"));
        setStamp(db(), QStringLiteral("FV_DTSIC_CLIENTE"), kCarimbo);
        setStamp(db(), QStringLiteral("DT_ULTGOLM_CLI"), kUltimaAlteracao);
        setStamp(db(), QStringLiteral("FV_DTSIC_PRODUTO"), kCarimbo);
        setStamp(db(), QStringLiteral("DT_ULTGOLM_PROD"), kUltimaAlteracao);
    }

    std::vector<AvisoExportacao> exportar(const ExportOptions &opcoes = {})
    {
        SilentView view;
        return Exportacao(dm, opcoes, view).Button9Click();
    }
    QString stamp(const QString &titulo)
    {
        const auto found = auxRow(titulo);
        return found ? found->value("VAL_RETORNO").asString() : QStringLiteral("(none)");
    }
    // "salesman id:customer code" of each customer request, in order.
    QStringList customersSent(size_t from = 0) const
    {
        QStringList sent;
        const auto requests = server.requests(QStringLiteral("clientes"));
        for (size_t i = from; i < requests.size(); ++i) {
            const auto body = nlohmann::json::parse(requests[i].body.toStdString());
            sent << requests[i].path.section(u'/', -1) + u':' +
                        QString::fromStdString(body.at(0).at("codigo_cliente").get<std::string>());
        }
        return sent;
    }
    // The codes of the products sent, in order.
    QStringList productsSent() const
    {
        QStringList sent;
        for (const QString &body : bodies(server, QStringLiteral("produtos")))
            for (const auto &product : nlohmann::json::parse(body.toStdString()))
                sent << QString::fromStdString(product.at("codigo_produto").get<std::string>());
        return sent;
    }
    QStringList excepts() const { return bridge.traced().filter(QStringLiteral(" Except: ")); }

    static inline const QString kCarimbo = QStringLiteral("10.05.2024 08:00:00");
    static inline const QString kUltimaAlteracao = QStringLiteral("13.05.2024 09:00:00");

    FakeFieldSales server;
};

TEST_F(Export, ACustomerGoesToItsSalesmanAsTheServerReadsIt)
{
    setConf(QStringLiteral("Caravela"), QStringLiteral("DominioEmailEmpresarial"), QStringLiteral("empresa.exemplo"));
    setConf(QStringLiteral("Caravela"), QStringLiteral("DominioEmailCliente"), QStringLiteral("cliente.exemplo"));
    addCustomer(db(), {.codigo = 1,
                       .codlocal = placeOf(7),
                       .nome = QStringLiteral("SÃO JOSÉ MATERIAIS"),
                       .apelido = QStringLiteral("Zé das Peças"),
                       .cpf = QStringLiteral("12.345.678/0001-95"),
                       .rg = QStringLiteral("123456"),
                       .email = QStringLiteral("loja@exemplo.com.br"),
                       .endereco = QStringLiteral(R"( Av. "Brasil": 10-B *\ )"),
                       .bairro = QStringLiteral("SÃO BENTO"),
                       .cidade = QStringLiteral("BELO HORIZONTE"),
                       .cep = QStringLiteral("30110000"),
                       .estado = QStringLiteral("MG"),
                       .numEnd = QStringLiteral("10"),
                       .telefone = QStringLiteral("3132221111"),
                       .celular = QStringLiteral("31999990000"),
                       .desativar = QStringLiteral("NAO"),
                       .nomeContato = QStringLiteral("MARIA"),
                       .obs = QStringLiteral("PAGA EM DIA"),
                       .dataalt = kAlterado});
    addCustomer(db(), {.codigo = 2,
                       .codlocal = placeOf(7),
                       .nome = QStringLiteral("JOÃO"),
                       .desativar = QStringLiteral("SIM"),
                       .dataalt = kAlterado});
    const QString obs = QStringLiteral(R"(diz "oi" \ tchau)");
    addCustomer(db(), {.codigo = 3, .codlocal = placeOf(7), .nome = QStringLiteral("ANA"), .obs = obs, .dataalt = kAlterado});

    EXPECT_TRUE(exportar().empty());

    const auto sent = server.requests(QStringLiteral("clientes"));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].path, QStringLiteral("/api/clientes/12"));
    EXPECT_EQ(sent[0].body,
              QStringLiteral(
                  R"([{"codigo_cliente":"1","nome_fantasia":"SAO JOSE MATERIAIS","razao_social":"Ze das Pecas",)"
                  R"("cnpj":"12.345.678/0001-95","IE":"123456","segmento":"OUTROS",)"
                  R"("email_empresarial":"1@empresa.exemplo","endereco":"Av. Brasil 10B","bairro":"SÃO BENTO",)"
                  R"("cidade":"BELO HORIZONTE","cep":"30110000","uf":"MG","numero":"10","telefone":"3132221111",)"
                  R"("whatsapp":"31999990000","contador":"1","resp_empresa":"MARIA","email":"loja@exemplo.com.br",)"
                  R"("observacao":"PAGA EM DIA","ativo":true}])")
                  .toUtf8());
    EXPECT_EQ(sent[1].body,
              QByteArray(R"([{"codigo_cliente":"2","nome_fantasia":"JOAO","razao_social":"JOAO",)"
                         R"("cnpj":"00000000000","IE":"00000000","segmento":"OUTROS","endereco":"---",)"
                         R"("bairro":"---","cidade":"---","cep":"00000000","uf":"---","numero":"0",)"
                         R"("telefone":"---","whatsapp":"000000000","contador":"0","resp_empresa":"---",)"
                         R"("email":"2@cliente.exemplo","observacao":"---","ativo":false}])"));
    const auto third = nlohmann::json::parse(sent[2].body.toStdString(), nullptr, false);
    ASSERT_FALSE(third.is_discarded()) << sent[2].body.toStdString();
    EXPECT_EQ(QString::fromStdString(third.at(0).at("observacao").get<std::string>()), obs);
}

TEST_F(Export, AProductItsPriceAndItsDeactivationAsTheServerReadsThem)
{
    addProduct(db(), {.codigo = 10,
                      .descricao = QStringLiteral(R"( TV 32" *LED\X )"),
                      .ref = QStringLiteral("AB-12c"),
                      .est1 = money("12.5"),
                      .codigoBarra = QStringLiteral("7891234567890"),
                      .fabricante = QStringLiteral(R"( "ACME" )"),
                      .local = QStringLiteral(" A1 "),
                      .pvenda = money("12.5"),
                      .dataatualizacao = kAlterado});
    addProduct(db(), {.codigo = 11,
                      .descricao = QStringLiteral("CABO"),
                      .desativa = QStringLiteral("NAO"),
                      .pvenda = money("1234.5678"),
                      .descForcaVenda = money("2.5"),
                      .dataatualizacao = kAlterado});
    addProduct(db(), {.codigo = 12,
                      .descricao = QStringLiteral("RADIO"),
                      .est1 = money("0"),
                      .desativa = QStringLiteral("SIM"),
                      .pvenda = money("9"),
                      .dataatualizacao = kAlterado});

    EXPECT_TRUE(exportar().empty());

    const auto produtos = server.requests(QStringLiteral("produtos"));
    ASSERT_EQ(produtos.size(), 1u);
    EXPECT_EQ(produtos[0].path, QStringLiteral("/api/produtos/31"));
    EXPECT_EQ(produtos[0].body,
              QByteArray(R"([{"codigo_produto":"10","descricao":"TV 32 LED-X","referencia":"ABc","marca":"ACME",)"
                         R"("estoque":"12.5","codigobarra":"7891234567890","local":"A1","ativo":"1"},)"
                         R"({"codigo_produto":"11","descricao":"CABO","referencia":"","marca":"","estoque":"0.00",)"
                         R"("codigobarra":"","local":"","ativo":"1"},)"
                         R"({"codigo_produto":"12","descricao":"RADIO","referencia":"","marca":"","estoque":"0",)"
                         R"("codigobarra":"","local":"","ativo":"0"}])"));
    const auto precos = server.requests(QStringLiteral("tabelas_pv"));
    ASSERT_EQ(precos.size(), 1u);
    EXPECT_EQ(precos[0].path, QStringLiteral("/api/tabelas_pv/31"));
    EXPECT_EQ(precos[0].body,
              QByteArray(R"([{"codigo_produto":"10","id_tipo_pv":5,"valor_nominal":12.50,"desc_valor":0.00},)"
                         R"({"codigo_produto":"11","id_tipo_pv":5,"valor_nominal":1234.57,"desc_valor":2.50}])"));
    const auto desativados = server.requests(QStringLiteral("get_desatprod"));
    ASSERT_EQ(desativados.size(), 1u);
    EXPECT_EQ(desativados[0].params.at(QStringLiteral("empresa")), FakeFieldSales::kEmpresa);
    EXPECT_EQ(desativados[0].params.at(QStringLiteral("codproduto")), QStringLiteral("12"));
    EXPECT_EQ(stamp(QStringLiteral("FV_DTSIC_PRODUTO")), kUltimaAlteracao);
}

class Batches : public Export, public ::testing::WithParamInterface<std::pair<int, std::vector<int>>> {};

TEST_P(Batches, ProductsThenPricesGoInArraysOfAHundred)
{
    const auto &[changed, sizes] = GetParam();
    if (changed > 0) addProducts(db(), 1, changed, kAlterado);
    addProducts(db(), 1000, 3, kAntigo);

    exportar();

    EXPECT_EQ(arraySizes(server, QStringLiteral("produtos")), sizes);
    EXPECT_EQ(arraySizes(server, QStringLiteral("tabelas_pv")), sizes);
    const QString enviando = QStringLiteral(" - Aguarde, enviando: %1 produtos...").arg(changed);
    EXPECT_EQ(bridge.traced().filter(enviando).size(), static_cast<qsizetype>(sizes.size()));
}

INSTANTIATE_TEST_SUITE_P(Export, Batches,
                         ::testing::Values(std::pair(250, std::vector<int>{100, 100, 50}),
                                           std::pair(100, std::vector<int>{100}), std::pair(0, std::vector<int>{})));

TEST_F(Export, TheStampsDecideWhichCustomersGoToWhichSalesman)
{
    addSalesman(db(), 8);
    server.setSalesman(QStringLiteral("8"), QStringLiteral("13"));
    addCustomer(db(), {.codigo = 1, .codlocal = placeOf(7), .nome = QStringLiteral("A"), .dataalt = kAlterado});
    addCustomer(db(), {.codigo = 2, .codlocal = placeOf(7), .nome = QStringLiteral("B"), .dataalt = kAntigo});
    addCustomer(db(), {.codigo = 3, .codlocal = placeOf(8), .nome = QStringLiteral("C"), .dataalt = kAlterado});
    const QString sentinela = QStringLiteral("01.01.1001 01:00:00");
    const QStringList todos{QStringLiteral("12:1"), QStringLiteral("12:2"), QStringLiteral("12:3"),
                            QStringLiteral("13:1"), QStringLiteral("13:2"), QStringLiteral("13:3")};
    const struct {
        const char *name;
        QString carimbo, ultima;
        bool todos;
        QStringList sent;
        QString after;  // FV_DTSIC_CLIENTE afterwards
    } rows[] = {
        {"changed since the stamp", kCarimbo, kUltimaAlteracao, false,
         {QStringLiteral("12:1"), QStringLiteral("13:3")}, kUltimaAlteracao},
        {"nothing changed", kUltimaAlteracao, kUltimaAlteracao, false, {}, kUltimaAlteracao},
        {"nothing changed, Todos", kUltimaAlteracao, kUltimaAlteracao, true, todos, kUltimaAlteracao},
        {"no change the suite wrote", sentinela, sentinela, false, todos, sentinela},
    };
    for (const auto &row : rows) {
        setStamp(db(), QStringLiteral("FV_DTSIC_CLIENTE"), row.carimbo);
        setStamp(db(), QStringLiteral("DT_ULTGOLM_CLI"), row.ultima);
        const size_t before = server.requests(QStringLiteral("clientes")).size();
        exportar({.produtos = false, .modoSuporte = row.todos, .todos = row.todos});
        EXPECT_EQ(customersSent(before), row.sent) << row.name;
        EXPECT_EQ(stamp(QStringLiteral("FV_DTSIC_CLIENTE")), row.after) << row.name;
    }
}

TEST_F(Export, TheFirstCustomerExportSendsWhatChangedSinceDecember2023)
{
    exec(QStringLiteral("DELETE FROM TAB_AUXILIAR WHERE TITULO = 'FV_DTSIC_CLIENTE'"));
    const QDateTime inicio(QDate(2023, 12, 1), QTime(18, 9, 54));
    addCustomer(db(), {.codigo = 1, .codlocal = placeOf(7), .nome = QStringLiteral("A"), .dataalt = inicio});
    addCustomer(db(), {.codigo = 2, .codlocal = placeOf(7), .nome = QStringLiteral("B"), .dataalt = inicio.addSecs(-1)});
    addCustomer(db(), {.codigo = 3, .codlocal = placeOf(7), .nome = QStringLiteral("C"), .datacadastro = inicio.date()});
    addCustomer(db(), {.codigo = 4,
                       .codlocal = placeOf(7),
                       .nome = QStringLiteral("D"),
                       .dataatualizacao = QDateTime(QDate(2024, 2, 1), QTime(9, 0))});

    exportar({.produtos = false});

    EXPECT_EQ(customersSent(), (QStringList{QStringLiteral("12:1"), QStringLiteral("12:3"), QStringLiteral("12:4")}));
    EXPECT_EQ(stamp(QStringLiteral("DT_ULTGOLM_CLI")), QStringLiteral("01.01.1001 01:00:00"));
    EXPECT_EQ(stamp(QStringLiteral("FV_DTSIC_CLIENTE")), QStringLiteral("2024-05-13 10:00:00"));
}

TEST_F(Export, ARequestThatFailsHoldsTheStampOfItsStepAndGoesAgain)
{
    addCustomer(db(), {.codigo = 1, .codlocal = placeOf(7), .nome = QStringLiteral("A"), .dataalt = kAlterado});
    addProduct(db(), {.codigo = 10, .descricao = QStringLiteral("CABO"), .pvenda = money("3"), .dataatualizacao = kAlterado});
    addProduct(db(), {.codigo = 11, .descricao = QStringLiteral("RADIO"), .desativa = QStringLiteral("SIM"),
                      .dataatualizacao = kAlterado});
    const struct {
        const char *funcao;
        const char *held;   // the stamp that must not move
        const char *moved;  // the other one
    } rows[] = {// First: once asked, the salesman's id is kept.
                {"get_buscaidfunc", "FV_DTSIC_CLIENTE", "FV_DTSIC_PRODUTO"},
                {"clientes", "FV_DTSIC_CLIENTE", "FV_DTSIC_PRODUTO"},
                {"produtos", "FV_DTSIC_PRODUTO", "FV_DTSIC_CLIENTE"},
                {"tabelas_pv", "FV_DTSIC_PRODUTO", "FV_DTSIC_CLIENTE"},
                {"get_desatprod", "FV_DTSIC_PRODUTO", "FV_DTSIC_CLIENTE"}};
    for (const auto &row : rows) {
        const QString funcao = QString::fromUtf8(row.funcao);
        for (const char *titulo : {"FV_DTSIC_CLIENTE", "FV_DTSIC_PRODUTO"}) setStamp(db(), QString::fromUtf8(titulo), kCarimbo);
        const size_t before = server.requests(funcao).size();
        server.failNext(funcao, FakeFieldSales::Failure::Status500);

        exportar();
        EXPECT_EQ(stamp(QString::fromUtf8(row.held)), kCarimbo) << row.funcao;
        EXPECT_EQ(stamp(QString::fromUtf8(row.moved)), kUltimaAlteracao) << row.funcao;

        exportar();
        const auto requests = server.requests(funcao);
        ASSERT_EQ(requests.size(), before + 2) << row.funcao << ": sent again";
        EXPECT_EQ(requests[before + 1].body, requests[before].body) << row.funcao;
        EXPECT_EQ(requests[before + 1].params, requests[before].params) << row.funcao;
        EXPECT_EQ(stamp(QString::fromUtf8(row.held)), kUltimaAlteracao) << row.funcao;
    }
    EXPECT_EQ(excepts().size(), 3) << "each failed POST is traced";
}

TEST_F(Export, ADeactivationTheServerTookWithAnEmptyAnswerMovesTheStamp)
{
    addProduct(db(), {.codigo = 11, .descricao = QStringLiteral("RADIO"), .desativa = QStringLiteral("SIM"),
                      .dataatualizacao = kAlterado});
    server.answerWith(QStringLiteral("get_desatprod"), QByteArray());

    exportar({.clientes = false});

    EXPECT_EQ(server.requests(QStringLiteral("get_desatprod")).size(), 1u);
    EXPECT_EQ(stamp(QStringLiteral("FV_DTSIC_PRODUTO")), kUltimaAlteracao);
}

TEST_F(Export, AProductChangedAtTheCounterAfterTheStampGoesOut)
{
    const struct {
        QString carimbo;
        QDateTime vendido;
        bool sent;
    } rows[] = {
        {QStringLiteral("04.03.2026 10:00:00"), QDateTime(QDate(2026, 3, 5), QTime(9, 0)), true},
        {QStringLiteral("04/03/2026 10:00:00"), QDateTime(QDate(2026, 3, 5), QTime(9, 0)), true},
        {QStringLiteral("2025-12-03 08:00:00"), QDateTime(QDate(2026, 3, 13), QTime(9, 0)), true},
        {QStringLiteral("04.03.2026 10:00:00"), QDateTime(QDate(2026, 3, 4), QTime(9, 59, 59)), false},
    };
    for (const auto &row : rows) {
        exec(QStringLiteral("DELETE FROM PRODUTO"));
        addProduct(db(), {.codigo = 10, .descricao = QStringLiteral("CABO"), .dataatualizacao = row.vendido});
        setStamp(db(), QStringLiteral("FV_DTSIC_PRODUTO"), row.carimbo);
        const qsizetype before = productsSent().size();
        exportar({.clientes = false});
        EXPECT_EQ(productsSent().size() - before, row.sent ? 1 : 0) << row.carimbo.toStdString();
    }
}

TEST_F(Export, AStampThatIsNoDateStopsItsStep)
{
    addCustomer(db(), {.codigo = 1, .codlocal = placeOf(7), .nome = QStringLiteral("A"), .dataalt = kAlterado});
    addProduct(db(), {.codigo = 10, .descricao = QStringLiteral("CABO"), .dataatualizacao = kAlterado});
    setStamp(db(), QStringLiteral("FV_DTSIC_CLIENTE"), QStringLiteral("ontem"));
    setStamp(db(), QStringLiteral("FV_DTSIC_PRODUTO"), QStringLiteral("32.13.2024 10:00:00"));

    exportar();

    EXPECT_TRUE(server.requests(QStringLiteral("clientes")).empty());
    EXPECT_TRUE(server.requests(QStringLiteral("produtos")).empty());
    EXPECT_TRUE(server.requests(QStringLiteral("tabelas_pv")).empty());
    EXPECT_EQ(stamp(QStringLiteral("DT_ULTGOLM_CLI")), kUltimaAlteracao) << "no first export";
    EXPECT_EQ(stamp(QStringLiteral("FV_DTSIC_CLIENTE")), QStringLiteral("ontem"));
    EXPECT_EQ(excepts().size(), 2);
    EXPECT_TRUE(excepts().value(0).endsWith(QStringLiteral(" Except: data de sincronização inválida em "
                                                           "FV_DTSIC_CLIENTE: \"ontem\"")));
}

TEST_F(Export, TheCompanyIdComesFromTheServerOnlyWhenItIsOne)
{
    addProduct(db(), {.codigo = 10, .descricao = QStringLiteral("CABO"), .dataatualizacao = kAlterado});
    const struct {
        const char *stored;
        QByteArray answer;
        int status;
        const char *kept;  // FV_IDEMPRESA afterwards; null: none
        AvisoExportacao::Tipo said = AvisoExportacao::EmpresaNaoCadastrada;  // when none is kept
    } cases[] = {
        {"", R"({"id":31})", 200, "31"},
        {"", R"({"id":"31"})", 200, "31"},
        {"null", R"({"id":"31"})", 200, "31"},
        {"", R"({"id":null})", 200, nullptr},
        {"", R"({"id":"0"})", 200, nullptr},
        {"", "<html><body>erro</body></html>", 200, nullptr},
        {"", "", 500, nullptr, AvisoExportacao::ServicoInacessivel},
    };
    for (const auto &c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        exec(QStringLiteral("UPDATE EMPRESA SET FV_IDEMPRESA = ?"), {stored.isEmpty() ? fb::Value() : fb::Value(stored)});
        vIdEmpresa.clear();
        server.answerWith(QStringLiteral("empresacnpj"), c.answer, c.status);
        const size_t before = server.requests().size();

        const auto avisos = exportar({.clientes = false});

        const std::string name = c.answer.toStdString();
        const auto empresa = row(QStringLiteral("SELECT FV_IDEMPRESA FROM EMPRESA"));
        const auto requests = server.requests();
        if (c.kept) {
            EXPECT_TRUE(avisos.empty()) << name;
            EXPECT_EQ(empresa->value(0).asString(), QString::fromUtf8(c.kept)) << name;
            EXPECT_EQ(vIdEmpresa, QString::fromUtf8(c.kept)) << name;
            EXPECT_EQ(server.requests(QStringLiteral("produtos")).back().path, QStringLiteral("/api/produtos/31")) << name;
        } else {
            ASSERT_EQ(avisos.size(), 1u) << name;
            EXPECT_EQ(avisos[0].tipo, c.said) << name;
            EXPECT_TRUE(empresa->value(0).isNull()) << name;
            ASSERT_EQ(requests.size(), before + 1) << name << ": nothing but the question";
            EXPECT_EQ(requests.back().funcao, QStringLiteral("empresacnpj")) << name;
        }
    }
}

TEST_F(Export, WithoutTheServiceConfiguredNothingIsAskedNorWarned)
{
    addProduct(db(), {.codigo = 10, .descricao = QStringLiteral("CABO"), .dataatualizacao = kAlterado});
    exec(QStringLiteral("UPDATE EMPRESA SET FV_IDEMPRESA = NULL"));
    setConf(QStringLiteral("Caravela"), QStringLiteral("EnderecoServidorRest"), QString());

    EXPECT_TRUE(exportar().empty());

    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(excepts().size(), 1);
    EXPECT_EQ(stamp(QStringLiteral("FV_DTSIC_PRODUTO")), kCarimbo);
}

TEST_F(Export, ASalesmanWithoutAServerIdIsSkipped)
{
    addSalesman(db(), 8);
    server.setSalesman(QStringLiteral("8"), QStringLiteral("0"));
    addSalesman(db(), 9);  // the server knows no id for him
    addSalesman(db(), 10, QStringLiteral("FORÇA VEND"));
    exec(QStringLiteral("UPDATE FUNCION SET ID_SERVER_FV = '44' WHERE CODIGO = 10"));
    addSalesman(db(), 11, QStringLiteral("CAIXA"));
    for (const int salesman : {7, 8, 9, 10, 11})
        addCustomer(db(), {.codigo = salesman, .codlocal = placeOf(salesman), .nome = QStringLiteral("C"), .dataalt = kAlterado});

    exportar({.produtos = false});

    EXPECT_EQ(customersSent(), (QStringList{QStringLiteral("12:7"), QStringLiteral("44:10")}));
    QStringList asked;
    for (const RecordedRequest &r : server.requests(QStringLiteral("get_buscaidfunc"))) asked << r.params.at(QStringLiteral("codusuario"));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")}));
    QStringList kept;
    for (const fb::Row &r : rows(QStringLiteral("SELECT CODIGO, ID_SERVER_FV FROM FUNCION ORDER BY CODIGO")))
        kept << r.value(0).asString() + u'=' + (r.value(1).isNull() ? QStringLiteral("null") : r.value(1).asString());
    EXPECT_EQ(kept, (QStringList{QStringLiteral("7=12"), QStringLiteral("8=null"), QStringLiteral("9=null"),
                                 QStringLiteral("10=44"), QStringLiteral("11=null")}));
}

TEST_F(Export, WithoutAPriceTypeNoPriceGoesAndTheProductStampHolds)
{
    addProduct(db(), {.codigo = 10, .descricao = QStringLiteral("CABO"), .pvenda = money("3"), .dataatualizacao = kAlterado});
    server.answerWith(QStringLiteral("get_buscaforpgto"), R"([{"id":"0"}])");

    EXPECT_EQ(exportar(), std::vector<AvisoExportacao>{AvisoExportacao::EmpresaNaoEncontrada});
    EXPECT_TRUE(exportar().empty()) << "said once a run";
    EXPECT_EQ(server.requests(QStringLiteral("produtos")).size(), 2u);
    EXPECT_TRUE(server.requests(QStringLiteral("tabelas_pv")).empty());
    EXPECT_EQ(stamp(QStringLiteral("FV_DTSIC_PRODUTO")), kCarimbo);
    EXPECT_EQ(server.requests(QStringLiteral("get_buscaforpgto")).size(), 2u) << "no id is kept";

    server.answerWith(QStringLiteral("get_buscaforpgto"), R"([{"id":5}])");
    exportar();
    exportar();
    EXPECT_EQ(bodies(server, QStringLiteral("tabelas_pv")).value(0),
              QStringLiteral(R"([{"codigo_produto":"10","id_tipo_pv":5,"valor_nominal":3.00,"desc_valor":0.00}])"));
    EXPECT_EQ(stamp(QStringLiteral("FV_DTSIC_PRODUTO")), kUltimaAlteracao);
    EXPECT_EQ(server.requests(QStringLiteral("get_buscaforpgto")).size(), 3u) << "a valid id is kept for the run";
}

TEST_F(Export, WithoutAnAnswerForThePriceTypeTheServiceIsSaidUnreachableAndNothingMoves)
{
    addCustomer(db(), {.codigo = 1, .codlocal = placeOf(7), .nome = QStringLiteral("ANA"), .dataalt = kAlterado});
    addProduct(db(), {.codigo = 10, .descricao = QStringLiteral("CABO"), .pvenda = money("3"), .dataatualizacao = kAlterado});
    const struct {
        const char *what;
        std::function<void()> fail;
    } rows[] = {
        {"HTTP 500", [&] { server.failNext(QStringLiteral("get_buscaforpgto"), FakeFieldSales::Failure::Status500); }},
        {"connection broken", [&] { server.failNext(QStringLiteral("get_buscaforpgto"), FakeFieldSales::Failure::Reset); }},
        {"certificate not trusted",
         [&] { setConf(QStringLiteral("Caravela"), QStringLiteral("CertificadosConfiaveis"), QString()); }},
    };
    for (const auto &row : rows) {
        vIdTipoPV.clear();
        servicoInacessivelAvisado = false;
        const size_t excepted = excepts().size();
        row.fail();

        const std::vector<AvisoExportacao> avisos = exportar();

        ASSERT_EQ(avisos.size(), 1u) << row.what;
        EXPECT_EQ(avisos[0].tipo, AvisoExportacao::ServicoInacessivel) << row.what;
        EXPECT_FALSE(avisos[0].erro.isEmpty()) << row.what;
        EXPECT_EQ(excepts().size(), excepted + 1) << row.what;
        EXPECT_TRUE(excepts().last().endsWith(avisos[0].erro)) << row.what;
        for (const char *funcao : {"clientes", "produtos", "tabelas_pv"})
            EXPECT_TRUE(server.requests(QString::fromLatin1(funcao)).empty()) << row.what << ": " << funcao;
        EXPECT_EQ(stamp(QStringLiteral("FV_DTSIC_CLIENTE")), kCarimbo) << row.what;
        EXPECT_EQ(stamp(QStringLiteral("FV_DTSIC_PRODUTO")), kCarimbo) << row.what;
        setConf(QStringLiteral("Caravela"), QStringLiteral("CertificadosConfiaveis"), certificateFile());
    }

    server.failNext(QStringLiteral("get_buscaforpgto"), FakeFieldSales::Failure::Status500);
    EXPECT_TRUE(exportar().empty()) << "said once until the service answers";
    EXPECT_TRUE(exportar().empty()) << "it answers: no box";
    EXPECT_EQ(stamp(QStringLiteral("FV_DTSIC_PRODUTO")), kUltimaAlteracao);
    EXPECT_EQ(server.requests(QStringLiteral("tabelas_pv")).size(), 1u);
}

TEST_F(Export, ItsStepsAreTracedShownInTheStatusWindowAndLogged)
{
    addCustomer(db(), {.codigo = 1, .codlocal = placeOf(7), .nome = QStringLiteral("ANA"), .dataalt = kAlterado});
    addProduct(db(), {.codigo = 10, .descricao = QStringLiteral("CABO"), .pvenda = money("3"), .dataatualizacao = kAlterado});
    QStringList status;
    TDM withStatus([&](const QString &texto) {
        if (!texto.isEmpty()) status << texto;
    });
    withStatus.attach(database.params());
    setLogHabilitado(true);
    SilentView view;

    Exportacao(withStatus, {}, view).Button9Click();

    const QString d = QStringLiteral("13/05/2024 10:00:00");
    EXPECT_EQ(bridge.traced().filter(QStringLiteral("Verif_TabAuxiliar")).size(), 2) << "the two stamps written";
    QStringList screen = bridge.traced();
    screen.removeIf([](const QString &line) { return line.contains(QLatin1String("Verif_TabAuxiliar")); });
    EXPECT_EQ(screen, (QStringList{d + QStringLiteral(" - Executando Envios:"),
                                   QStringLiteral("Posição codigo 2037 **"),
                                   d + QStringLiteral(" - Sincronizando Cliente(s)..."),
                                   d + QStringLiteral(" - Aguarde, enviando: 1 clientes..."),
                                   d + QStringLiteral(" - Sincronizando Produto(s)..."),
                                   d + QStringLiteral(" - Aguarde, enviando: 1 produtos..."),
                                   d + QStringLiteral(" - Sincronizando Tabela de Preços..."),
                                   d + QStringLiteral(" - Aguarde, enviando: 1 preços..."),
                                   d + QStringLiteral(" - Sincronizando Status dos Produtos..."),
                                   d + QStringLiteral(" - Finalizou Envios...")}));
    QStringList log = BridgeEnvironment::logLines();
    log.removeIf([](const QString &line) {
        return line.contains(QLatin1String("EnviaAPI")) || line.contains(QLatin1String("1468")) ||
               line.contains(QLatin1String("Verif_TabAuxiliar"));
    });
    EXPECT_EQ(log, (QStringList{d + QStringLiteral(" :  ** Executando Envios - Posição codigo 2743 **"),
                                d + QStringLiteral(" :  ** Posição codigo 2037 **"),
                                d + QStringLiteral(" :  ** At Cliente - Posição codigo 2096 **"),
                                d + QStringLiteral(" : At Produto Posição codigo 2332 **"),
                                d + QStringLiteral(" : At Tabela de Preços Posição codigo 2410 **"),
                                d + QStringLiteral(" : At Status dos Produtos Posição codigo 2411 **"),
                                d + QStringLiteral(" :  ** Finalizou Envios - Posição codigo 2097 **")}));
    EXPECT_EQ(status, (QStringList{QStringLiteral("Analisando alterações..."), QStringLiteral("Buscando clientes..."),
                                   QStringLiteral("Gerando dados do Clientes...1-ANA"),
                                   QStringLiteral("Analisando dados dos Produtos..."),
                                   QStringLiteral("Gerando Produtos... CABO"),
                                   QStringLiteral("Sincronizando Tabela de Preços...")}));

    status.clear();
    vSilencioso = true;
    Exportacao(withStatus, {.modoSuporte = true, .todos = true}, view).Button9Click();
    EXPECT_EQ(status, QStringList()) << "a tick runs quietly";
    EXPECT_EQ(server.requests(QStringLiteral("clientes")).size(), 2u);
}

}  // namespace
