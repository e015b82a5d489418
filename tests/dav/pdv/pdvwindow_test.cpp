// The PDV barcode entry of the main window, offscreen: codes scanned into
// the code field, the panels of what is refused, the quantity and price
// dialog, and the cancel of an item under the supervisor's password.
#include "dav/core/program/connection.h"
#include "dav/core/program/texts.h"
#include "dav/core/program/payment.h"
#include "dav/core/sale/pdventry.h"
#include "dav/ui/widgets/screenfitform.h"
#include "dav/ui/dialogs/quantidadepreco.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/pdvsearchpage.h"
#include "tests/dav/pdv/pdv_fixture.h"
#include "platform/fb/query.h"
#include "platform/text/numberformat.h"
#include "tests/support/gridtexts.h"
#include "tests/support/printers.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class PdvEntry : public PdvWindowTest {
protected:
    // The heading's titles whole, each over its column of the grid.
    void expectHeadingOverTheGrid()
    {
        const dav::StringGrid &titles = *caixa().SGCAB;
        EXPECT_EQ(cutCells(titles, 0), QStringList());
        for (int column = 0; column < titles.model()->columnCount(); ++column)
            EXPECT_EQ(titles.columnWidth(column), caixa().SG_PDV->columnWidth(column)) << column;
    }
};

TEST_F(PdvEntry, ThreeScansGiveThreeNumberedRowsTheirCountAndTheirSum)
{
    login();
    scan(QStringLiteral("7891000100103"));
    scan(QStringLiteral("7891000200200"));  // known only as the product's own barcode
    caixa().EDQtde->setText(QStringLiteral("3"));
    scan(QStringLiteral("15"));  // the barcode 0000000000015
    EXPECT_EQ(gridRows(), (QList<QStringList>{{"1", "10", "ARROZ BRANCO 5KG", "1,000", "25,90", "25,90", ""},
                                         {"2", "11", "FEIJAO CARIOCA TIPO 1 PACOTE 1KG", "1,000", "8,50", "8,50", ""},
                                         {"3", "16", "SAL", "3,000", "2,00", "6,00", ""},
                                         {"", "", "", "", "", "", ""}}));
    EXPECT_EQ(caixa().LabelItens->text(), "3");
    EXPECT_EQ(window->LabelGeralVlrTotal->text(), "40,40");
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "40,40");
    EXPECT_EQ(caixa().Panel8->text(), "SAL");
    EXPECT_EQ(caixa().EDQtde->text(), "1,000");
    EXPECT_EQ(caixa().EDVrUnit->text(), "0,00");
    EXPECT_EQ(caixa().EDVrTotal->text(), "0,00");
    EXPECT_TRUE(caixa().EDCodBarra->text().isEmpty());
    EXPECT_TRUE(focused(caixa().EDCodBarra));
    EXPECT_EQ(caixa().SG_PDV->currentRow(), 3);
    EXPECT_EQ(dav::vItemPDV, 4) << "one more than the items: the next item's number";
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
}

TEST_F(PdvEntry, OnAnEightHundredPixelScreenEveryValueFitsItsColumnAndTheTitlesFollow)
{
    start();
    // The counter's 800 x 600 screen, which the window's start scales to.
    dav::ScaleForm(window.get(), false, dav::screenScaleFor(QSize(800, 600)), QSize(800, 600));
    typePassword(QStringLiteral("MARIA1"));
    caixa().EDQtde->setText(QStringLiteral("1234,5"));
    scan(QStringLiteral("7891000100103"));
    scan(QStringLiteral("7891000200200"));

    dav::StringGrid &view = *caixa().SG_PDV;
    ASSERT_EQ(view.width(), dav::scaled(704, 78.125));
    EXPECT_FALSE(view.wordWrap()) << "a number never breaks at its comma";
    EXPECT_EQ(grid().cell(3, 0), "1234,500");
    EXPECT_EQ(grid().cell(5, 0), "31973,55");
    for (int row = 0; row < grid().rowCount(); ++row) {
        QStringList cut = cutCells(view, row);
        cut.removeAll(grid().cell(dav::PdvColDescricao, row));
        EXPECT_EQ(cut, QStringList()) << "row " << row << ", the description aside";
    }
    expectHeadingOverTheGrid();
    int total = 0;
    for (int column = 0; column < dav::kPdvGridColumns; ++column) total += view.columnWidth(column);
    EXPECT_LE(total, view.viewport()->width()) << "the description gives up the room";
}

// On the counter's 1280 x 1024 screen the window scales up as it is made,
// before its start writes the heading's titles, which then show whole over
// their columns: the heading's font, scaled up with it, would hold its
// narrow columns (the item number's, the mark's) wider than the grid's.
TEST_F(PdvEntry, OnALargeScreenTheHeadingsTitlesShowWholeOverTheirColumns)
{
    start([](dav::TFormPrincipal &w) {
        dav::ScaleForm(&w, false, dav::screenScaleFor(QSize(1280, 1024)), QSize(1280, 1024));
    });
    ASSERT_EQ(caixa().SGCAB->cells().cell(4, 0), "Vr. Unit");
    expectHeadingOverTheGrid();
}

TEST_F(PdvEntry, AProductSoldByTheUnitTakesNoFractionBeforeTheStar)
{
    setSwitch(QStringLiteral("VEND_UND_FRAC"), dav::kSim);
    login();
    scan(QStringLiteral("2*7891000200200"));
    EXPECT_EQ(grid().cell(3, 0), "2,000");

    scan(QStringLiteral("2,5*7891000200200"));
    dav::UnidadeFracionaPanel &panel = *window->PUnidadeFranciona;
    EXPECT_FALSE(panel.isHidden());
    EXPECT_FALSE(panel.Panel18->isHidden());
    EXPECT_EQ(panel.Label165->text(), "Não pode fracionar produto UN");
    EXPECT_EQ(panel.Label164->text(), "FEIJAO CARIOCA TIPO 1 PAC");
    EXPECT_EQ(panel.Label166->text(), "Qtde 2,5");
    EXPECT_TRUE(focused(panel.BTClicaOK));
    EXPECT_TRUE(caixa().EDCodBarra->text().isEmpty());
    EXPECT_TRUE(caixa().EDQtde->text().isEmpty());
    EXPECT_EQ(grid().rowCount(), 2);

    panel.Button13->click();
    EXPECT_TRUE(panel.isHidden());
    EXPECT_TRUE(focused(caixa().EDCodBarra));

    // Typed into the quantity field, the same fraction is accepted.
    caixa().EDQtde->setText(QStringLiteral("2.5"));
    scan(QStringLiteral("7891000200200"));
    EXPECT_EQ(grid().row(1).mid(1, 5), (QStringList{"11", "FEIJAO CARIOCA TIPO 1 PACOTE 1KG", "2,500", "8,50", "21,25"}));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(PdvEntry, WhatFindsNoProductEntersNothing)
{
    login();
    scan(QStringLiteral("!7891000100103"));
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(caixa().EDCodBarra->text(), "!7891000100103");

    for (const char *code : {"999", "A1"}) {
        scan(QString::fromLatin1(code));
        EXPECT_FALSE(window->PUnidadeFranciona->isHidden()) << code;
        EXPECT_TRUE(window->PUnidadeFranciona->Panel18->isHidden()) << code;
        EXPECT_EQ(window->PUnidadeFranciona->Label165->text(), "Produto não encontrado!") << code;
        EXPECT_TRUE(caixa().EDCodBarra->text().isEmpty()) << code;
        window->PUnidadeFranciona->Button13->click();
    }

    // In a return a negative quantity looks the code up as a product code.
    dav::vOperacao = QStringLiteral("Devolução");
    caixa().EDQtde->setText(QStringLiteral("-1"));
    scan(QStringLiteral("99"));
    ASSERT_EQ(dialogs->shownTexts(), QStringList{"Nenhum produto encontrado!"});
    EXPECT_EQ(dialogs->shown()[0].title, dav::kAviso);
    EXPECT_EQ(gridRows(), (QList<QStringList>{{"1", "", "", "", "", "", ""}})) << "the totals numbered the entry row";
    EXPECT_EQ(window->LabelGeralVlrTotal->text(), "0,00");
}

// A unit taken off the sale outside a return would lower the total and put
// it back in stock with no return and no password.
TEST_F(PdvEntry, ANegativeQuantityIsRefusedOutsideAReturn)
{
    setSwitch(QStringLiteral("PQ_DESAB_DAV"), dav::kSim);
    dav::dialogFactories().frmQuantidadePreco = [](QWidget *, const dav::QuantidadePreco &asked) {
        dav::QuantidadePreco answer = asked;
        answer.Quantidade = money("-2");
        return answer;
    };
    login();
    scan(QStringLiteral("7891000100103"));
    // Before the code, typed into the quantity field, or from the quantity and price dialog.
    struct Entry {
        const char *quantity;
        const char *code;
    };
    const Entry entries[] = {{"1", "-1*10"}, {"1", "-1*7891000100103"}, {"-1", "10"}, {"1", "PQ7891000100103"}};
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        SCOPED_TRACE(entries[i].code);
        caixa().EDQtde->setText(QString::fromLatin1(entries[i].quantity));
        scan(QString::fromLatin1(entries[i].code));
        ASSERT_EQ(dialogs->shown().size(), i + 1);
        EXPECT_EQ(dialogs->shown().back().text, "Quantidade é obrigatório e tem que ser maior que 0!");
        EXPECT_EQ(dialogs->shown().back().title, dav::kAviso);
        EXPECT_EQ(grid().rowCount(), 2);
        EXPECT_EQ(window->LabelGeralVlrTotal->text(), "25,90");
        EXPECT_TRUE(focused(caixa().EDQtde));
    }

    // In a return the same entry takes the unit back.
    const std::size_t shown = dialogs->shown().size();
    dav::vOperacao = QStringLiteral("Devolução");
    scan(QStringLiteral("-1*10"));
    EXPECT_EQ(dialogs->shown().size(), shown) << dialogs->shownTexts().join('|').toStdString();
    EXPECT_EQ(grid().row(1).mid(1, 5), (QStringList{"10", "ARROZ BRANCO 5KG", "-1,000", "25,90", "-25,90"}));
    EXPECT_EQ(window->LabelGeralVlrTotal->text(), "0,00");
}

TEST_F(PdvEntry, ATextOpensTheSearchTabWithItsProducts)
{
    login();
    scan(QStringLiteral("ARROZ"));
    dav::PdvSearchPage &search = *window->TSPesqProdPDV;
    EXPECT_EQ(window->PageControl->currentWidget(), &search);
    EXPECT_FALSE(window->isTabVisible(window->TSPDV));
    EXPECT_EQ(search.EDBuscaProdPDV->text(), "ARROZ");
    EXPECT_EQ(search.DBGrid4->model()->rowCount(), 1);
    EXPECT_EQ(search.DBGrid4->model()->index(0, 0).data().toString(), "10");
    EXPECT_TRUE(focused(search.DBGrid4));
    EXPECT_EQ(grid().rowCount(), 1);
}

TEST_F(PdvEntry, PqAsksForQuantityAndPriceAndMarksAReleasedLowerPrice)
{
    setSwitch(QStringLiteral("PQ_DESAB_DAV"), dav::kSim);
    dav::dialogFactories().frmQuantidadePreco = dav::quantityPriceDialog(dm);
    login();
    const auto lowerTo = [this](const QString &price, const QString &password) {
        whenModal<dav::TfrmQuantidadePreco>([price, password](dav::TfrmQuantidadePreco &dialog) {
            EXPECT_EQ(dialog.EdtValorUnitario->text(), "25,9");
            dialog.EdtQuant->setText(QStringLiteral("2"));
            dialog.EdtValorUnitario->setText(price);
            dialog.EdtValorUnitarioExit();
            dialog.EDSenha->setText(password);
            QTest::keyClick(dialog.EDSenha, Qt::Key_Return);
            dialog.BTOk->click();
        });
        scan(QStringLiteral("PQ7891000100103"));
    };
    lowerTo(QStringLiteral("20"), QStringLiteral("CHEFE"));
    EXPECT_EQ(grid().row(0).mid(1, 6), (QStringList{"10", "ARROZ BRANCO 5KG", "2,000", "20,00", "40,00", "LB"}));

    lowerTo(QStringLiteral("20"), QStringLiteral("ERRADA"));
    EXPECT_EQ(grid().row(1).mid(1, 6), (QStringList{"10", "ARROZ BRANCO 5KG", "2,000", "25,90", "51,80", ""}));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Senha não Confere. Verifique!"});

    // Without the switch the same text is a search.
    setSwitch(QStringLiteral("PQ_DESAB_DAV"), QStringLiteral("NAO"));
    scan(QStringLiteral("PQ7891000100103"));
    EXPECT_EQ(window->TSPesqProdPDV->EDBuscaProdPDV->text(), "PQ7891000100103");
}

TEST_F(PdvEntry, ASaleTypedByBarcodesIsSavedFromTheGrid)
{
    setSwitch(QStringLiteral("PQ_DESAB_DAV"), dav::kSim);
    setSwitch(QStringLiteral("T_FECH_DAV_CAIXA"), QStringLiteral("NAO"));
    // The supervisor lets the quantity and price dialog take 8,00 for 8,50.
    dav::dialogFactories().frmQuantidadePreco = [](QWidget *, const dav::QuantidadePreco &asked) {
        dav::QuantidadePreco answer = asked;
        answer.Valor = money("8");
        return answer;
    };
    dav::dialogFactories().FrImprimir = [](QWidget *) {};
    login();
    dav::vConexao = database.path();
    scan(QStringLiteral("7891000100103"));
    scan(QStringLiteral("PQ7891000200200"));
    dav::ClosingPage &fecha = *window->TabSheetFecha;
    fecha.EditOperacao->setText(QStringLiteral("V"));
    fecha.LabelOperacao->setText(QStringLiteral("A VISTA"));
    fecha.EditCodVendedor->setText(QStringLiteral("7"));
    fecha.EditNomeVendedor->setText(QStringLiteral("MARIA"));
    fecha.EditCliNome->setText(QStringLiteral("VENDA CONSUMIDOR"));
    fecha.EditAcresDesc->setText(QStringLiteral("D"));
    dav::vFormasPagto.setRows({{"1", "Dinheiro", "33,90", "0", "A VISTA"}});
    ASSERT_TRUE(window->Fechamento()) << dialogs->shownTexts().join('|').toStdString();

    QStringList items;
    for (const fb::Row &item : rows(QStringLiteral(
             "SELECT CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, PROD_LB FROM MOVPROD ORDER BY CODLANC")))
        items << QStringList{item["CODP"].asString(), item["DESCRICAO"].asString(),
                             text::CurrToStr(item["QTDEMOV"].asCurrency()),
                             text::CurrToStr(item["VALORUNIT"].asCurrency()),
                             text::CurrToStr(item["VALORTOTAL"].asCurrency()), item["PROD_LB"].asString()}
                     .join('|');
    EXPECT_EQ(items, (QStringList{"10|ARROZ BRANCO 5KG|1|25,9|25,9|", "11|FEIJAO CARIOCA TIPO 1 PACOTE 1KG|1|8|8|LB"}));
    EXPECT_EQ(row(QStringLiteral("SELECT VALORVENDA FROM MOV"))->value(0).asCurrency(), money("33.9"));
}

class PdvItemCancel : public PdvWindowTest {
protected:
    void threeItems()
    {
        login();
        for (const char *code : {"7891000100103", "7891000200200", "15"}) scan(QString::fromLatin1(code));
    }
    void cancel(const QString &password, const QString &item = {})
    {
        dialogs->answerText(password);
        if (!item.isNull()) dialogs->answerText(item);
        QTest::keyClick(window.get(), Qt::Key_F6);
    }
};

TEST_F(PdvItemCancel, TheSupervisorCancelsAnItemAndTheRowsBelowMoveUp)
{
    threeItems();
    cancel(QStringLiteral("ERRADA"));
    cancel(QString());
    EXPECT_EQ(grid().rowCount(), 4);

    cancel(QStringLiteral("super"), QStringLiteral("2"));
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Digite a senha", "Senha não Confere. Verifique!", "Digite a senha",
                                                  "Senha não Confere. Verifique!", "Digite a senha",
                                                  "Informe n. do item"}));
    EXPECT_EQ(gridRows(), (QList<QStringList>{{"1", "10", "ARROZ BRANCO 5KG", "1,000", "25,90", "25,90", ""},
                                         {"2", "16", "SAL", "1,000", "2,00", "2,00", ""},
                                         {"3", "", "", "", "", "", ""}}));
    EXPECT_EQ(window->LabelGeralVlrTotal->text(), "27,90");
    EXPECT_EQ(caixa().LabelItens->text(), "2");
    EXPECT_EQ(dav::vItemPDV, 3);

    // The next item takes the empty last row.
    scan(QStringLiteral("7891000200200"));
    EXPECT_EQ(grid().row(2).mid(0, 3), (QStringList{"3", "11", "FEIJAO CARIOCA TIPO 1 PACOTE 1KG"}));
}

TEST_F(PdvItemCancel, ANumberNamingNoItemAndAnEmptyStoredPasswordCancelNothing)
{
    threeItems();
    for (const char *item : {"0", "4", "-1"}) cancel(QStringLiteral("SUPER"), QString::fromLatin1(item));
    EXPECT_EQ(dialogs->shownTexts().count("Item não encontrado, VERIFIQUE!"), 3);
    EXPECT_EQ(grid().rowCount(), 4);

    exec(QStringLiteral("UPDATE PWSUPER SET EXCLUIRNOTA = ''"));
    cancel(QString());
    EXPECT_EQ(dialogs->shownTexts().last(), "Senha não Confere. Verifique!");
    EXPECT_EQ(grid().rowCount(), 4);
}

}  // namespace
