#include "push/core/datasets/finance.h"

#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/text/datetimeformat.h"
#include "push/core/datamodule/datamodule.h"
#include "push/core/transport/endpoints.h"
#include "push/core/transport/envelope.h"
#include "push/core/transport/valueforms.h"

#include <array>
#include <exception>
#include <optional>

namespace push {

namespace {

using Params = std::vector<fb::Value>;

DatasetResult resumo(const DatasetEnv &env, TurnContext &turn, const char *tabela,
                     const std::vector<LinhaResumo> &linhas, const Endpoint &endpoint, const QString &rotulo,
                     const QString &excecao)
{
    renovarDia(env, turn);
    return guarded(env, excecao, [&](Run &run) {
        run.log(rotulo + turn.vDataDia);
        const QDate dia = diaDoTurno(turn);
        Envelope envelope;
        const bool parou = run.dm().read([&](fb::Transaction &tx) {
            for (const LinhaResumo &linha : linhas) {
                const Params params(static_cast<std::size_t>(linha.condicao.count(u'?')), fb::Value(dia));
                const auto soma = fb::queryValue(tx,
                                                 QStringLiteral("select sum(valor) vrtotal from %1 where %2")
                                                     .arg(QLatin1String(tabela), linha.condicao),
                                                 params);
                const QString valor = soma ? databaseText(*soma) : QString();
                envelope.add(Item()
                                 .add("cnpj", turn.vCNPJ)
                                 .add("nome", linha.nome)
                                 .add("valor", valor.isEmpty() ? QStringLiteral("0") : valor));
                if (run.parar()) return true;
            }
            return false;
        });
        if (!parou) run.postar(endpoint, envelope);
    });
}

// The monthly sums of one fiscal query: its year and twelve values, none
// when the query has no row.
struct Mensal {
    std::optional<QString> ano;
    std::array<text::Currency, 12> valores{};
    std::array<QString, 12> textos{};
};

Mensal mensal(fb::Transaction &tx, const QString &sql, const Params &params)
{
    Mensal mensal;
    const auto row = fb::queryOne(tx, sql, params);
    if (!row) return mensal;
    mensal.ano = texto(*row, "ANO");
    for (std::size_t mes = 0; mes < 12; ++mes) {
        const fb::Value &valor = row->value(QLatin1String(colunasMensais()[mes]));
        if (!valor.isNull()) mensal.valores[mes] = valor.asCurrency();
        mensal.textos[mes] = databaseText(valor);
    }
    return mensal;
}

QString notasFiscais(const char *entradaSaida, const char *situacao)
{
    return QStringLiteral(
               "select extract(year from c.dataentrega) ano%1 from lancnf1 c "
               "where c.entrada_saida = '%2' and c.dataentrega between ? and ? and c.cancelado is null "
               "and c.datafechamento is not null%3 group by 1")
        .arg(somasMensais(QStringLiteral("c.dataentrega"), QStringLiteral("c.totalnota")), QLatin1String(entradaSaida),
             QLatin1String(situacao));
}

struct Totais {
    text::Currency vendas;
    text::Currency compras;
};

enum class FimDoMovimento { Postado, SemCompras, Parou };

FimDoMovimento movimento(Run &run, TurnContext &turn, const QString &ano, Totais &totais)
{
    Periodo periodo;
    if (ano.isEmpty()) {
        run.log(QStringLiteral("Ano corrente"));
        const QDate dia = diaDoTurno(turn);
        periodo = {QDate(dia.year(), 1, 1), dia};
    } else {
        periodo = {text::StrToDate(QStringLiteral("01/01/") + ano), text::StrToDate(QStringLiteral("31/12/") + ano)};
    }
    run.log(QStringLiteral("DataI: ") + dayText(periodo.inicio) + QStringLiteral(" - DataF: ") + dayText(periodo.fim));
    const auto [vendas, nfce, compras] = run.dm().read([&](fb::Transaction &tx) {
        const Params dias{periodo.inicio, periodo.fim};
        return std::tuple{
            mensal(tx, notasFiscais("S", " and c.situacao_nfe = 'Autorizada'"), dias),
            mensal(tx,
                   QStringLiteral("select extract(year from c.nfce_data_aut) ano%1 from lancnfce1 c "
                                  "where c.chave_nfce is not null and c.offline = 0 and c.cancelada_ven = 0 "
                                  "and c.nfce_cancelada = 'N' and c.nfce_data_aut >= ? and c.nfce_data_aut < ? "
                                  "group by 1")
                       .arg(somasMensais(QStringLiteral("c.nfce_data_aut"), QStringLiteral("c.total_ven"))),
                   {QDateTime(periodo.inicio, QTime(0, 0)), QDateTime(periodo.fim.addDays(1), QTime(0, 0))}),
            mensal(tx, notasFiscais("E", ""), dias)};
    });
    if (!compras.ano) return FimDoMovimento::SemCompras;
    // A shop selling by NFC-e alone still posts its year.
    turn.vAno = vendas.ano.value_or(QString::number(periodo.inicio.year()));
    Envelope envelope;
    for (std::size_t mes = 0; mes < 12; ++mes) {
        const text::Currency vendido = vendas.valores[mes] + nfce.valores[mes];
        totais.vendas += vendido;
        totais.compras += compras.valores[mes];
        envelope.add(Item()
                         .add("cnpj", turn.vCNPJ)
                         .add("ano", turn.vAno)
                         .add("totvendas", amountText(vendido))
                         .add("totcompras", compras.textos[mes])
                         .add("mes", QLatin1String(mesesAbreviados()[mes])));
        if (run.parar()) return FimDoMovimento::Parou;
    }
    run.postar(endpoints::MovContabil, envelope);
    return FimDoMovimento::Postado;
}

// False when stopped before its post.
bool saldo(Run &run, const TurnContext &turn, const Totais &totais)
{
    run.log(QStringLiteral("SALDO CONTABIL -> ") + turn.vDataHora);
    const struct {
        const char *descricao;
        text::Currency valor;
    } linhas[] = {{"Total Vendas", totais.vendas},
                  {"Total Compras", totais.compras},
                  {"Saldo Geral", totais.vendas - totais.compras}};
    Envelope envelope;
    for (const auto &linha : linhas) {
        envelope.add(Item()
                         .add("cnpj", turn.vCNPJ)
                         .add("ano", turn.vAno)
                         .add("descricao", QLatin1String(linha.descricao))
                         .add("valor", amountText(linha.valor)));
        if (run.parar()) return false;
    }
    run.postar(endpoints::MovContabilSaldo, envelope);
    return true;
}

// True when the year went through: taken with its balance, or without a
// purchase to post.
bool movContabil(Run &run, TurnContext &turn, const QString &ano)
{
    run.log(QStringLiteral("MOV CONTABIL -> ") + turn.vDataHora);
    Totais totais;
    try {
        switch (movimento(run, turn, ano, totais)) {
        case FimDoMovimento::SemCompras: return true;
        case FimDoMovimento::Parou: return false;
        case FimDoMovimento::Postado: break;
        }
    } catch (const std::exception &e) {
        // A movement that failed has no totals a balance could show.
        run.log(QStringLiteral("Exception Mov_Contab: ") + QString::fromUtf8(e.what()));
        return false;
    }
    try {
        return saldo(run, turn, totais) && run.result().postsTaken;
    } catch (const std::exception &e) {
        run.log(QStringLiteral("Exception SALDO CONTABIL: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace

const std::vector<LinhaResumo> &linhasContasPagar()
{
    static const std::vector<LinhaResumo> linhas{
        {QStringLiteral("A Pagar do dia"), QStringLiteral("datavenc = ?")},
        {QStringLiteral("Total a Pagar Vencidas"), QStringLiteral("datavenc < ? and quitar is null")},
        {QStringLiteral("Total a Pagar"), QStringLiteral("quitar is null")},
    };
    return linhas;
}

const std::vector<LinhaResumo> &linhasContasReceber()
{
    static const std::vector<LinhaResumo> linhas{
        {QStringLiteral("Receber do dia"), QStringLiteral("databaixa is null and datavenc = ?")},
        {QStringLiteral("Total vencidas"), QStringLiteral("databaixa is null and datavenc < ?")},
        {QStringLiteral("Total não vencidas"), QStringLiteral("databaixa is null and datavenc > ?")},
        {QStringLiteral("Total Geral"), QStringLiteral("databaixa is null and datavenc is not null")},
    };
    return linhas;
}

DatasetResult ContasPagar(const DatasetEnv &env, TurnContext &turn, const std::vector<LinhaResumo> &linhas)
{
    return resumo(env, turn, "capagar", linhas, endpoints::ContasPagar, QStringLiteral("Contas a Pagar -> "),
                  QStringLiteral("Exception ContasPagar: "));
}

DatasetResult ContasReceber(const DatasetEnv &env, TurnContext &turn, const std::vector<LinhaResumo> &linhas)
{
    return resumo(env, turn, "contrec", linhas, endpoints::ContasReceber, QStringLiteral("Contas a Receber -> "),
                  QStringLiteral("Exception ContasReceber: "));
}

DatasetResult MovContabil(const DatasetEnv &env, TurnContext &turn, const QString &ano)
{
    Run run(env);
    movContabil(run, turn, ano);
    return run.result();
}

DatasetResult MovContabil_AnoAnterior(const DatasetEnv &env, TurnContext &turn)
{
    const QString ano = QStringLiteral("2023");
    const QString secao = QStringLiteral("ServicoGOLM");
    const QString chave = QStringLiteral("MovCont_AnoAnt");
    Run run(env);
    // Marked once the service took it: a failed or partial push goes again.
    if (run.dm().LeIni_Local(secao, chave) != ano && movContabil(run, turn, ano))
        run.dm().GravarINI_Local(secao, chave, ano);
    run.log(run.dm().LeIni_Local(secao, chave));
    return run.result();
}

}  // namespace push
