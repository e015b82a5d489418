// The totals of the sale on screen and the revision pass, on a private
// suite database.
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/pdventry.h"
#include "dav/core/sale/textgrid.h"
#include "dav/core/sale/totals.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

class TotalsTest : public DavPricingTest {
protected:
    TotalsTest()
    {
        insertProduct({.codigo = 1, .descricao = QStringLiteral("LAPIS"), .pvenda = money("10"), .descMax = money("5"),
                       .est1 = money("100")});
        insertProduct({.codigo = 2, .descricao = QStringLiteral("CANETA"), .pvenda = money("30"), .est1 = money("5")});
    }

    // A row of the order grid: code, description, quantity, unit price, discount, total, LB, serial, base.
    void row(int r, const QStringList &cells)
    {
        while (grid.rowCount() <= r) grid.insertRow(grid.rowCount());
        for (int column = 0; column < cells.size(); ++column) grid.setCell(column, r, cells[column]);
    }
    QStringList descriptions() const
    {
        QStringList list;
        for (int r = 0; r < grid.rowCount(); ++r) list << grid.cell(dav::ColDescricao, r);
        return list;
    }

    dav::TextGrid grid{1, dav::kItemGridColumns};
};

TEST_F(TotalsTest, TheCashTotalTakesEachProductsPermittedDiscount)
{
    row(0, {"1", "LAPIS", "2", "10,00", "", "20,00"});
    const dav::CashTotal cash = dav::BuscaValorTotalAVista(dm, grid, QStringLiteral("PEDIDO"), {});
    EXPECT_EQ(cash.total, money("19"));
    EXPECT_EQ(cash.descontoValor, "R$ 1,00");
    EXPECT_EQ(cash.descontoPerc, "5,00%");
    EXPECT_EQ(dav::vDescPermitido, money("5"));
    EXPECT_EQ(dav::BuscaValorTotal(grid, QStringLiteral("PEDIDO")), money("20"));
}

TEST_F(TotalsTest, EachCashAmountIsRoundedOnce)
{
    insertProduct({.codigo = 3, .descricao = QStringLiteral("GIZ"), .pvenda = money("10.01"), .descMax = money("0.05")});
    // 10,01 less 0,05 % is 10,004995: 10,00 (10,0050 at four decimals would show 10,01).
    row(0, {"3", "GIZ", "1", "10,01", "", "10,01"});
    // 0,165 × 0,03 is 0,00495, which shows 0,00.
    row(1, {"", "AVULSO", "0,165", "0,03"});
    const dav::CashTotal cash = dav::BuscaValorTotalAVista(dm, grid, QStringLiteral("PEDIDO"), {});
    EXPECT_EQ(cash.total, money("10"));
    EXPECT_EQ(cash.descontoValor, "R$ 0,01");
    EXPECT_EQ(cash.descontoPerc, "0,10%");

    // 0,112 × 19,99 less 10 % is 2,014992: 2,01, where the product shown
    // first (2,24) less 10 % gives 2,02. Both layouts.
    insertProduct({.codigo = 4, .descricao = QStringLiteral("GOMA"), .pvenda = money("19.99"), .descMax = money("10")});
    row(2, {"4", "GOMA", "0,112", "19,99"});
    EXPECT_EQ(dav::BuscaValorTotalAVista(dm, grid, QStringLiteral("PEDIDO"), {}).total, money("12.01"));
    dav::TextGrid pdv(1, dav::kPdvGridColumns);
    pdv.setCell(dav::PdvColCodigo, 0, QStringLiteral("4"));
    pdv.setCell(dav::PdvColQtde, 0, QStringLiteral("0,112"));
    pdv.setCell(dav::PdvColVrUnit, 0, QStringLiteral("19,99"));
    EXPECT_EQ(dav::BuscaValorTotalAVista(dm, pdv, QStringLiteral("PDV"), {}).total, money("2.01"));
}

TEST_F(TotalsTest, TheTermTotalRaisesTheBasePricesByTheIndexOfThePaymentCount)
{
    exec(QStringLiteral("INSERT INTO INDICE (NPARCELA, INDICE) VALUES (3, 5)"));
    dav::vUsarIndiceFinanceiro = QStringLiteral("SIM");
    row(0, {"1", "LAPIS", "2", "11,00", "", "22,00", "", "", "10"});
    row(1, {"2", "CANETA", "1", "30,00", "", "30,00"});
    const dav::CashTotal cash = dav::BuscaValorTotalAVista(dm, grid, QStringLiteral("PEDIDO"), {QStringLiteral("3"), {}});
    EXPECT_EQ(cash.totalPrazo, "52,50") << "2 × 10 from the base price, 1 × 30 from its own price, plus 5 %";
    EXPECT_EQ(dav::vFatorIndice, "1,05");

    for (const char *count : {"1", "", "x"}) {
        dav::vFatorIndice.clear();
        EXPECT_FALSE(dav::BuscaValorTotalAVista(dm, grid, QStringLiteral("PEDIDO"), {QString::fromLatin1(count), {}})
                         .totalPrazo)
            << count;
        EXPECT_EQ(dav::vFatorIndice, "");
    }
}

TEST_F(TotalsTest, ThePdvTotalRenumbersItsItems)
{
    dav::TextGrid pdv(3, 8);
    pdv.setCell(5, 0, QStringLiteral("1.234,50"));
    pdv.setCell(5, 1, QStringLiteral("0,50"));
    EXPECT_EQ(dav::BuscaValorTotal(pdv, QStringLiteral("PDV")), money("1235"));
    EXPECT_EQ(pdv.cell(0, 0) + pdv.cell(0, 1) + pdv.cell(0, 2), "123");
    EXPECT_EQ(dav::vModeloDAV, "PDV");
}

TEST_F(TotalsTest, TheRevisionRemovesEmptyRowsAndRecomputesEachTotal)
{
    row(0, {"1", "LAPIS", "2", "10,00", "10", "0,01"});
    row(1, {});
    row(5, {"1", "LAPIS", "0,112", "19,99", "10", "0,01"});
    row(2, {"", "0"});
    row(3, {"2", "CANETA", "1", "30,00", "", "30,00"});
    row(4, {"", "0"});
    const dav::RevisionResult result = dav::Revisar_Valores(dm, grid, {true, {}});
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(descriptions(), (QStringList{"LAPIS", "CANETA", "LAPIS", ""}));
    EXPECT_EQ(grid.cell(dav::ColVrTotal, 0), "18,00");
    EXPECT_EQ(grid.cell(dav::ColVrTotal, 2), "2,01") << "2,014992 rounded once";
    EXPECT_EQ(result.footer.total, money("50.01"));
    EXPECT_EQ(result.row, 3);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(TotalsTest, TheRevisionKeepsAnEntryRowAfterRemovingOneInTheMiddle)
{
    row(0, {"1", "LAPIS", "2", "10,00", "", "20,00"});
    row(1, {"", "0"});
    row(2, {"2", "CANETA", "1", "30,00", "", "30,00"});
    const dav::RevisionResult result = dav::Revisar_Valores(dm, grid, {true, {}});
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(descriptions(), (QStringList{"LAPIS", "CANETA", ""}));
    EXPECT_EQ(result.row, 2);
    EXPECT_EQ(result.column, dav::ColDescricao);
}

TEST_F(TotalsTest, TheRevisionStopsAtARowWithoutQuantityOrTotal)
{
    row(0, {"1", "LAPIS", "2", "10,00", "", "20,00"});
    row(1, {"2", "CANETA", "0", "30,00", "", "0,00"});
    row(2, {});
    const dav::RevisionResult result = dav::Revisar_Valores(dm, grid, {true, {}});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Erro no item 2 VERIFIQUE!"});
    EXPECT_EQ(descriptions(), (QStringList{"LAPIS", "CANETA"})) << "the empty row after it goes";
    EXPECT_EQ(result.row, 1);
    EXPECT_EQ(result.footer.total, money("20"));
}

TEST_F(TotalsTest, TheRevisionStopsAtATotalBeyondTheMoneyType)
{
    row(0, {"2", "CANETA", "999999999999", "99999,00", "", "30,00"});
    const dav::RevisionResult result = dav::Revisar_Valores(dm, grid, {true, {}});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Erro no item 1 VERIFIQUE!"});
    EXPECT_EQ(result.column, dav::ColQtde);
}

TEST_F(TotalsTest, TheRevisionBlocksTheSummedQuantityOfAProduct)
{
    setSwitch(QStringLiteral("DAV_EST_BLOQ"), QStringLiteral("SIM"));
    row(0, {"2", "CANETA", "3", "30,00", "", "90,00"});
    row(1, {"1", "LAPIS", "1", "10,00", "", "10,00"});
    row(2, {"2", "CANETA", "4", "30,00", "", "120,00"});
    const dav::RevisionResult result = dav::Revisar_Valores(dm, grid, {true, {}});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(dialogs->shownTexts(),
              QStringList{"Bloqueado venda quant maior que o estoque\nCódigo...........: 2\nQtdeSomada.: 7,000\n"
                          "Est. Medio.....: 5,000"});
    EXPECT_EQ(result.row, 0);
    EXPECT_EQ(result.column, dav::ColQtde);

    dav::vOperacao = QStringLiteral("Orçamento");
    EXPECT_TRUE(dav::Revisar_Valores(dm, grid, {true, {}}).ok);
}

TEST_F(TotalsTest, ADiscountOutsideTheGroupsListFailsThePassButTheRestIsRevised)
{
    setSwitch(QStringLiteral("HB_TAB_DESC"), QStringLiteral("SIM"));
    exec(QStringLiteral("UPDATE PRODUTO SET GRUPO = 9"));
    exec(QStringLiteral("INSERT INTO GRUPO_TABELA (COD_GRUPO, PERC_DESCONTO) VALUES (9, 5)"));
    row(0, {"1", "LAPIS", "1", "10,00", "7", "10,00"});
    row(1, {"2", "CANETA", "1", "30,00", "5", "1,00"});
    const dav::RevisionResult result = dav::Revisar_Valores(dm, grid, {true, {}});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(dav::vListaCodigos, "1   ");
    EXPECT_EQ(grid.cell(dav::ColVrTotal, 1), "28,50");
}

}  // namespace
