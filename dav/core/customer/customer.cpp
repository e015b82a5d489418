// The CLIENTES searches, the colour class of a customer's receivables and
// the sector of a locality.
#include "dav/core/customer/customer.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

namespace dav {

namespace {

// Columns of the list, then the rest of the record, in this order.
const QString kColunasLista = QStringLiteral("C.CODIGO, C.NOME, C.RAZSOCIAL, C.TELEFONE, C.ENDERECO, C.CPF, C.BLOQUEAR");
const QString kColunasResto = QStringLiteral(
    "C.PERFIL, C.BAIRRO, C.CIDADE, C.ESTADO, C.CEP, C.CODLOCAL, C.OBS, C.OBS1, C.OBS2, C.OBS3, C.OBSBLOQ, "
    "C.DATACADASTRO, C.DATACOMPRA, C.DESATIVAR, C.LIMITECOMPRA");

// The first row in due-date order, as a date: a row without one sorts first
// and reads as the day the calendar of the suite starts.
QString primeiroVencimentoDe(const QString &codigo)
{
    return QStringLiteral("(SELECT FIRST 1 COALESCE(R.DATAVENC, DATE '1899-12-30') FROM CONTREC R "
                          "WHERE R.CODCLI = %1 ORDER BY R.DATAVENC)")
        .arg(codigo);
}

// Typed texts may be longer than the column they are compared with.
QString condicaoDe(BuscaCliente::Tipo tipo)
{
    switch (tipo) {
    case BuscaCliente::Tipo::Codigo:
        return QStringLiteral("C.CODIGO = ?");
    case BuscaCliente::Tipo::NomeContendo:
        return QStringLiteral("(C.NOME LIKE CAST(? AS VARCHAR(255)) OR C.RAZSOCIAL LIKE CAST(? AS VARCHAR(255)))");
    case BuscaCliente::Tipo::NomeIniciando:
        return QStringLiteral("C.NOME STARTING WITH CAST(? AS VARCHAR(255))");
    case BuscaCliente::Tipo::RazaoIniciando:
        return QStringLiteral("C.RAZSOCIAL STARTING WITH CAST(? AS VARCHAR(255))");
    case BuscaCliente::Tipo::Cpf:
        return QStringLiteral("C.CPF = CAST(? AS VARCHAR(255))");
    }
    return {};
}

QString filtroDe(FiltroAtivo filtro)
{
    switch (filtro) {
    case FiltroAtivo::ForaSim:
        return QStringLiteral(" AND (C.DESATIVAR <> 'SIM' OR C.DESATIVAR IS NULL)");
    case FiltroAtivo::SoNao:
        return QStringLiteral(" AND (C.DESATIVAR = 'NAO' OR C.DESATIVAR IS NULL)");
    case FiltroAtivo::Qualquer:
        return {};
    }
    return {};
}

std::vector<fb::Value> parametrosDe(const BuscaCliente &busca)
{
    switch (busca.tipo) {
    case BuscaCliente::Tipo::Codigo:
        return {int64_t{text::StrToInt(busca.texto)}};
    case BuscaCliente::Tipo::NomeContendo: {
        const QString padrao = QLatin1Char('%') + busca.texto.toUpper() + QLatin1Char('%');
        return {padrao, padrao};
    }
    case BuscaCliente::Tipo::NomeIniciando:
    case BuscaCliente::Tipo::RazaoIniciando:
        return {busca.texto.toUpper()};
    case BuscaCliente::Tipo::Cpf:
        return {busca.texto};
    }
    return {};
}

QString sqlDe(const BuscaCliente &busca)
{
    const QString colunas =
        busca.lista ? primeiroVencimentoDe(QStringLiteral("C.CODIGO")) + QStringLiteral(" AS PRIMEIRO_VENC")
                    : kColunasResto;
    const QString sql = QStringLiteral("SELECT ") + kColunasLista + QStringLiteral(", ") + colunas;
    const QString ordem =
        busca.tipo == BuscaCliente::Tipo::RazaoIniciando ? QStringLiteral("C.RAZSOCIAL") : QStringLiteral("C.NOME");
    return sql + QStringLiteral(" FROM CLIENTES C WHERE ") + condicaoDe(busca.tipo) + filtroDe(busca.filtro) +
           QStringLiteral(" ORDER BY ") + ordem + QStringLiteral(", C.CODIGO");
}

Cliente clienteDe(const fb::Row &row, bool lista, const QDate &hoje)
{
    Cliente c;
    c.codigo = static_cast<int>(row["CODIGO"].asInt64());
    c.nome = row["NOME"].asString();
    c.razSocial = row["RAZSOCIAL"].asString();
    c.telefone = row["TELEFONE"].asString();
    c.endereco = row["ENDERECO"].asString();
    c.cpf = row["CPF"].asString();
    c.bloquear = row["BLOQUEAR"].asString();
    if (lista) {
        const fb::Value &primeiro = row["PRIMEIRO_VENC"];
        c.classe = classeContrec(primeiro.isNull() ? std::nullopt : std::optional(primeiro.asDate()), hoje);
        return c;
    }
    c.perfil = row["PERFIL"].asString();
    c.bairro = row["BAIRRO"].asString();
    c.cidade = row["CIDADE"].asString();
    c.estado = row["ESTADO"].asString();
    c.cep = row["CEP"].asString();
    c.codLocal = row["CODLOCAL"].asString();
    c.obs = row["OBS"].asString();
    c.obs1 = row["OBS1"].asString();
    c.obs2 = row["OBS2"].asString();
    c.obs3 = row["OBS3"].asString();
    c.obsBloq = row["OBSBLOQ"].asString();
    c.dataCadastro = row["DATACADASTRO"].asDate();
    c.dataCompra = row["DATACOMPRA"].asDate();
    c.desativar = row["DESATIVAR"].asString();
    if (!row["LIMITECOMPRA"].isNull()) c.limiteCompra = row["LIMITECOMPRA"].asCurrency();
    return c;
}

}  // namespace

std::vector<Cliente> buscarClientes(TDM_NEW &dm, const BuscaCliente &busca)
{
    const std::vector<fb::Value> parametros = parametrosDe(busca);
    const auto rows = dm.read([&](fb::Transaction &tx) { return fb::queryAll(tx, traced(sqlDe(busca)), parametros); });
    const QDate hoje = wallclock::today();
    std::vector<Cliente> clientes;
    clientes.reserve(rows.size());
    for (const fb::Row &row : rows) clientes.push_back(clienteDe(row, busca.lista, hoje));
    return clientes;
}

ClasseContrec classeContrec(const std::optional<QDate> &primeiroVencimento, const QDate &hoje)
{
    if (!primeiroVencimento) return ClasseContrec::SemNotas;
    if (*primeiroVencimento < hoje) return ClasseContrec::Vencida;
    if (*primeiroVencimento == hoje) return ClasseContrec::VenceHoje;
    return ClasseContrec::AVencer;
}

int Busca_Contrec(TDM_NEW &dm, const QString &codcli)
{
    const int codigo = text::StrToInt(codcli);
    const auto primeiro = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT ") + primeiroVencimentoDe(QStringLiteral("?")) +
                                         QStringLiteral(" FROM RDB$DATABASE")),
                              {int64_t{codigo}});
    });
    const bool temNotas = primeiro && !primeiro->isNull();
    return static_cast<int>(
        classeContrec(temNotas ? std::optional(primeiro->asDate()) : std::nullopt, wallclock::today()));
}

CorCliente corDaLinha(const QString &bloquear, ClasseContrec classe)
{
    if (bloquear == QLatin1String("BLOQUEADO") || classe == ClasseContrec::Vencida) return CorCliente::Vermelho;
    if (classe == ClasseContrec::AVencer) return CorCliente::Laranja;
    if (classe == ClasseContrec::SemNotas) return CorCliente::Preto;
    return CorCliente::Padrao;
}

QString setorDoLocal(TDM_NEW &dm, const QString &codLocal)
{
    const auto setor = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT CODSETOR FROM LOCAL WHERE CODIGO = ?")),
                              {int64_t{text::StrToInt(codLocal)}});
    });
    return setor ? setor->asString() : QString();
}

QString textoData(const QDate &data) { return data.isNull() ? QString() : text::DateToStr(data); }

QString textoValor(const std::optional<text::Currency> &valor)
{
    return valor ? text::CurrToStr(*valor) : QString();
}

}  // namespace dav
