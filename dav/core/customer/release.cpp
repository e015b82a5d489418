// Release passwords and the LIBERACAO_DAV request and answer.
#include "dav/core/customer/release.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "shared/core/db/keys.h"

namespace dav {

namespace {

// Two desks drawing an ID at the same moment: how often the loser draws again.
constexpr int kTentativasId = 5;

fb::Value vendedor(const std::optional<int> &codfunc)
{
    return codfunc ? fb::Value(int64_t{*codfunc}) : fb::Value();
}

LiberacaoPorSenha recusada(const QString &texto) { return {false, texto, {}, {}}; }

LiberacaoPorSenha liberarPorUsuario(TDM_NEW &dm, const QString &digitada)
{
    // Firebird ignores trailing blanks when it compares: the stored password
    // must still equal what was typed.
    const auto usuario = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            traced(QStringLiteral("SELECT FIRST 1 CODFUNC, USUARIO, SENHA, PERM_CLI_BLOQ, TIPO "
                                                  "FROM CONSPW WHERE SENHA = CAST(? AS VARCHAR(255)) ORDER BY CODFUNC")),
                            {digitada.trimmed()});
    });
    if (!usuario || (*usuario)["SENHA"].asString() != digitada)
        return recusada(QStringLiteral("Senha não confere, [ liberação por usuário ]!"));
    if ((*usuario)["PERM_CLI_BLOQ"].asString() != QLatin1String("True"))
        return recusada(QStringLiteral("Usuário sem permissão, VERIFIQUE!"));
    if ((*usuario)["TIPO"].asString() != QLatin1String("M"))
        return recusada(QStringLiteral("Senha sem permissão, VERIFIQUE!"));
    return {true, {}, (*usuario)["CODFUNC"].asString(), (*usuario)["USUARIO"].asString()};
}

LiberacaoPorSenha liberarPorSupervisor(TDM_NEW &dm, const QString &digitada, bool senhaDeBloqueado)
{
    const QString coluna =
        senhaDeBloqueado ? QStringLiteral("SEN_SO_BLOQCLI") : QStringLiteral("LIBERACLIENTEBLOQ");
    const auto senha = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT FIRST 1 ") + coluna + QStringLiteral(" FROM PWSUPER")));
    });
    const QString guardada = senha ? senha->asString() : QString();
    if (guardada.isEmpty() || guardada != digitada.trimmed())
        return recusada(QStringLiteral("Senha não Confere, verifique com o Supervisor!"));
    return {true, {}, QStringLiteral("0"), QStringLiteral("Supervisor")};
}

}  // namespace

LiberacaoPorSenha liberarPorSenha(TDM_NEW &dm, const QString &digitada, const QString &bloquear,
                                  int clienteBloqueado)
{
    if (!dm.switchOn(QStringLiteral("T_LIBER_CLI_SUPERVI"))) return liberarPorUsuario(dm, digitada);
    const bool senhaDeBloqueado =
        bloquear == QLatin1String("BLOQUEADO") ||
        (dm.switchOn(QStringLiteral("USAR_SENHA_AUX")) && clienteBloqueado == 1);
    return liberarPorSupervisor(dm, digitada, senhaDeBloqueado);
}

int solicitarLiberacao(TDM_NEW &dm, const PedidoLiberacao &pedido)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            return inTransaction(dm.IBDatabaseGolm(), TxKind::General, [&](fb::Transaction &tx) {
                const int id = static_cast<int>(
                    fb::queryValue(tx, traced(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM LIBERACAO_DAV")))
                        ->asInt64());
                fb::execute(tx,
                            traced(QStringLiteral(
                                "INSERT INTO LIBERACAO_DAV (ID, NDAV, DATA, HORA, CODCLI, CODFUNC_DAV, CODFUNC_LIB, "
                                "STATUS_LIB, VALOR) VALUES (?, 0, ?, ?, ?, ?, 0, 'Enviado', ?)")),
                            {int64_t{id}, pedido.momento.date(), pedido.momento.time(), int64_t{pedido.codcli},
                             vendedor(pedido.codfuncDav), pedido.valor});
                return id;
            });
        } catch (const fb::Error &e) {
            if (!shared::isKeyClash(e) || tentativa >= kTentativasId) throw;
        }
    }
}

std::optional<int> clienteDaSolicitacao(TDM_NEW &dm, int id)
{
    const auto codcli = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT CODCLI FROM LIBERACAO_DAV WHERE ID = ?")),
                              {int64_t{id}});
    });
    if (!codcli) return std::nullopt;
    return static_cast<int>(codcli->asInt64());
}

std::optional<RespostaLiberacao> lerResposta(TDM_NEW &dm, int id, int codcli, std::optional<int> codfuncDav)
{
    const auto row = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            traced(QStringLiteral("SELECT STATUS_LIB, CODUSU_LIBE, NOMEOUSU_LIBE, MSN FROM LIBERACAO_DAV "
                                                  "WHERE ID = ? AND CODCLI = ? AND CODFUNC_DAV IS NOT DISTINCT FROM ?")),
                            {int64_t{id}, int64_t{codcli}, vendedor(codfuncDav)});
    });
    if (!row) return std::nullopt;
    return RespostaLiberacao{(*row)["STATUS_LIB"].asString(), (*row)["CODUSU_LIBE"].asString(),
                             (*row)["NOMEOUSU_LIBE"].asString(), (*row)["MSN"].asString()};
}

}  // namespace dav
