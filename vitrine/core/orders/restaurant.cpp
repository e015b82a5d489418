#include "vitrine/core/orders/restaurant.h"

#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"
#include "shared/core/utils.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"
#include "vitrine/core/datamodule/webvalues.h"
#include "vitrine/core/online/onlinedb.h"

namespace vitrine {

namespace {

const QString kSelectVendas = QStringLiteral(
    "select (id)NVenda,(date)Data,(customer_id)CodCli,(customer_name)Nome,Total,status from tec_sales ");
const QStringList kColunasVenda{QStringLiteral("NVenda"), QStringLiteral("Data"),  QStringLiteral("CodCli"),
                                QStringLiteral("Nome"),   QStringLiteral("Total"), QStringLiteral("status")};
const QString kSelectItens = QStringLiteral(
    "select (p.code)codigo,(i.sale_id)Pedido,(p.name)Descricao,(i.quantity)Qtde,(i.unit_price)Valor,"
    "(i.subtotal)Total,i.product_id from tec_sale_items i inner join tec_products p on p.id= i.product_id "
    "where i.sale_id =? order by i.id");

// The tax columns of a product by its CFOP.
struct Tributacao {
    fb::Value sittributaria, cst, aliq, aliqEcf, csosn, sequencia;
};

Tributacao tributacaoDe(const QString &cfop)
{
    const QString c = cfop.trimmed();
    if (c == QLatin1String("5102") || c == QLatin1String("5101"))
        return {QStringLiteral("ICMS"), QStringLiteral("000"), text::Currency::fromUnits(18), QStringLiteral("18"),
                QStringLiteral("102"), QStringLiteral("01")};
    if (c == QLatin1String("5403") || c == QLatin1String("5405") || c == QLatin1String("5401"))
        return {QStringLiteral("SUBTRIBUTARIA"), QStringLiteral("060"), text::Currency(), QStringLiteral("0"),
                QStringLiteral("500"), fb::Value()};
    return {};
}

QString codigoDeBarras(int64_t codigo) { return shared::FormataNumeroZeros(13, 0, text::Currency::fromUnits(codigo)); }

// The sale's items; with `travar`, their rows locked in the store's
// transaction, as it has them now.
std::vector<ItemVenda> lerItens(const TDMWeb &web, const QString &id, bool travar = false)
{
    std::vector<ItemVenda> itens;
    for (const QSqlRecord &r :
         web.consultar(kSelectItens + (travar ? QStringLiteral(" lock in share mode") : QString()), {id}))
        itens.push_back({inteiroWeb(r.value(QStringLiteral("product_id"))).value_or(0),
                         textoWeb(r, QStringLiteral("codigo")), textoWeb(r, QStringLiteral("Descricao")),
                         decimalDe(r.value(QStringLiteral("Qtde"))), decimalDe(r.value(QStringLiteral("Valor"))),
                         decimalDe(r.value(QStringLiteral("Total")))});
    return itens;
}

// The items as the sale's DAV keeps them: a code that is no number names no product.
std::vector<ItemDaOrigem> daOrigem(const std::vector<ItemVenda> &itens)
{
    std::vector<ItemDaOrigem> origem;
    for (const ItemVenda &item : itens) {
        const std::optional<int> codigo = text::tryStrToInt(item.codigo.trimmed());
        origem.push_back({codigo ? std::optional<int64_t>(*codigo) : std::nullopt, item.qtde, item.valor});
    }
    return origem;
}

std::optional<ClienteRestaurante> lerCliente(const TDMWeb &web, int64_t id)
{
    const auto rows = web.consultar(QStringLiteral("SELECT * FROM tec_customers WHERE id = ? "),
                                    {QVariant::fromValue<qlonglong>(id)});
    if (rows.empty()) return std::nullopt;
    const QSqlRecord &r = rows.front();
    auto t = [&r](const char *campo) { return textoWeb(r, QString::fromLatin1(campo)); };
    return ClienteRestaurante{t("name"), t("endereco"), t("bairro"), t("cidade"), t("codigocidade"), t("estado"),
                              t("cep"),  t("phone"),    t("cf1"),    t("numero"), t("email")};
}

ProdutoRestaurante lerProduto(const TDMWeb &web, int64_t id)
{
    ProdutoRestaurante p;
    const auto rows = web.consultar(QStringLiteral("SELECT * FROM tec_products WHERE id = ? "),
                                    {QVariant::fromValue<qlonglong>(id)});
    if (rows.empty()) return p;
    const QSqlRecord &r = rows.front();
    auto t = [&r](const char *campo) { return textoWeb(r, QString::fromLatin1(campo)); };
    p = {t("name"),    inteiroWeb(r.value(QStringLiteral("CATEGORY_id"))).value_or(0),
         {},           decimalDe(r.value(QStringLiteral("price"))),
         decimalDe(r.value(QStringLiteral("cost"))),         decimalDe(r.value(QStringLiteral("quantity"))),
         t("details"), t("unit"), t("ncm"), t("cest"), t("cfop"), t("cfop2")};
    const auto categorias = web.consultar(QStringLiteral("SELECT * FROM tec_categories WHERE id = ? "),
                                          {QVariant::fromValue<qlonglong>(p.categoria)});
    if (!categorias.empty()) p.nomeCategoria = textoWeb(categorias.front(), QStringLiteral("name"));
    return p;
}

std::optional<ClienteDav> clientePorCodigo(fb::Transaction &tx, int64_t codigo)
{
    if (codigo <= 0) return std::nullopt;
    const auto row =
        fb::queryOne(tx, QStringLiteral("select CODIGO, NOME from clientes where codigo = ?"), {codigo});
    if (!row) return std::nullopt;
    return ClienteDav{row->value("CODIGO").asInt64(), row->value("NOME").asString().left(45)};
}

// The sale's customer: the suite's of its id, else created under that id
// (the highest code plus one for an id that is no positive number), so
// that its next sale finds it.
ClienteDav clienteDaVenda(fb::Transaction &tx, const VendaRestaurante &v, LinhasSuite &linhas)
{
    std::optional<ClienteDav> cliente;
    naEtapa(Etapa::Cliente, [&] {
        cliente = clientePorCodigo(tx, v.cliente);
        if (cliente) return;
        const ClienteRestaurante c = v.clienteLoja.value_or(ClienteRestaurante{});
        const int64_t codigo = v.cliente > 0
                                   ? v.cliente
                                   : TDMLocal::Verificar_Reg(tx, QStringLiteral("CODIGO"), QStringLiteral("CLIENTES"));
        const QString nome = c.name.toUpper();
        linhas.inserir(tx, QStringLiteral("CLIENTES"),
                       {{"CODIGO", codigo},
                        {"NOME", nome},
                        {"ENDERECO", c.endereco.toUpper()},
                        {"BAIRRO", textoSuite(c.bairro.trimmed().toUpper(), 20)},
                        {"CIDADE", c.cidade.toUpper()},
                        {"CODCIDADE", c.codigocidade},
                        {"ESTADO", c.estado},
                        {"CEP", c.cep},
                        {"TELEFONE", c.phone},
                        {"CPF", c.cf1},
                        {"NUM_END", c.numero},
                        {"EMAIL", c.email},
                        {"CODLOCAL", int64_t{1}},
                        {"BLOQUEAR", QStringLiteral("NORMAL")},
                        {"DATACADASTRO", wallclock::today()},
                        {"CLONE", QStringLiteral("1")}});
        cliente = ClienteDav{codigo, textoSuite(nome, 45)};
    });
    return *cliente;
}

CabecalhoDav cabecalhoDe(const VendaRestaurante &v)
{
    return {v.data.date(), QStringLiteral("VENDA"), v.total, text::Currency(), QStringLiteral("Compra sem Cupom de desconto"),
            QStringLiteral("FECHADO")};
}

std::vector<shared::Column> colunasProduto(fb::Transaction &tx, const ProdutoRestaurante &p, int64_t codigo)
{
    const Tributacao t = tributacaoDe(p.cfop);
    return {
        {"NUMERO", int64_t{TDMLocal::Verificar_Reg(tx, QStringLiteral("NUMERO"), QStringLiteral("PRODUTO"))}},
        {"CODIGO", codigo},
        {"CODIGOBARRA", codigoDeBarras(codigo)},
        {"DESCRICAO", textoSuite(p.name, 65)},
        {"GRUPO", p.categoria},
        {"PVENDA", p.price},
        {"PCUSTO", p.cost},
        {"EST1", p.quantity},
        {"DESC_COMPLEM", p.details},
        {"REF", p.unit},
        {"NBM", shared::SoNumeros(p.ncm)},
        {"CEST", shared::SoNumeros(p.cest)},
        {"CFOP_DENTROUF", p.cfop},
        {"CFOP_FORAUF", p.cfop2},
        {"SITTRIBUTARIA", t.sittributaria},
        {"CST", t.cst},
        {"ALIQ", t.aliq},
        {"ALIQ_ECF", t.aliqEcf},
        {"CSOSN", t.csosn},
        {"SEQUENCIA", t.sequencia},
        {"DESATIVA", QStringLiteral("NAO")},
        {"CODFOR", int64_t{1}},
        {"SUBGRUPO", int64_t{1}},
        {"DATACADASTRO", wallclock::today()},
        {"DATAATUALIZACAO", wallclock::now()},
        {"CLONE", QStringLiteral("1")},
    };
}

bool existe(fb::Transaction &tx, const QString &sql, int64_t codigo)
{
    return fb::queryValue(tx, sql, {codigo}).has_value();
}

// CADGRUPO: the product's group, from the restaurant's category, when the
// suite lacks it.
void CADGRUPO(fb::Transaction &tx, LinhasSuite &linhas, const ProdutoRestaurante &p)
{
    if (existe(tx, QStringLiteral("select CODIGO from GRUPO where codigo = ?"), p.categoria)) return;
    linhas.inserir(tx, QStringLiteral("GRUPO"), {{"CODIGO", p.categoria}, {"DESCRICAO", p.nomeCategoria}});
}

// CadastroCodBarra: the product's barcode row when it has none.
void CadastroCodBarra(fb::Transaction &tx, LinhasSuite &linhas, int64_t codigo, const QString &CodigoBarra)
{
    if (existe(tx, QStringLiteral("select codpro from barra where codpro = ?"), codigo)) return;
    linhas.inserir(tx, QStringLiteral("BARRA"),
                   {{"NREG", int64_t{TDMLocal::Verificar_Reg(tx, QStringLiteral("NREG"), QStringLiteral("BARRA"))}},
                    {"GRUPO", int64_t{1}},
                    {"CODPRO", codigo},
                    {"CODBARRA", CodigoBarra}});
}

// One item: its MOVPROD row, its product when the suite lacks it (with the
// group) and its barcode.
void escreverItem(fb::Transaction &tx, LinhasSuite &linhas, const VendaRestaurante &v, const ItemVenda &item,
                  const ClienteDav &cliente, int numero, int64_t codlanc, QStringList &avisos)
{
    int64_t codigo = 0;
    naEtapa(Etapa::Item, [&] {
        codigo = text::StrToInt(item.codigo.trimmed());
        linhas.inserir(tx, QStringLiteral("MOVPROD"),
                       colunasMovprod({codigo, item.qtde, item.valor, item.total, item.descricao, v.data.date()}, cliente,
                                      numero, codlanc));
    });
    if (!existe(tx, QStringLiteral("select CODIGO from PRODUTO where codigo = ?"), codigo)) {
        const ProdutoRestaurante &produto = v.produtos.at(item.produtoId);
        naEtapa(Etapa::Produto,
                [&] { linhas.inserir(tx, QStringLiteral("PRODUTO"), colunasProduto(tx, produto, codigo)); });
        if (const auto falha = aParte(Etapa::Produto, [&] { CADGRUPO(tx, linhas, produto); }))
            avisos << QStringLiteral("Erro no CADASTRO do GRUPO! ") + *falha;
    }
    aParte(Etapa::Produto, [&] { CadastroCodBarra(tx, linhas, codigo, codigoDeBarras(codigo)); });
}

}  // namespace

std::vector<QStringList> vendasDaLoja(const TDMWeb &web)
{
    return linhasDe(web.consultar(kSelectVendas + QStringLiteral("WHERE NF_NUMERO IS NULL")), kColunasVenda);
}

Tabela vendaDaLoja(const TDMWeb &web, const QString &pedido)
{
    std::vector<std::pair<QString, QString>> colunas;
    for (const QString &coluna : kColunasVenda) colunas.emplace_back(coluna, coluna);
    return tabelaDe(web.consultar(kSelectVendas + QStringLiteral("WHERE id = ?"), {pedido}), colunas);
}

Tabela itensDaVenda(const TDMWeb &web, const QString &pedido)
{
    return tabelaDe(web.consultar(kSelectItens, {pedido}), {{QStringLiteral("Pedido"), QStringLiteral("Pedido")},
                                                           {QStringLiteral("codigo"), QStringLiteral("codigo")},
                                                           {QStringLiteral("Descricao"), QStringLiteral("Descricao")},
                                                           {QStringLiteral("Qtde"), QStringLiteral("Qtde")},
                                                           {QStringLiteral("Valor"), QStringLiteral("Valor")},
                                                           {QStringLiteral("Total"), QStringLiteral("total")}});
}

std::optional<VendaRestaurante> lerVenda(const TDMWeb &web, const QString &id)
{
    const auto vendas = web.consultar(QStringLiteral("select * from tec_sales where id = ?"), {id});
    if (vendas.empty()) return std::nullopt;
    const QSqlRecord &s = vendas.front();
    VendaRestaurante v;
    v.id = id;
    v.cliente = inteiroWeb(s.value(QStringLiteral("customer_id"))).value_or(0);
    v.data = momentoWeb(s.value(QStringLiteral("date")));
    v.total = decimalDe(s.value(QStringLiteral("total")));
    v.clienteLoja = lerCliente(web, v.cliente);
    v.itens = lerItens(web, id);
    for (const ItemVenda &item : v.itens)
        if (!v.produtos.contains(item.produtoId)) v.produtos.emplace(item.produtoId, lerProduto(web, item.produtoId));
    return v;
}

QString VendaRestaurante::recusa() const
{
    return recusaSemItensOuData(QStringLiteral("Venda ") + id, !itens.empty(), data.date());
}

bool clienteNaSuite(TDMLocal &dm, const VendaRestaurante &venda)
{
    return dm.inSuite(TransBusca(),
                      [&](fb::Transaction &tx) { return clientePorCodigo(tx, venda.cliente).has_value(); });
}

Importacao importarVenda(TDMLocal &dm, TDMWeb &web, int loja, const VendaRestaurante &v)
{
    const EscritaDav escrever = [&v](fb::Transaction &tx, const NumerosDav &numeros, LinhasSuite &linhas,
                                     QStringList &avisos) {
        const ClienteDav cliente = clienteDaVenda(tx, v, linhas);
        naEtapa(Etapa::Cabecalho, [&] {
            linhas.inserir(tx, QStringLiteral("MOV"), colunasMov(cabecalhoDe(v), cliente, numeros.numero));
        });
        for (int i = 0; i < static_cast<int>(v.itens.size()); ++i)
            escreverItem(tx, linhas, v, v.itens[i], cliente, numeros.numero, numeros.codlancs[i], avisos);
    };
    const Marca marca{
        [&v](const TDMWeb &naLoja) -> std::optional<NaLoja> {
            const auto rows = naLoja.consultar(
                QStringLiteral("select nf_numero, total from tec_sales where id = ? for update"), {v.id});
            if (rows.empty()) return std::nullopt;
            if (!rows.front().value(0).isNull()) return NaLoja{};
            return NaLoja{true, decimalDe(rows.front().value(1)), daOrigem(lerItens(naLoja, v.id, true))};
        },
        QStringLiteral("update `tec_sales` set nf_numero = ? where id = ?"),
        {v.id, v.id}};
    return gravarDav(dm, web, {loja, v.id, v.data, v.total, daOrigem(v.itens)}, static_cast<int>(v.itens.size()),
                     escrever, marca);
}

}  // namespace vitrine
