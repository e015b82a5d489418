#include "caravela/core/support/devtab.h"

#include "caravela/core/api/client.h"
#include "caravela/core/api/endpoints.h"
#include "caravela/core/api/json.h"
#include "caravela/core/cycle/stamp.h"
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/export/jsonobject.h"
#include "caravela/core/export/serverids.h"
#include "caravela/core/export/sql.h"
#include "caravela/core/program/state.h"
#include "caravela/core/support/devobjects.h"

#include <QSet>

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace caravela {

namespace {

FieldSalesUrls urls() { return FieldSalesUrls(lerApiSettings()); }

QDateTime corte() { return *parseStamp(kCorteTestesDev); }

// An array of one object of text members.
QString amostra(std::initializer_list<std::pair<const char *, QString>> membros)
{
    JsonObject objeto;
    for (const auto &[nome, valor] : membros) objeto.texto(nome, valor);
    return jsonArray({objeto.toString()});
}

QString precoAmostra(const QString &produto, const QString &valor, const QString &desconto)
{
    return JsonObject()
        .texto("id_produto", produto)
        .literal("id_tipo_pv", QStringLiteral("2"))
        .literal("valor_nominal", valor)
        .literal("desc_valor", desconto)
        .toString();
}

QString amostraClientes()
{
    ClienteExportado c;
    c.codigo = QStringLiteral("1");
    c.nome = QStringLiteral("CLIENTE DE TESTE");
    c.apelido = QStringLiteral("LOJA DE TESTE");
    c.cpf = QStringLiteral("00000000000");
    c.endereco = QStringLiteral("RUA DE TESTE");
    c.bairro = QStringLiteral("CENTRO");
    c.cidade = QStringLiteral("BELO HORIZONTE");
    c.cep = QStringLiteral("30000000");
    c.estado = QStringLiteral("MG");
    c.numEnd = QStringLiteral("100");
    c.telefone = QStringLiteral("3130000000");
    c.celular = QStringLiteral("31900000000");
    c.obs = QStringLiteral("TESTE");
    return jsonArray({objetoClienteDev(c, lerDominiosEmail())});
}

// Each staff member of the answer ("id" and "codigo_usuario" members, in
// either order) gets its server id in MOBILE.
void gravarIdsDosVendedores(TDM &dm)
{
    QString id;
    QString codigo;
    for (const QString &linha : MemoResposta) {
        const QString membro = memberOfLine(linha);
        if (membro == QLatin1String("id"))
            id = ValorDaLinha(linha);
        else if (membro == QLatin1String("codigo_usuario"))
            codigo = ValorDaLinha(linha);
        if (id.isEmpty() || codigo.isEmpty()) continue;
        bool numero = false;
        const qlonglong codfunc = codigo.toLongLong(&numero);
        if (const QString idServidor = idDoServidor(id); numero && !idServidor.isEmpty()) {
            dm.ConectarBanco();
            gravar(dm, QStringLiteral("UPDATE MOBILE SET ID_SERVER = ? WHERE CODFUNC = ?"),
                   {idServidor, int64_t{codfunc}});
        }
        id.clear();
        codigo.clear();
    }
}

ResultadoDev testarVendedores(TDM &dm)
{
    const QString url = urls().usuarios(vIdEmpresa);
    enviaAPI(url, {}, QStringLiteral("GET"));
    gravarIdsDosVendedores(dm);
    return {true, url, {}};
}

ResultadoDev testarClientes(TDM &dm)
{
    const auto linhas = lerLinhas(
        dm,
        QStringLiteral("SELECT s.CODFUNC, m.ID_MOBILE, m.ID_SERVER, ") + kColunasCliente +
            QStringLiteral(" FROM SERTOR s INNER JOIN LOCAL l ON l.CODSETOR = s.CODIGO "
                           "INNER JOIN CLIENTES c ON c.CODLOCAL = l.CODIGO "
                           "INNER JOIN MOBILE m ON m.CODFUNC = s.CODFUNC "
                           "WHERE c.DATAALT > ? AND (c.DESATIVAR <> 'SIM' OR c.DESATIVAR IS NULL) "
                           "ORDER BY s.CODFUNC, c.CODIGO"),
        {corte()});
    // One array per server id, in the order the salesmen come; a customer
    // once per array, however many devices its salesman has.
    std::vector<QString> ordem;
    std::map<QString, QStringList> objetos;
    std::map<QString, QSet<QString>> codigos;
    const DominiosEmail dominios = lerDominiosEmail();
    for (const fb::Row &linha : linhas) {
        const QString idServidor = idDoServidor(linha["ID_SERVER"].asString());
        if (idServidor.isEmpty()) continue;
        const ClienteExportado cliente = clienteDe(linha);
        if (!objetos.contains(idServidor)) ordem.push_back(idServidor);
        if (codigos[idServidor].contains(cliente.codigo)) continue;
        codigos[idServidor].insert(cliente.codigo);
        objetos[idServidor] << objetoClienteDev(cliente, dominios);
    }
    ResultadoDev resultado;
    for (const QString &idServidor : ordem) {
        const QString json = jsonArray(objetos[idServidor]);
        resultado.url = urls().clientes(idServidor);
        resultado.memo3 << json;
        enviaAPI(resultado.url, json, QStringLiteral("POST"));
    }
    return resultado;
}

ResultadoDev testarProdutos(TDM &dm)
{
    const auto linhas =
        lerLinhas(dm,
                  QStringLiteral("SELECT ") + kColunasProduto +
                      QStringLiteral(" FROM PRODUTO WHERE DATAATUALIZACAO > ? ORDER BY CODIGO"),
                  {corte()});
    QStringList objetos;
    for (const fb::Row &linha : linhas) objetos << objetoProdutoDev(produtoDe(linha));
    return {true, urls().produtos(vIdEmpresa), {jsonArray(objetos)}};
}

}  // namespace

AmostraDev amostraDev(TesteDev teste)
{
    const QString base = lerApiSettings().restBase;
    switch (teste) {
    case TesteDev::Parcelas:
        return {base + QStringLiteral("parcela/2"), amostra({{"codigo_parcelas", QStringLiteral("4551")},
                                                             {"descricao", QStringLiteral("12x")}})};
    case TesteDev::FormaPagamento:
        return {base + QStringLiteral("formapgto/2"), amostra({{"codigo_formaspgto", QStringLiteral("51")},
                                                               {"descricao", QStringLiteral("testando")}})};
    case TesteDev::Pvenda:
        return {base + QStringLiteral("tabela_pv/2"),
                jsonArray({precoAmostra(QStringLiteral("1"), QStringLiteral("10.50"), QStringLiteral("0.00")),
                           precoAmostra(QStringLiteral("2"), QStringLiteral("25.90"), QStringLiteral("1.50"))})};
    case TesteDev::Produtos: {
        ProdutoExportado primeiro{QStringLiteral("1"), QStringLiteral("PRODUTO DE TESTE"), QStringLiteral("REF"),
                                  text::Currency::fromUnits(10), QStringLiteral("7890000000001"),
                                  QStringLiteral("MARCA DE TESTE"), {}, {}};
        ProdutoExportado segundo = primeiro;
        segundo.codigo = QStringLiteral("2");
        segundo.descricao = QStringLiteral("OUTRO PRODUTO DE TESTE");
        segundo.codigoBarra = QStringLiteral("7890000000002");
        return {base + QStringLiteral("produto/2"),
                jsonArray({objetoProdutoDev(primeiro), objetoProdutoDev(segundo)})};
    }
    case TesteDev::Vendedor:
        return {base + QStringLiteral("usuario/2"),
                amostra({{"codigo_usuario", QStringLiteral("1")},
                         {"nome_usuario", QStringLiteral("VENDEDOR DE TESTE")},
                         {"mac_auth", QStringLiteral("00:00:00:00:00:00")},
                         {"email", QStringLiteral("vendedor@") + lerDominiosEmail().cliente}})};
    case TesteDev::Clientes:
        break;
    }
    return {base + QStringLiteral("cliente_user/35"), amostraClientes()};
}

ResultadoDev Button1Click(TDM &dm, TesteDev teste)
{
    if (!BuscarIdEmpresa(dm)) return {false, {}, {}};
    switch (teste) {
    case TesteDev::Vendedor:
        return testarVendedores(dm);
    case TesteDev::Clientes:
        return testarClientes(dm);
    case TesteDev::Produtos:
        return testarProdutos(dm);
    case TesteDev::FormaPagamento:
    case TesteDev::Parcelas:
    case TesteDev::Pvenda:
        break;
    }
    return {};
}

}  // namespace caravela
