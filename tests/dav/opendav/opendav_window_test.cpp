// The pages "Dav Aberto" and "Comanda" of the main window, offscreen: an
// open DAV taken over into the grid of either layout or cancelled, and an
// order pad recalled into the sale.
#include "dav/core/cashdesk/caixa.h"
#include "dav/core/datamodule/transactions.h"
#include "dav/core/opendavs/opendavs.h"
#include "dav/core/orderpads/orderpads.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "dav/ui/widgets/textrowsmodel.h"
#include "tests/dav/opendav/opendav_rows.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Window : public MainWindowTest {
protected:
    Window()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        addUser(8, QStringLiteral("JOSE"), QStringLiteral("JOSE1"));
        insertProduct({.codigo = 30, .descricao = QStringLiteral("MESA"), .pvenda = money("100")});
        insertProduct({.codigo = 31, .descricao = QStringLiteral("CADEIRA"), .pvenda = money("40")});
    }

    void pdvLayout()
    {
        setCompany({{QStringLiteral("DAV_MODELO_VISUAL"), QStringLiteral("PDV")}});
        setControle(dav::registerSection(kCnpj, QStringLiteral("7")), QStringLiteral("DATA_ABERTURA"),
                    QStringLiteral("13/03/2025"));
    }
    void login()
    {
        start();
        typePassword(QStringLiteral("MARIA1"));
    }
    void press(int key) { QTest::keyClick(window.get(), static_cast<Qt::Key>(key)); }
    dav::TextGrid &orderGrid() { return window->TabSheetItens->StringGridItem->cells(); }
    dav::TextGrid &pdvGrid() { return window->TSPDV->SG_PDV->cells(); }
};

class OpenDavPage : public Window {
protected:
    OpenDavPage()
    {
        exec(QStringLiteral("INSERT INTO MOV (NUMERO, NDAV_FVENDA, STATUS, CONDPGTP, DATAMOV, CODC, NOMECLI, CODFUNC, "
                            "OBS, OBS1, LOTE, ACRECDESCONT, PORC_DESC, DESCONTO, VALORVENDA, TIPO_DAV) VALUES "
                            "(20, 77, 'ABERTO', 'ORCAMENTO', ?, 45, 'ANA SOUZA', 8, 'ENTREGAR CEDO', 'PORTAO AZUL', 3, "
                            "'D', 5, 12, 228, 'REABERTO')"),
             {kHoje});
        item({.codlanc = 1, .numero = 20, .codp = 30, .descricao = QStringLiteral("MESA"), .qtde = "2", .unit = "90",
              .total = "180", .descmax = "5", .nserie = QStringLiteral("SN-1"), .lb = QStringLiteral("LB")});
        // A return item is stored negative and shown without sign.
        item({.codlanc = 2, .numero = 20, .codp = 31, .descricao = QStringLiteral("CADEIRA"), .qtde = "1",
              .unit = "-40", .total = "-40"});
        exec(QStringLiteral("INSERT INTO MOV (NUMERO, STATUS, CONDPGTP, DATAMOV, CODC, NOMECLI) "
                            "VALUES (21, 'ABERTO', 'VENDA', ?, 1, 'BRUNO')"),
             {kHoje});
    }
    void item(const MovprodRow &i)
    {
        exec(QStringLiteral("INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, "
                            "DESCMAX, NSERIE_PROD, PROD_LB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {int64_t{i.codlanc}, int64_t{i.numero}, int64_t{i.codp}, i.descricao, money(i.qtde), money(i.unit),
              money(i.total), money(i.descmax), textOrNull(i.nserie), textOrNull(i.lb)});
    }
    dav::OpenDavsPage &page() { return *window->TSDavAberto; }
    // F6, then the list's row of DAV `numero` made current.
    void listAndChoose(int numero)
    {
        press(Qt::Key_F6);
        const auto &rows = page().ListaDavs->rows();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            if (rows[r][0] == QString::number(numero)) page().DBGrid5->setCurrentIndex(page().ListaDavs->index(r, 0));
        ASSERT_EQ(dav::QMovAberto.current()->numero, numero);
    }
    void cancelWith(const QString &historico)
    {
        page().Button3->click();
        page().Edit2->setText(historico);
        page().Button4->click();
    }
    QString cancela(int numero)
    {
        return (*row(QStringLiteral("SELECT CANCELA FROM MOV WHERE NUMERO = ?"), {int64_t{numero}}))["CANCELA"]
            .asString();
    }
};

TEST_F(OpenDavPage, F6ListsTodaysDavsAndTheTakeOverFillsTheOrderGridAndTheSaleState)
{
    login();
    listAndChoose(20);
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSDavAberto);
    EXPECT_EQ(dav::vTela, "DAV_ABERTA");
    EXPECT_EQ(page().ListaDavs->rows().size(), 2u);
    EXPECT_EQ(page().ListaDavs->rows()[1],
              (QStringList{"20", "45", "ANA SOUZA", "13/03/2025", "ORCAMENTO", "ABERTO", "8", "228,00", "ENTREGAR CEDO",
                           "77"}));

    page().BTAssumir->click();
    EXPECT_EQ(orderGrid().rowCount(), 3);
    EXPECT_EQ(orderGrid().row(0), (QStringList{"30", "MESA", "2,000", "90,00", "5,00", "180,00", "LB", "SN-1", ""}));
    EXPECT_EQ(orderGrid().row(1), (QStringList{"31", "CADEIRA", "1,000", "40,00", "", "40,00", "", "", ""}));
    EXPECT_EQ(orderGrid().row(2), QStringList(9, QString()));
    EXPECT_EQ(dav::vDAVAberto, "Aberto");
    EXPECT_EQ(dav::vNumDAV, 20);
    EXPECT_EQ(dav::vNDAVFVenda, 77);
    EXPECT_EQ(window->Label98->text(), "DAV REABERTA");
    EXPECT_EQ(window->LabelUltDav->text(), "Número DAV: 20");
    EXPECT_EQ(window->CODIGO_CLIENTE, "45");
    const dav::ClosingPage &fecha = *window->TabSheetFecha;
    EXPECT_EQ(fecha.EditCliNome->text(), "ANA SOUZA");
    EXPECT_EQ(fecha.EDCodCliente->text(), "45");
    EXPECT_EQ(fecha.EditObs1->text(), "ENTREGAR CEDO");
    EXPECT_EQ(fecha.EditObs2->text(), "PORTAO AZUL");
    EXPECT_EQ(fecha.EditNLote->text(), "3");
    EXPECT_EQ(fecha.EditAcresDesc->text(), "D");
    EXPECT_EQ(fecha.EditAcresDescPorcent->text(), "5,00");
    EXPECT_EQ(fecha.EditAcrescDescValor->text(), "12,00");
    EXPECT_TRUE(fecha.EditCodVendedor->text().isEmpty()) << "no seller without F_HER_DAV_ORC";
    EXPECT_EQ(dav::vFormasPagto.size(), dav::PaymentSplit::kClearedSize);
    EXPECT_EQ(window->TabSheetItens->LabelNItens->text(), "2");
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "220,00");
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);
    EXPECT_FALSE(window->isTabVisible(window->TSDavAberto));
}

TEST_F(OpenDavPage, ATakenOverDavIsSavedAgainUnderItsNumberKeepingTheReleasedPrice)
{
    login();
    dav::vConexao = database.path();
    listAndChoose(20);
    page().BTAssumir->click();
    EXPECT_EQ(dav::vStatusDAVAssumida, "ABERTO");
    dav::ClosingPage &fecha = *window->TabSheetFecha;
    fecha.EditOperacao->setText(QStringLiteral("V"));
    fecha.LabelOperacao->setText(QStringLiteral("A VISTA"));
    fecha.EditCodVendedor->setText(QStringLiteral("7"));
    dav::vFormasPagto.setRows({{"1", "Dinheiro", "208,00", "0", "A VISTA"}});
    ASSERT_TRUE(window->Fechamento()) << dialogs->shownTexts().join('|').toStdString();

    EXPECT_EQ(count(QStringLiteral("MOV")), 2) << "DAV 20 replaced, DAV 21 untouched";
    const auto rows20 = rows(QStringLiteral("SELECT CODP, PROD_LB, NSERIE_PROD FROM MOVPROD WHERE NUMERO = 20 "
                                            "ORDER BY CODLANC"));
    ASSERT_EQ(rows20.size(), 2u);
    EXPECT_EQ(rows20[0]["PROD_LB"].asString(), "LB");
    EXPECT_EQ(rows20[0]["NSERIE_PROD"].asString(), "SN-1");
    EXPECT_TRUE(dav::vDAVAberto.isEmpty()) << "the screen is ready for a new sale";
}

TEST_F(OpenDavPage, TheDavsSellerIsTakenOverWhenTheCompanyKeepsIt)
{
    setSwitch(QStringLiteral("F_HER_DAV_ORC"), QStringLiteral("SIM"));
    login();
    listAndChoose(20);
    page().BTAssumir->click();
    EXPECT_EQ(dav::vCodFunc, "8");
    EXPECT_EQ(window->TabSheetFecha->EditCodVendedor->text(), "8");
    EXPECT_EQ(window->TabSheetFecha->EditNomeVendedor->text(), "JOSE");
}

TEST_F(OpenDavPage, InThePdvLayoutTheItemsAreNumberedInTheBarcodeGrid)
{
    pdvLayout();
    login();
    dav::vItemPDV = 1;
    window->showOpenDavs();
    window->BTBuscaClick();
    page().DBGrid5->setCurrentIndex(page().ListaDavs->index(1, 0));
    page().BTAssumir->click();
    ASSERT_EQ(pdvGrid().rowCount(), 3);
    EXPECT_EQ(pdvGrid().row(0).mid(0, 7), (QStringList{"1", "30", "MESA", "2,000", "90,00", "180,00", "LB"}));
    EXPECT_EQ(pdvGrid().row(1).mid(0, 6), (QStringList{"2", "31", "CADEIRA", "1,000", "40,00", "40,00"}));
    EXPECT_TRUE(pdvGrid().cell(1, 2).isEmpty()) << "the entry row";
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSPDV);
    EXPECT_EQ(window->LabelGeralVlrTotal->text(), "220,00");
}

TEST_F(OpenDavPage, TheCancelNeedsAHistoryAndAYes)
{
    login();
    listAndChoose(20);
    cancelWith(QStringLiteral("  "));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Histórico obrigatório, VERIFIQUE!"});
    EXPECT_FALSE(page().Panel2->isHidden());

    dialogs->answer(dialogs::Button::No);
    cancelWith(QStringLiteral("DESISTIU"));
    EXPECT_TRUE(cancela(20).isEmpty());
    EXPECT_TRUE(page().Panel2->isHidden());

    listAndChoose(20);
    dialogs->answer(dialogs::Button::Yes);
    cancelWith(QStringLiteral("DESISTIU"));
    EXPECT_EQ(cancela(20), "CANCELADO");
    EXPECT_EQ((*row(QStringLiteral("SELECT COUNT(*) AS N FROM MOVPROD WHERE NUMERO = 20 AND CANCELADO = 'CANC'")))["N"]
                  .asInt64(),
              2);
    EXPECT_EQ(page().ListaDavs->rows().size(), 1u) << "searched again";
}

TEST_F(OpenDavPage, EscOnTheCancelHistoryClosesItCancellingNothing)
{
    login();
    listAndChoose(20);
    // Offscreen, the status window of the search took the activation.
    showActive(window.get());
    page().Button3->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_FALSE(page().Panel2->isHidden());
    ASSERT_EQ(QApplication::focusWidget(), page().Edit2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("DESISTIU"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(page().Panel2->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), page().Button3) << "back where the prompt was opened";
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
    EXPECT_EQ(page().Edit2->text(), "DESISTIU") << "no later key goes into the history";
    EXPECT_TRUE(dialogs->shownTexts().isEmpty());
    EXPECT_TRUE(cancela(20).isEmpty());
    EXPECT_EQ(count(QStringLiteral("MOVPROD")), 2);
    EXPECT_EQ((*row(QStringLiteral("SELECT COUNT(*) AS N FROM MOVPROD WHERE CANCELADO IS NOT NULL")))["N"].asInt64(), 0);
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSDavAberto);

    // "Cancelar DAV" again asks afresh.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(page().Panel2->isHidden());
    EXPECT_TRUE(page().Edit2->text().isEmpty());
}

// The button "F6 - Condicional / Orçam." opens the search as F6 does: the
// number typed replaces the last one.
TEST_F(OpenDavPage, TheShortcutButtonSelectsTheLastNumberToo)
{
    login();
    press(Qt::Key_F6);
    page().Edit1->setText(QStringLiteral("20"));
    window->BTBuscaClick();
    ASSERT_EQ(page().ListaDavs->rows().size(), 1u);
    page().Button1->click();
    ASSERT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);

    showActive(window.get());
    window->TabSheetItens->StringGridItem->setFocus();
    window->TabSheetItens->BtnAtalhoF6->click();
    ASSERT_EQ(window->focusWidget(), page().Edit1);
    QTest::keyClicks(window->focusWidget(), QStringLiteral("21"));
    EXPECT_EQ(page().Edit1->text(), "21");
}

TEST_F(OpenDavPage, ADavClosedElsewhereSinceTheListWasReadIsNotCancelled)
{
    login();
    listAndChoose(20);
    exec(QStringLiteral("UPDATE MOV SET STATUS = 'FECHADO', CONDPGTP = 'VENDA' WHERE NUMERO = 20"));
    dialogs->answer(dialogs::Button::Yes);
    cancelWith(QStringLiteral("DESISTIU"));
    EXPECT_EQ(dialogs->shownTexts().last(), "DAV não está mais em aberto, VERIFIQUE!");
    EXPECT_TRUE(cancela(20).isEmpty());
    EXPECT_EQ(count(QStringLiteral("MOVPROD")), 2);
    EXPECT_TRUE((*row(QStringLiteral("SELECT CANCELADO FROM MOVPROD WHERE CODLANC = 1")))["CANCELADO"].isNull());
    EXPECT_EQ(page().ListaDavs->rows().size(), 1u) << "the list is read again";
}

TEST_F(OpenDavPage, AFailedSearchByNumberIsReportedAndTheListKept)
{
    login();
    press(Qt::Key_F6);
    page().Edit1->setText(QStringLiteral("2X"));
    window->BTBuscaClick();
    EXPECT_EQ(dialogs->shownTexts().first(), "Erro na busca, VERIFIQUE!");
    EXPECT_EQ(page().ListaDavs->rows().size(), 2u);
}

TEST_F(OpenDavPage, EnteringThePanelFollowsTheAllDatesSwitch)
{
    setSwitch(QStringLiteral("T_DAV_F6_TODOS"), QStringLiteral("SIM"));
    exec(QStringLiteral("UPDATE MOV SET DATAMOV = ? WHERE NUMERO = 21"), {QDate(2025, 3, 1)});
    login();
    showActive(window.get());
    window->setTabVisible(window->TabSheetItens, false);
    window->showPage(window->TSDavAberto);
    window->TSDavAberto->BTAssumir->setFocus();
    page().Edit1->setFocus();
    EXPECT_TRUE(page().CheckBox2->isChecked());
    EXPECT_FALSE(page().CheckBox1->isChecked());
    EXPECT_EQ(page().ListaDavs->rows().size(), 2u) << "entering the field searched every date";
}

class OrderPadPage : public Window {
protected:
    OrderPadPage()
    {
        setSwitch(QStringLiteral("HABIL_COMANDA"), QStringLiteral("SIM"));
        setCompany({{QStringLiteral("TIPO_COMANDA"), QStringLiteral("SISTEMA WINDOWS")}});
        pad(12, 30, QStringLiteral("MESA"), "2", "95");
        pad(12, 31, QString(), "1", "0");
        pad(12, 31, QStringLiteral("CADEIRA"), "1", "35");
    }
    void pad(int comanda, int codprod, const QString &descricao, const char *qtde, const char *valor)
    {
        const text::Currency q = money(qtde), v = money(valor);
        exec(QStringLiteral("INSERT INTO COMANDA (COMANDA, NOME_CLIENTE, ENDERECO, CODPROD, DESCRICAO, QTDE, VALOR, "
                            "TOTAL, STATUS) VALUES (?, 'CARLOS', 'MESA 7', ?, ?, ?, ?, ?, 'ABERTO')"),
             {int64_t{comanda}, int64_t{codprod}, textOrNull(descricao), q, v, q * v});
    }
    void select(const QString &numero)
    {
        window->TSComanda->EdComanda->setText(numero);
        window->TSComanda->BTSelecionarComanda->click();
    }
    QStringList statuses()
    {
        QStringList found;
        for (const fb::Row &r : rows(QStringLiteral("SELECT STATUS FROM COMANDA ORDER BY RDB$DB_KEY")))
            found << r["STATUS"].asString();
        return found;
    }
};

TEST_F(OrderPadPage, F9ListsTheOpenPadsAndSelecionarLoadsOneAtTheCurrentPrices)
{
    login();
    press(Qt::Key_F9);
    ASSERT_EQ(window->PageControl->currentWidget(), window->TSComanda);
    EXPECT_EQ(window->TSComanda->Comandas->rows(), (std::vector<QStringList>{{"12", "CARLOS", "225,00"}}));
    EXPECT_EQ(window->TSComanda->ItensComanda->rows().size(), 3u);
    EXPECT_EQ(window->TSComanda->DBMemo1->toPlainText(), "MESA 7");

    select(QStringLiteral("12"));
    EXPECT_EQ(dav::vNumComanda, "12");
    ASSERT_EQ(orderGrid().rowCount(), 3);
    EXPECT_EQ(orderGrid().row(0).mid(0, 6), (QStringList{"30", "MESA", "2,000", "100,00", "", "200,00"}));
    EXPECT_EQ(orderGrid().row(1).mid(0, 6), (QStringList{"31", "CADEIRA", "1,000", "40,00", "", "40,00"}));
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "240,00");
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);
    EXPECT_TRUE(window->TabSheetFecha->EditCliNome->text().isEmpty()) << "the order layout keeps the customer";
}

TEST_F(OrderPadPage, InThePdvLayoutThePadsCustomerBecomesTheSalesCustomer)
{
    pdvLayout();
    login();
    window->loadOpenOrderPads();
    select(QStringLiteral("12"));
    ASSERT_EQ(pdvGrid().rowCount(), 3);
    EXPECT_EQ(pdvGrid().row(0).mid(1, 5), (QStringList{"30", "MESA", "2,000", "100,00", "200,00"}));
    EXPECT_EQ(window->TabSheetFecha->EditCliNome->text(), "CARLOS");
    EXPECT_EQ(window->TabSheetFecha->EDCodCliente->text(), "1");
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSPDV);
}

TEST_F(OrderPadPage, APadWithoutOpenItemsIsRefused)
{
    login();
    press(Qt::Key_F9);
    select(QStringLiteral("99"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Comanda sem itens!"});
    EXPECT_TRUE(dav::vNumComanda.isEmpty());
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSComanda);
}

TEST_F(OrderPadPage, ACancelledSaleForgetsItsPadSoTheNextSaleClosesNothing)
{
    login();
    window->loadOpenOrderPads();
    select(QStringLiteral("12"));
    window->limpar_Telas_Posicionar();
    dav::inTransaction(dm.IBDatabaseGolm(), dav::TxKind::General,
                       [](fb::Transaction &tx) { dav::closeOrderPadRows(tx, dav::recalledOrderPad()); });
    EXPECT_EQ(statuses(), (QStringList{"ABERTO", "ABERTO", "ABERTO"}));
}

TEST_F(OrderPadPage, PadsOfTheAndroidAppLoadNothing)
{
    setCompany({{QStringLiteral("TIPO_COMANDA"), QStringLiteral("APP ANDROIDE")}});
    login();
    press(Qt::Key_F9);
    select(QStringLiteral("12"));
    EXPECT_TRUE(dav::vNumComanda.isEmpty());
    EXPECT_TRUE(orderGrid().cell(0, 0).isEmpty());
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);
}

}  // namespace
