#include "push/core/mensageiro/paneldatasets.h"

#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "push/core/datamodule/datamodule.h"
#include "push/core/datasets/company.h"
#include "push/core/transport/endpoints.h"
#include "push/core/transport/envelope.h"
#include "shared/core/utils.h"

namespace mensageiro {

namespace {

std::vector<fb::Row> linhas(push::Run &run, const QString &sql, const std::vector<fb::Value> &params = {})
{
    return run.dm().read([&](fb::Transaction &tx) { return fb::queryAll(tx, sql, params); });
}

}  // namespace

push::DatasetResult Pessoas(const push::DatasetEnv &env, push::TurnContext &)
{
    return push::guarded(env, {}, [](push::Run &run) {
        push::Envelope envelope;
        for (const fb::Row &row :
             linhas(run, QStringLiteral("select nome, telefone, endereco from clientes where telefone is not null "
                                        "order by codigo"))) {
            envelope.add(push::Item()
                             .add("nome", push::texto(row, "NOME"))
                             .add("telefone", push::texto(row, "TELEFONE"))
                             .add("endereco", push::texto(row, "ENDERECO")));
        }
        run.postar(push::endpoints::Pessoas, envelope);
    });
}

push::DatasetResult Relacao(const push::DatasetEnv &env, push::TurnContext &)
{
    return push::guarded(env, {}, [](push::Run &run) {
        push::Envelope envelope;
        for (const fb::Row &row : push::usuariosDoApp(run.dm())) {
            const QString cnpj = push::texto(row, "CNPJ");
            envelope.add(
                push::Item().add("usuario", push::texto(row, "USUARIO")).add("cnpj", cnpj).add("cnpj_grupo", cnpj));
        }
        run.postar(push::endpoints::Relacao, envelope);
    });
}

push::DatasetResult CApagar_Detal(const push::DatasetEnv &env, push::TurnContext &turn)
{
    push::Run run(env);
    const auto trocada = [](const QString &texto, const char *de, const char *para) {
        return shared::TrocaCaractere(texto, QLatin1String(de), QLatin1String(para)).trimmed();
    };
    push::Envelope envelope;
    for (const fb::Row &row :
         linhas(run,
                QStringLiteral("select e.cpf_cgc cnpj, c.nome, c.nnota, c.datavenc, c.dataquit, c.valor "
                               "from capagar c cross join empresa e where c.datavenc = ? and c.dataquit is null "
                               "order by c.nlanc"),
                {push::diaDoTurno(turn)})) {
        envelope.add(push::Item()
                         .add("cnpj", push::texto(row, "CNPJ").trimmed())
                         .add("nome", trocada(push::texto(row, "NOME"), "/", "-"))
                         .add("nnota", push::texto(row, "NNOTA").trimmed())
                         .add("datavenc", trocada(push::texto(row, "DATAVENC"), "/", "."))
                         .add("valor", push::texto(row, "VALOR").trimmed()));
    }
    run.postar(push::endpoints::CApagar_Detal, envelope);
    return run.result();
}

}  // namespace mensageiro
