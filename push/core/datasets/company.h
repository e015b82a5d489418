#pragma once
// The datasets that describe the company rather than its sales: the
// company with the stamp of its last DAV, the users allowed into the mobile
// management app, the unread notifications and audit messages, and the
// day's audit events.

#include "push/core/datasets/dataset.h"

#include <optional>
#include <vector>

namespace fb {
class Transaction;
}

namespace push {

struct EmpresaOptions {
    // The key `versao` (the program's version, its four numbers run
    // together); none: the item has no such key.
    std::optional<QString> versao;
};
// vDataHora becomes the last DAV's stamp (empty for a company without
// DAVs) and vCNPJ the company's CPF_CGC.
DatasetResult Empresa(const DatasetEnv &env, TurnContext &turn, const EmpresaOptions &options);

struct UsuarioOptions {
    // `Ativo` the employee's column as stored (empty for null); otherwise
    // "SIM", since only active employees are read.
    bool ativoComoGravado = false;
};
// The active employees whose login may use the app, by code, with the
// company's CPF_CGC: CNPJ, CODIGO, NOME, USUARIO, SENHA and ATIVO. Failures
// throw.
std::vector<fb::Row> usuariosDoApp(TDM &dm);

// The active employees whose login may use the app, with their password's
// digest.
DatasetResult Usuario(const DatasetEnv &env, TurnContext &turn, const UsuarioOptions &options = {});

// Each unread notification and each audit message not yet sent, one post
// each; a row is marked only once the service took its post.
DatasetResult Notificacao(const DatasetEnv &env, TurnContext &turn);

struct AuditoriaOptions {
    // The days whose events are posted; none: today.
    std::optional<Periodo> periodo;
    // servicogolm.ini [ServicoGOLM] DTAuditoria := the day, once posted.
    bool gravaDTAuditoria = true;
};
// The DAVs cancelled or reopened and the receivables deleted.
DatasetResult Auditoria(const DatasetEnv &env, TurnContext &turn, const AuditoriaOptions &options = {});

// The HISTORICO of DAV `nnota` for an audit row of origin "DAV"; empty for
// any other origin, a number that is no whole number or no such DAV.
QString HistoricoDAV(fb::Transaction &tx, const QString &origem, const QString &nnota);

}  // namespace push
