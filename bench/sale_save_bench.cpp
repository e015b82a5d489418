// The save of a DAV as the counter runs it, over a catalogue of 50,000
// products and 20,000 earlier DAVs: 500 saves of 10 items, 2 payments and
// 3 instalments through the numbering, the write unit and the database
// steps that follow the commit (printing and the reconnect apart), on the
// embedded engine and through a server on loopback. Beside it, in the same
// file and run, the yardstick: as many bare single-row inserts, each
// committed, as the save made commits. Forced writes on.
//
// commits counts the save's commits (target: at most 3); p50_ratio and
// p95_ratio compare its time with the bare commits' (target: at most 1.5).
// See bench/README.md.
#include "bench/bare.h"
#include "bench/nodialogs.h"
#include "bench/sides.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/sale/save.h"
#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kProducts = 50000;
constexpr int kEarlierDavs = 20000;
constexpr int kSaves = 500;
constexpr int kItems = 10;

// The catalogue and the earlier DAVs are written by the engine itself, in
// loops of one statement each, rather than row by row from here.
void fillShop(fb::Database &db)
{
    bench::createBareRowTable(db);
    fb::Transaction tx(db);
    fb::execute(tx, QStringLiteral("INSERT INTO FUNCION (CODIGO, NOME) VALUES (1, 'ANA')"));
    fb::execute(tx, QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (1, 'CLIENTE')"));
    fb::execute(tx, QStringLiteral("EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 1; BEGIN "
                                   "WHILE (I <= N) DO BEGIN "
                                   "INSERT INTO PRODUTO (CODIGO, DESCRICAO, EST1, PCUSTO, PVENDA) "
                                   "VALUES (:I, 'PRODUTO ' || :I, 100000, 1, 2); I = I + 1; END END"),
                {int64_t{kProducts}});
    fb::execute(tx, QStringLiteral("EXECUTE BLOCK (N INTEGER = ?, P INTEGER = ?, HOJE DATE = ?) AS "
                                   "DECLARE I INTEGER = 1; DECLARE K INTEGER; BEGIN "
                                   "WHILE (I <= N) DO BEGIN "
                                   "INSERT INTO MOV (NUMERO, CODFUNC, DATAMOV, STATUS, VALORVENDA) "
                                   "VALUES (:I, 1, :HOJE - MOD(:I, 365), 'FECHADO', 20); "
                                   "K = 0; WHILE (K < 3) DO BEGIN "
                                   "INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, QTDEMOV, VALORTOTAL) "
                                   "VALUES (3 * :I + :K, :I, MOD(:I * 7 + :K, :P) + 1, 1, 2); K = K + 1; END "
                                   "I = I + 1; END END"),
                {int64_t{kEarlierDavs}, int64_t{kProducts}, QDate::currentDate()});
    tx.commit();
}

dav::SaleToSave saleOf(int s)
{
    dav::SaleToSave venda;
    venda.modelo = QStringLiteral("PEDIDO");
    venda.operacao = QStringLiteral("V");
    venda.condPgtp = QStringLiteral("VENDA");
    venda.codVendedor = QStringLiteral("1");
    venda.codCaixa = QStringLiteral("1");
    venda.codigoCliente = QStringLiteral("1");
    venda.cliNome = QStringLiteral("CLIENTE");
    venda.acresDesc = QStringLiteral("D");
    venda.acrescDescValor = venda.acresDescPorcent = QStringLiteral("0");
    venda.agora = QDateTime::currentDateTime();
    venda.itens = dav::TextGrid(kItems, 9);
    for (int i = 0; i < kItems; ++i) {
        const QStringList cells{QString::number((s * 131 + i * 4999) % kProducts + 1), QStringLiteral("PRODUTO"),
                                QStringLiteral("1"), QStringLiteral("2,00"), {}, QStringLiteral("2,00")};
        for (int c = 0; c < cells.size(); ++c) venda.itens.setCell(c, i, cells[c]);
    }
    venda.pagamentos = {{"1", "Dinheiro", "5,00", "0", ""}, {"4", "Prazo", "15,00", "0", ""}};
    venda.parcelada.somaPrazo = text::Currency::fromUnits(15);
    venda.parcelada.abaParcelas = true;
    venda.parcelada.envContrec = true;
    for (int p = 1; p <= 3; ++p)
        venda.parcelada.parcelas.push_back({QString::number(30 * p),
                                            QDate::currentDate().addDays(30 * p).toString(QStringLiteral("dd/MM/yyyy")),
                                            QStringLiteral("5,00")});
    return venda;
}

// One save as Fechamento runs its database steps.
void saveOne(dav::TDM_NEW &dm, const dav::SaleToSave &venda)
{
    dav::SaveProgress progress;
    const dav::SaveNumbers numeros = dav::numerarVenda(dm, venda, 0);
    const QString status = dav::gravarVenda(dm, venda, numeros, progress);
    dav::recordSavedDav(dm, {numeros.numero, status}, false, venda.codigoCliente);
    dav::cashLimitExceeded(dm);
}

void SaveSales(benchmark::State &state)
{
    dialogs::install(std::make_unique<bench::NoDialogs>());
    const bench::BenchDatabase &file = bench::suiteDatabase<fillShop>(bench::targetOf(state));
    dav::TDM_NEW dm;
    dm.attach(file.params());
    bench::BareDatabase bare(file.params().database, file.params().user, file.params().password);
    bench::BareRowCommit bareCommit(bare);
    dav::vLimiteSaque = text::Currency::fromUnits(1000000);
    dav::vCodFunc = QStringLiteral("1");

    bench::PerCommit perCommit;
    int s = 0;
    for (auto _ : state) {
        const dav::SaleToSave venda = saleOf(s++);
        state.SetIterationTime(perCommit.measure(dm.IBDatabaseGolm(), bare, [&] { saveOne(dm, venda); }, bareCommit));
    }
    perCommit.report(state);
}

}  // namespace

BENCHMARK(SaveSales)->ArgName("server")->Arg(0)->Arg(1)->Iterations(kSaves)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
