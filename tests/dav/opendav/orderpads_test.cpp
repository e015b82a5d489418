// Order pads kept in COMANDA: the open-pad list, the recall of a pad into the
// sale's grids and the closing of the recalled rows inside the save.
#include "dav/core/datamodule/transactions.h"
#include "dav/core/orderpads/orderpads.h"
#include "dav/core/program/sale.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

class OrderPads : public DavTest {
protected:
    OrderPads()
    {
        insertProduct({.codigo = 21, .descricao = QStringLiteral("ACAI 500ML"), .pvenda = money("18.90")});
        insertProduct({.codigo = 22, .descricao = QStringLiteral("REFRIGERANTE"), .pvenda = money("6")});
        // Pad 12: two items, the second taken at an older price, and a note without description.
        pad(12, QStringLiteral("JOAO"), QStringLiteral("MESA 4"), 21, QStringLiteral("ACAI 500ML"), "2", "17.50");
        pad(12, QStringLiteral("JOAO"), QStringLiteral("MESA 4"), 22, QStringLiteral("REFRIGERANTE"), "1", "5");
        pad(12, QStringLiteral("JOAO"), QStringLiteral("MESA 4"), 22, QString(), "1", "0");
        pad(15, QStringLiteral("ANA"), QStringLiteral("RUA B, 10"), 21, QStringLiteral("ACAI 500ML"), "1", "18.90");
        pad(16, QStringLiteral("PAGO"), QString(), 21, QStringLiteral("ACAI 500ML"), "1", "18.90",
            QStringLiteral("FECHADO"));
    }

    void pad(int comanda, const QString &cliente, const QString &endereco, int codprod, const QString &descricao,
             const char *qtde, const char *valor, const QString &status = QStringLiteral("ABERTO"))
    {
        const text::Currency q = money(qtde), v = money(valor);
        exec(QStringLiteral("INSERT INTO COMANDA (COMANDA, NOME_CLIENTE, ENDERECO, CODPROD, DESCRICAO, QTDE, VALOR, "
                            "TOTAL, STATUS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {int64_t{comanda}, cliente, endereco, int64_t{codprod},
              descricao.isEmpty() ? fb::Value() : fb::Value(descricao), q, v, q * v, status});
    }

    // STATUS of every row of pad `comanda`, in the order they were taken.
    QStringList statuses(int comanda)
    {
        QStringList found;
        for (const fb::Row &r : rows(QStringLiteral("SELECT STATUS FROM COMANDA WHERE COMANDA = ? ORDER BY RDB$DB_KEY"),
                                     {int64_t{comanda}}))
            found << r["STATUS"].asString();
        return found;
    }

    void closeInTransaction(const dav::RecalledOrderPad &recalled)
    {
        dav::inTransaction(dm.IBDatabaseGolm(), dav::TxKind::General,
                           [&](fb::Transaction &tx) { dav::closeOrderPadRows(tx, recalled); });
    }
};

TEST_F(OrderPads, TheOpenPadListSumsEachOpenPadWithTwoDecimals)
{
    const std::vector<dav::OpenOrderPad> pads = dav::openOrderPads(dm);
    ASSERT_EQ(pads.size(), 2u) << "the closed pad 16 is not listed";
    EXPECT_EQ(pads[0].comanda, 12);
    EXPECT_EQ(pads[0].nomeCliente, "JOAO");
    EXPECT_EQ(pads[0].endereco, "MESA 4");
    EXPECT_EQ(pads[0].valorTotal, money("40")) << "2 × 17,50 + 5 + 0";
    EXPECT_EQ(pads[1].comanda, 15);
    EXPECT_EQ(pads[1].endereco, "RUA B, 10");

    const std::vector<dav::OrderPadItem> items = dav::orderPadItems(dm, 12);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].descricao, "ACAI 500ML");
    EXPECT_EQ(items[0].total, money("35"));
    EXPECT_TRUE(dav::orderPadItems(dm, 16).empty());
}

TEST_F(OrderPads, ARecalledPadFillsEitherGridAtTheCurrentPriceSkippingRowsWithoutDescription)
{
    const dav::RecalledOrderPad recalled = dav::readOrderPad(dm, QStringLiteral("12"));
    ASSERT_EQ(recalled.rows.size(), 3u);
    EXPECT_EQ(recalled.rows[0].nomeCliente, "JOAO");

    dav::TextGrid order(4, 9);
    order.setCell(1, 3, QStringLiteral("LEFT OVER"));
    dav::fillOrderGridFromPad(order, recalled);
    ASSERT_EQ(order.rowCount(), 3);
    EXPECT_EQ(order.row(0), (QStringList{"21", "ACAI 500ML", "2,000", "18,90", "", "37,80", "", "", ""}));
    EXPECT_EQ(order.row(1), (QStringList{"22", "REFRIGERANTE", "1,000", "6,00", "", "6,00", "", "", ""}));
    EXPECT_EQ(order.row(2), QStringList(9, QString()));

    dav::TextGrid pdv(1, 8);
    dav::fillPdvGridFromPad(pdv, recalled);
    ASSERT_EQ(pdv.rowCount(), 3);
    EXPECT_EQ(pdv.row(0), (QStringList{"", "21", "ACAI 500ML", "2,000", "18,90", "37,80", "", ""}));

    EXPECT_TRUE(dav::readOrderPad(dm, QStringLiteral("16")).rows.empty()) << "closed";
    EXPECT_TRUE(dav::readOrderPad(dm, QStringLiteral("99")).rows.empty());
    EXPECT_TRUE(dav::readOrderPad(dm, QStringLiteral("1A")).rows.empty());
}

TEST_F(OrderPads, TheSaveClosesTheRecalledRowsAndLeavesRowsTakenAfterTheRecallOpen)
{
    const dav::RecalledOrderPad recalled = dav::readOrderPad(dm, QStringLiteral("12"));
    // Taken after the recall: the same product and quantity as a recalled row, and a note.
    pad(12, QStringLiteral("JOAO"), QStringLiteral("MESA 4"), 21, QStringLiteral("ACAI 500ML"), "2", "18.90");
    closeInTransaction(recalled);
    EXPECT_EQ(statuses(12), (QStringList{"FECHADO", "FECHADO", "FECHADO", "ABERTO"}));
    EXPECT_EQ(statuses(15), QStringList{"ABERTO"});
}

TEST_F(OrderPads, ARecalledRowClosedElsewhereFailsTheSaveAndClosesNothing)
{
    const dav::RecalledOrderPad recalled = dav::readOrderPad(dm, QStringLiteral("12"));
    exec(QStringLiteral("UPDATE COMANDA SET STATUS = 'FECHADO' WHERE COMANDA = 12 AND CODPROD = 22 "
                        "AND DESCRICAO IS NOT NULL"));
    try {
        closeInTransaction(recalled);
        FAIL() << "the save went on";
    } catch (const dav::OrderPadClosedError &e) {
        EXPECT_STREQ(e.what(), "Comanda 12 já foi fechada, VERIFIQUE!");
    }
    EXPECT_EQ(statuses(12), (QStringList{"ABERTO", "FECHADO", "ABERTO"}));
}

TEST_F(OrderPads, OnlyThePadTheSaleStillNamesIsClosed)
{
    dav::rememberRecalledOrderPad(dav::readOrderPad(dm, QStringLiteral("12")));
    dav::vNumComanda = QStringLiteral("12");
    EXPECT_EQ(dav::recalledOrderPad().comanda, 12);
    EXPECT_EQ(dav::recalledOrderPad().rows.size(), 3u);
    dav::vNumComanda.clear();
    EXPECT_EQ(dav::recalledOrderPad().comanda, 0) << "a reset of the sale forgets the pad";
    closeInTransaction(dav::recalledOrderPad());
    EXPECT_EQ(statuses(12), (QStringList{"ABERTO", "ABERTO", "ABERTO"}));
}

}  // namespace
