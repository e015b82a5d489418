// The tab "Pesq. Produto PDV" of the main window, offscreen: the live search
// of its field, and taking a product's barcode back to the code field.
#include "dav/core/program/texts.h"
#include "dav/ui/mainwindow/pages/pdvsearchpage.h"
#include "tests/dav/pdv/pdv_fixture.h"
#include "tests/support/printers.h"

#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class PdvSearch : public PdvWindowTest {
protected:
    PdvSearch()
    {
        product({.codigo = 12, .descricao = QStringLiteral("ARROZ INTEGRAL"), .codigoBarra = QStringLiteral("7891000300300")},
                QStringLiteral("UN"));
        product({.codigo = 13, .descricao = QStringLiteral("BOLO DE ARROZ")}, QStringLiteral("UN"));
        product({.codigo = 14, .descricao = QStringLiteral("ARROZ VELHO")}, QStringLiteral("UN"));
        exec(QStringLiteral("UPDATE PRODUTO SET DESATIVA = 'SIM' WHERE CODIGO = 14"));
        product({.codigo = 15, .descricao = QStringLiteral("OLEO")}, QStringLiteral("UN"), QStringLiteral("0000012345678"));
    }

    dav::PdvSearchPage &page() { return *window->TSPesqProdPDV; }
    // F3, then the text typed key by key into the search field.
    void search(const QString &text)
    {
        QTest::keyClick(window.get(), Qt::Key_F3);
        page().EDBuscaProdPDV->clear();
        QTest::keyClicks(page().EDBuscaProdPDV, text);
    }
    // The codes listed.
    QStringList listed()
    {
        QStringList codes;
        const QAbstractItemModel &model = *page().DBGrid4->model();
        for (int row = 0; row < model.rowCount(); ++row) codes << model.index(row, 0).data().toString();
        return codes;
    }
};

TEST_F(PdvSearch, TheFieldFindsDescriptionsFromTheStartOrAnywhereCodesAndBarcodes)
{
    login();
    search(QStringLiteral("arr"));
    EXPECT_EQ(window->PageControl->currentWidget(), &page());
    EXPECT_EQ(page().EDBuscaProdPDV->text(), "ARR");
    EXPECT_EQ(listed(), (QStringList{"10", "12"}));
    EXPECT_EQ(page().DBGrid4->model()->headerData(1, Qt::Horizontal).toString(), "Código de Barra");
    EXPECT_EQ(page().DBGrid4->model()->index(1, 1).data().toString(), "7891000300300");

    search(QStringLiteral("%ARR"));
    EXPECT_EQ(listed(), (QStringList{"10", "12", "13"}));
    search(QStringLiteral("12345678"));
    EXPECT_EQ(listed(), QStringList{"15"});
    search(QStringLiteral("15"));
    EXPECT_EQ(listed(), QStringList{"15"});

    setSwitch(QStringLiteral("DAV_BUSCA_POS"), dav::kSim);
    search(QStringLiteral("ARR"));
    EXPECT_EQ(listed(), (QStringList{"10", "12", "13"}));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(PdvSearch, EnterTakesTheBarcodeBackAndASecondEnterEntersTheItem)
{
    login();
    caixa().EDCodBarra->setText(QStringLiteral("123"));
    search(QStringLiteral("ARROZ I"));
    QTest::keyClick(page().EDBuscaProdPDV, Qt::Key_Escape);
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSPDV);
    EXPECT_FALSE(window->isTabVisible(&page()));
    EXPECT_EQ(caixa().EDCodBarra->text(), "123");
    EXPECT_TRUE(focused(caixa().EDCodBarra));

    search(QStringLiteral("ARROZ I"));
    QTest::keyClick(page().EDBuscaProdPDV, Qt::Key_Return);
    EXPECT_TRUE(focused(page().DBGrid4));
    QTest::keyClick(page().DBGrid4, Qt::Key_Return);
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSPDV);
    EXPECT_EQ(caixa().EDCodBarra->text(), "7891000300300");
    EXPECT_EQ(grid().rowCount(), 1) << "nothing entered yet";

    QTest::keyClick(caixa().EDCodBarra, Qt::Key_Return);
    EXPECT_EQ(grid().row(0).mid(1, 2), (QStringList{"12", "ARROZ INTEGRAL"}));
    EXPECT_EQ(grid().rowCount(), 2);
}

}  // namespace
