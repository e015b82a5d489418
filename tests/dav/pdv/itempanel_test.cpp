// The item panel of the "CAB" layout on the main window, offscreen: a seller
// builds each row in the panel's fields and adds it to the order grid, or
// alters the row loaded from the grid.
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/printers.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using dav::ColBase;

class ItemPanel : public MainWindowTest {
protected:
    ItemPanel()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        setCompany({{QStringLiteral("LAYOUT_DAV"), QStringLiteral("CABECALHO")}});
        exec(QStringLiteral("UPDATE PWSUPER SET SALTPRECOTELAVENDAR = 'CHEFE'"));
        insertProduct({.codigo = 15, .descricao = QStringLiteral("CAFE"), .grupo = 1, .pvenda = money("12.50"),
                       .descMax = money("10"), .est1 = money("50")});
        insertProduct({.codigo = 30, .descricao = QStringLiteral("MESA"), .pvenda = money("100"), .est1 = money("50")});
        insertProduct({.codigo = 40, .descricao = QStringLiteral("BOLO"), .pvenda = money("20"), .descMax = money("10"),
                       .promocao = money("15"), .est1 = money("50")});
        exec(QStringLiteral("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('7891234567895', 30)"));
        exec(QStringLiteral("INSERT INTO GRUPO_TABELA (COD_GRUPO, PERC_DESCONTO) VALUES (1, 5)"));
        start();
        showActive(window.get());
        typePassword(QStringLiteral("MARIA1"));
        // Where every add leaves the grid's cursor.
        view().setCurrentCell(0, dav::ColDescricao);
    }

    dav::ItemsPage &itens() { return *window->TabSheetItens; }
    dav::StringGrid &view() { return *itens().StringGridItem; }
    dav::TextGrid &cells() { return view().cells(); }
    QStringList panel()
    {
        QStringList fields;
        for (QLineEdit *field : {itens().EdCodigo, itens().EdDesc, itens().EDQuant, itens().EDUnit,
                                 itens().EDDesconto, itens().EDTotal, itens().EdLB, itens().EDNserie})
            fields << field->text();
        return fields;
    }
    bool focused(const QWidget *widget) const { return window->focusWidget() == widget; }

    // Focuses the field, as the seller does, then types `text` and presses Enter.
    void enter(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void selectRow(int row)
    {
        view().setFocus();
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {},
                          view().visualRect(view().model()->index(row, dav::ColQtde)).center());
    }
};

TEST_F(ItemPanel, ACodeIsPricedInThePanelConfirmedFieldByFieldAndAdded)
{
    EXPECT_TRUE(focused(itens().EdDesc));
    enter(itens().EdDesc, QStringLiteral("15"));
    EXPECT_EQ(panel(), (QStringList{"15", "CAFE", "", "12,50", "", "", "", ""}));
    EXPECT_TRUE(focused(itens().EDQuant));

    enter(itens().EDQuant, QStringLiteral("2"));
    EXPECT_EQ(itens().EDTotal->text(), "25,00");
    EXPECT_TRUE(focused(itens().EDUnit));
    enter(itens().EDUnit, QStringLiteral("12.5"));
    EXPECT_EQ(itens().EDUnit->text(), "12,500");
    EXPECT_TRUE(focused(itens().EDDesconto));
    enter(itens().EDDesconto, QStringLiteral("5"));
    EXPECT_EQ(itens().EDTotal->text(), "23,75");
    EXPECT_TRUE(focused(itens().BTAdicionar));

    itens().BTAdicionar->click();
    EXPECT_EQ(cells().row(0), (QStringList{"15", "CAFE", "2", "12,500", "5", "23,75", "", "", ""}));
    EXPECT_EQ(cells().rowCount(), 2);
    EXPECT_EQ(panel(), QStringList(8, QString()));
    EXPECT_TRUE(focused(itens().EdDesc));
    EXPECT_EQ(itens().LabelTotalGeral->text(), "23,75");
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();

    // The row comes back into the panel; altered, it carries the new price as its base price.
    selectRow(0);
    EXPECT_EQ(panel(), (QStringList{"15", "CAFE", "2", "12,500", "5", "23,75", "", ""}));
    itens().EDUnit->setText(QStringLiteral("13"));
    itens().BTAlterar->click();
    EXPECT_EQ(cells().row(0), (QStringList{"15", "CAFE", "2", "13,000", "5", "24,70", "", "", "13,000"}));
    EXPECT_EQ(cells().rowCount(), 2);
    EXPECT_EQ(view().currentRow(), 1);
    EXPECT_EQ(itens().LabelTotalGeral->text(), "24,70");

    // A second row added next to it takes no base price of its own.
    enter(itens().EdDesc, QStringLiteral("30"));
    itens().EDQuant->setText(QStringLiteral("1"));
    itens().BTAdicionar->click();
    EXPECT_EQ(cells().row(1), (QStringList{"30", "MESA", "1", "100,000", "", "100,00", "", "", ""}));
    EXPECT_EQ(cells().cell(ColBase, 0), "13,000");
    EXPECT_EQ(itens().LabelTotalGeral->text(), "124,70");
}

TEST_F(ItemPanel, ItsEdgeCases)
{
    struct Case {
        const char *what;
        std::function<void()> act;
        QStringList messages;
        QStringList panel;                // the fields afterwards
        QList<QStringList> rows;          // columns 0 to 6 of the grid afterwards
        const char *footer = nullptr;     // the sale's total afterwards, where it is looked at
    };
    const QStringList empty(8, QString());
    const QStringList entryRow(7, QString());
    const Case cases[] = {
        {"down in an empty description with a single grid row",
         [&] { QTest::keyClick(itens().EdDesc, Qt::Key_Down); }, {}, empty, {entryRow}},
        {"a code that finds nothing",
         [&] { enter(itens().EdDesc, QStringLiteral("999")); }, {"Nenhum produto encontrado!"}, empty, {entryRow}},
        {"a barcode that finds nothing",
         [&] { enter(itens().EdDesc, QStringLiteral("1234567")); }, {"Produto não encontrado!"}, empty, {entryRow}},
        {"no product to add",
         [&] { itens().BTAdicionar->click(); }, {"Produto não informado,VERIFIQUE!"}, empty, {entryRow}},
        {"no quantity to add",
         [&] {
             enter(itens().EdDesc, QStringLiteral("15"));
             itens().BTAdicionar->click();
         },
         {"Quantidade não informado,VERIFIQUE!"}, {"15", "CAFE", "", "12,50", "", "", "", ""}, {entryRow}},
        {"a discount outside the group's list",
         [&] {
             enter(itens().EdDesc, QStringLiteral("15"));
             enter(itens().EDQuant, QStringLiteral("1"));
             itens().EDDesconto->setText(QStringLiteral("8"));
             itens().BTAdicionar->click();
         },
         {"Desconto inexistente no GRUPO,VERIFIQUE!"}, {"15", "CAFE", "1", "12,500", "8", "11,50", "", ""}, {entryRow}},
        {"a quantity that is no number, over one that was totalled",
         [&] {
             enter(itens().EdDesc, QStringLiteral("15"));
             enter(itens().EDQuant, QStringLiteral("2"));
             enter(itens().EDQuant, QStringLiteral("3-"));
         },
         {"Confira a quantidade e o preço unitário deste item!"}, {"15", "CAFE", "", "12,50", "", "", "", ""},
         {entryRow}, "0,00"},
        {"a quantity that is no number, read by the stock warning, over one that was totalled",
         [&] {
             setSwitch(QStringLiteral("DAV_EST_AVIS"), QStringLiteral("SIM"));
             enter(itens().EdDesc, QStringLiteral("15"));
             enter(itens().EDQuant, QStringLiteral("2"));
             enter(itens().EDQuant, QStringLiteral("3-"));
             setSwitch(QStringLiteral("DAV_EST_AVIS"), QString());
         },
         {"Valor da quantidade inválido. Verifique a quantidade!"}, {"15", "CAFE", "", "12,50", "", "", "", ""},
         {entryRow}},
        {"a quantity of 0, over one that was totalled",
         [&] {
             enter(itens().EdDesc, QStringLiteral("15"));
             enter(itens().EDQuant, QStringLiteral("2"));
             enter(itens().EDQuant, QStringLiteral("0"));
         },
         {"Quantidade é obrigatório e tem que ser maior que 0!"}, {"15", "CAFE", "", "12,50", "", "", "", ""},
         {entryRow}, "0,00"},
        {"a quantity of 16 digits, too long to be a number at all",
         [&] {
             enter(itens().EdDesc, QStringLiteral("15"));
             enter(itens().EDQuant, QStringLiteral("1234567890123456"));
         },
         {"Quantidade maior que 12 digitos, VERIFIQUE!"}, {"15", "CAFE", "", "12,50", "", "", "", ""}, {entryRow}},
        {"a discount on a promotion price",
         [&] {
             enter(itens().EdDesc, QStringLiteral("40"));
             enter(itens().EDQuant, QStringLiteral("2"));
             enter(itens().EDUnit, QStringLiteral("15"));
             enter(itens().EDDesconto, QStringLiteral("5"));
         },
         {"Desconto não permitido, utilizando pv promocional"}, {"40", "BOLO", "2", "15,000", "", "30,00", "", ""},
         {{"", "", "", "", "0", "", ""}}},  // a promotion price takes the current row's discount away
        {"a barcode goes into the grid at once",
         [&] { enter(itens().EdDesc, QStringLiteral("7891234567895")); }, {}, empty,
         {{"30", "MESA", "1", "100,00", "", "100,00", ""}, entryRow}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        itens().BTCancelar->click();
        const qsizetype before = dialogs->shownTexts().size();
        c.act();
        EXPECT_EQ(dialogs->shownTexts().mid(before), c.messages);
        EXPECT_EQ(panel(), c.panel);
        QList<QStringList> rows;
        for (int row = 0; row < cells().rowCount(); ++row) rows << cells().row(row).mid(0, 7);
        EXPECT_EQ(rows, c.rows);
        if (c.footer) EXPECT_EQ(itens().LabelTotalGeral->text(), QString::fromLatin1(c.footer));
    }
}

TEST_F(ItemPanel, ABarcodeNeverWritesIntoARowLoadedToBeAltered)
{
    enter(itens().EdDesc, QStringLiteral("15"));
    itens().EDQuant->setText(QStringLiteral("1"));
    itens().BTAdicionar->click();
    selectRow(0);
    enter(itens().EdDesc, QStringLiteral("7891234567895"));
    EXPECT_EQ(cells().row(0).mid(0, 2), (QStringList{"15", "CAFE"}));
    EXPECT_EQ(cells().row(1).mid(0, 2), (QStringList{"30", "MESA"}));
    EXPECT_EQ(cells().rowCount(), 3);
    EXPECT_EQ(view().currentRow(), 2);
}

TEST_F(ItemPanel, AFixedPriceSkipsThePriceChecksAndALowerPriceNeedsTheSupervisor)
{
    setSwitch(QStringLiteral("HABIL_TABELA_PRECO"), dav::kSim);
    exec(QStringLiteral("INSERT INTO TABELA_PVAUX (CODIGO_AUXILIAR, COD_PROD, PREC_VENDA) VALUES ('AUX1', 15, 11)"));
    enter(itens().EdDesc, QStringLiteral("aux1"));
    EXPECT_EQ(panel(), (QStringList{"15", "CAFE", "", "11,00", "", "", "LB", ""}));
    itens().EDQuant->setText(QStringLiteral("3"));
    itens().BTAdicionar->click();
    EXPECT_EQ(cells().row(0).mid(0, 7), (QStringList{"15", "CAFE", "3", "11,00", "", "33,00", "LB"}));

    // Any price below the list price goes to the supervisor.
    enter(itens().EdDesc, QStringLiteral("15"));
    enter(itens().EDQuant, QStringLiteral("2"));
    enter(itens().EDUnit, QStringLiteral("12"));
    EXPECT_FALSE(window->PanelLiberacao->isHidden());
    EXPECT_FALSE(itens().PanelItens->isEnabled());
    QTest::keyClicks(window->EDSenha, QStringLiteral("CHEFE"));
    QTest::keyClick(window->EDSenha, Qt::Key_Return);
    EXPECT_TRUE(window->PanelLiberacao->isHidden());
    EXPECT_TRUE(itens().PanelItens->isEnabled());
    EXPECT_EQ(panel(), (QStringList{"15", "CAFE", "2", "12,000", "", "24,00", "LB", ""}));
    EXPECT_TRUE(focused(itens().BTAdicionar));
    itens().BTAdicionar->click();
    EXPECT_EQ(cells().row(1).mid(0, 7), (QStringList{"15", "CAFE", "2", "12,000", "", "24,00", "LB"}));
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
}

TEST_F(ItemPanel, ZeroEndsTheListOnceEveryRowHasItsStock)
{
    enter(itens().EdDesc, QStringLiteral("15"));
    itens().EDQuant->setText(QStringLiteral("60"));
    itens().BTAdicionar->click();
    enter(itens().EdDesc, QStringLiteral("0"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Produto(s) sem estoque suficiente codigo(s): \n15   "});
    EXPECT_EQ(window->PageControl->currentWidget(), &itens());

    exec(QStringLiteral("UPDATE PRODUTO SET EST1 = 100 WHERE CODIGO = 15"));
    enter(itens().EdDesc, QStringLiteral("0"));
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetFecha);
    EXPECT_TRUE(itens().EdDesc->text().isEmpty());
    EXPECT_EQ(window->TabSheetFecha->EditCodVendedor->text(), "7");
}

}  // namespace
