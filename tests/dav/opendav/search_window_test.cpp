// The tab "Pesquisa Produto" and the floating product list of the main
// window, offscreen: searching, the details of the current product, and
// taking a product into the sale.
#include "dav/core/products/productlookup.h"
#include "dav/core/products/serialnumbers.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/printers.h"

#include <QAbstractItemModel>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dav::ColDesconto;
using dav::ColDescricao;
using dav::ColNSerie;
using dav::ColQtde;
using dav::ColVrUnit;

class SearchWindow : public MainWindowTest {
protected:
    SearchWindow()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        insertProduct({.codigo = 100, .descricao = QStringLiteral("PARAFUSO SEXTAVADO"), .pvenda = money("2.5"),
                       .descMax = money("10"), .est1 = money("40")});
        insertProduct({.codigo = 101, .descricao = QStringLiteral("PARAFUSO PHILIPS"), .pvenda = money("3"),
                       .promocao = money("2.4"), .promoIni = QDate(2025, 3, 1), .est1 = money("40")});
        insertProduct({.codigo = 102, .descricao = QStringLiteral("PARAFUSO SOB MEDIDA"), .pvenda = money("7"),
                       .est1 = money("40")});
        exec(QStringLiteral("UPDATE PRODUTO SET ALTDESC = 'SIM' WHERE CODIGO = 102"));
        exec(QStringLiteral("UPDATE PRODUTO SET FABRICANTE = 'GERDAU'"));
        dav::dialogFactories().FrSupri_Sang = [this](QWidget *) {
            serialPicks << dav::vCodigoProduto;
            dav::QNserie.open(dm, dav::vCodigoProduto);
            dav::vNumSerie = dav::QNserie.current()->nserie;
        };
        start();
        typePassword(QStringLiteral("MARIA1"));
    }
    ~SearchWindow() override
    {
        dav::QNserie.close();
        dav::IBQueryPesqProdutos.close();
    }

    dav::ProductSearchPage &tab() { return *window->TabSheetPesqProd; }
    dav::StringGrid &order() { return *window->TabSheetItens->StringGridItem; }
    QString cell(int column) { return order().cells().cell(column, order().currentRow()); }
    void openTab()
    {
        QTest::keyClick(window.get(), Qt::Key_F7);
        ASSERT_EQ(window->PageControl->currentWidget(), &tab());
    }
    QStringList tabRows()
    {
        QStringList descriptions;
        const QAbstractItemModel *model = tab().DBGridPesqProd->model();
        for (int r = 0; r < model->rowCount(); ++r) descriptions << model->index(r, 1).data().toString();
        return descriptions;
    }
    // The order grid's code cell searched by text: the floating list opens.
    void searchFromTheGrid(const QString &text)
    {
        order().cells().setCell(ColDescricao, order().currentRow(), text);
        QTest::keyClick(&order(), Qt::Key_Return);
        ASSERT_FALSE(window->PanelPesquisa->isHidden());
    }
    void currentListRow(QTableView *list, int row) { list->setCurrentIndex(list->model()->index(row, 0)); }
    // A double click on the list's first row.
    void doubleClick(QTableView *list)
    {
        currentListRow(list, 0);
        emit list->doubleClicked(list->model()->index(0, 1));
    }

    QStringList serialPicks;
};

TEST_F(SearchWindow, TheTabSearchesAsTheSellerTypesAndEnterTakesTheProductWithItsPrice)
{
    openTab();
    EXPECT_EQ(dav::vTela, "PESQUISAPROD");
    QTest::keyClicks(tab().EditPesqProd, QStringLiteral("paraf"));
    EXPECT_EQ(tabRows(), (QStringList{"PARAFUSO PHILIPS", "PARAFUSO SEXTAVADO", "PARAFUSO SOB MEDIDA"}));

    currentListRow(tab().DBGridPesqProd, 0);
    QTest::keyClick(tab().DBGridPesqProd, Qt::Key_Down);
    EXPECT_EQ(tab().Label88->text(), "2,50") << "the row the cursor reached";
    EXPECT_EQ(tab().Label90->text(), "10,00");
    EXPECT_EQ(tab().Label89->text(), "2,25");

    currentListRow(tab().DBGridPesqProd, 0);
    QTest::keyClick(tab().DBGridPesqProd, Qt::Key_Return);
    EXPECT_EQ(cell(0), "101");
    EXPECT_EQ(cell(ColDescricao), "PARAFUSO PHILIPS");
    EXPECT_EQ(cell(ColVrUnit), "2,40") << "the promotion running today";
    EXPECT_EQ(dav::vPrecoPromocao, "2,40");
    EXPECT_EQ(order().currentColumn(), int(ColQtde));
    EXPECT_FALSE(window->isTabVisible(&tab()));
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);
}

TEST_F(SearchWindow, AModeButtonStartsAnEmptySearchAndAMakerSearchFindsByMaker)
{
    openTab();
    QTest::keyClicks(tab().EditPesqProd, QStringLiteral("paraf"));
    tab().RadioButtonNFabricante->click();
    EXPECT_TRUE(tab().EditPesqProd->text().isEmpty());
    EXPECT_TRUE(tabRows().isEmpty());
    EXPECT_EQ(window->TabSheetItens->Label82->text(), "0,00");
    QTest::keyClicks(tab().EditPesqProd, QStringLiteral("gerdau"));
    EXPECT_EQ(tabRows().size(), 3);
}

TEST_F(SearchWindow, SelecionarFillsTheOrderGridEvenInTheHeaderLayoutAndADoubleClickTakesNothing)
{
    dav::vLayoutDAV = QStringLiteral("CAB");
    openTab();
    QTest::keyClicks(tab().EditPesqProd, QStringLiteral("100"));
    tab().Button9->click();
    EXPECT_EQ(cell(0), "100");
    EXPECT_EQ(cell(ColVrUnit), "2,50");
    EXPECT_TRUE(window->TabSheetItens->EdCodigo->text().isEmpty());

    order().cells().setCell(0, 0, QString());
    openTab();
    QTest::keyClicks(tab().EditPesqProd, QStringLiteral("100"));
    doubleClick(tab().DBGridPesqProd);
    EXPECT_TRUE(cell(0).isEmpty());
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);
    EXPECT_EQ(order().currentColumn(), int(ColDescricao));
}

TEST_F(SearchWindow, TheFloatingListTakesAProductWithItsSerialNumber)
{
    exec(QStringLiteral("INSERT INTO PROD_SERIE (COD_PROD, NSERIE) VALUES (100, 'SN-77')"));
    searchFromTheGrid(QStringLiteral("PARAF"));
    currentListRow(window->DBGridProdutos, 1);
    QTest::keyClick(window->DBGridProdutos, Qt::Key_Return);
    EXPECT_EQ(cell(0), "100");
    EXPECT_EQ(cell(ColDescricao), "PARAFUSO SEXTAVADO");
    EXPECT_EQ(cell(ColVrUnit), "2,50");
    EXPECT_EQ(serialPicks, QStringList{"100"});
    EXPECT_EQ(cell(ColNSerie), "SN-77");
    EXPECT_TRUE(window->PanelPesquisa->isHidden());
    EXPECT_EQ(order().currentColumn(), int(ColQtde));
}

TEST_F(SearchWindow, AProductWhoseDescriptionMayChangeWaitsOnTheDescription)
{
    searchFromTheGrid(QStringLiteral("PARAF"));
    currentListRow(window->DBGridProdutos, 2);
    QTest::keyClick(window->DBGridProdutos, Qt::Key_Return);
    EXPECT_EQ(cell(ColDescricao), "!PARAFUSO SOB MEDIDA");
    EXPECT_EQ(cell(ColVrUnit), "7,00");
    EXPECT_EQ(dav::vPrecoTabela, "7,000");
    EXPECT_EQ(order().currentColumn(), int(ColDescricao));
    EXPECT_TRUE(window->PanelPesquisa->isHidden());
}

TEST_F(SearchWindow, EscClosesTheListAndADoubleClickTakesTheListPrice)
{
    searchFromTheGrid(QStringLiteral("PARAF"));
    QTest::keyClick(window->DBGridProdutos, Qt::Key_Escape);
    EXPECT_TRUE(window->PanelPesquisa->isHidden());
    EXPECT_EQ(order().currentColumn(), int(ColDescricao));

    searchFromTheGrid(QStringLiteral("PARAF"));
    doubleClick(window->DBGridProdutos);
    EXPECT_EQ(cell(0), "101");
    EXPECT_EQ(cell(ColVrUnit), "2,40");
    EXPECT_EQ(dav::vPrecoTabela, "3,00");
    EXPECT_EQ(dav::vDataFimPromocao, "14/03/2025");
    EXPECT_TRUE(window->PanelPesquisa->isHidden());
}

TEST_F(SearchWindow, TheDetailsShowThePicturesOfTheCurrentProductAndClearThemWithoutOne)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(root.writeFile(QStringLiteral("drives/c/img/100.png"), {})));
    exec(QStringLiteral("UPDATE PRODUTO SET IMG_ECOMMERCE = 'C:\\IMG\\100.png' WHERE CODIGO = 100"));
    searchFromTheGrid(QStringLiteral("PARAF"));
    currentListRow(window->DBGridProdutos, 1);
    window->Mostrar_PAvista();
    EXPECT_FALSE(window->Image1->pixmap().isNull());
    EXPECT_TRUE(window->Image2->pixmap().isNull());
    currentListRow(window->DBGridProdutos, 0);
    window->Mostrar_PAvista();
    EXPECT_TRUE(window->Image1->pixmap().isNull());
}

}  // namespace
