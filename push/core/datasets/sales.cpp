#include "push/core/datasets/sales.h"

#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/fb/transaction.h"
#include "platform/text/datetimeformat.h"
#include "push/core/datamodule/datamodule.h"
#include "push/core/program/service.h"
#include "push/core/transport/endpoints.h"
#include "push/core/transport/envelope.h"
#include "push/core/transport/valueforms.h"
#include "shared/core/db/transaction.h"
#include "shared/core/utils.h"

#include <QStringList>

#include <exception>
#include <optional>
#include <vector>

namespace push {

namespace {

using Params = std::vector<fb::Value>;

const QString kGestaoDtSinc = QStringLiteral("GESTAO_DTSINC");

// " and <coluna> in (...)" with the words of `operacoes`, bound.
QString operacoesEm(const char *coluna, Operacoes operacoes, Params &params)
{
    QStringList palavras;
    switch (operacoes) {
    case Operacoes::Todas: return {};
    case Operacoes::Venda: palavras = {QStringLiteral("VENDA")}; break;
    case Operacoes::VendaOuDevolucao: palavras = {QStringLiteral("VENDA"), QStringLiteral("DEVOLUÇÃO")}; break;
    case Operacoes::SeisTipos:
        palavras = {QStringLiteral("A PRAZO"),    QStringLiteral("A VISTA"), QStringLiteral("CARTAO"),
                    QStringLiteral("CHEQUE_PRE"), QStringLiteral("VENDA"),   QStringLiteral("DEVOLUÇÃO")};
        break;
    }
    for (const QString &palavra : palavras) params.emplace_back(palavra);
    QStringList marcas;
    marcas.fill(QStringLiteral("?"), palavras.size());
    return QStringLiteral(" and %1 in (%2)").arg(QLatin1String(coluna), marcas.join(QStringLiteral(", ")));
}

// The conditions of `filtro` on the DAV c and its item i, each after " and ".
QString condicoes(const FiltroVendas &filtro, Params &params)
{
    QString sql;
    if (filtro.fechado) sql += QStringLiteral(" and c.status = 'FECHADO'");
    if (filtro.naoCancelado) sql += QStringLiteral(" and (c.cancela is null or c.cancela = '')");
    if (filtro.itemMantido) sql += QStringLiteral(" and (i.cancelado is null or i.cancelado = '')");
    sql += operacoesEm("c.condpgtp", filtro.cabecalho, params);
    sql += operacoesEm("i.condpgto", filtro.item, params);
    return sql;
}

Periodo mesAte(const QDate &dia)
{
    return {QDate(dia.year(), dia.month(), 1), dia};
}

// The first of the month as the subgroup, group and hour datasets log it.
QString inicioComBarra(const QDate &dia)
{
    return QStringLiteral("01/") + text::FormatDateTime(QStringLiteral("mm.yyyy"), dia);
}

text::Currency somaDe(const std::optional<fb::Value> &valor)
{
    return valor && !valor->isNull() ? valor->asCurrency() : text::Currency();
}

// A total of the items of `de`, for the percentages.
text::Currency total(fb::Transaction &tx, const QString &soma, const QString &de, const Periodo &periodo,
                     const FiltroVendas &filtro)
{
    Params params{periodo.inicio, periodo.fim};
    const QString sql =
        QStringLiteral("select %1 %2 where i.datamov between ? and ?").arg(soma, de) + condicoes(filtro, params);
    return somaDe(fb::queryValue(tx, sql, params));
}

const QString kItensDoDav = QStringLiteral("from movprod i inner join mov c on c.numero = i.numero");
const QString kValorItem = QStringLiteral("sum(i.valortotal + i.val_desc)");

// --- By payment method and day ---------------------------------------------

std::vector<fb::Row> pagamentosDoDia(fb::Transaction &tx, const QDate &dia, bool notasFiscais)
{
    if (notasFiscais) {
        return fb::queryAll(
            tx,
            QStringLiteral(
                "select p.descricao descricao_controle, sum(p.valor) valor from ("
                "select pg.descricao, pg.valor from lancnfce_pgto pg "
                "inner join lancnfce1 c on c.cod_ven = pg.cod_venda "
                "where c.data_ven = ? and pg.tipo <> 'TR' and c.chave_nfce is not null and c.offline = 0 "
                "and c.cancelada_ven = 0 and c.nfce_cancelada = 'N' "
                "union all "
                "select fp.desc_pgto, fp.valor from formapgtonf fp inner join lancnf1 c on c.nlanc = fp.nlanc_nf "
                "where c.entrada_saida = 'S' and c.dataentrega between ? and ? and c.cancelado is null "
                "and c.datafechamento is not null and c.situacao_nfe = 'Autorizada') p "
                "group by 1 order by 1"),
            {dia, dia, dia});
    }
    Params params{dia};
    const QString sql =
        QStringLiteral(
            "select f.id_controle, f.descricao_controle, sum(f.valor) valor from forpgto f "
            "inner join mov c on c.numero = f.dav where f.data = ?") +
        condicoes({.fechado = true, .naoCancelado = true, .cabecalho = Operacoes::VendaOuDevolucao}, params) +
        QStringLiteral(" group by 1, 2 order by 1, 2");
    return fb::queryAll(tx, sql, params);
}

// The days from `inicio` to `fim` with any DAV, whatever its status.
std::vector<QDate> diasComDav(fb::Transaction &tx, const QDate &inicio, const QDate &fim)
{
    const auto rows = fb::queryAll(tx,
                                   QStringLiteral("select c.datamov from mov c where c.datamov between ? and ? "
                                                  "group by c.datamov order by c.datamov"),
                                   {inicio, fim});
    std::vector<QDate> dias;
    for (const fb::Row &row : rows) dias.push_back(row.value(0).asDate());
    return dias;
}

// --- By subgroup and group ---------------------------------------------------

// What tells the subgroup dataset from the group one.
struct Agrupamento {
    const char *tabela;   // the table of names
    const char *coluna;   // PRODUTO's column that points into it
    const char *chave;    // the items' key of the name
    const char *rotulo;   // " SubGrupo - DTi: "
    const char *excecao;  // the failure's text
    const Endpoint &endpoint;
    bool limpaNome;  // "/", "\" and "*" taken out of the name
    bool logaTotal;  // the total and the period logged again
};

// The one-off fix of products without a subgroup or group: its own short
// transaction, tried again when a sale updates the same products; it counts
// as done once committed, and a failure is tried again at the next turn.
void corrigirProdutos(Run &run)
{
    if (productFixDone) return;
    try {
        fb::retryOnConflict(run.dm().FDFirebird(), fb::TxOptions::readCommitted(), [](fb::Transaction &tx) {
            fb::execute(tx, QStringLiteral("UPDATE PRODUTO SET SUBGRUPO=0 where subgrupo is null"));
            fb::execute(tx, QStringLiteral("UPDATE PRODUTO SET grupo=0 where grupo is null"));
        });
        productFixDone = true;
    } catch (const std::exception &e) {
        run.log(QStringLiteral("Exception Subgrupo: ") + QString::fromUtf8(e.what()));
    }
}

QString ordemDe(GrupoOptions::Ordem ordem)
{
    switch (ordem) {
    case GrupoOptions::Ordem::ValorDecrescente: return QStringLiteral(" order by soma desc, nome");
    case GrupoOptions::Ordem::Nome: return QStringLiteral(" order by nome");
    case GrupoOptions::Ordem::Nenhuma: break;
    }
    return {};
}

QString semSeparadores(QString nome)
{
    for (const char *caractere : {"/", "\\", "*"})
        nome = shared::TrocaCaractere(nome, QLatin1String(caractere), QString());
    return nome;
}

DatasetResult porGrupo(const DatasetEnv &env, TurnContext &turn, const Agrupamento &a, const GrupoOptions &options)
{
    return guarded(env, QLatin1String(a.excecao), [&](Run &run) {
        const QDate dia = diaDoTurno(turn);
        const Periodo mes = mesAte(dia);
        const QString periodoLog = inicioComBarra(dia) + QStringLiteral("  DTf: ") + turn.vDataDia;
        run.log(turn.vDataHora + QLatin1String(a.rotulo) + periodoLog);
        const QString de = QStringLiteral(
                               "from produto p inner join movprod i on i.codp = p.codigo "
                               "inner join mov c on c.numero = i.numero "
                               "%1 join %2 g on g.codigo = p.%3")
                               .arg(options.semGrupoConta ? QStringLiteral("left") : QStringLiteral("inner"),
                                    QLatin1String(a.tabela), QLatin1String(a.coluna));
        Envelope envelope;
        const bool parou = run.dm().read([&](fb::Transaction &tx) {
            const text::Currency vrTotal =
                totalDoDataset(env, [&] { return total(tx, kValorItem, de, mes, options.filtro); });
            if (a.logaTotal) {
                run.log(QStringLiteral("Valor Total do grupo: ") +
                        amountText(vrTotal).replace(QLatin1Char(','), QLatin1Char('.')));
                run.log(QStringLiteral("Grupo - DTi: ") + periodoLog);
            }
            Params params{mes.inicio, mes.fim};
            const QString sql = QStringLiteral(
                                    "select e.cpf_cgc cnpj, current_timestamp data, g.descricao nome, %1 soma, "
                                    "round(%1, 2) valor %2 cross join empresa e where i.datamov between ? and ?")
                                    .arg(kValorItem, de) +
                                condicoes(options.filtro, params) + QStringLiteral(" group by 1, 2, 3") +
                                ordemDe(options.ordem);
            for (const fb::Row &row : fb::queryAll(tx, sql, params)) {
                const QString nome = texto(row, "NOME");
                const text::Currency soma = somaDe(row.value("SOMA"));
                envelope.add(Item()
                                 .add("cnpj", texto(row, "CNPJ"))
                                 .add("data", texto(row, "DATA"))
                                 .add(a.chave, a.limpaNome ? semSeparadores(nome) : nome)
                                 .add("valor", texto(row, options.valorArredondado ? "VALOR" : "SOMA"))
                                 .add("perc", databaseText(percentual(soma, vrTotal)))
                                 .add("ano", turn.vAno)
                                 .add("mes", turn.vMes));
                if (run.parar()) return true;
            }
            return false;
        });
        if (!parou) run.postar(a.endpoint, envelope);
    });
}

// --- By seller -----------------------------------------------------------------

std::vector<fb::Row> vendedores(fb::Transaction &tx, const Periodo &periodo, const FiltroVendas &filtro)
{
    Params params{periodo.inicio, periodo.fim};
    const QString sql = QStringLiteral(
                            "select e.cpf_cgc cnpj, i.codfunc codigo, f.ven_apelido nome, %1 soma, "
                            "round(%1, 2) valor from movprod i inner join funcion f on f.codigo = i.codfunc "
                            "inner join mov c on c.numero = i.numero cross join empresa e "
                            "where i.datamov between ? and ?")
                            .arg(kValorItem) +
                        condicoes(filtro, params) + QStringLiteral(" group by 1, 2, 3 order by 2");
    return fb::queryAll(tx, sql, params);
}

QString nomeDoVendedor(const fb::Row &row)
{
    const QString nome = texto(row, "NOME");
    return nome.isEmpty() ? QStringLiteral("SEM NOME") : nome;
}

// --- By hour ---------------------------------------------------------------------

// Closed DAVs of sales and returns not cancelled, and their items kept.
constexpr FiltroVendas kItensMantidos{
    .fechado = true, .naoCancelado = true, .itemMantido = true, .cabecalho = Operacoes::VendaOuDevolucao};
const QString kItensComProduto =
    QStringLiteral("from movprod i inner join mov c on c.numero = i.numero inner join produto p on p.codigo = i.codp");

// The hours of `periodo`; `doDia` adds the day to each row and to the items.
void porHora(Run &run, TurnContext &turn, const Periodo &periodo, bool doDia, const Endpoint &endpoint)
{
    Envelope envelope;
    const bool parou = run.dm().read([&](fb::Transaction &tx) {
        // The month's total starts on the DAV's day and ends on the item's;
        // the day's takes the DAVs of the day.
        Params totalParams{periodo.inicio, periodo.fim};
        const QString totalSql =
            QStringLiteral("select sum(i.valortotal) %1 where %2")
                .arg(kItensComProduto, doDia ? QStringLiteral("c.datamov between ? and ?")
                                             : QStringLiteral("c.datamov >= ? and i.datamov <= ?")) +
            condicoes(kItensMantidos, totalParams);
        const text::Currency vrTotal = somaDe(fb::queryValue(tx, totalSql, totalParams));
        Params params{periodo.inicio, periodo.fim};
        const QString sql =
            QStringLiteral(
                "select e.cpf_cgc cnpj, extract(hour from c.hora) horas, sum(i.valortotal) "
                "valor%1 %2 cross join empresa e where c.datamov between ? and ?")
                .arg(doDia ? QStringLiteral(", c.datamov data") : QString(), kItensComProduto) +
            condicoes(kItensMantidos, params) +
            (doDia ? QStringLiteral(" group by 1, 2, 4 order by 2") : QStringLiteral(" group by 1, 2 order by 2"));
        const auto rows = fb::queryAll(tx, sql, params);
        // The day's year, left for the rest of the turn: none without sales today.
        if (doDia) turn.vAno = rows.empty() ? QString() : texto(rows.front(), "DATA").mid(6, 4);
        for (const fb::Row &row : rows) {
            Item item;
            item.add("cnpj", texto(row, "CNPJ"));
            if (doDia) item.add("data", dayText(row.value("DATA").asDate()));
            item.add("horas", texto(row, "HORAS"))
                .add("valor", texto(row, "VALOR"))
                .add("perc", databaseText(percentual(somaDe(row.value("VALOR")), vrTotal)))
                .add("ano", turn.vAno)
                .add("mes", turn.vMes);
            envelope.add(std::move(item));
            if (run.parar()) return true;
        }
        return false;
    });
    if (!parou) run.postar(endpoint, envelope);
}

}  // namespace

DatasetResult Fat_FormaPGTO(const DatasetEnv &env, TurnContext &turn, const FormaPgtoOptions &options)
{
    return guarded(env, QStringLiteral("Exception Fat_FormaPGTO: "), [&](Run &run) {
        run.log(QStringLiteral("FORMA PGTO -> ") + turn.vDataHora);
        const QDate fim = diaDoTurno(turn);
        const QString dtSinc = options.desdeGestaoDtSinc ? run.dm().Parametro(kGestaoDtSinc) : QString();
        const QDate inicio =
            dtSinc.isEmpty() ? fim : text::StrToDate(dtSinc.left(10).replace(QLatin1Char('.'), QLatin1Char('/')));
        const bool notasFiscais =
            options.notasFiscais && run.dm().Verificar_ConfTela(QStringLiteral("GESTAO_NFCE")) == QLatin1String("SIM");
        // The panel posts its one day whatever it holds, if only the day's
        // settlements.
        const std::vector<QDate> dias =
            options.desdeGestaoDtSinc
                ? run.dm().read([&](fb::Transaction &tx) { return diasComDav(tx, inicio, fim); })
                : std::vector<QDate>{fim};
        for (const QDate &dia : dias) {
            const auto itemDoDia = [&](const QString &forma, const QString &valor) {
                return Item()
                    .add("cnpj", turn.vCNPJ)
                    .add("forma_pgto", forma)
                    .add("data", dayText(dia))
                    .add("mes", turn.vMes)
                    .add("valor", valor);
            };
            Envelope envelope;
            const bool parou = run.dm().read([&](fb::Transaction &tx) {
                for (const fb::Row &row : pagamentosDoDia(tx, dia, notasFiscais)) {
                    envelope.add(
                        itemDoDia(QStringLiteral("Venda ") + texto(row, "DESCRICAO_CONTROLE"), texto(row, "VALOR")));
                    if (run.parar()) return true;
                }
                const auto recebido = fb::queryValue(
                    tx, QStringLiteral("select sum(cq.vrrecebido) valor from contrec_quit cq where cq.databaixa = ?"),
                    {dia});
                envelope.add(itemDoDia(QStringLiteral("Recebimento"), recebido ? databaseText(*recebido) : QString()));
                return run.parar();
            });
            if (parou) return;
            run.postar(endpoints::Fat_FormaPGTO, envelope);
        }
        // The days are pushed again until every one of them was taken.
        if (dtSinc.isEmpty() || !run.result().postsTaken) return;
        shared::inTransaction(run.dm().FDFirebird(), fb::TxOptions::readCommitted(), [](fb::Transaction &tx) {
            fb::execute(tx, QStringLiteral("update PARAMETROS set valor = null where sigla = ?"), {kGestaoDtSinc});
        });
    });
}

DatasetResult Fat_Subgrupo(const DatasetEnv &env, TurnContext &turn, const GrupoOptions &options)
{
    static const Agrupamento subgrupo{
        "subgrupo", "subgrupo", "subgrupo", " SubGrupo - DTi: ", "Exception Subgrupo: ", endpoints::Fat_Subgrupo,
        true,       false};
    if (options.corrigeProdutos) {
        Run fix(env);
        corrigirProdutos(fix);
    }
    return porGrupo(env, turn, subgrupo, options);
}

DatasetResult Fat_Grupo(const DatasetEnv &env, TurnContext &turn, const GrupoOptions &options)
{
    static const Agrupamento grupo{
        "grupo", "grupo", "grupo", " Grupo - DTi: ", "Exception FatGrupo: ", endpoints::Fat_Grupo, false, true};
    return porGrupo(env, turn, grupo, options);
}

DatasetResult Fat_Dia(const DatasetEnv &env, TurnContext &turn, const FiltroVendas &filtro)
{
    return guarded(env, QStringLiteral("Exception Fat_Dia: "), [&](Run &run) {
        run.log(QStringLiteral("FAT DIA ") + turn.vDataHora);
        const Periodo mes = mesAte(diaDoTurno(turn));
        Params params{mes.inicio, mes.fim};
        const QString sql = QStringLiteral(
                                "select e.cpf_cgc cnpj, extract(day from i.datamov) dia, i.datamov data, "
                                "round(%1, 2) valor %2 cross join empresa e "
                                "where i.datamov between ? and ?")
                                .arg(kValorItem, kItensDoDav) +
                            condicoes(filtro, params) + QStringLiteral(" group by 1, 2, 3 order by 2 desc");
        const auto rows = run.dm().read([&](fb::Transaction &tx) { return fb::queryAll(tx, sql, params); });
        Envelope envelope;
        for (const fb::Row &row : rows) {
            envelope.add(Item()
                             .add("cnpj", texto(row, "CNPJ"))
                             .add("dia", texto(row, "DIA"))
                             .add("mes", turn.vMes)
                             .add("data", texto(row, "DATA"))
                             .add("valor", texto(row, "VALOR")));
            if (run.parar()) return;
        }
        run.postar(endpoints::Fat_Dia, envelope);
    });
}

DatasetResult Fat_Semana(const DatasetEnv &env, TurnContext &turn)
{
    return guarded(env, QStringLiteral("Exception Fat_Semana: "), [&](Run &run) {
        run.log(QStringLiteral("FATURAMENTO SEMANA -> ") + turn.vDataHora);
        static const struct {
            int de, ate;
            const char *coluna;
            const char *dia;
        } semanas[] = {{1, 7, "SEM1_D1_7", "Dia 1 a 7"},
                       {8, 14, "SEM2_D8_14", "Dia 8 a 14"},
                       {15, 21, "SEM3_D15_21", "Dia 15 a 21"},
                       {22, 31, "SEM4_D22_31", "Dia 22 a 31"}};
        QStringList somas;
        for (const auto &s : semanas) {
            somas << QStringLiteral(
                         "sum(case when extract(day from c.datamov) between %1 and %2 "
                         "then f.valor else 0 end) %3")
                         .arg(s.de)
                         .arg(s.ate)
                         .arg(QLatin1String(s.coluna));
        }
        const Periodo mes = mesAte(diaDoTurno(turn));
        Params params{mes.inicio, mes.fim};
        const QString sql =
            QStringLiteral(
                "select %1 from forpgto f inner join mov c on c.numero = f.dav "
                "where c.datamov between ? and ?")
                .arg(somas.join(QStringLiteral(", "))) +
            condicoes({.fechado = true, .naoCancelado = true, .cabecalho = Operacoes::VendaOuDevolucao}, params);
        const auto row = run.dm().read([&](fb::Transaction &tx) { return fb::queryOne(tx, sql, params); });
        Envelope envelope;
        for (const auto &s : semanas) {
            envelope.add(Item()
                             .add("cnpj", turn.vCNPJ)
                             .add("mes", turn.vMes)
                             .add("ano", turn.vAno)
                             .add("valor", row ? texto(*row, s.coluna) : QString())
                             .add("dia", QString::fromUtf8(s.dia)));
            if (run.parar()) return;
        }
        run.postar(endpoints::Fat_Semana, envelope);
    });
}

DatasetResult Fat_Mes(const DatasetEnv &env, TurnContext &turn)
{
    return guarded(env, QStringLiteral("Exception Fat_Mes: "), [&](Run &run) {
        run.log(QStringLiteral("FAT MES -> ") + turn.vDataHora);
        const QDate dia = diaDoTurno(turn);
        Params params{QDate(dia.year(), 1, 1), dia};
        const QString sql =
            QStringLiteral("select extract(year from c.datamov) ano%1 %2 where c.datamov between ? and ?")
                .arg(somasMensais(QStringLiteral("c.datamov"), QStringLiteral("i.valortotal + i.val_desc")),
                     kItensComProduto) +
            condicoes(kItensMantidos, params) + QStringLiteral(" group by 1");
        const auto row = run.dm().read([&](fb::Transaction &tx) { return fb::queryOne(tx, sql, params); });
        Envelope envelope;
        for (std::size_t mes = 0; mes < 12; ++mes) {
            envelope.add(Item()
                             .add("cnpj", turn.vCNPJ)
                             .add("ano", row ? texto(*row, "ANO") : QString())
                             .add("valor", row ? texto(*row, colunasMensais()[mes]) : QString())
                             .add("mes", QLatin1String(mesesAbreviados()[mes])));
            if (run.parar()) return;
        }
        run.postar(endpoints::Fat_Mes, envelope);
    });
}

DatasetResult Fat_Vendedor(const DatasetEnv &env, TurnContext &turn, const VendedorOptions &options)
{
    return guarded(env, QStringLiteral("Exception Fat_Vendedor: "), [&](Run &run) {
        run.log(QStringLiteral("FAT VENDEDOR -> ") + turn.vDataHora);
        const QDate dia = diaDoTurno(turn);
        const Periodo mes = mesAte(dia);
        turn.vMes = NomeMes(dia.month());
        run.log(QStringLiteral("Mês: ") + turn.vMes + QStringLiteral("  DataI: ") + dayText(mes.inicio) +
                QStringLiteral(" - Dataf: ") + turn.vDataDia);
        std::optional<text::Currency> vrTotal;
        try {
            vrTotal = totalDoDataset(env, [&] {
                return run.dm().read([&](fb::Transaction &tx) {
                    return total(tx, kValorItem, kItensDoDav, mes, options.filtros.total);
                });
            });
        } catch (const EscapedFailure &) {
            throw;
        } catch (const std::exception &e) {
            // Without its own total no percentage would be right.
            run.log(QStringLiteral("Exception Fat_Vendedor Total: ") + QString::fromUtf8(e.what()));
            return;
        }
        const auto rows =
            run.dm().read([&](fb::Transaction &tx) { return vendedores(tx, mes, options.filtros.principal); });
        Envelope envelope;
        for (const fb::Row &row : rows) {
            Item item;
            item.add("cnpj", texto(row, "CNPJ"))
                .add("nome", nomeDoVendedor(row))
                .add("valor", texto(row, "VALOR"))
                .add("perc", databaseText(percentual(somaDe(row.value("SOMA")), *vrTotal)));
            if (options.chaveAno) item.add("ano", turn.vAno);
            item.add("mes", turn.vMes);
            envelope.add(std::move(item));
            if (run.parar()) return;
        }
        run.postar(endpoints::Fat_Vendedor, envelope);
    });
}

DatasetResult Fat_Vendedor_dia(const DatasetEnv &env, TurnContext &turn, const Filtros &filtros)
{
    return guarded(env, QStringLiteral("Exception Fat_Vendedor_dia: "), [&](Run &run) {
        run.log(QStringLiteral("VENDEDOR DIA -> ") + turn.vDataDia);
        renovarDia(env, turn);
        const QDate dia = diaDoTurno(turn);
        turn.vMes = NomeMes(dia.month());
        const Periodo hoje{dia, dia};
        Envelope envelope;
        const bool parou = run.dm().read([&](fb::Transaction &tx) {
            const text::Currency vrTotal =
                totalDoDataset(env, [&] { return total(tx, kValorItem, kItensDoDav, hoje, filtros.total); });
            for (const fb::Row &row : vendedores(tx, hoje, filtros.principal)) {
                envelope.add(Item()
                                 .add("cnpj", texto(row, "CNPJ"))
                                 .add("nome", nomeDoVendedor(row))
                                 .add("valor", texto(row, "VALOR"))
                                 .add("perc", databaseText(percentual(somaDe(row.value("SOMA")), vrTotal)))
                                 .add("data", turn.vDataDia)
                                 .add("mes", turn.vMes));
                if (run.parar()) return true;
            }
            return false;
        });
        if (!parou) run.postar(endpoints::Fat_Vendedor_dia, envelope);
    });
}

DatasetResult Fat_20Produtos(const DatasetEnv &env, TurnContext &turn, const Filtros &filtros)
{
    return guarded(env, QStringLiteral("Exception Fat_20Produtos: "), [&](Run &run) {
        run.log(QStringLiteral("20 PRODUTOS"));
        const Periodo mes = mesAte(diaDoTurno(turn));
        Envelope envelope;
        const bool parou = run.dm().read([&](fb::Transaction &tx) {
            const text::Currency vrTotal =
                totalDoDataset(env, [&] { return total(tx, kValorItem, kItensDoDav, mes, filtros.total); });
            Params params{mes.inicio, mes.fim};
            const QString sql = QStringLiteral(
                                    "select first 20 i.codp, p.descricao, sum(i.qtdemov) qt_vend, "
                                    "%1 vr_vend %2 where i.datamov between ? and ?")
                                    .arg(kValorItem, kItensComProduto) +
                                condicoes(filtros.principal, params) +
                                QStringLiteral(" group by 1, 2 order by 4 desc, 1");
            text::Currency acumulado;
            for (const fb::Row &row : fb::queryAll(tx, sql, params)) {
                const text::Currency perc = percentual(somaDe(row.value("VR_VEND")), vrTotal);
                acumulado += perc;
                envelope.add(Item()
                                 .add("cnpj", turn.vCNPJ)
                                 .add("mes", turn.vMes)
                                 .add("descricao", texto(row, "DESCRICAO"))
                                 .add("qt_vend", texto(row, "QT_VEND"))
                                 .add("vr_vend", texto(row, "VR_VEND"))
                                 .add("perc", databaseText(perc))
                                 .add("perc_acum", amountText(acumulado)));
                if (run.parar()) return true;
            }
            return false;
        });
        if (!parou) run.postar(endpoints::Fat_20Produtos, envelope);
    });
}

DatasetResult Fat_Horas(const DatasetEnv &env, TurnContext &turn)
{
    return guarded(env, QStringLiteral("Exception Fat_Horas: "), [&](Run &run) {
        const QDate dia = diaDoTurno(turn);
        run.log(turn.vDataHora + QStringLiteral(" Horas - DTi: ") + inicioComBarra(dia) + QStringLiteral("  DTf: ") +
                turn.vDataDia);
        porHora(run, turn, mesAte(dia), false, endpoints::Fat_Horas);
    });
}

DatasetResult Fat_Horas_dia(const DatasetEnv &env, TurnContext &turn)
{
    return guarded(env, QStringLiteral("Exception Fat_Horas_dia: "), [&](Run &run) {
        const QDate dia = diaDoTurno(turn);
        run.log(turn.vDataHora + QStringLiteral(" Horas dia - DTi: ") + turn.vDataDia + QStringLiteral("  DTf: ") +
                turn.vDataDia);
        porHora(run, turn, {dia, dia}, true, endpoints::Fat_Horas_dia);
    });
}

}  // namespace push
