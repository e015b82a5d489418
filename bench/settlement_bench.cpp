// The settlement writes as the confirmation runs them: mode Q over 10
// receivables paid in two payments (cash and a cheque part of 2 cheques),
// with its cash-desk posting, 200 settlements on the embedded engine and
// through a server on loopback, forced writes on. Beside each, in the same
// run and file, the yardstick: as many bare single-row commits (statement
// prepared once) as the settlement made commits.
//
// commits counts the settlement's commits (target: at most 3); p50_ratio
// and p95_ratio compare its time with the bare commits' (target: at most
// 1.5). See bench/README.md.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/writes/writes.h"
#include "bench/bare.h"
#include "bench/nodialogs.h"
#include "bench/sides.h"
#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QDate>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr int kSettlements = 200;
constexpr int kReceivables = 10;
const text::Currency kChequePart = text::Currency::fromUnits(100);

// A customer per settlement, each with its 10 receivables.
void fillReceivables(fb::Database &db)
{
    fb::Transaction tx(db);
    fb::Statement receivable(tx, QStringLiteral("INSERT INTO CONTREC (CONTLANC, CODCLI, NOME, CODFUNC, NNOTA, "
                                                "DATALANC, DATAVENC, VALOR, VALORINICIAL, VALOR_JUROS, JUROS) "
                                                "VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, 0)"));
    const QDate today = QDate::currentDate();
    int64_t contlanc = 0;
    for (int customer = 1; customer <= kSettlements; ++customer) {
        for (int i = 0; i < kReceivables; ++i) {
            const text::Currency valor = text::Currency::fromScaled(2500 + 100 * i + customer, 2);
            receivable.execute(tx, {++contlanc, int64_t{customer}, QStringLiteral("CLIENTE %1").arg(customer),
                                    QStringLiteral("%1").arg(contlanc), today.addDays(-40), today.addDays(i - 5), valor,
                                    valor, valor});
        }
    }
    tx.commit();
}

// The settlement of a customer's receivables, as the form hands it over.
acerto::Settlement quitacao(acerto::TDM &dm, int customer)
{
    acerto::Settlement a;
    a.codCli = QString::number(customer);
    a.nomeCli = QStringLiteral("CLIENTE %1").arg(customer);
    a.dataBaixa = QDate::currentDate();
    a.codFunc = QStringLiteral("1");
    a.nomeFunc = QStringLiteral("CAIXA");
    a.irComissao = QStringLiteral("S");
    a.irCaixa = true;
    a.versao = QStringLiteral("v 1.0.0.0");
    for (const fb::Row &r : dm.read([&](fb::Transaction &tx) {
             return fb::queryAll(tx, QStringLiteral("SELECT CONTLANC, NNOTA, VALOR, VALOR_JUROS FROM CONTREC "
                                                    "WHERE CODCLI = ? ORDER BY CONTLANC"),
                                 {int64_t{customer}});
         })) {
        acerto::NotaMarcada n;
        n.contlanc = static_cast<int>(r["CONTLANC"].asInt64());
        n.nnota = r["NNOTA"].asString();
        n.valor = r["VALOR"].asCurrency();
        n.valorJuros = r["VALOR_JUROS"].asCurrency();
        a.notas.push_back(n);
        a.totalNotas += n.valor;
    }
    a.totalComJuros = a.totalNotas;
    a.vlrRecebido = a.totalNotas;
    a.desconto = a.acrescimo = text::Currency();
    auto pagamento = [](const char *id, const char *forma, text::Currency valor) {
        acerto::PagamentoAcerto p;
        p.idControle = QString::fromLatin1(id);
        p.formaPagto = QString::fromLatin1(forma);
        p.valor = valor;
        p.valorTexto = QString::fromStdString(valor.toPlainString());
        p.idCondicao = QStringLiteral("1");
        p.condicao = QStringLiteral("A VISTA");
        return p;
    };
    a.pagamentos = {pagamento("1", "Dinheiro", a.totalNotas - kChequePart), pagamento("3", "Cheque", kChequePart)};
    a.valorCheque = kChequePart;
    const text::Currency metade = text::Currency::fromUnits(50);
    a.cheques = {{QStringLiteral("000101"), a.dataBaixa.addDays(30), metade},
                 {QStringLiteral("000102"), a.dataBaixa.addDays(60), metade}};
    return a;
}

void SettlementWrites(benchmark::State &state)
{
    dialogs::install(std::make_unique<bench::NoDialogs>());
    const bench::BenchDatabase &file = bench::suiteDatabase<fillReceivables>(bench::targetOf(state));
    acerto::TDM dm;
    dm.attach(file.params());
    acerto::GravacaoAcerto writes(dm);
    writes.Verificador_de_Campos();

    bench::BareDatabase bare(file.params().database, file.params().user, file.params().password);
    bench::BareStatement bareInsert(bare, "INSERT INTO BANC (CODIGO, CRED) VALUES (?, ?)");

    bench::PerCommit perCommit;
    int customer = 0;
    int row = 0;
    for (auto _ : state) {
        const acerto::Settlement a = quitacao(dm, ++customer);
        state.SetIterationTime(perCommit.measure(
            dm.IBDatabaseAcerto(), bare,
            [&] {
                if (!writes.ConfirmaQuitar(a).ok) throw std::runtime_error("a settlement failed");
            },
            [&] {
                Firebird::ITransaction *tx = bare.beginWrite();
                bareInsert.setInt(0, ++row);
                bareInsert.setInt(1, 10000 * customer);
                bareInsert.execute(tx);
                bare.commit(tx);
            }));
    }
    perCommit.report(state);
}

}  // namespace

BENCHMARK(SettlementWrites)->ArgName("server")->Arg(0)->Arg(1)->Iterations(kSettlements)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
