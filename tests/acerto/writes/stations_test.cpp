// Two stations settling overlapping sets of one customer's receivables
// until none is left, while a third updates their interest, each a process
// of its own through a server, as on three machines.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/receivables/interest.h"
#include "acerto/core/writes/writes.h"
#include "platform/clock/clock.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"
#include "tests/support/printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/stations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <set>

namespace {

constexpr int kCliente = 77;
constexpr int kContas = 30;
constexpr int kMaxTentativas = 200;

// What a settling station reports of each settlement it tried: whether it
// was written, its number and its keys.
struct Tentativa {
    bool escrita = false;
    int numero = 0;
    std::vector<int> contas;
};

std::vector<int> codificar(const std::vector<Tentativa> &tentativas)
{
    std::vector<int> numeros;
    for (const Tentativa &t : tentativas) {
        numeros.insert(numeros.end(), {t.escrita ? 1 : 0, t.numero, int(t.contas.size())});
        numeros.insert(numeros.end(), t.contas.begin(), t.contas.end());
    }
    return numeros;
}

std::vector<Tentativa> decodificar(const std::vector<int> &numeros)
{
    std::vector<Tentativa> tentativas;
    for (size_t i = 0; i + 3 <= numeros.size();) {
        Tentativa t{numeros[i] == 1, numeros[i + 1], {}};
        const int n = numeros[i + 2];
        i += 3;
        t.contas.assign(numeros.begin() + long(i), numeros.begin() + long(i + n));
        i += size_t(n);
        tentativas.push_back(t);
    }
    return tentativas;
}

std::vector<fb::Row> contasAbertas(acerto::TDM &dm)
{
    return dm.read([](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            QStringLiteral("SELECT CONTLANC, NNOTA, CODFUNC, DATAVENC, VALOR, VALOR_JUROS FROM CONTREC "
                                           "WHERE CODCLI = ? ORDER BY CONTLANC"),
                            {int64_t{kCliente}});
    });
}

// Mode Q over the chosen receivables, paid in full in cash.
acerto::Settlement quitacao(const std::vector<fb::Row> &contas)
{
    acerto::Settlement a;
    a.codCli = QString::number(kCliente);
    a.nomeCli = QStringLiteral("CLIENTE DAS ESTACOES");
    a.dataBaixa = wallclock::today();
    a.codFunc = QStringLiteral("1");
    a.nomeFunc = QStringLiteral("CAIXA");
    a.irComissao = QStringLiteral("S");
    a.irCaixa = true;
    for (const fb::Row &c : contas) {
        acerto::NotaMarcada n;
        n.contlanc = int(c["CONTLANC"].asInt64());
        n.nnota = c["NNOTA"].asString();
        n.valor = c["VALOR"].asCurrency();
        a.notas.push_back(n);
        a.totalNotas += n.valor;
    }
    a.totalComJuros = a.totalNotas;
    a.vlrRecebido = a.totalNotas;
    a.desconto = a.acrescimo = text::Currency();
    acerto::PagamentoAcerto dinheiro;
    dinheiro.idControle = QStringLiteral("1");
    dinheiro.formaPagto = QStringLiteral("Dinheiro");
    dinheiro.valor = a.totalNotas;
    dinheiro.valorTexto = QStringLiteral("x");
    dinheiro.idCondicao = QStringLiteral("1");
    a.pagamentos = {dinheiro};
    return a;
}

// A settling station: random sets of one to four of the receivables still
// open, until none is left.
std::vector<int> acertar(acerto::TDM &dm)
{
    acerto::GravacaoAcerto writes(dm);
    std::mt19937 sorte(std::hash<std::string>()(stations::name().toStdString()));
    std::vector<Tentativa> tentativas;
    for (int i = 0; i < kMaxTentativas; ++i) {
        std::vector<fb::Row> abertas = contasAbertas(dm);
        if (abertas.empty()) break;
        std::shuffle(abertas.begin(), abertas.end(), sorte);
        abertas.erase(abertas.begin() + long(std::min<size_t>(abertas.size(), 1 + sorte() % 4)), abertas.end());
        const acerto::Settlement a = quitacao(abertas);
        const acerto::RespostaAcerto r = writes.ConfirmaQuitar(a);
        Tentativa t{r.ok, r.numero, {}};
        for (const acerto::NotaMarcada &n : a.notas) t.contas.push_back(n.contlanc);
        tentativas.push_back(t);
    }
    return codificar(tentativas);
}

// The interest station: the customer's interest written again and again
// while receivables are open; reports its runs and the runs that gave up.
std::vector<int> calcularJuros(acerto::TDM &dm)
{
    const acerto::Taxa taxa = *acerto::Taxa::parse(QStringLiteral("0,5"));
    int execucoes = 0;
    int desistencias = 0;
    while (!contasAbertas(dm).empty()) {
        try {
            acerto::CalJuros(dm, acerto::Selecao::cliente(kCliente), taxa, wallclock::today().addDays(40));
        } catch (const fb::Error &e) {
            if (!e.isUpdateConflict()) throw;
            ++desistencias;
        }
        ++execucoes;
    }
    return {execucoes, desistencias};
}

TEST(SettlementStation, Works)
{
    if (!stations::inStation()) GTEST_SKIP() << "started only by the three-station test";
    ScopedScriptedDialogs dialogs;
    acerto::TDM dm;
    dm.attach(TestServer::running().params(stations::database()));
    ASSERT_TRUE(stations::startTogether());
    stations::report(stations::name() == QLatin1String("juros") ? calcularJuros(dm) : acertar(dm));
}

TEST(TwoStationsAndInterest, SettleEveryReceivableOnce)
{
    const TestServer server = TestServer::running();
    TempDatabase file;
    fb::Database db = fb::Database::attach(server.params(file.path()));
    // The note number of each receivable: its settled copy keeps it.
    std::map<int, QString> notaDaConta;
    {
        fb::Transaction tx(db);
        for (int i = 1; i <= kContas; ++i) {
            const QString nnota = QStringLiteral("N%1").arg(i);
            const auto conta = fb::queryValue(
                tx,
                QStringLiteral("INSERT INTO CONTREC (CODCLI, NOME, CODFUNC, NNOTA, DATAVENC, VALOR, VALORINICIAL) "
                               "VALUES (?, 'CLIENTE DAS ESTACOES', 1, ?, ?, ?, ?) RETURNING CONTLANC"),
                {int64_t{kCliente}, nnota, QDate::currentDate().addDays(i - 15), text::Currency::fromUnits(i),
                 text::Currency::fromUnits(i)});
            notaDaConta[int(conta->asInt64())] = nnota;
        }
        tx.commit();
    }

    auto relatos = stations::run(QStringLiteral("SettlementStation.*"), file.path(),
                                 {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("juros")});
    ASSERT_EQ(relatos.size(), 3u);
    EXPECT_GT(relatos[QStringLiteral("juros")].at(0), 0);

    fb::Transaction tx(db, fb::TxOptions::readOnlyCommitted());
    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM CONTREC"))->asInt64(), 0);
    // Each receivable settled once.
    std::map<QString, int> acertoDaNota;
    const auto notas = fb::queryAll(tx, QStringLiteral("SELECT NNOTA, NLANC_CONTREC FROM NOTAS_PG"));
    for (const fb::Row &n : notas) acertoDaNota[n["NNOTA"].asString()] = int(n["NLANC_CONTREC"].asInt64());
    EXPECT_EQ(notas.size(), size_t{kContas});
    EXPECT_EQ(acertoDaNota.size(), size_t{kContas});
    // Each settlement whole: its payments and its notes add up to what it records.
    std::set<int> gravados;
    for (const fb::Row &q : fb::queryAll(
             tx, QStringLiteral("SELECT Q.NREG, Q.VRRECEBIDO, Q.TOTALNOTAS, "
                                "(SELECT SUM(F.VALOR) FROM FORPGTO F WHERE F.NLANC_CONTREC = Q.NREG) AS PAGO, "
                                "(SELECT SUM(N.VALOR) FROM NOTAS_PG N WHERE N.NLANC_CONTREC = Q.NREG) AS NOTAS "
                                "FROM CONTREC_QUIT Q"))) {
        gravados.insert(int(q["NREG"].asInt64()));
        EXPECT_EQ(q["PAGO"].asCurrency(), q["VRRECEBIDO"].asCurrency()) << q["NREG"].asInt64();
        EXPECT_EQ(q["NOTAS"].asCurrency(), q["TOTALNOTAS"].asCurrency()) << q["NREG"].asInt64();
    }

    // The numbers the stations were answered are distinct and are the
    // settlements recorded; every written settlement was posted, and no other.
    std::map<QString, std::set<int>> escritos;
    std::set<int> todos;
    int tentativas = 0;
    for (const QString &estacao : {QStringLiteral("a"), QStringLiteral("b")}) {
        for (const Tentativa &t : decodificar(relatos[estacao])) {
            ++tentativas;
            EXPECT_TRUE(todos.insert(t.numero).second) << t.numero;
            if (!t.escrita) continue;
            escritos[estacao].insert(t.numero);
        }
    }
    std::set<int> escritosPorTodas = escritos[QStringLiteral("a")];
    escritosPorTodas.insert(escritos[QStringLiteral("b")].begin(), escritos[QStringLiteral("b")].end());
    EXPECT_EQ(escritosPorTodas, gravados);
    for (const char *caixa : {"LANCFUNC", "MOVDIAFU"})
        EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(caixa)))->asInt64(),
                  int64_t(gravados.size()))
            << caixa;

    // Only another station's settlement of one of its receivables refused a
    // settlement, and a refused one left no row.
    for (const QString &estacao : {QStringLiteral("a"), QStringLiteral("b")}) {
        const std::set<int> &daOutra = escritos[estacao == QLatin1String("a") ? QStringLiteral("b") : QStringLiteral("a")];
        for (const Tentativa &t : decodificar(relatos[estacao])) {
            if (t.escrita) continue;
            EXPECT_EQ(gravados.count(t.numero), 0u) << t.numero;
            const bool sobreposta = std::any_of(t.contas.begin(), t.contas.end(), [&](int conta) {
                return daOutra.count(acertoDaNota[notaDaConta.at(conta)]) > 0;
            });
            EXPECT_TRUE(sobreposta) << estacao.toStdString() << " " << t.numero;
        }
    }
    std::cout << "settlement attempts " << tentativas << ", written " << gravados.size() << ", interest runs "
              << relatos[QStringLiteral("juros")].at(0) << '\n';
    tx.commit();
}

}  // namespace
