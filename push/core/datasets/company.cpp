#include "push/core/datasets/company.h"

#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "push/core/datamodule/datamodule.h"
#include "push/core/transport/endpoints.h"
#include "push/core/transport/envelope.h"
#include "push/core/transport/helpers.h"
#include "push/core/transport/valueforms.h"
#include "shared/core/utils.h"

#include <exception>
#include <vector>

namespace push {

namespace {

// "dd/mm/yyyy hh:nn:ss" re-cut by position into "yyyy-mm-dd hh:nn:ss".
QString stampPorPosicao(const QString &dataHora)
{
    return dataHora.mid(6, 4) + u'-' + dataHora.mid(3, 2) + u'-' + dataHora.mid(0, 2) + u' ' + dataHora.mid(11, 8);
}

// One post per row; a row is marked in `tx` once the service took its post.
// A select that fails posts nothing, without a word, as the service always
// did; a failure while posting or marking is logged as `excecao`.
template <class ItemOf, class KeyOf>
void enviarMensagens(Run &run, fb::Transaction &tx, const QString &select, const QString &marca, ItemOf itemOf,
                     KeyOf keyOf, const QString &excecao)
{
    std::vector<fb::Row> rows;
    try {
        rows = fb::queryAll(tx, select);
    } catch (const std::exception &) {
        return;
    }
    try {
        for (const fb::Row &row : rows) {
            Envelope envelope;
            envelope.add(itemOf(row));
            if (run.postar(endpoints::Notificacao, envelope)) fb::execute(tx, marca, {keyOf(row)});
        }
    } catch (const std::exception &e) {
        run.log(excecao + QString::fromUtf8(e.what()));
    }
}

}  // namespace

DatasetResult Empresa(const DatasetEnv &env, TurnContext &turn, const EmpresaOptions &options)
{
    return guarded(env, QStringLiteral("Exception Empresa: "), [&](Run &run) {
        const auto ultimo = run.dm().read([](fb::Transaction &tx) {
            return fb::queryOne(tx, QStringLiteral("select first 1 datamov, hora from mov order by numero desc"));
        });
        // A company without DAVs has no stamp to give.
        turn.vDataHora = ultimo ? texto(*ultimo, "DATAMOV") + u' ' + texto(*ultimo, "HORA") : QString();
        const TDM::LinhaEmpresa empresa = run.dm().LerEmpresa();
        if (ultimo) turn.vDataHora = stampPorPosicao(turn.vDataHora);
        turn.vCNPJ = empresa.cnpj;
        Item item;
        item.add("cnpj", turn.vCNPJ).add("nome", empresa.nome).add("dtup", turn.vDataHora);
        if (options.versao) item.add("versao", *options.versao);
        Envelope envelope;
        envelope.add(std::move(item));
        run.postar(endpoints::Empresa, envelope);
    });
}

std::vector<fb::Row> usuariosDoApp(TDM &dm)
{
    return dm.read([](fb::Transaction &tx) {
        return fb::queryAll(tx, QStringLiteral("select e.cpf_cgc cnpj, f.codigo, f.nome, s.usuario, s.senha, "
                                               "f.ativo from funcion f inner join conspw s on s.codfunc = f.codigo "
                                               "cross join empresa e "
                                               "where (f.ativo = 'SIM' or f.ativo is null) "
                                               "and s.appgestao = 'True' order by f.codigo"));
    });
}

DatasetResult Usuario(const DatasetEnv &env, TurnContext &turn, const UsuarioOptions &options)
{
    return guarded(env, QStringLiteral("Exception Usuario: "), [&](Run &run) {
        run.log(QStringLiteral("Usuario -> ") + turn.vDataHora);
        Envelope envelope;
        for (const fb::Row &row : usuariosDoApp(run.dm())) {
            envelope.add(Item()
                             .add("cnpj", texto(row, "CNPJ"))
                             .add("nome", texto(row, "NOME"))
                             .add("usuario", texto(row, "USUARIO"))
                             .add("senha", Md5Hex(texto(row, "SENHA")))
                             .add("Ativo", options.ativoComoGravado ? texto(row, "ATIVO") : QStringLiteral("SIM")));
            if (run.parar()) return;
        }
        run.postar(endpoints::Usuario, envelope);
    });
}

DatasetResult Notificacao(const DatasetEnv &env, TurnContext &turn)
{
    Run run(env);
    run.log(QStringLiteral("Notificacao -> ") + turn.vDataHora);
    try {
        fb::Transaction tx(run.dm().FDFirebird(), fb::TxOptions::readCommitted());
        enviarMensagens(
            run, tx,
            QStringLiteral("select n.rdb$db_key chave, e.cpf_cgc cnpj, n.title, n.msn "
                           "from notificacao n cross join empresa e where n.lida = 0 order by n.rdb$db_key"),
            QStringLiteral("update notificacao set lida = 1 where rdb$db_key = ?"),
            [](const fb::Row &row) {
                return Item()
                    .add("cnpj", texto(row, "CNPJ"))
                    .add("title", texto(row, "TITLE"))
                    .add("body", texto(row, "MSN"));
            },
            [](const fb::Row &row) { return row.value("CHAVE"); }, QStringLiteral("Exception Notificacao: "));
        enviarMensagens(
            run, tx,
            QStringLiteral("select a.nreq, e.cpf_cgc cnpj, a.origem, a.historico1, a.informacao "
                           "from audito a cross join empresa e where a.enviar_msn = 0 order by a.nreq"),
            QStringLiteral("update audito set enviar_msn = 1 where nreq = ?"),
            [](const fb::Row &row) {
                return Item()
                    .add("cnpj", texto(row, "CNPJ"))
                    .add("title", texto(row, "ORIGEM") + u' ' + texto(row, "HISTORICO1"))
                    .add("body", texto(row, "INFORMACAO"));
            },
            [](const fb::Row &row) { return row.value("NREQ"); }, QStringLiteral("Exception POST Notificacao: "));
        tx.commit();
    } catch (const std::exception &e) {
        run.log(QStringLiteral("Exception Notificacao: ") + QString::fromUtf8(e.what()));
    }
    run.log({});
    return run.result();
}

DatasetResult Auditoria(const DatasetEnv &env, TurnContext &turn, const AuditoriaOptions &options)
{
    renovarDia(env, turn);
    return guarded(env, QStringLiteral("Exception Auditoria: "), [&](Run &run) {
        run.log(QStringLiteral("Enviando Auditoria DTGESTAO -> ") + turn.vDtGestao);
        run.log(QStringLiteral("Enviando Auditoria DTDIA -> ") + turn.vDataDia);
        const QDate dia = diaDoTurno(turn);
        const Periodo periodo = options.periodo.value_or(Periodo{dia, dia});
        Envelope envelope;
        const bool parou = run.dm().read([&](fb::Transaction &tx) {
            const auto rows = fb::queryAll(
                tx,
                QStringLiteral("select e.cpf_cgc cnpj, a.nreq, a.codfunc, a.nomefunc, a.data, a.hora, a.origem, "
                               "a.nnota, a.ntitulo, a.valor, a.historico1, a.historico2, a.codcli, a.nomecli, "
                               "a.nfp_t from audito a cross join empresa e "
                               "where a.data between ? and ? and ((a.origem = ? and a.historico1 in (?, ?)) "
                               "or (a.origem = ? and a.historico1 = ?)) order by a.nreq"),
                {periodo.inicio, periodo.fim, "DAV", "CANC", "REABRIR", "CONTAS A RECEBER",
                 "ESTE TÍTULO FOI EXCLUIDO"});
            for (const fb::Row &row : rows) {
                envelope.add(Item()
                                 .add("cnpj", texto(row, "CNPJ"))
                                 .add("nreq", texto(row, "NREQ"))
                                 .add("codfunc", texto(row, "CODFUNC"))
                                 .add("nomefunc", texto(row, "NOMEFUNC"))
                                 .add("hora", texto(row, "HORA"))
                                 .add("origem", texto(row, "ORIGEM"))
                                 .add("nnota", texto(row, "NNOTA"))
                                 .add("ntitulo", shared::TrocaCaractere(texto(row, "NTITULO"), QStringLiteral("\\"),
                                                                        QStringLiteral("-")))
                                 .add("valor", texto(row, "VALOR"))
                                 .add("historico1", texto(row, "HISTORICO1"))
                                 .add("historico2", texto(row, "HISTORICO2"))
                                 .add("codcli", texto(row, "CODCLI"))
                                 .add("nomecli", texto(row, "NOMECLI"))
                                 .add("informacao", HistoricoDAV(tx, texto(row, "ORIGEM"), texto(row, "NNOTA")))
                                 .add("nfp_t", texto(row, "NFP_T"))
                                 .add("data", texto(row, "DATA")));
                if (run.parar()) return true;
            }
            return false;
        });
        if (parou) return;
        if (run.postar(endpoints::Auditoria, envelope) && options.gravaDTAuditoria)
            run.dm().GravarINI_Local(QStringLiteral("ServicoGOLM"), QStringLiteral("DTAuditoria"), turn.vDataDia);
    });
}

QString HistoricoDAV(fb::Transaction &tx, const QString &origem, const QString &nnota)
{
    if (origem != QLatin1String("DAV")) return {};
    // MOV.NUMERO is an INTEGER: a note beyond its range names no DAV.
    bool numero = false;
    const int dav = nnota.trimmed().toInt(&numero);
    if (!numero) return {};
    const auto historico =
        fb::queryValue(tx, QStringLiteral("select historico from mov where numero = ?"), {int64_t{dav}});
    return historico ? databaseText(*historico) : QString();
}

}  // namespace push
