#include "dav/core/sale/closing.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"
#include "shared/core/payment/split.h"

namespace dav {

namespace {

// An employee or user code as typed; a text that is no number names nobody.
std::optional<int64_t> codigoDe(const QString &texto)
{
    const std::optional<int> codigo = text::tryStrToInt(texto);
    if (!codigo) return std::nullopt;
    return *codigo;
}

const QString kEntregadores = QStringLiteral("CARGO IN ('ENTREGADOR', 'PROFISSION')");

}  // namespace

std::vector<OperacaoDav> operacoesOferecidas(TDM_NEW &dm)
{
    const auto rows = dm.read([](fb::Transaction &tx) {
        return fb::queryAll(tx, traced(QStringLiteral("SELECT OP, DESCRICAO FROM FORPGTO_DAV "
                                                      "WHERE STATUS_NOV_DAV IS DISTINCT FROM 'NAO' "
                                                      "ORDER BY DESCRICAO DESC")));
    });
    std::vector<OperacaoDav> operacoes;
    for (const fb::Row &row : rows) operacoes.push_back({row["OP"].asString(), row["DESCRICAO"].asString()});
    return operacoes;
}

std::optional<OperacaoDav> operacaoOferecida(TDM_NEW &dm, const QString &op)
{
    const auto row = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            traced(QStringLiteral("SELECT FIRST 1 OP, DESCRICAO FROM FORPGTO_DAV "
                                                  "WHERE OP = CAST(? AS VARCHAR(255)) "
                                                  "AND STATUS_NOV_DAV IS DISTINCT FROM 'NAO' ORDER BY NREG")),
                            {op});
    });
    if (!row) return std::nullopt;
    return OperacaoDav{(*row)["OP"].asString(), (*row)["DESCRICAO"].asString()};
}

QString nomeDoUsuario(TDM_NEW &dm, const QString &codFunc)
{
    const std::optional<int64_t> codigo = codigoDe(codFunc);
    if (!codigo) return {};
    const auto nome = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT NOMEFUNC FROM CONSPW WHERE CODFUNC = ?")), {*codigo});
    });
    return nome ? nome->asString() : QString();
}

std::optional<QString> nomeDoFuncionario(TDM_NEW &dm, const QString &codigo)
{
    const std::optional<int64_t> chave = codigoDe(codigo);
    if (!chave) return std::nullopt;
    const auto nome = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT NOME FROM FUNCION WHERE CODIGO = ?")), {*chave});
    });
    if (!nome) return std::nullopt;
    return nome->asString();
}

bool haEntregador(TDM_NEW &dm)
{
    return dm.read([](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT FIRST 1 1 FROM FUNCION WHERE CARGO = 'ENTREGADOR'")))
            .has_value();
    });
}

std::optional<QString> nomeDoEntregador(TDM_NEW &dm, const QString &codigo)
{
    const std::optional<int64_t> chave = codigoDe(codigo);
    if (!chave) return std::nullopt;
    const auto nome = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(
            tx, traced(QStringLiteral("SELECT NOME FROM FUNCION WHERE CODIGO = ? AND ") + kEntregadores), {*chave});
    });
    if (!nome) return std::nullopt;
    return nome->asString();
}

ConferenciaCaixa conferirCaixa(TDM_NEW &dm, const QString &codigo, const QString &senha)
{
    using Resultado = ConferenciaCaixa::Resultado;
    const std::optional<int64_t> chave = codigoDe(codigo);
    if (!chave) return {};
    const auto row = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            traced(QStringLiteral("SELECT F.CARGO, C.CODFUNC, C.SENHA, C.NOMEFUNC FROM FUNCION F "
                                                  "LEFT JOIN CONSPW C ON C.CODFUNC = F.CODIGO WHERE F.CODIGO = ?")),
                            {*chave});
    });
    if (!row) return {};
    const QString cargo = (*row)["CARGO"].asString();
    if (cargo != QLatin1String("CAIXA") && cargo != QLatin1String("GERENTE") && cargo != QLatin1String("CAIXA+REC") &&
        cargo != QStringLiteral("FORÇA VEND"))
        return {};
    if ((*row)["SENHA"].asString() != senha) return {Resultado::SenhaNaoConfere, {}};
    if ((*row)["CODFUNC"].isNull()) return {Resultado::SemUsuario, {}};
    return {Resultado::Confere, (*row)["NOMEFUNC"].asString()};
}

bool senhaDoVendedorConfere(TDM_NEW &dm, const SenhaVendedor &s)
{
    if (s.fechDavSecx) {
        if (!s.campoMostrado || s.temCaixa) return true;
        // Firebird ignores trailing blanks when it compares: the stored
        // password must still equal what was typed.
        const auto usuario = dm.read([&](fb::Transaction &tx) {
            return fb::queryOne(tx,
                                traced(QStringLiteral("SELECT FIRST 1 C.SENHA, F.CARGO FROM CONSPW C "
                                                      "LEFT JOIN FUNCION F ON F.CODIGO = C.CODFUNC "
                                                      "WHERE C.SENHA = CAST(? AS VARCHAR(255)) ORDER BY C.CODFUNC")),
                                {s.digitada});
        });
        const bool caixa = usuario && (*usuario)["SENHA"].asString() == s.digitada &&
                           (*usuario)["CARGO"].asString() == QLatin1String("CAIXA");
        return caixa || s.digitada == s.senhaFunc;
    }
    const bool pedeSenha = s.digitarSenhaFunc.isEmpty() || s.digitarSenhaFunc == QLatin1String("SIM");
    if (s.temCaixa || !pedeSenha) return true;
    return s.digitada == s.senhaFunc;
}

PartesDoPagamento somarPrazoECheque(const PaymentSplit &split)
{
    PartesDoPagamento partes;
    for (const PaymentRow &row : split.rows()) {
        if (row.descricao == QLatin1String("Prazo")) partes.prazo += text::parseNumber(row.valor);
        else if (row.descricao == QLatin1String("Cheque")) partes.cheque += text::parseNumber(row.valor);
    }
    return partes;
}

bool clienteAtivo(TDM_NEW &dm, const QString &codigo)
{
    const std::optional<int64_t> chave = codigoDe(codigo);
    if (!chave) return false;
    return dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx,
                              traced(QStringLiteral("SELECT 1 FROM CLIENTES WHERE CODIGO = ? "
                                                    "AND DESATIVAR IS DISTINCT FROM 'SIM'")),
                              {*chave})
            .has_value();
    });
}

}  // namespace dav
