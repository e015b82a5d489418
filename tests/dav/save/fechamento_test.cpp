// Fechamento on the main window: a sale on screen saved, and what follows
// the commit (Conf.ini, the print hand-over, the screen cleared for the next
// sale); a failed save that leaves the sale on screen to be saved again.
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class Fechamento : public MainWindowTest {
protected:
    Fechamento()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        insertProduct({.codigo = 10, .descricao = QStringLiteral("CANETA AZUL"), .pvenda = money("5"),
                       .pcusto = money("2"), .est1 = money("10")});
        setSwitch(QStringLiteral("DAV_ALIMENTAR_ES"), QStringLiteral("SIM"));
        setSwitch(QStringLiteral("T_FECH_DAV_CAIXA"), QStringLiteral("NAO"));
        dav::dialogFactories().FrImprimir = [this](QWidget *) { printedDav = dav::vNumeroDAV; };
    }

    void putSaleOnScreen()
    {
        start();
        typePassword(QStringLiteral("MARIA1"));
        dav::vConexao = database.path();
        dav::TextGrid &grid = window->TabSheetItens->StringGridItem->cells();
        grid.setRowCount(2);
        const QStringList cells{"10", "CANETA AZUL", "2", "5,00", "", "10,00", "", "", "5,00"};
        for (int c = 0; c < cells.size(); ++c) grid.setCell(c, 0, cells[c]);
        window->TabSheetItens->LabelTotalGeral->setText(QStringLiteral("10,00"));
        dav::ClosingPage &fecha = *window->TabSheetFecha;
        fecha.EditOperacao->setText(QStringLiteral("V"));
        fecha.LabelOperacao->setText(QStringLiteral("A VISTA"));
        fecha.EditCodVendedor->setText(QStringLiteral("7"));
        fecha.EditNomeVendedor->setText(QStringLiteral("MARIA"));
        fecha.EditCliNome->setText(QStringLiteral("VENDA CONSUMIDOR"));
        fecha.EditAcresDesc->setText(QStringLiteral("D"));
        window->showPage(window->TabSheetFecha);
        dav::vFormasPagto.setRows({{"1", "Dinheiro", "10,00", "0", "A VISTA"}});
    }

    QString printedDav;
};

TEST_F(Fechamento, SavesTheSaleAndClearsTheScreenForTheNext)
{
    putSaleOnScreen();
    window->TabSheetFecha->LabelGeralVlrPagar_NetBook->setText(QStringLiteral("10,00"));
    ASSERT_TRUE(window->Fechamento());

    const auto mov = row(QStringLiteral("SELECT NUMERO, STATUS, VALORVENDA, CODFUNC FROM MOV"));
    ASSERT_TRUE(mov);
    const int n = static_cast<int>((*mov)["NUMERO"].asInt64());
    EXPECT_EQ((*mov)["STATUS"].asString(), "FECHADO");
    EXPECT_EQ((*mov)["VALORVENDA"].asCurrency(), money("10"));
    EXPECT_EQ(row(QStringLiteral("SELECT EST1 FROM PRODUTO WHERE CODIGO = 10"))->value(0).asCurrency(), money("8"));
    EXPECT_EQ(count(QStringLiteral("FORPGTO")), 1);

    EXPECT_EQ(printedDav, QString::number(n));
    EXPECT_EQ(conf(QStringLiteral("DAV"), QStringLiteral("NDAV")), QString::number(n));
    EXPECT_EQ(conf(QStringLiteral("DAV"), QStringLiteral("COMP_IMP_GRAFICO")), "NAO");
    EXPECT_EQ(auxRow(QStringLiteral("NUM_DAV"))->value("VAL_RETORNO").asString(), QString::number(n));
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "0,00");
    EXPECT_EQ(window->TabSheetFecha->LabelGeralVlrPagar_NetBook->text(), "0,00");
    EXPECT_TRUE(window->TabSheetItens->StringGridItem->cells().cell(1, 0).isEmpty());
    EXPECT_EQ(dav::vItemPDV, 1);
    EXPECT_FALSE(window->IMG_Limite->isVisible());
}

TEST_F(Fechamento, AFailedSaveLeavesTheSaleOnScreen)
{
    exec(QStringLiteral("CREATE EXCEPTION ES_RECUSADO 'ES recusado'"));
    exec(QStringLiteral("CREATE TRIGGER ES_FALHA FOR ES BEFORE INSERT AS BEGIN EXCEPTION ES_RECUSADO; END"));
    putSaleOnScreen();
    EXPECT_FALSE(window->Fechamento());

    EXPECT_TRUE(dialogs->shownTexts().last().startsWith("Erro"));
    EXPECT_EQ(count(QStringLiteral("MOV")), 0);
    EXPECT_EQ(row(QStringLiteral("SELECT POSICAO_FONTE FROM ERROS"))->value(0).asString(), "POS6214");
    EXPECT_EQ(window->TabSheetItens->StringGridItem->cells().cell(1, 0), "CANETA AZUL");
    EXPECT_EQ(window->TabSheetFecha->EditOperacao->text(), "V");
    EXPECT_EQ(dav::vFormasPagto.rows().size(), 1u);
    EXPECT_TRUE(printedDav.isEmpty());
    EXPECT_TRUE(conf(QStringLiteral("DAV"), QStringLiteral("NDAV")).isEmpty());
}

TEST_F(Fechamento, ACounterRowAnotherStationKeepsWritingLeavesTheSaleSaved)
{
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (TITULO, SEQUENCIA) VALUES ('NUM_VERIF', 0)"));
    // Each try at NUM_VERIF meets a newer version committed by someone else.
    exec(QStringLiteral("CREATE TRIGGER NUM_VERIF_DISPUTADO FOR TAB_AUXILIAR BEFORE UPDATE AS BEGIN "
                        "IF (NEW.TITULO = 'NUM_VERIF' AND NEW.SEQUENCIA IS DISTINCT FROM OLD.SEQUENCIA) THEN "
                        "IN AUTONOMOUS TRANSACTION DO "
                        "UPDATE TAB_AUXILIAR SET STATUS = 'OUTRA' WHERE TITULO = 'NUM_VERIF'; END"));
    putSaleOnScreen();
    ASSERT_TRUE(window->Fechamento());

    EXPECT_EQ(count(QStringLiteral("MOV")), 1);
    EXPECT_EQ(auxRow(QStringLiteral("NUM_VERIF"))->value("SEQUENCIA").asInt64(), 0);
    EXPECT_FALSE(printedDav.isEmpty());
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "0,00");
    EXPECT_TRUE(window->TabSheetItens->StringGridItem->cells().cell(1, 0).isEmpty());
}

TEST_F(Fechamento, AFailedGeneratorRaiseIsRecordedAtItsStepAndTheSaleStaysSaved)
{
    // The day's resynchronisation done already, so nothing before the save
    // reaches the missing generator.
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (TITULO, VAL_RETORNO) VALUES ('DAV_ATUAL_DIA', ?)"),
         {text::DateToStr(wallclock::today())});
    exec(QStringLiteral("DROP TRIGGER MOV_BI"));
    exec(QStringLiteral("DROP GENERATOR MOV_NUMERO_GEN"));
    putSaleOnScreen();
    ASSERT_TRUE(window->Fechamento());

    EXPECT_EQ(count(QStringLiteral("MOV")), 1);
    EXPECT_EQ(row(QStringLiteral("SELECT POSICAO_FONTE FROM ERROS"))->value(0).asString(), "POS4063");
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "0,00");
}

TEST_F(Fechamento, ShowsTheCashLimitIndicatorOnceTheLimitIsPassed)
{
    putSaleOnScreen();
    dav::vLimiteSaque = money("9.99");
    ASSERT_TRUE(window->Fechamento());
    EXPECT_TRUE(window->IMG_Limite->isVisible());
}

}  // namespace
