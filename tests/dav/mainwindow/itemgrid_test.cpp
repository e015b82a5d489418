// The item entry typed into the order grid of the main window: a logged-in
// seller types codes, quantities, prices and discounts and presses Enter.
#include "dav/core/products/serialnumbers.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/printers.h"

#include <QAbstractItemModel>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dav::ColBase;
using dav::ColDesconto;
using dav::ColDescricao;
using dav::ColLB;
using dav::ColNSerie;
using dav::ColQtde;
using dav::ColVrTotal;
using dav::ColVrUnit;

class ItemGrid : public MainWindowTest {
protected:
    ItemGrid()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        exec(QStringLiteral("UPDATE PWSUPER SET SALTPRECOTELAVENDAR = 'CHEFE'"));
        insertProduct({.codigo = 15, .descricao = QStringLiteral("CAFE"), .pvenda = money("12.50"),
                       .descMax = money("10"), .est1 = money("50")});
        insertProduct({.codigo = 30, .descricao = QStringLiteral("MESA"), .pvenda = money("100"),
                       .descMax = money("10"), .est1 = money("50")});
        dav::dialogFactories().FRBalanca = [this](QWidget *, const dav::BalancaCampos &fields) {
            weighings.push_back(fields.codigo);
            dav::vPeso = weight;
            return reference;
        };
        dav::dialogFactories().FrSupri_Sang = [this](QWidget *) {
            cashDialogCalls.push_back({dav::vTipoSupriSang, dav::vCodigoProduto});
            dav::QNserie.open(dm, dav::vCodigoProduto);
            dav::vNumSerie = dav::QNserie.current()->nserie;
        };
        start();
        typePassword(QStringLiteral("maria1"));
    }
    ~ItemGrid() override { dav::QNserie.close(); }

    dav::StringGrid &view() { return *window->TabSheetItens->StringGridItem; }
    dav::TextGrid &cells() { return view().cells(); }
    QString cell(int column, int row) { return cells().cell(column, row); }
    std::pair<int, int> cursor() { return {view().currentRow(), view().currentColumn()}; }

    // Types `text` into the current cell and presses Enter.
    void enter(const QString &text)
    {
        cells().setCell(view().currentColumn(), view().currentRow(), text);
        QTest::keyClick(&view(), Qt::Key_Return);
    }
    // Code, quantity and unit price of one item, each confirmed.
    void item(const QString &code, const QString &quantity, const QString &price)
    {
        for (const QString &text : {code, quantity, price}) enter(text);
    }
    void releaseWith(const QString &password)
    {
        QTest::keyClicks(window->EDSenha, password);
        QTest::keyClick(window->EDSenha, Qt::Key_Return);
    }
    bool releaseShown() const { return !window->PanelLiberacao->isHidden(); }

    QStringList weighings;  // the reference code of each weighing
    QString weight;
    dav::BalancaCampos reference;
};

TEST_F(ItemGrid, ACodeIsPricedThenItsQuantityPriceAndDiscountConfirmedAndANewRowOpens)
{
    enter(QStringLiteral("15"));
    EXPECT_EQ(cells().row(0), (QStringList{"15", "CAFE", "", "12,50", "", "", "", "", ""}));
    EXPECT_EQ(cursor(), std::pair(0, int(ColQtde)));
    EXPECT_EQ(window->TabSheetItens->Label82->text(), "12,50");
    EXPECT_EQ(window->TabSheetItens->Label83->text(), "11,25");

    enter(QStringLiteral("2"));
    EXPECT_EQ(cell(ColVrTotal, 0), "25,00");
    EXPECT_EQ(cursor(), std::pair(0, int(ColVrUnit)));
    EXPECT_EQ(window->vColuna, 2);

    enter(QStringLiteral("12,50"));
    EXPECT_EQ(cursor(), std::pair(0, int(ColDesconto)));
    enter(QStringLiteral("4"));

    EXPECT_EQ(cells().row(0), (QStringList{"15", "CAFE", "2", "12,500", "4", "24,00", "", "", "12,50"}));
    EXPECT_EQ(cells().rowCount(), 2);
    EXPECT_EQ(cursor(), std::pair(1, int(ColDescricao)));
    EXPECT_EQ(window->TabSheetItens->LabelNItens->text(), "1");
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "24,00");
    EXPECT_EQ(window->LabelGeralVlrTotal->text(), "24,00");
    EXPECT_EQ(window->TabSheetItens->LabelTotalVista->text(), "22,50") << "2 × 12,50 less the permitted 10 %";
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
}

TEST_F(ItemGrid, UpAndDownConfirmTheColumnBeforeTheCursorMoves)
{
    item(QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("100"));
    enter(QString());
    view().setCurrentCell(0, ColQtde);
    cells().setCell(ColQtde, 0, QStringLiteral("3"));
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(cell(ColVrTotal, 0), "300,00");
    EXPECT_EQ(cursor(), std::pair(1, int(ColQtde)));

    view().setCurrentCell(0, ColDesconto);
    cells().setCell(ColDesconto, 0, QStringLiteral("15"));
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_TRUE(releaseShown());
    EXPECT_EQ(cursor(), std::pair(0, int(ColDesconto))) << "the release keeps the cursor on its row";
}

TEST_F(ItemGrid, TypingIntoTheCellEditorAndEnterRunsTheEntry)
{
    view().edit(view().model()->index(0, ColDescricao));
    auto *editor = view().viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("30"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(cell(ColDescricao, 0), "MESA");
    EXPECT_EQ(cursor(), std::pair(0, int(ColQtde)));
}

TEST_F(ItemGrid, WithQtdePadrao1ACodeCompletesTheRowAtOnce)
{
    setSwitch(QStringLiteral("QTDE_PADRAO1"), QStringLiteral("SIM"));
    enter(QStringLiteral("15"));
    EXPECT_EQ(cells().row(0), (QStringList{"15", "CAFE", "1", "12,50", "", "12,50", "", "", ""}));
    EXPECT_EQ(cursor(), std::pair(1, int(ColDescricao)));

    enter(QStringLiteral("999"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Produto não encontrado!"});
    EXPECT_EQ(cells().rowCount(), 2);
}

TEST_F(ItemGrid, ZeroEndsTheListAndMovesToTheClosingTab)
{
    enter(QStringLiteral("0"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Não exite itens nesta venda ainda!"});
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);

    cells().setCell(ColDescricao, 0, QString());
    item(QStringLiteral("15"), QStringLiteral("2"), QStringLiteral("12,50"));
    enter(QString());
    enter(QStringLiteral("0"));
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetFecha);
    EXPECT_FALSE(window->isTabVisible(window->TabSheetItens));
    EXPECT_EQ(window->TabSheetFecha->EditCodVendedor->text(), "7");
    EXPECT_EQ(window->TabSheetFecha->EditNomeVendedor->text(), "MARIA");
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "25,00");
    EXPECT_EQ(cells().rowCount(), 2);
    EXPECT_EQ(cell(ColDescricao, 1), "");
}

TEST_F(ItemGrid, ANotFoundCodeOrTextLeavesAnEmptyEntryRow)
{
    enter(QStringLiteral("999"));
    enter(QStringLiteral("zzz"));
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Nenhum produto encontrado!", "Nenhum produto encontrado!"}));
    EXPECT_EQ(cells().rowCount(), 1);
    EXPECT_EQ(cell(ColDescricao, 0), "");
}

// A quantity refused, or whose total the money type cannot hold, leaves the
// row with neither: the footer and the save count nothing of it.
TEST_F(ItemGrid, ARefusedQuantityLeavesTheRowWithoutQuantityOrTotal)
{
    insertProduct({.codigo = 40, .descricao = QStringLiteral("PIANO"), .pvenda = money("5000"), .est1 = money("50")});
    struct Case {
        const char *quantidade;
        const char *message;
    };
    const Case cases[] = {
        {"1234567890123", "Quantidade maior que 12 digitos, VERIFIQUE!"},
        {"-3", "Quantidade é obrigatório e tem que ser maior que 0!"},
        {"3-", "Confira a quantidade e o preço unitário deste item!"},  // no number
        {"999999999999", "Confira a quantidade e o preço unitário deste item!"},  // 5 000 000 000 000 000,00
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.quantidade);
        view().setCurrentCell(0, ColDescricao);
        enter(QStringLiteral("40"));
        enter(QStringLiteral("2"));
        ASSERT_EQ(window->LabelGeralVlrTotal->text(), "10000,00");
        view().setCurrentCell(0, ColQtde);
        enter(QString::fromLatin1(c.quantidade));
        EXPECT_EQ(dialogs->shownTexts().value(dialogs->shownTexts().size() - 1), QString::fromUtf8(c.message));
        EXPECT_EQ(cell(ColQtde, 0), "");
        EXPECT_EQ(cell(ColVrTotal, 0), "");
        EXPECT_EQ(window->LabelGeralVlrTotal->text(), "0,00");
        EXPECT_EQ(cursor(), std::pair(0, int(ColQtde)));
    }
}

TEST_F(ItemGrid, ATextLongerThanAnyColumnIsNotFoundAndSaysSo)
{
    enter(QString(25, u'7'));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Produto não encontrado!"});
    EXPECT_EQ(cell(ColDescricao, 0), "");
    enter(QString(150, u'X'));
    EXPECT_EQ(dialogs->shownTexts().last(), "Nenhum produto encontrado!");
    EXPECT_EQ(cells().rowCount(), 1);
}

TEST_F(ItemGrid, ATextSearchShowsItsHitsInTheFloatingList)
{
    enter(QStringLiteral("ca"));
    EXPECT_FALSE(window->PanelPesquisa->isHidden());
    const QAbstractItemModel *list = window->DBGridProdutos->model();
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->index(0, 1).data().toString(), "CAFE");
    EXPECT_EQ(list->headerData(5, Qt::Horizontal).toString(), "P. Venda");
    EXPECT_EQ(cell(ColDescricao, 0), "CA");
    EXPECT_EQ(cursor(), std::pair(0, int(ColQtde)));
}

TEST_F(ItemGrid, ALoweredPriceWaitsForTheSupervisor)
{
    item(QStringLiteral("30"), QStringLiteral("2"), QStringLiteral("80"));
    ASSERT_TRUE(releaseShown());
    EXPECT_FALSE(view().isEnabled());
    EXPECT_EQ(cursor(), std::pair(0, int(ColVrUnit)));

    releaseWith(QStringLiteral("chefe"));
    EXPECT_FALSE(releaseShown());
    EXPECT_TRUE(view().isEnabled());
    EXPECT_EQ(cell(ColLB, 0), "LB");
    EXPECT_EQ(cell(ColVrTotal, 0), "160,00");
    EXPECT_EQ(dav::vPrecoLiberado, "S");
    EXPECT_EQ(cursor(), std::pair(0, int(ColDesconto)));

    enter(QStringLiteral("15"));
    EXPECT_EQ(cell(ColVrTotal, 0), "136,00") << "a released row takes a discount above the permitted one";
    EXPECT_EQ(dav::vPrecoLiberado, "N");
}

TEST_F(ItemGrid, AReleasedRowsTotalIsTheExactProductRoundedOnce)
{
    // 0,333 × 51,036 is 16,994988: 16,99 (16,9950 at four decimals would show 17,00).
    item(QStringLiteral("30"), QStringLiteral("0,333"), QStringLiteral("51,036"));
    releaseWith(QStringLiteral("chefe"));
    EXPECT_EQ(cell(ColVrTotal, 0), "16,99");
}

TEST_F(ItemGrid, AWrongOrEmptyPasswordPutsTheRegularPriceBack)
{
    item(QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("80"));
    releaseWith(QStringLiteral("errada"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Senha não Confere. Verifique!"});
    EXPECT_EQ(cell(ColVrUnit, 0), "100,00");
    EXPECT_EQ(cell(ColBase, 0), "100,00") << "the refused price cannot come back from the base price";
    EXPECT_EQ(cell(ColLB, 0), "");
    EXPECT_FALSE(releaseShown());

    enter(QStringLiteral("70"));
    ASSERT_TRUE(releaseShown());
    releaseWith(QString());
    EXPECT_EQ(cell(ColVrUnit, 0), "100,00");
    EXPECT_EQ(cursor(), std::pair(0, int(ColVrUnit)));
    EXPECT_EQ(dav::vPrecoTabela, "100,00");

    exec(QStringLiteral("UPDATE PWSUPER SET SALTPRECOTELAVENDAR = NULL"));
    enter(QStringLiteral("70"));
    releaseWith(QStringLiteral("chefe"));
    EXPECT_EQ(cell(ColVrUnit, 0), "100,00") << "without a stored password nobody releases";
}

TEST_F(ItemGrid, AnExcessiveDiscountRefusedPutsTheRunningPromotionBack)
{
    insertProduct({.codigo = 31, .descricao = QStringLiteral("CANECA"), .pvenda = money("12"), .descMax = money("10"),
                   .promocao = money("9.90"), .promoIni = kHoje.addDays(-1), .promoFim = kHoje.addDays(1)});
    item(QStringLiteral("31"), QStringLiteral("1"), QStringLiteral("12"));
    enter(QStringLiteral("12"));
    EXPECT_EQ(dialogs->shown().back().title, "Aviso do Sistema");
    ASSERT_TRUE(releaseShown());
    releaseWith(QStringLiteral("errada"));
    EXPECT_EQ(cell(ColVrUnit, 0), "9,90");
    EXPECT_EQ(dav::vPrecoTabela, "9,900");
}

TEST_F(ItemGrid, AnEarlierRowIsComparedWithItsOwnListPrice)
{
    item(QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("100"));
    enter(QString());
    enter(QStringLiteral("15"));
    view().setCurrentCell(0, ColVrUnit);
    enter(QStringLiteral("20"));
    EXPECT_TRUE(releaseShown()) << "20 is below the 100 of its own product, not above the 12,50 of the last one";
}

TEST_F(ItemGrid, AKitPassesTheQuantityStepWhateverItsStock)
{
    setSwitch(QStringLiteral("DAV_EST_BLOQ"), QStringLiteral("SIM"));
    insertProduct({.codigo = 80, .descricao = QStringLiteral("KIT"), .pvenda = money("5")});
    insertProduct({.codigo = 81, .descricao = QStringLiteral("AVULSO"), .pvenda = money("5")});
    exec(QStringLiteral("INSERT INTO PRODUTO_KIT (CODIGO, CODIGO_VINCULO) VALUES (81, 80)"));

    enter(QStringLiteral("80"));
    enter(QStringLiteral("3"));
    EXPECT_EQ(cursor(), std::pair(0, int(ColVrUnit)));
    EXPECT_TRUE(dialogs->shown().empty());

    view().setCurrentCell(0, ColDescricao);
    enter(QStringLiteral("81"));
    enter(QStringLiteral("3"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Bloqueado venda quant maior que o estoque. Verifique!"});
    EXPECT_EQ(cursor(), std::pair(0, int(ColQtde)));
}

TEST_F(ItemGrid, AWeighedProductTakesTheConfirmedWeight)
{
    insertProduct({.codigo = 70, .descricao = QStringLiteral("QUEIJO"), .pvenda = money("20"), .pesado = "SIM"});
    weight = QStringLiteral("0,000");
    enter(QStringLiteral("70"));
    EXPECT_EQ(weighings.size(), 1);
    EXPECT_EQ(cell(ColQtde, 0), "");
    EXPECT_EQ(cursor(), std::pair(0, int(ColQtde)));

    view().setCurrentCell(0, ColDescricao);
    weight = QStringLiteral("1,250");
    enter(QStringLiteral("70"));
    EXPECT_EQ(cell(ColQtde, 0), "1,250");
    EXPECT_EQ(cell(ColVrTotal, 0), "25,00");
    EXPECT_EQ(cursor(), std::pair(1, int(ColDescricao)));
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "25,00");
}

TEST_F(ItemGrid, AReferenceWeighingFillsTheCurrentRowWithTheProductWeighed)
{
    setSwitch(QStringLiteral("QTDE_PADRAO1"), QStringLiteral("SIM"));
    enter(QStringLiteral("15"));
    view().setCurrentCell(0, ColDescricao);
    weight = QStringLiteral("2,000");
    reference = {QStringLiteral("30"), QStringLiteral("MESA"), {}};
    dav::vPrecoBalanca = money("100");
    window->Buscar_Peso();
    EXPECT_EQ(weighings, QStringList{"15"}) << "the current row's product is offered as reference";
    EXPECT_EQ(dav::vChamadaBalanca, 1);
    EXPECT_EQ(cells().row(0).mid(0, 6), (QStringList{"30", "MESA", "2,000", "100,00", "", "200,00"}));
    EXPECT_EQ(cells().rowCount(), 3);
    EXPECT_EQ(cursor(), std::pair(2, int(ColDescricao)));
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "200,00") << "the weighing took the row of the coffee";

    reference = {QStringLiteral("999"), {}, {}};
    window->Buscar_Peso();
    EXPECT_EQ(cells().rowCount(), 3) << "without a product nothing is written";
}

TEST_F(ItemGrid, AProductWithSerialNumbersInStockOffersThem)
{
    insertProduct({.codigo = 90, .descricao = QStringLiteral("CELULAR"), .pvenda = money("900")});
    exec(QStringLiteral("INSERT INTO PROD_SERIE (COD_PROD, NSERIE) VALUES (90, 'SN-1')"));
    enter(QStringLiteral("90"));
    ASSERT_EQ(cashDialogCalls.size(), 1u);
    EXPECT_EQ(cashDialogCalls[0].mode, "NSERIE");
    EXPECT_EQ(cashDialogCalls[0].codFunc, "90") << "the product whose serial numbers are offered";
    EXPECT_EQ(cell(ColNSerie, 0), "SN-1");
    EXPECT_EQ(cursor(), std::pair(0, int(ColQtde)));
}

TEST_F(ItemGrid, DeleteRemovesTheRowOnlyWhenConfirmed)
{
    setSwitch(QStringLiteral("QTDE_PADRAO1"), QStringLiteral("SIM"));
    enter(QStringLiteral("15"));
    view().setCurrentCell(0, ColDescricao);

    dialogs->answer(dialogs::Button::No);
    QTest::keyClick(&view(), Qt::Key_Delete);
    EXPECT_EQ(cells().rowCount(), 2);

    window->EDCLIENTE->setEnabled(false);
    dialogs->answer(dialogs::Button::Yes);
    QTest::keyClick(&view(), Qt::Key_Delete);
    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{"Confirma exclusão do item selecionada?", "Confirma exclusão do item selecionada?"}));
    EXPECT_EQ(cells().rowCount(), 1);
    EXPECT_EQ(cell(ColDescricao, 0), "");
    EXPECT_EQ(window->TabSheetItens->LabelNItens->text(), "0");
    EXPECT_TRUE(window->EDCLIENTE->isEnabled());
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "0,00");
}

}  // namespace
