// The tab "Custo": the sale's rows with their cost and margin, the totals,
// and the unit price and discount changed in the tab only.
#include "dav/core/pricing/margin.h"
#include "dav/core/program/operator.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ProfitTab : public MainWindowTest {
protected:
    ProfitTab()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        setCompany({{QStringLiteral("FORMACAOPRECO"), QStringLiteral("COMUM")}});
        // Cost 50 plus a fixed cost of 10 % of the price: 60 at a price of 100.
        insertProduct({.codigo = 30, .descricao = QStringLiteral("MESA"), .pvenda = money("100"),
                       .custoMedio = money("50"), .custoFixo = money("10"), .margem = money("20")});
        insertProduct({.codigo = 31, .descricao = QStringLiteral("CADEIRA"), .pvenda = money("40"),
                       .pcusto = money("20"), .custoContab = money("25")});
    }

    // Logs in, puts the rows on the order grid and opens the tab with its password.
    void open(const std::vector<QStringList> &items)
    {
        start();
        typePassword(QStringLiteral("MARIA1"));
        dav::TextGrid &order = window->TabSheetItens->StringGridItem->cells();
        order.setRowCount(static_cast<int>(items.size()) + 1);
        for (int r = 0; r < static_cast<int>(items.size()); ++r)
            for (int c = 0; c < items[r].size(); ++c) order.setCell(c, r, items[r][c]);
        QTest::keyClick(window.get(), Qt::Key_F4);
        typePassword(QStringLiteral("CUSTO"));
        ASSERT_EQ(window->PageControl->currentWidget(), window->TSLucratic);
    }
    dav::StringGrid &view() { return *window->TSLucratic->StringGridLucrativ; }
    dav::TextGrid &grid() { return view().cells(); }
    QString totals() { return window->TSLucratic->Label12->text() + " / " + window->TSLucratic->Label120->text(); }
    void typeAndEnter(int row, int column, const QString &text)
    {
        view().setCurrentCell(row, column);
        grid().setCell(column, row, text);
        QTest::keyClick(&view(), Qt::Key_Return);
    }
    void key(int row, const QString &text)
    {
        view().setCurrentCell(row, dav::LucDescricao);
        QTest::keyClicks(&view(), text);
    }
};

const QStringList kMesa{"30", "MESA", "2", "100,00", "", "200,00"};

TEST_F(ProfitTab, EachItemWithAProductShowsItsCostMarginAndTheTotals)
{
    open({kMesa, {"0", "FRETE AVULSO", "1", "15,00", "", "15,00"}, {"31", "CADEIRA", "1", "40,00", "", "40,00"}});
    EXPECT_EQ(dav::vTela, "LUCRATIV");
    ASSERT_EQ(grid().rowCount(), 2) << "the row without a product is not copied";
    EXPECT_EQ(grid().row(0), (QStringList{"30", "MESA", "2", "100,00", "", "200,00", "50,00", "66,67%", "80,00"}));
    EXPECT_EQ(grid().row(1), (QStringList{"31", "CADEIRA", "1", "40,00", "", "40,00", "20,00", "100,00%", "20,00"}));
    EXPECT_EQ(totals(), "240,00 / 100,00");
    EXPECT_EQ(window->TSLucratic->Label135->text(), "P. Custo");
}

TEST_F(ProfitTab, ADiscountOrAPriceTypedInTheTabChangesTheProfitButNotTheSale)
{
    open({kMesa});
    typeAndEnter(0, dav::LucDesconto, QStringLiteral("10"));
    EXPECT_EQ(grid().row(0).mid(5), (QStringList{"180,00", "50,00", "50,00%", "60,00"}));
    EXPECT_EQ(totals(), "180,00 / 60,00");

    typeAndEnter(0, dav::LucVrUnit, QStringLiteral("120.5"));
    EXPECT_EQ(grid().cell(dav::LucVrUnit, 0), "120,50");
    EXPECT_EQ(grid().cell(dav::LucVrTotal, 0), "216,90");
    EXPECT_EQ(window->TabSheetItens->StringGridItem->cells().row(0).mid(0, 6), kMesa);

    typeAndEnter(0, dav::LucVrUnit, QStringLiteral("0"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Valor unitário é obrigatório e tem que ser maior que 0,00!"});
    EXPECT_EQ(dialogs->shown()[0].title, "::: Aviso :::");
}

TEST_F(ProfitTab, PlusAddsARowThatNeitherHidesTheTotalsNorIsComputedAndMinusDeletesOnlyTheTabsRow)
{
    open({kMesa, {"31", "CADEIRA", "1", "40,00", "", "40,00"}});
    key(1, QStringLiteral("+"));
    ASSERT_EQ(grid().rowCount(), 3);
    typeAndEnter(2, dav::LucDesconto, QStringLiteral("5"));
    EXPECT_EQ(totals(), "240,00 / 100,00");
    EXPECT_TRUE(dialogs->shown().empty());

    key(2, QStringLiteral("-"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Nenhum produto para deletar!"});
    dialogs->answer(dialogs::Button::Yes);
    key(0, QStringLiteral("-"));
    EXPECT_EQ(dialogs->shownTexts().last(), "Confirma exclusão do item selecionada?");
    ASSERT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(grid().cell(dav::LucCodigo, 0), "31");
    EXPECT_EQ(window->TabSheetItens->StringGridItem->cells().cell(0, 0), "30") << "the sale keeps its items";
}

TEST_F(ProfitTab, WithTheAccountingCostTheCostColumnSaysSo)
{
    setSwitch(QStringLiteral("DAV_LUC_PCONT"), QStringLiteral("SIM"));
    open({{"31", "CADEIRA", "1", "40,00", "", "40,00"}});
    EXPECT_EQ(grid().cell(dav::LucCusto, 0), "25,00");
    EXPECT_EQ(window->TSLucratic->Label135->text(), "c. Contab");
}

}  // namespace
