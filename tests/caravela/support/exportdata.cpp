#include "tests/caravela/support/exportdata.h"

#include "platform/fb/query.h"
#include "platform/fb/transaction.h"

#include <nlohmann/json.hpp>

namespace {

void run(fb::Database &db, const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Transaction tx(db);
    fb::execute(tx, sql, params);
    tx.commit();
}

fb::Value orNull(const QString &text) { return text.isEmpty() ? fb::Value() : fb::Value(text); }
fb::Value orNull(const QDateTime &moment) { return moment.isValid() ? fb::Value(moment) : fb::Value(); }
fb::Value orNull(const QDate &day) { return day.isValid() ? fb::Value(day) : fb::Value(); }
fb::Value orNull(const std::optional<text::Currency> &amount) { return amount ? fb::Value(*amount) : fb::Value(); }

}  // namespace

void addSalesman(fb::Database &db, int codigo, const QString &cargo)
{
    run(db, QStringLiteral("INSERT INTO FUNCION (CODIGO, NOME, CARGO) VALUES (?, ?, ?)"),
        {int64_t{codigo}, QStringLiteral("VENDEDOR %1").arg(codigo), cargo});
    run(db, QStringLiteral("INSERT INTO SERTOR (CODIGO, CODFUNC) VALUES (?, ?)"), {int64_t{codigo * 10}, int64_t{codigo}});
    run(db, QStringLiteral("INSERT INTO LOCAL (CODIGO, LOCALIDADE, CODSETOR) VALUES (?, ?, ?)"),
        {int64_t{placeOf(codigo)}, QStringLiteral("ZONA %1").arg(codigo), int64_t{codigo * 10}});
}

void addCustomer(fb::Database &db, const SuiteCustomer &c)
{
    run(db,
        QStringLiteral("INSERT INTO CLIENTES (CODIGO, CODLOCAL, NOME, APELIDO, CPF, RG, EMAIL, ENDERECO, BAIRRO, "
                       "CIDADE, CEP, ESTADO, NUM_END, TELEFONE, CELULAR, DESATIVAR, NOMECONTATO, OBS, DATAALT, "
                       "DATAATUALIZACAO, DATACADASTRO) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {int64_t{c.codigo}, int64_t{c.codlocal}, orNull(c.nome), orNull(c.apelido), orNull(c.cpf), orNull(c.rg),
         orNull(c.email), orNull(c.endereco), orNull(c.bairro), orNull(c.cidade), orNull(c.cep), orNull(c.estado),
         orNull(c.numEnd), orNull(c.telefone), orNull(c.celular), orNull(c.desativar), orNull(c.nomeContato),
         orNull(c.obs), orNull(c.dataalt), orNull(c.dataatualizacao), orNull(c.datacadastro)});
}

void addProduct(fb::Database &db, const SuiteProduct &p)
{
    run(db,
        QStringLiteral("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REF, EST1, CODIGOBARRA, FABRICANTE, LOCAL, DESATIVA, "
                       "PVENDA, DESC_FORCA_VENDA, DATAATUALIZACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {int64_t{p.codigo}, orNull(p.descricao), orNull(p.ref), orNull(p.est1), orNull(p.codigoBarra),
         orNull(p.fabricante), orNull(p.local), orNull(p.desativa), orNull(p.pvenda), orNull(p.descForcaVenda),
         orNull(p.dataatualizacao)});
}

void addProducts(fb::Database &db, int first, int count, const QDateTime &changed)
{
    run(db,
        QStringLiteral("EXECUTE BLOCK (FIRST_CODE INTEGER = ?, LAST_CODE INTEGER = ?, CHANGED TIMESTAMP = ?) AS "
                       "DECLARE I INTEGER; "
                       "BEGIN I = FIRST_CODE; WHILE (I <= LAST_CODE) DO BEGIN "
                       "INSERT INTO PRODUTO (CODIGO, DESCRICAO, EST1, PVENDA, DATAATUALIZACAO) "
                       "VALUES (:I, 'PRODUTO ' || :I, 1, 1, :CHANGED); I = I + 1; END END"),
        {int64_t{first}, int64_t{first + count - 1}, changed});
}

void setStamp(fb::Database &db, const QString &titulo, const QString &valor)
{
    run(db,
        QStringLiteral("UPDATE OR INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO) "
                       "VALUES ((SELECT COALESCE(MAX(NREG), 0) + 1 FROM TAB_AUXILIAR), ?, ?) MATCHING (TITULO)"),
        {titulo, valor});
}

std::vector<int> arraySizes(const FakeFieldSales &server, const QString &funcao)
{
    std::vector<int> sizes;
    for (const RecordedRequest &r : server.requests(funcao))
        sizes.push_back(static_cast<int>(nlohmann::json::parse(r.body.toStdString()).size()));
    return sizes;
}

QStringList bodies(const FakeFieldSales &server, const QString &funcao)
{
    QStringList found;
    for (const RecordedRequest &r : server.requests(funcao)) found << QString::fromUtf8(r.body);
    return found;
}
