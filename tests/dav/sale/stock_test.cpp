// The stock rules of the item entry and the release password, on a private
// suite database: a product with 5 units on hand.
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/stockrelease.h"
#include "dav/core/sale/textgrid.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using dav::StockCheck;
using dav::StockStep;
using Verdict = StockCheck::Verdict;

const QString kWarning = QStringLiteral("Quantidade informada maior do que o Estoque. Verifique!");
const QString kBlock = QStringLiteral("Bloqueado venda quant maior que o estoque. Verifique!");

class StockTest : public DavPricingTest {
protected:
    StockTest() { insertProduct({.codigo = 40, .descricao = QStringLiteral("CADEIRA"), .est1 = money("5")}); }
};

TEST_F(StockTest, TheStockRulesOfEachStep)
{
    struct Case {
        const char *name;
        StockStep step;
        const char *quantity;
        const char *avis;  // DAV_EST_AVIS
        const char *bloq;  // DAV_EST_BLOQ
        const char *venderNegativo;
        const char *operacao;
        Verdict verdict;
        QStringList messages;
        const char *supermec = "";
    };
    const Case cases[] = {
        {"EqualStockPasses", StockStep::Quantity, "5", "SIM", "NAO", "", "", Verdict::Pass, {}},
        {"AboveStockWarns", StockStep::Quantity, "5,001", "SIM", "NAO", "", "", Verdict::Pass, {kWarning}},
        {"NoWarningWithoutTheNaoOfTheBlock", StockStep::Quantity, "5,001", "SIM", "", "", "", Verdict::Pass, {}},
        {"GlobalBlock", StockStep::Quantity, "5,001", "", "SIM", "", "", Verdict::Blocked, {kBlock}},
        {"ProductBlockDespiteNao", StockStep::Quantity, "5,001", "SIM", "NAO", "SIM", "", Verdict::Blocked,
         {kWarning, kBlock}},
        {"ProductBlockInTheDiscount", StockStep::Discount, "5,001", "SIM", "NAO", "SIM", "", Verdict::Blocked,
         {kBlock}},
        {"DiscountKnowsNoGlobalBlock", StockStep::Discount, "6", "SIM", "SIM", "", "", Verdict::Pass, {}},
        {"BarcodeBlockBeforeWarning", StockStep::CompletedAtOnce, "6", "SIM", "SIM", "", "", Verdict::Blocked,
         {kBlock}},
        {"BarcodeWarning", StockStep::CompletedAtOnce, "6", "SIM", "NAO", "SIM", "", Verdict::Pass, {kWarning}},
        {"EstimateMovesNoStock", StockStep::Quantity, "9", "SIM", "SIM", "SIM", "Orçamento", Verdict::Pass, {}},
        {"ReturnMovesNoStock", StockStep::Discount, "9", "", "", "SIM", "Devolução", Verdict::Pass, {}},
        {"SupermarketHasNoWarning", StockStep::Quantity, "6", "SIM", "NAO", "", "", Verdict::Pass, {}, "SIM"},
        {"QuantityNoNumber", StockStep::Quantity, "abc", "SIM", "NAO", "", "", Verdict::InvalidQuantity,
         {QStringLiteral("Valor da quantidade inválido. Verifique a quantidade!")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setSwitch(QStringLiteral("DAV_EST_AVIS"), QString::fromLatin1(c.avis));
        setSwitch(QStringLiteral("DAV_EST_BLOQ"), QString::fromLatin1(c.bloq));
        setSwitch(QStringLiteral("DAV_SUPERMEC"), QString::fromLatin1(c.supermec));
        exec(QStringLiteral("UPDATE PRODUTO SET VENDER_NEGATIVO = ? WHERE CODIGO = 40"),
             {QString::fromLatin1(c.venderNegativo)});
        dav::vOperacao = QString::fromUtf8(c.operacao);
        const std::size_t before = dialogs->shown().size();

        const StockCheck check = dav::checkStock(dm, c.step, QStringLiteral("40"), QString::fromLatin1(c.quantity));

        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.error != nullptr, c.verdict == Verdict::InvalidQuantity);
        EXPECT_EQ(dialogs->shownTexts().mid(static_cast<qsizetype>(before)), c.messages);
    }
}

TEST_F(StockTest, TheStockCheckOfAllItemsLooksAtEachRowAlone)
{
    dav::TextGrid grid(4, dav::kItemGridColumns);
    const auto item = [&grid](int row, const char *quantity) {
        grid.setCell(dav::ColCodigo, row, QStringLiteral("40"));
        grid.setCell(dav::ColQtde, row, QString::fromLatin1(quantity));
    };
    item(0, "3");
    item(1, "4");
    EXPECT_FALSE(dav::VerificarEstoqueItens(dm, grid)) << "3 and 4 each fit the stock of 5";
    EXPECT_EQ(dav::vListaCodigos, "");

    item(2, "5,5");
    EXPECT_TRUE(dav::VerificarEstoqueItens(dm, grid));
    EXPECT_EQ(dav::vListaCodigos, "40   ");
}

TEST_F(StockTest, OnlyTheStoredReleasePasswordReleases)
{
    EXPECT_FALSE(dav::releasePasswordMatches(dm, QStringLiteral("CHEFE"))) << "no PWSUPER row";
    exec(QStringLiteral("INSERT INTO PWSUPER (SALTPRECOTELAVENDAR) VALUES ('   ')"));
    EXPECT_FALSE(dav::releasePasswordMatches(dm, QStringLiteral("   "))) << "a blank stored password";
    exec(QStringLiteral("UPDATE PWSUPER SET SALTPRECOTELAVENDAR = 'CHEFE'"));
    EXPECT_TRUE(dav::releasePasswordMatches(dm, QStringLiteral(" CHEFE ")));
    EXPECT_FALSE(dav::releasePasswordMatches(dm, QStringLiteral("chefe")));
}

}  // namespace
