#include "vitrine/core/orders/shop.h"

#include "platform/fb/query.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"
#include "vitrine/core/datamodule/webvalues.h"
#include "vitrine/core/online/onlinedb.h"

namespace vitrine {

namespace {

const QString kImportado = QStringLiteral("Importado para o Golm");
// The lowest id the imported state is created with: above both states the import reads.
constexpr int kPrimeiroImportado = kPagamentoConfirmado + 1;
const QStringList kColunasLista{
    QStringLiteral("invoice_prefix"), QStringLiteral("order_id"), QStringLiteral("customer_id"),
    QStringLiteral("firstname"),      QStringLiteral("lastname"), QStringLiteral("email"),
    QStringLiteral("cnpj"),           QStringLiteral("cpf"),      QStringLiteral("payment_city"),
    QStringLiteral("total"),          QStringLiteral("date_added")};
const QString kSelectLista = QStringLiteral(
    "select invoice_prefix,order_status_id,order_id, customer_id, firstname, lastname, email, cnpj, cpf, "
    "payment_city, total, date_added from `order` where order_status_id = ?");

ClienteLoja clienteDe(const QSqlRecord &r)
{
    auto t = [&r](const char *campo) { return textoWeb(r, QString::fromLatin1(campo)); };
    return {t("firstname"),        t("lastname"),         t("email"),
            t("telephone"),        t("cpf"),              t("cnpj"),
            t("rg"),               t("razao_social"),     t("inscricao_estadual"),
            dataWeb(r.value(QStringLiteral("data_nascimento"))),
            dataWeb(r.value(QStringLiteral("date_added"))),
            t("apelido"),          t("numero"),           t("address_1"),
            t("address_2"),        t("complemento"),      t("city"),
            t("postcode"),         t("code")};
}

std::optional<ClienteLoja> lerClienteLoja(const TDMWeb &web, int64_t cliente)
{
    const auto rows = web.consultar(
        QStringLiteral("SELECT cli.customer_id, cli.firstname, cli.lastname, cli.email, cli.telephone, cli.cpf, "
                       "cli.cnpj, cli.rg, cli.razao_social, cli.inscricao_estadual, cli.data_nascimento, cli.sexo, "
                       "cli.address_id, cli.date_added, `end`.address_id, `end`.customer_id, `end`.apelido, "
                       "`end`.numero, `end`.address_2, `end`.complemento, `end`.city, `end`.postcode, "
                       "`end`.address_1, pedido.payment_zone, zone.`code` FROM customer AS cli, address AS `end`, "
                       "`order` AS pedido, zone WHERE cli.customer_id = ? AND cli.customer_id = `end`.customer_id "
                       "AND pedido.customer_id = cli.customer_id AND zone.zone_id = `end`.zone_id"),
        {QVariant::fromValue<qlonglong>(cliente)});
    if (rows.empty()) return std::nullopt;
    return clienteDe(rows.front());
}

std::optional<ClienteDav> clientePorDocumento(fb::Transaction &tx, const QStringList &documentos)
{
    for (const QString &documento : documentos) {
        const auto row = fb::queryOne(
            tx, QStringLiteral("SELECT FIRST 1 CODIGO, NOME FROM CLIENTES WHERE CPF = ? ORDER BY CODIGO"), {documento});
        if (row) return ClienteDav{row->value("CODIGO").asInt64(), row->value("NOME").asString().left(45)};
    }
    return std::nullopt;
}

// The IBGE code of the one city whose name holds `cidade`; empty for none
// or several.
QString codigoCidade(fb::Transaction &tx, const QString &cidade)
{
    const auto rows = fb::queryAll(
        tx, QStringLiteral("SELECT FIRST 2 IBGE_CODIGO_CIDADE FROM CIDADES WHERE NOMECIDADE LIKE ?"),
        {QStringLiteral("%") + cidade + QStringLiteral("%")});
    return rows.size() == 1 ? rows.front().value(0).asString() : QString();
}

std::vector<shared::Column> colunasCliente(fb::Transaction &tx, const PedidoLoja &p, int64_t codigo,
                                           const QString &nome)
{
    const ClienteLoja c = p.clienteLoja.value_or(ClienteLoja{});
    const bool empresa = c.cpf.isEmpty() && c.rg.isEmpty();
    QString cpf = empresa ? c.cnpj : c.cpf;
    // A customer the shop lacks, or kept without a document, takes the
    // order's: the next order of it finds it.
    if (cpf.isEmpty()) cpf = p.documentos().value(0);
    auto data = [](const QDate &day) { return day.isValid() ? fb::Value(day) : fb::Value(); };
    std::vector<shared::Column> colunas{
        {"CODIGO", codigo},
        {"NOME", nome},
        {"ENDERECO", c.address_1.toUpper()},
        {"BAIRRO", textoSuite(c.address_2.trimmed().toUpper(), 20)},
        {"CIDADE", c.city.toUpper()},
        {"CODCIDADE", codigoCidade(tx, c.city.toUpper())},
        {"ESTADO", c.zona},
        {"CEP", c.postcode},
        {"TELEFONE", c.telephone},
        {"CPF", cpf},
        {"RG", empresa ? c.inscricao_estadual : c.rg},
        {"APELIDO", c.apelido.toUpper()},
        {"DATANAS", data(c.data_nascimento)},
        {"CODLOCAL", int64_t{1}},
        {"BLOQUEAR", QStringLiteral("NORMAL")},
        {"DATACADASTRO", data(c.date_added)},
        {"REFCOMERCIAL1", c.complemento},
        {"REFCOMERCIAL2", QStringLiteral("CIDADE: ") + c.city},
        {"EMAIL", c.email},
        {"NUM_END", c.numero},
        {"CLONE", QStringLiteral("1")},
    };
    if (empresa) colunas.push_back({"OBS", c.razao_social.toUpper()});
    return colunas;
}

// The order's customer in the suite: found by its documents, else created
// under the highest code plus one.
ClienteDav clienteDoPedido(fb::Transaction &tx, const PedidoLoja &p, LinhasSuite &linhas)
{
    std::optional<ClienteDav> cliente;
    naEtapa(Etapa::Cliente, [&] {
        cliente = clientePorDocumento(tx, p.documentos());
        if (cliente) return;
        const ClienteLoja c = p.clienteLoja.value_or(ClienteLoja{});
        const QString nome = c.firstname.toUpper() + u' ' + c.lastname.toUpper();
        const int64_t codigo = TDMLocal::Verificar_Reg(tx, QStringLiteral("CODIGO"), QStringLiteral("CLIENTES"));
        linhas.inserir(tx, QStringLiteral("CLIENTES"), colunasCliente(tx, p, codigo, nome));
        cliente = ClienteDav{codigo, textoSuite(nome, 45)};
    });
    return *cliente;
}

CabecalhoDav cabecalhoDe(const PedidoLoja &p)
{
    return {p.data.date(),
            QStringLiteral("ROMANEIO"),
            p.total,
            p.cupom ? -p.cupom->valor : text::Currency(),
            p.cupom ? QStringLiteral("Comprou com o Cupom: ") + p.cupom->titulo
                    : QStringLiteral("Compra sem Cupom de desconto"),
            QStringLiteral("ABERTO"),
            p.formaPagamento};
}

// The order's items; with `travar`, their rows locked in the store's
// transaction, as it has them now.
std::vector<ItemPedido> lerItens(const TDMWeb &web, const QString &id, bool travar = false)
{
    std::vector<ItemPedido> itens;
    for (const QSqlRecord &item : web.consultar(QStringLiteral("select * from order_product where order_id = ?") +
                                                    (travar ? QStringLiteral(" lock in share mode") : QString()),
                                                {id}))
        itens.push_back({inteiroWeb(item.value(QStringLiteral("product_id"))).value_or(0),
                         textoWeb(item, QStringLiteral("name")), decimalDe(item.value(QStringLiteral("quantity"))),
                         decimalDe(item.value(QStringLiteral("price"))),
                         decimalDe(item.value(QStringLiteral("total")))});
    return itens;
}

std::vector<ItemDaOrigem> daOrigem(const std::vector<ItemPedido> &itens)
{
    std::vector<ItemDaOrigem> origem;
    for (const ItemPedido &item : itens) origem.push_back({item.produto, item.quantidade, item.preco});
    return origem;
}

// NUM_VERIF is the guard the other writers of DAVs keep: read, and created
// (or stepped from 0) when it reads 0, but never set from this DAV's number.
void conferirNumVerif(TDMLocal &dm)
{
    const auto v = dm.inSuite(TransBusca(), [](fb::Transaction &tx) {
        return fb::queryValue(tx, QStringLiteral("SELECT SEQUENCIA FROM TAB_AUXILIAR WHERE TITULO = 'NUM_VERIF'"));
    });
    if (!v || v->isNull() || v->asInt64() == 0) dm.GERAR_SEQUENCIA(QStringLiteral("NUM_VERIF"));
}

}  // namespace

QStringList PedidoLoja::documentos() const
{
    QStringList docs;
    for (const QString &doc : {cnpj, cpf})
        if (!doc.trimmed().isEmpty()) docs << doc;
    return docs;
}

QString PedidoLoja::recusa() const
{
    const QString pedido = QStringLiteral("Pedido ") + id;
    if (documentos().isEmpty()) return pedido + QStringLiteral(" sem CPF/CNPJ, VERIFIQUE!");
    return recusaSemItensOuData(pedido, !itens.empty(), data.date());
}

std::vector<QStringList> pedidosDaLoja(const TDMWeb &web, int estado)
{
    return linhasDe(web.consultar(kSelectLista, {estado}), kColunasLista);
}

Tabela pedidoDaLoja(const TDMWeb &web, const QString &pedido, int estado)
{
    return tabelaDe(web.consultar(kSelectLista + QStringLiteral(" and order_id = ?"), {estado, pedido}),
                    {{QStringLiteral("invoice_prefix"), QStringLiteral("Loja")},
                     {QStringLiteral("order_id"), QStringLiteral("Pedido")},
                     {QStringLiteral("date_added"), QStringLiteral("Data")},
                     {QStringLiteral("customer_id"), QStringLiteral("Código")},
                     {QStringLiteral("firstname"), QStringLiteral("Nome")},
                     {QStringLiteral("lastname"), QStringLiteral("Sobrenome")},
                     {QStringLiteral("email"), QStringLiteral("email")},
                     {QStringLiteral("cnpj"), QStringLiteral("cnpj")},
                     {QStringLiteral("cpf"), QStringLiteral("cpf")},
                     {QStringLiteral("payment_city"), QStringLiteral("Cidade")},
                     {QStringLiteral("total"), QStringLiteral("Total")}});
}

Tabela itensDoPedido(const TDMWeb &web, const QString &pedido)
{
    return tabelaDe(web.consultar(QStringLiteral("select * from order_product where order_id = ?"), {pedido}),
                    {{QStringLiteral("product_id"), QStringLiteral("Código")},
                     {QStringLiteral("name"), QStringLiteral("Descrição")},
                     {QStringLiteral("quantity"), QStringLiteral("Qtde")},
                     {QStringLiteral("price"), QStringLiteral("Valor")},
                     {QStringLiteral("total"), QStringLiteral("Total")}});
}

int estadoImportado(const TDMWeb &web)
{
    const QString select = QStringLiteral("select * from order_status where name = ?");
    auto rows = web.consultar(select, {kImportado});
    if (rows.empty()) {
        // The shop's next automatic id could be a state the import reads (1
        // in a shop without states).
        web.executar(QStringLiteral("insert into order_status (order_status_id, language_id, name) "
                                    "select greatest(coalesce(max(order_status_id), 0) + 1, ?), 2, ? "
                                    "from order_status"),
                     {kPrimeiroImportado, kImportado});
        rows = web.consultar(select, {kImportado});
    }
    if (rows.empty()) throw MySqlError(QStringLiteral("order_status sem \"") + kImportado + u'"');
    return rows.front().value(QStringLiteral("order_status_id")).toInt();
}

bool estadoLido(int estado) { return estado == kAguardandoPagamento || estado == kPagamentoConfirmado; }

QStringList pedidosParaImportar(const TDMWeb &web, const QString &pedido, int estado)
{
    const bool todos = pedido.isEmpty() || pedido == QLatin1String("0");
    const auto rows = todos ? web.consultar(QStringLiteral("select * from `order` where order_status_id = ?"), {estado})
                            : web.consultar(QStringLiteral("select * from `order` where order_id = ? "
                                                           "and order_status_id = ?"),
                                            {pedido, estado});
    QStringList ids;
    for (const QSqlRecord &row : rows) ids << textoWeb(row, QStringLiteral("order_id"));
    return ids;
}

PedidoLoja lerPedido(const TDMWeb &web, const QString &id)
{
    const auto orders = web.consultar(QStringLiteral("select * from `order` where order_id = ?"), {id});
    if (orders.empty()) throw MySqlError(QStringLiteral("Pedido ") + id + QStringLiteral(" não encontrado"));
    const QSqlRecord &o = orders.front();
    PedidoLoja p;
    p.id = id;
    p.cliente = inteiroWeb(o.value(QStringLiteral("customer_id"))).value_or(0);
    p.cnpj = textoWeb(o, QStringLiteral("cnpj"));
    p.cpf = textoWeb(o, QStringLiteral("cpf"));
    p.total = decimalDe(o.value(QStringLiteral("total")));
    p.data = momentoWeb(o.value(QStringLiteral("date_added")));
    p.formaPagamento = textoWeb(o, QStringLiteral("payment_method"));
    const auto cupons = web.consultar(
        QStringLiteral("select title, value from order_total where order_id = ? and code = ?"),
        {id, QStringLiteral("coupon")});
    if (!cupons.empty())
        p.cupom = Cupom{textoWeb(cupons.front(), QStringLiteral("title")),
                        decimalDe(cupons.front().value(QStringLiteral("value")))};
    p.itens = lerItens(web, id);
    p.clienteLoja = lerClienteLoja(web, p.cliente);
    return p;
}

bool clienteNaSuite(TDMLocal &dm, const PedidoLoja &pedido)
{
    return dm.inSuite(TransBusca(), [&](fb::Transaction &tx) {
        return clientePorDocumento(tx, pedido.documentos()).has_value();
    });
}

Importacao importarPedido(TDMLocal &dm, TDMWeb &web, int loja, const PedidoLoja &p, int estado, int importado)
{
    const EscritaDav escrever = [&p](fb::Transaction &tx, const NumerosDav &numeros, LinhasSuite &linhas,
                                     QStringList &) {
        const ClienteDav cliente = clienteDoPedido(tx, p, linhas);
        naEtapa(Etapa::Cabecalho, [&] {
            linhas.inserir(tx, QStringLiteral("MOV"), colunasMov(cabecalhoDe(p), cliente, numeros.numero));
        });
        for (int i = 0; i < static_cast<int>(p.itens.size()); ++i)
            naEtapa(Etapa::Item, [&] {
                const ItemPedido &item = p.itens[i];
                linhas.inserir(tx, QStringLiteral("MOVPROD"),
                               colunasMovprod({item.produto, item.quantidade, item.preco, item.total, item.nome},
                                              cliente, numeros.numero, numeros.codlancs[i]));
            });
    };
    const Marca marca{
        [&p, estado](const TDMWeb &naLoja) -> std::optional<NaLoja> {
            const auto rows = naLoja.consultar(
                QStringLiteral("select order_status_id, total from `order` where order_id = ? for update"), {p.id});
            if (rows.empty()) return std::nullopt;
            if (rows.front().value(0).toInt() != estado) return NaLoja{};
            return NaLoja{true, decimalDe(rows.front().value(1)), daOrigem(lerItens(naLoja, p.id, true))};
        },
        QStringLiteral("update `order` set order_status_id = ? where order_id = ?"),
        {importado, p.id}};
    conferirNumVerif(dm);
    return gravarDav(dm, web, {loja, p.id, p.data, p.total, daOrigem(p.itens)}, static_cast<int>(p.itens.size()),
                     escrever, marca);
}

}  // namespace vitrine
