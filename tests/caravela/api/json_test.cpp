// Reading the service's answers and writing its addresses: the pretty form
// the callers read line by line, one member's value, the text helpers of the
// payloads and the address of every endpoint.
#include "caravela/core/api/endpoints.h"
#include "caravela/core/api/json.h"
#include "caravela/core/api/texts.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace caravela;

TEST(PrettyPrintJson, PutsEveryMemberOnALineOfItsOwnWithItsEscapesResolved)
{
    const QString answer = QStringLiteral(
        R"( [{"id":"7","nome":"S\u00e3o Jos\u00e9, \"centro\"","site":"http:\/\/x","n":12.50,)"
        R"("obs":"linha1\nlinha2","vazio":{},"lista":[1,null,true]},{"id":"8"}] )");
    EXPECT_EQ(prettyPrintJson(answer), (QStringList{
                                           QStringLiteral("["),
                                           QStringLiteral("  {"),
                                           QStringLiteral(R"(    "id":"7",)"),
                                           QStringLiteral(R"(    "nome":"São José, "centro"",)"),
                                           QStringLiteral(R"(    "site":"http://x",)"),
                                           QStringLiteral(R"(    "n":12.50,)"),
                                           QStringLiteral(R"(    "obs":"linha1 linha2",)"),
                                           QStringLiteral(R"(    "vazio":)"),
                                           QStringLiteral("    {"),
                                           QStringLiteral("    },"),
                                           QStringLiteral(R"(    "lista":)"),
                                           QStringLiteral("    ["),
                                           QStringLiteral("      1,"),
                                           QStringLiteral("      null,"),
                                           QStringLiteral("      true"),
                                           QStringLiteral("    ]"),
                                           QStringLiteral("  },"),
                                           QStringLiteral("  {"),
                                           QStringLiteral(R"(    "id":"8")"),
                                           QStringLiteral("  }"),
                                           QStringLiteral("]"),
                                       }));
    EXPECT_EQ(prettyPrintJson(QStringLiteral("[]")), (QStringList{QStringLiteral("["), QStringLiteral("]")}));
    EXPECT_EQ(prettyPrintJson(QStringLiteral("<html><body>Erro</body></html>")), QStringList());
    EXPECT_EQ(prettyPrintJson(QStringLiteral("{\"a\":")), QStringList()) << "a cut answer is no JSON";
    EXPECT_EQ(prettyPrintJson(QString()), QStringList());
}

TEST(PrettyPrintJson, RefusesAnAnswerNestedPastItsBound)
{
    const auto nested = [](int depth) { return QString(depth, u'[') + QString(depth, u']'); };
    EXPECT_EQ(prettyPrintJson(nested(kMaxJsonDepth)).size(), 2 * kMaxJsonDepth);
    EXPECT_EQ(prettyPrintJson(nested(kMaxJsonDepth)).value(kMaxJsonDepth - 1).size(), 2 * (kMaxJsonDepth - 1) + 1);
    EXPECT_THROW(prettyPrintJson(nested(kMaxJsonDepth + 1)), std::runtime_error);
    // 40 KB of brackets would once have taken gigabytes of indentation.
    EXPECT_THROW(prettyPrintJson(nested(20000)), std::runtime_error);
}

TEST(ValorJson, GivesTheMembersJsonText)
{
    const struct {
        const char *texto;
        const char *chave;
        QString valor;
    } rows[] = {
        {R"({"id":31})", "id", QStringLiteral("31")},
        {R"({"id":"31"})", "id", QStringLiteral("\"31\"")},
        {R"({"id":null})", "id", QStringLiteral("null")},
        {R"({"contped":"2","id":"S\u00e3o"})", "id", QStringLiteral("\"São\"")},
        {R"( [] )", "id", QString()},
        {"", "id", QString()},
        {R"({"outro":1})", "id", QStringLiteral("0")},
        {R"([{"id":31}])", "id", QStringLiteral("0")},
        {"<html><body>404</body></html>", "id", QStringLiteral("0")},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(ValorJson(QString::fromUtf8(row.texto), QString::fromUtf8(row.chave)), row.valor) << row.texto;
    }
}

TEST(ValorJson, RefusesAnAnswerNestedPastTheBound)
{
    // The object is the first level: its member holds the others.
    const auto nested = [](int levels) {
        return QStringLiteral(R"({"id":)") + QString(levels - 1, u'[') + QString(levels - 1, u']') + u'}';
    };
    const QString id = QStringLiteral("id");
    EXPECT_EQ(ValorJson(nested(kMaxJsonDepth), id), QString(kMaxJsonDepth - 1, u'[') + QString(kMaxJsonDepth - 1, u']'));
    EXPECT_EQ(ValorJson(nested(kMaxJsonDepth + 1), id), QStringLiteral("0"));
    // As deep as an answer of GetInfor's size bound can be.
    EXPECT_EQ(ValorJson(nested(512 * 1024), id), QStringLiteral("0"));
}

TEST(ValorDaLinha, GivesTheValuePartOfAMemoLine)
{
    const struct {
        const char *linha;
        const char *valor;
    } rows[] = {
        {R"(    "total_pedido":150.5,)", "150.5"},
        {R"("codigo_cliente":"123",)", "123"},
        {R"(  "obs":null)", "null"},
        {R"("datahora":"2024-05-10 14:22:05",)", "2024-05-10 14:22:05"},
        {R"("importado":"1")", "1"},
        {"  {", ""},
    };
    for (const auto &row : rows) EXPECT_EQ(ValorDaLinha(QString::fromUtf8(row.linha)), QString::fromUtf8(row.valor));
    EXPECT_EQ(ValorDaLinha(QStringLiteral("\"obs\":") + QString(300, u'x')), QString(200, u'x'));
}

TEST(PayloadTexts, CleanTheirTexts)
{
    EXPECT_EQ(RemoveAcentos(QStringLiteral("São José #1/2")), QStringLiteral("Sao Jose _1 2"));
    EXPECT_EQ(RemoveAcentos(QStringLiteral("àâãá êé í ôõó ûúü ç ÀÂÃÁ ÊÉ Í ÔÕÓ ÛÚÜ Ç $\\*%\"ñ")),
              QStringLiteral("aaaa ee i ooo uuu c AAAA EE I OOO UUU C _    ñ"));
    EXPECT_EQ(PontoPorVirgula(QStringLiteral("1.234.5")), QStringLiteral("1,234,5"));
    EXPECT_EQ(SoLetras(QStringLiteral("Ref-12a B/Ç")), QStringLiteral("RefaB"));
}

TEST(FieldSalesUrls, NameEveryEndpointWithItsValuesEncoded)
{
    ApiSettings settings;
    settings.phpBase = QStringLiteral("https://web.exemplo/fvendas/api/");
    settings.restBase = QStringLiteral("https://rest.exemplo/api/");
    const FieldSalesUrls urls(settings);
    const QString php = settings.phpBase;
    const QString rest = settings.restBase;
    const struct {
        QString url;
        QString expected;
    } rows[] = {
        {urls.getPedido(QStringLiteral("31"), QStringLiteral("2024-05-08 01:00:00")),
         php + QStringLiteral("api_pedido.php?funcao=get_pedido&codemp=31&datasinc=2024-05-08%2001%3A00%3A00")},
        {urls.getPedItem(QStringLiteral("77")), php + QStringLiteral("api_pedido.php?funcao=get_ped_item&pedido=77")},
        {urls.postPedido(QStringLiteral("77")), php + QStringLiteral("api_pedido.php?funcao=post_pedido&pedido=77")},
        {urls.getVerifPedido(QStringLiteral("31")),
         php + QStringLiteral("api_pedido.php?funcao=get_VerifPedido&empresa=31")},
        {urls.getCliNovo(QStringLiteral("31")), php + QStringLiteral("api_busca_cli.php?funcao=get_cli_novo&empresa=31")},
        {urls.upCodCliente(QStringLiteral("31"), QStringLiteral("9"), QStringLiteral("1204")),
         php + QStringLiteral("api.php?funcao=up_cod_cliente&codemp=31&idcli=9&codcli=1204")},
        {urls.getBuscaForpgto(QStringLiteral("31")),
         php + QStringLiteral("api_busca_forpgto.php?funcao=get_buscaforpgto&empresa=31")},
        {urls.getBuscaIdFunc(QStringLiteral("31"), QStringLiteral("3")),
         php + QStringLiteral("api_busca_idfunc.php?funcao=get_buscaidfunc&empresa=31&codusuario=3")},
        {urls.getDesatProd(QStringLiteral("31"), QStringLiteral("A&B=1")),
         php + QStringLiteral("api_desatprod.php?funcao=get_desatprod&empresa=31&codproduto=A%26B%3D1")},
        {urls.empresaCnpj(QStringLiteral("12.345.678/0001-95")), rest + QStringLiteral("empresacnpj/12.345.678%2F0001-95")},
        {urls.clientes(QStringLiteral("12")), rest + QStringLiteral("clientes/12")},
        {urls.produtos(QStringLiteral("31")), rest + QStringLiteral("produtos/31")},
        {urls.tabelasPv(QStringLiteral("31")), rest + QStringLiteral("tabelas_pv/31")},
        {urls.usuarios(QStringLiteral("31")), rest + QStringLiteral("usuarios/31")},
    };
    for (const auto &row : rows) EXPECT_EQ(row.url, row.expected);
}

}  // namespace
