// The cash-desk rows of a settlement, written with it.
#include "acerto/core/program/state.h"
#include "tests/acerto/writes/writesfixture.h"

#include <gtest/gtest.h>

namespace {

class Posting : public WritesTest {};

TEST_F(Posting, QuitarPostsTheAmountReceivedWithItsDiscount)
{
    ASSERT_TRUE(writes.ConfirmaQuitar(quitar(threeReceivables(), "90.00")).ok);

    const fb::Row l = *row(QStringLiteral("SELECT * FROM LANCFUNC"));
    EXPECT_EQ(l["NREG"].asInt64(), 1);
    EXPECT_EQ(l["CODCLI"].asInt64(), kCliente);
    EXPECT_EQ(l["NOMECLI"].asString(), kNomeCliente);
    EXPECT_EQ(l["DATALANC"].asDate(), hoje());
    EXPECT_EQ(l["DATAVENC"].asDate(), hoje());
    EXPECT_EQ(l["ORIGEM"].asString(), QStringLiteral("CONTAS A RECEBER"));
    EXPECT_EQ(l["NTITULO"].asString(), QString());
    EXPECT_EQ(l["CPLANOCONTA"].asString(), QString());
    EXPECT_EQ(l["CODFUNC"].asInt64(), 12);
    EXPECT_EQ(l["NOMEFUNC"].asString(), QStringLiteral("MARIA CAIXA"));
    EXPECT_EQ(l["VALORNOTA"].asCurrency(), money("100"));
    EXPECT_EQ(l["VALOR"].asCurrency(), money("90"));
    EXPECT_EQ(l["DESCONTO"].asCurrency(), money("10"));
    EXPECT_EQ(l["ACRESCIMO"].asCurrency(), money("0"));
    EXPECT_EQ(l["HISTORICO"].asString(), QStringLiteral("AC. DEBITO-QUITADO"));

    const fb::Row m = *row(QStringLiteral("SELECT * FROM MOVDIAFU"));
    EXPECT_EQ(m["NREG"].asInt64(), 1);
    EXPECT_EQ(m["CODCLI"].asInt64(), kCliente);
    EXPECT_EQ(m["DATALANC"].asDate(), hoje());
    EXPECT_EQ(m["CODFUNC"].asInt64(), 12);
    EXPECT_EQ(m["NOMEFUNC"].asString(), QStringLiteral("MARIA CAIXA"));
    EXPECT_EQ(m["VALOR"].asCurrency(), money("90"));
    EXPECT_EQ(m["DESCONTO"].asCurrency(), money("10"));
    EXPECT_EQ(m["ACRECIMO"].asCurrency(), money("0"));
    EXPECT_EQ(m["ORIGEM"].asString(), QStringLiteral("ACERTO DEBITO"));
    for (const char *vazia : {"COMISSAO", "DATAVENC", "ENTRADA", "HISTORICO", "NNOTA", "OBS2"})
        EXPECT_TRUE(m[vazia].isNull()) << vazia;
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(Posting, DeuPorContaPostsNoAdjustment)
{
    acerto::Settlement a = deuPorConta(threeReceivables(), "40.00");
    // Tab Q's fields left over from an earlier mode do not reach the rows.
    a.desconto = money("5");
    a.acrescimo = money("7");

    ASSERT_TRUE(writes.ConfirmaDeuPorConta(a).ok);

    const fb::Row l = *row(QStringLiteral("SELECT * FROM LANCFUNC"));
    EXPECT_EQ(l["VALOR"].asCurrency(), money("40"));
    EXPECT_EQ(l["DESCONTO"].asCurrency(), money("0"));
    EXPECT_EQ(l["ACRESCIMO"].asCurrency(), money("0"));
    EXPECT_EQ(l["HISTORICO"].asString(), QStringLiteral("AC. DEBITO-DEU POR CONTA"));
    const fb::Row m = *row(QStringLiteral("SELECT * FROM MOVDIAFU"));
    EXPECT_EQ(m["VALOR"].asCurrency(), money("40"));
    EXPECT_TRUE(m["DESCONTO"].isNull());
    EXPECT_TRUE(m["ACRECIMO"].isNull());
}

TEST_F(Posting, KeysPassEveryRowAndLongNamesAreCut)
{
    // A cash-book row numbered by hand, with the generator left behind.
    exec(QStringLiteral("INSERT INTO LANCFUNC (NREG) VALUES (7)"));
    exec(QStringLiteral("INSERT INTO MOVDIAFU (NREG) VALUES (4)"));
    acerto::Settlement a = quitar(threeReceivables(), "90.00");
    a.nomeCli = QString(60, QLatin1Char('N'));

    ASSERT_TRUE(writes.ConfirmaQuitar(a).ok);

    const fb::Row l = *row(QStringLiteral("SELECT NREG, NOMECLI FROM LANCFUNC WHERE NREG <> 7"));
    EXPECT_EQ(l.value(0).asInt64(), 8);
    EXPECT_EQ(l.value(1).asString(), QString(45, QLatin1Char('N')));
    const fb::Row m = *row(QStringLiteral("SELECT NREG, NOMECLI FROM MOVDIAFU WHERE NREG <> 4"));
    EXPECT_EQ(m.value(0).asInt64(), 5);
    EXPECT_EQ(m.value(1).asString(), QString(45, QLatin1Char('N')));
    // The sale program's next cash-book row, keyed by the generator, passes it.
    EXPECT_EQ(row(QStringLiteral("INSERT INTO LANCFUNC (CODCLI) VALUES (1) RETURNING NREG"))->value(0).asInt64(), 9);
}

TEST_F(Posting, NothingWhenTheTabSaysNoOrForARefinancing)
{
    acerto::Settlement q = quitar(threeReceivables(), "90.00");
    q.irCaixa = false;
    ASSERT_TRUE(writes.ConfirmaQuitar(q).ok);
    acerto::Settlement f = financiar({addReceivable({hoje(), "50.00"})}, 2);
    f.irCaixa = true;
    ASSERT_TRUE(writes.ConfirmaFinanciamento(f).ok);

    EXPECT_EQ(count(QStringLiteral("CONTREC_QUIT")), 2);
    EXPECT_EQ(count(QStringLiteral("LANCFUNC")), 0);
    EXPECT_EQ(count(QStringLiteral("MOVDIAFU")), 0);
}

// Each commit through a server is a round trip and a wait for the disk:
// the numbers in one short transaction, the settlement with its posting in
// its own, however many receivables, payments and cheques it has.
TEST_F(Posting, ASettlementWithItsPostingCommitsTwice)
{
    acerto::Settlement a = quitar(threeReceivables(), "100.00");
    a.desconto = text::Currency();
    a.pagamentos = {pagamento(QStringLiteral("Dinheiro"), "40.00"), pagamento(QStringLiteral("Cheque"), "60.00")};
    a.valorCheque = money("60");
    a.cheques = {{QStringLiteral("1"), QDate(2026, 6, 15), money("30")},
                 {QStringLiteral("2"), QDate(2026, 7, 15), money("30")}};
    auto settleCounted = [&](const acerto::Settlement &s) {
        const uint64_t before = dm.IBDatabaseAcerto().writeCommits();
        EXPECT_TRUE(writes.ConfirmaQuitar(s).ok);
        return dm.IBDatabaseAcerto().writeCommits() - before;
    };
    // The first creates the counters a new database lacks.
    settleCounted(quitar({addReceivable({QDate(2026, 5, 10), "10.00"})}, "10.00"));
    EXPECT_EQ(settleCounted(a), 2u);
    EXPECT_EQ(count(QStringLiteral("LANCFUNC")), 2);
    EXPECT_EQ(count(QStringLiteral("CHEQUE_PRE")), 2);
    EXPECT_EQ(count(QStringLiteral("NOTAS_PG")), 4);
}

}  // namespace
