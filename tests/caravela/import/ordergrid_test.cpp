// The order and item grids in the window: "Buscar Pedidos" fills them, the
// order grid paints each order by whether it was imported, and a click on
// an order lists its items.
#include "caravela/core/program/state.h"
#include "caravela/ui/mainwindow/orders.h"
#include "caravela/ui/mainwindow/pages/sincronizar.h"
#include "shared/ui/forms.h"
#include "tests/caravela/support/mainwindowtest.h"
#include "tests/support/gridtexts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

using namespace caravela;

// Runs `meanwhile` while a question is open, as the window's timers may,
// then answers as the test queued.
class DialogsWithWork : public ScriptedDialogs {
public:
    explicit DialogsWithWork(std::function<void()> meanwhile) : meanwhile_(std::move(meanwhile)) {}
    dialogs::Button ask(const dialogs::Message &message) override
    {
        meanwhile_();
        return ScriptedDialogs::ask(message);
    }

private:
    std::function<void()> meanwhile_;
};

class OrderGrids : public MainWindowTest {
protected:
    OrderGrids()
    {
        BridgeEnvironment::useServer(server);
        open();
    }

    shared::ui::StringGrid &orderGrid() { return *window->TSSinc->StringGrid1; }
    shared::ui::StringGrid &itemGrid() { return *window->TSSinc->StringGrid2; }
    void fetch()
    {
        QTest::mouseClick(window->TSSinc->Button10, Qt::LeftButton);
        ASSERT_TRUE(waitForIdle());
    }
    void clickOrderRow(int row)
    {
        const QRect cell = orderGrid().visualRect(orderGrid().model()->index(row, 0));
        QTest::mouseClick(orderGrid().viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_TRUE(waitForIdle());
    }
    // The colour the order grid paints in the corner of the cell its text leaves free.
    QColor paintedAt(int row)
    {
        orderGrid().clearSelection();
        orderGrid().setCurrentIndex({});
        const QImage shown = orderGrid().viewport()->grab().toImage();
        const QRect cell = orderGrid().visualRect(orderGrid().model()->index(row, 1));
        return shown.pixelColor(cell.bottomRight() - QPoint(3, 3));
    }
    // Orders of one item each, the item's code the id's last two digits.
    void addOrders(std::initializer_list<const char *> ids)
    {
        for (const char *id : ids) {
            const QString pedido = QString::fromLatin1(id);
            server.addOrder({.id = pedido, .codigoUsuario = QStringLiteral("3"), .codigoCliente = QStringLiteral("12"),
                             .totalPedido = QStringLiteral("1"), .totalDesconto = QStringLiteral("0"),
                             .datahora = QStringLiteral("2024-05-12 10:00:00"),
                             .itens = {{.codigo = pedido.right(2), .qtde = QStringLiteral("1"),
                                        .valorNominal = QStringLiteral("1"), .descValor = QStringLiteral("0"),
                                        .totalLiquido = QStringLiteral("1")}}});
        }
    }
    QStringList itemCodes() const
    {
        QStringList codes;
        const shared::TextGrid &cells = window->TSSinc->StringGrid2->cells();
        for (int r = 1; r < cells.rowCount(); ++r) codes << cells.cell(1, r);
        return codes;
    }

    FakeFieldSales server;
};

TEST_F(OrderGrids, FetchingListsTheOrdersPaintedByWhetherTheyWereImported)
{
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, NDAV_FVENDA) VALUES (480, 502)"));
    server.addOrder({.id = QStringLiteral("501"), .datahora = QStringLiteral("2024-05-12 10:00:00"),
                     .itens = {{.codigo = QStringLiteral("12"), .qtde = QStringLiteral("1"),
                                .valorNominal = QStringLiteral("1"), .descValor = QStringLiteral("0"),
                                .totalLiquido = QStringLiteral("1")}}});
    server.addOrder({.id = QStringLiteral("502"), .datahora = QStringLiteral("2024-05-12 11:00:00"),
                     .itens = {{.codigo = QStringLiteral("20"), .qtde = QStringLiteral("1"),
                                .valorNominal = QStringLiteral("1"), .descValor = QStringLiteral("0"),
                                .totalLiquido = QStringLiteral("1")},
                               {.codigo = QStringLiteral("21"), .qtde = QStringLiteral("1"),
                                .valorNominal = QStringLiteral("1"), .descValor = QStringLiteral("0"),
                                .totalLiquido = QStringLiteral("1")}}});
    fetch();

    ASSERT_EQ(orderGrid().cells().rowCount(), 3);
    EXPECT_EQ(orderGrid().cells().cell(0, 0), QStringLiteral(" Pedido"));
    EXPECT_EQ(orderGrid().cells().cell(0, 2), QStringLiteral("502"));
    EXPECT_EQ(itemCodes(), QStringList{QStringLiteral("12")}) << "the first order's items";
    EXPECT_EQ(orderGrid().rowHeight(1), 24);
    EXPECT_EQ(paintedAt(0), QColor(192, 192, 192));
    EXPECT_EQ(paintedAt(1), QColor(249, 171, 157));
    EXPECT_EQ(paintedAt(2), QColor(155, 255, 155));

    clickOrderRow(2);
    EXPECT_EQ(itemCodes(), (QStringList{"20", "21"}));
    const size_t asked = server.requests(QStringLiteral("get_ped_item")).size();
    clickOrderRow(0);
    EXPECT_EQ(server.requests(QStringLiteral("get_ped_item")).size(), asked) << "the header row is no order";
    EXPECT_EQ(itemCodes(), (QStringList{"20", "21"}));
}

// The titles of the grids' first rows are whole on one line at the
// window's font (the order grid's columns, as the form gives them, wrapped
// " Cód. Func." over two lines, the second cut off, and cut " Importado"),
// on each screen.
TEST_F(OrderGrids, TheTitlesShowWholeOnEveryScreen)
{
    addOrders({"501"});
    fetch();
    ASSERT_EQ(orderGrid().cells().cell(1, 0), QStringLiteral(" Cód. Func."));
    for (QScreen *screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        window->move(screen->availableGeometry().topLeft());
        shared::ui::placeOnScreen(window.get(), shared::ui::Centre::OnScreen);
        ASSERT_EQ(window->screen(), screen);
        EXPECT_EQ(cutCells(orderGrid(), 0).join(u'|').toStdString(), "");
        EXPECT_EQ(cutCells(itemGrid(), 0).join(u'|').toStdString(), "");
        const int lineHeight = QFontMetrics(orderGrid().font()).height();
        EXPECT_LE(lineHeight, orderGrid().rowHeight(0)) << "one line of title fits the row";
    }
}

TEST_F(OrderGrids, AfterAFetchTheFirstOrderIsTheSelectedOne)
{
    addOrders({"501", "502", "503"});
    fetch();
    clickOrderRow(3);
    ASSERT_EQ(itemCodes(), QStringList{QStringLiteral("03")});

    fetch();
    EXPECT_EQ(orderGrid().currentRow(), 1);
    EXPECT_EQ(itemCodes(), QStringList{QStringLiteral("01")}) << "the fetch lists the first order's items";
    QTest::mouseClick(window->TSSinc->Button11, Qt::LeftButton);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(rows(QStringLiteral("SELECT NDAV_FVENDA FROM MOV")).size(), 1u);
    EXPECT_EQ(row(QStringLiteral("SELECT NDAV_FVENDA FROM MOV"))->value(0).asString(), QStringLiteral("501"))
        << "the selected order is the one whose items were shown";
}

TEST_F(OrderGrids, MovingToAnotherOrderByKeyboardListsItsItems)
{
    addOrders({"501", "502", "503"});
    fetch();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    orderGrid().setFocus();

    QTest::keyClick(&orderGrid(), Qt::Key_Down);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(itemCodes(), QStringList{QStringLiteral("02")});
    QTest::keyClick(&orderGrid(), Qt::Key_Up);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(itemCodes(), QStringList{QStringLiteral("01")});

    // The second move comes while the first one's items still load.
    server.delayNext(QStringLiteral("get_ped_item"), std::chrono::milliseconds(300));
    QTest::keyClick(&orderGrid(), Qt::Key_Down);
    QTest::keyClick(&orderGrid(), Qt::Key_Down);
    ASSERT_TRUE(waitForIdle());
    ASSERT_EQ(orderGrid().currentRow(), 3);
    EXPECT_EQ(itemCodes(), QStringList{QStringLiteral("03")}) << "the items of the order left selected";
}

TEST_F(OrderGrids, AClickOnTheEmptyRowLeavesTheItemGridEmpty)
{
    fetch();
    ASSERT_EQ(orderGrid().cells().rowCount(), 2);
    clickOrderRow(1);
    EXPECT_EQ(itemCodes(), QStringList{QString()});
    EXPECT_TRUE(server.requests(QStringLiteral("get_ped_item")).empty());
    EXPECT_EQ(statusTexts().first(), QStringLiteral("Buscando Pedidos, aguarde...")) << "the button's fetch is not quiet";
}

TEST_F(OrderGrids, ImportingTheSelectedOrderMarkedImportedAsksFirst)
{
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, NDAV_FVENDA) VALUES (480, 501)"));
    server.addOrder({.id = QStringLiteral("501"), .codigoUsuario = QStringLiteral("3"),
                     .codigoCliente = QStringLiteral("12"), .totalPedido = QStringLiteral("1"),
                     .totalDesconto = QStringLiteral("0"), .datahora = QStringLiteral("2024-05-12 10:00:00"),
                     .itens = {{.codigo = QStringLiteral("12"), .qtde = QStringLiteral("1"),
                                .valorNominal = QStringLiteral("1"), .descValor = QStringLiteral("0"),
                                .totalLiquido = QStringLiteral("1")}}});
    fetch();
    ASSERT_EQ(orderGrid().cells().cell(9, 1), QStringLiteral("SIM"));
    orderGrid().setCurrentCell(1, 0);

    dialogs->answer(dialogs::Button::No);
    QTest::mouseClick(window->TSSinc->Button11, Qt::LeftButton);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(count(QStringLiteral("MOV")), 1);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    const ShownDialog &asked = dialogs->shown()[0];
    EXPECT_EQ(asked.text, QStringLiteral("ATENÇÃO: PEDIDO JÁ IMPORTADO!\n\nDeseja IMPORTAR NOVAMENTE?"));
    EXPECT_EQ(asked.title, QStringLiteral("Importando pedido"));
    EXPECT_EQ(asked.icon, dialogs::Icon::Question);
    EXPECT_EQ(asked.buttons, dialogs::Button::Yes | dialogs::Button::No);

    dialogs->answer(dialogs::Button::Yes);
    QTest::mouseClick(window->TSSinc->Button11, Qt::LeftButton);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(rows(QStringLiteral("SELECT NDAV_FVENDA FROM MOV WHERE NDAV_FVENDA = 501")).size(), 2u)
        << "a second DAV of the order";
    const QStringList status = statusTexts();
    EXPECT_TRUE(status.contains(QStringLiteral("Importando Pedido: 501")));
    EXPECT_EQ(status.filter(QStringLiteral("Buscando Pedidos, aguarde...")).size(), 2)
        << "the button's fetch and the import's closing one show their progress";
}

TEST_F(OrderGrids, TheOrderAskedAboutIsTheOneWrittenAgainThoughTheListingChangedMeanwhile)
{
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, NDAV_FVENDA) VALUES (480, 501)"));
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, NDAV_FVENDA) VALUES (481, 502)"));
    addOrders({"501", "502"});
    fetch();
    orderGrid().setCurrentCell(1, 0);
    ASSERT_EQ(orderGrid().cells().cell(0, 1), QStringLiteral("501"));

    // While the question waits, a fetch lists the orders the other way round.
    auto *asking = new DialogsWithWork([&] {
        server.answerWith(QStringLiteral("get_pedido"),
                          R"([{"id":"502","codigo_usuario":"3","codigo_cliente":"12","total_pedido":"1",)"
                          R"("total_desconto":"0","importado":"0"},)"
                          R"({"id":"501","codigo_usuario":"3","codigo_cliente":"12","total_pedido":"1",)"
                          R"("total_desconto":"0","importado":"0"}])");
        window->Button10Click();
        ASSERT_TRUE(waitForIdle());
    });
    asking->answer(dialogs::Button::Yes);
    std::unique_ptr<dialogs::Dialogs> scripted = dialogs::install(std::unique_ptr<dialogs::Dialogs>(asking));
    QTest::mouseClick(window->TSSinc->Button11, Qt::LeftButton);
    const bool idle = waitForIdle();
    dialogs::install(std::move(scripted));
    ASSERT_TRUE(idle);

    EXPECT_EQ(rows(QStringLiteral("SELECT NUMERO FROM MOV WHERE NDAV_FVENDA = 501")).size(), 2u)
        << "the order the user said Yes to";
    EXPECT_EQ(rows(QStringLiteral("SELECT NUMERO FROM MOV WHERE NDAV_FVENDA = 502")).size(), 1u);
}

}  // namespace
