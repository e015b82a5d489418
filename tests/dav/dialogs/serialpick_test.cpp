#include "tests/dav/support/suprisang_fixture.h"

#include "dav/core/products/serialnumbers.h"
#include "dav/core/program/sale.h"
#include "tests/support/printers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using dav::QNserie;

namespace {

class SerialPickTest : public SupriSangTest {
protected:
    SerialPickTest()
    {
        struct Serial {
            int64_t codProd;
            const char *nserie;
            fb::Value nfCompra;
            fb::Value dtSaida;
        };
        const Serial serials[] = {
            {10, "ABC-002", int64_t{321}, {}},
            {10, "XYZ-900", {}, {}},
            {10, "ABC-001", int64_t{321}, {}},
            {10, "ABC-003", int64_t{321}, QDate(2026, 2, 1)},  // already sold
            {11, "ABC-777", int64_t{400}, {}},                 // another product
        };
        for (const Serial &serial : serials)
            exec(QStringLiteral("INSERT INTO PROD_SERIE (COD_PROD, NSERIE, DT_COMPRA, NF_COMPRA, DT_SAIDA) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {serial.codProd, QString::fromLatin1(serial.nserie), QDate(2026, 1, 5), serial.nfCompra,
                  serial.dtSaida});
        dav::vCodigoProduto = QStringLiteral("10");
    }

    static QStringList gridRows(const QTableWidget *grid)
    {
        QStringList rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->columnCount(); ++column) cells << grid->item(row, column)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_F(SerialPickTest, ListsTheFreeSerialsOverTheWholeWindow)
{
    auto dialog = open(QStringLiteral("NSERIE"));
    EXPECT_EQ(dialog->PageControl1->currentWidget(), dialog->TSNserie);
    for (int tab = 0; tab < dialog->PageControl1->count(); ++tab)
        EXPECT_EQ(dialog->PageControl1->isTabVisible(tab), dialog->PageControl1->widget(tab) == dialog->TSNserie);
    EXPECT_EQ(dialog->PageControl1->height(), 385);
    EXPECT_EQ(dialog->DBGrid1->height(), 327);
    EXPECT_EQ(dialog->focusWidget(), dialog->DBGrid1);
    EXPECT_EQ(gridRows(dialog->DBGrid1), (QStringList{"10|ABC-001|05/01/2026|321", "10|ABC-002|05/01/2026|321",
                                                     "10|XYZ-900|05/01/2026|"}));
}

TEST_F(SerialPickTest, FilterNarrowsAndEnterUsesTheCurrentRow)
{
    auto dialog = open(QStringLiteral("NSERIE"));
    QTest::keyClicks(dialog->Edit1, QStringLiteral("ABC"));
    EXPECT_EQ(gridRows(dialog->DBGrid1), (QStringList{"10|ABC-001|05/01/2026|321", "10|ABC-002|05/01/2026|321"}));

    dialog->DBGrid1->setFocus();
    QTest::keyClick(dialog->DBGrid1, Qt::Key_Down);
    QTest::keyClick(dialog->DBGrid1, Qt::Key_Return);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dav::vNumSerie, QStringLiteral("ABC-002"));
    // The item entry reads the serial from the query's current row.
    ASSERT_NE(QNserie.current(), nullptr);
    EXPECT_EQ(QNserie.current()->nserie, QStringLiteral("ABC-002"));
}

TEST_F(SerialPickTest, UtilizarTakesTheFirstRowUntouched)
{
    auto dialog = open(QStringLiteral("NSERIE"));
    dialog->Adicionar->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dav::vNumSerie, QStringLiteral("ABC-001"));
}

TEST_F(SerialPickTest, LeavingWithoutAPickLeavesNoSerialNumber)
{
    enum class Leave { Sair, Esc, CloseWindow };
    struct Case {
        Leave how;
        bool queryStaysOpen;
    };
    const Case cases[] = {{Leave::Sair, false}, {Leave::Esc, true}, {Leave::CloseWindow, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.how));
        dav::vNumSerie = QStringLiteral("ABC-001");  // an earlier pick
        auto dialog = open(QStringLiteral("NSERIE"));
        switch (c.how) {
        case Leave::Sair: dialog->Button2->click(); break;
        case Leave::Esc: QTest::keyClick(dialog->DBGrid1, Qt::Key_Escape); break;
        case Leave::CloseWindow: dialog->close(); break;
        }
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_TRUE(dav::vNumSerie.isEmpty());
        EXPECT_EQ(QNserie.isOpen(), c.queryStaysOpen);
    }
    EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
