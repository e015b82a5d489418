// The server goes away while a settlement writes: the settlement fails as a
// whole at that step. A lost connection at the bank row says no bank error
// for a row the connection, not the bank posting, kept from being written;
// one at the cash-desk posting leaves neither the settlement nor its posting.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/writes/writes.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "tests/acerto/support/servedacerto.h"
#include "tests/support/printers.h"
#include "tests/support/suitedb_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

const QDate kHoje(2026, 5, 15);

// Waits until another attachment's insert into `table` is under way, then
// takes the server away.
void haltOnceAnInsertWaits(OwnServer &server, const fb::ConnectParams &params, const QString &table)
{
    {
        fb::Database watcher = fb::Database::attach(params);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            fb::Transaction tx(watcher, fb::TxOptions::readCommitted());
            const auto waiting = fb::queryValue(
                tx, QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 "
                                   "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SQL_TEXT CONTAINING ?"),
                {QStringLiteral("INTO ") + table});
            tx.commit();
            if (waiting && waiting->asInt64() > 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    server.halt();
}

class LostConnection : public ServedAcertoTest {
protected:
    LostConnection() : ServedAcertoTest(QDateTime(kHoje, QTime(10, 30))) {}

    // An insert into `table` waits on a row the returned transaction keeps
    // locked; answers the receivable to settle.
    int holdInsertsInto(const QString &table)
    {
        exec(QStringLiteral("INSERT INTO CONTREC (CODCLI, NOME, NNOTA, DATAVENC, VALOR, VALORINICIAL) "
                            "VALUES (77, 'CLIENTE', 'NF1', ?, 40, 40)"),
             {kHoje});
        exec(QStringLiteral("CREATE TABLE TRAVA (N INTEGER)"));
        exec(QStringLiteral("INSERT INTO TRAVA (N) VALUES (0)"));
        exec(QStringLiteral("CREATE TRIGGER ESPERA FOR %1 BEFORE INSERT AS BEGIN UPDATE TRAVA SET N = N + 1; END")
                 .arg(table));
        fb::execute(lock, QStringLiteral("UPDATE TRAVA SET N = N + 1"));
        return int(fb::queryValue(lock, QStringLiteral("SELECT CONTLANC FROM CONTREC"))->asInt64());
    }

    // Mode Q of the receivable, 40,00 in PIX to bank account 7, posted to the cash desk.
    static acerto::Settlement quitar(int contlanc)
    {
        acerto::Settlement a;
        a.codCli = QStringLiteral("77");
        a.nomeCli = QStringLiteral("CLIENTE");
        a.dataBaixa = kHoje;
        a.codFunc = QStringLiteral("1");
        a.irComissao = QStringLiteral("S");
        a.irCaixa = true;
        acerto::NotaMarcada nota;
        nota.contlanc = contlanc;
        nota.nnota = QStringLiteral("NF1");
        nota.valor = money("40");
        a.notas = {nota};
        a.totalNotas = a.totalComJuros = money("40");
        a.vlrRecebido = money("40");
        a.desconto = a.acrescimo = money("0");
        acerto::PagamentoAcerto pix;
        pix.idControle = QStringLiteral("5");
        pix.formaPagto = QStringLiteral("PIX");
        pix.valorTexto = QStringLiteral("40,00");
        pix.valor = money("40");
        pix.idCondicao = QStringLiteral("1");
        pix.condicao = QStringLiteral("PIX");
        pix.conta = QStringLiteral("7");
        a.pagamentos = {pix};
        return a;
    }

    // Settles while the server is taken away at the insert into `table`.
    acerto::RespostaAcerto settleLosingTheServerAt(const QString &table, const acerto::Settlement &a)
    {
        acerto::TDM dm;
        dm.attach(params);
        std::thread halter(haltOnceAnInsertWaits, std::ref(server), params, table);
        const acerto::RespostaAcerto r = acerto::GravacaoAcerto(dm).ConfirmaQuitar(a);
        halter.join();
        server.resume();
        return r;
    }

    // Rows of the settlement tables, once the server is back.
    int64_t rowsOf(const char *table)
    {
        fb::Database after = fb::Database::attach(params);
        fb::Transaction tx(after, fb::TxOptions::readCommitted());
        return fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))->asInt64();
    }

    fb::Database holder = fb::Database::attach(params);
    fb::Transaction lock{holder, fb::TxOptions::readCommitted()};
};

TEST_F(LostConnection, TheBankRowsLostConnectionFailsTheSettlementWithoutABankError)
{
    exec(QStringLiteral("INSERT INTO CONFTELA (SIGLA, STATUS) VALUES ('CONCILIACAO_BANCO', 'SIM')"));
    const acerto::RespostaAcerto r = settleLosingTheServerAt(QStringLiteral("banc"), quitar(holdInsertsInto(QStringLiteral("BANC"))));

    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(dialogs->shownTexts().contains(QStringLiteral("Erro Banc"))) << dialogs->shownTexts().join(u'|').toStdString();
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("::: ERRO 016 :::"));
    for (const char *table : {"CONTREC_QUIT", "FORPGTO", "BANC", "NOTAS_PG"}) EXPECT_EQ(rowsOf(table), 0) << table;
    EXPECT_EQ(rowsOf("CONTREC"), 1);
}

TEST_F(LostConnection, OneAtTheCashDeskPostingKeepsNeitherTheSettlementNorItsPosting)
{
    const acerto::RespostaAcerto r =
        settleLosingTheServerAt(QStringLiteral("MOVDIAFU"), quitar(holdInsertsInto(QStringLiteral("MOVDIAFU"))));

    EXPECT_FALSE(r.ok);
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("::: ERRO 003 :::"));
    for (const char *table : {"CONTREC_QUIT", "FORPGTO", "NOTAS_PG", "LANCFUNC", "MOVDIAFU"})
        EXPECT_EQ(rowsOf(table), 0) << table;
    EXPECT_EQ(rowsOf("CONTREC"), 1);
}

}  // namespace
