// The exchange dialog driven as the operator drives it, with a payment split
// that answers as the real one does.
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/dialogs/troca.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/support/troca_fixture.h"
#include "tests/support/gridtexts.h"
#include "tests/support/hidden_tabs.h"
#include "tests/support/printers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using dav::PaymentRow;
using dav::TFrTroca;
using dialogs::Button;

namespace {

class TrocaDialogTest : public TrocaFixture {
protected:
    TrocaDialogTest() : saved_(dav::dialogFactories())
    {
        dav::dialogFactories().FormFormasPagto = [this](QWidget *) {
            ++splitOpened;
            amountOffered = dav::vValorAPagar;
            origin = dav::vOrigemTroca;
            dav::vOrigemTroca.clear();
            if (cancelSplit) {
                dav::vCancelouPagto = QStringLiteral("S");
                return;
            }
            dav::vValorPagtoDigitado = 1;
            dav::vFormasPagto.setRows(split);
        };
        dialog.show();
        // Leaving the product code looks the product up: focus moves only in the active window.
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    ~TrocaDialogTest() override { dav::dialogFactories() = saved_; }

    // Finds DAV 500 and takes it to the exchange tab.
    void chooseDav()
    {
        QTest::keyClicks(dialog.EdDAV, QStringLiteral("500"));
        QTest::keyClick(dialog.EdDAV, Qt::Key_Return);
        dialog.BTBusca->click();
        dialog.Button2->click();
    }

    // Picks item `row` of the DAV, returns `qtde` of it and takes product `codigo` out.
    void pair(int row, const QString &qtde, const QString &codigo)
    {
        dialog.DBGrid2->setCurrentCell(row, 0);
        QTest::keyClick(dialog.DBGrid2, Qt::Key_Return);
        dialog.EdQtde_E->setText(qtde);
        dialog.EDCodigo_S->setFocus();
        QTest::keyClicks(dialog.EDCodigo_S, codigo);
        QTest::keyClick(dialog.EDCodigo_S, Qt::Key_Return);
        dialog.BTInserir->click();
    }

    dav::DialogFactories saved_;
    TFrTroca dialog{dm};
    std::vector<PaymentRow> split{{QStringLiteral("3"), QStringLiteral("Prazo"), QStringLiteral("15,00"),
                                   QStringLiteral("0"), QString()}};
    bool cancelSplit = false;
    int splitOpened = 0;
    QString amountOffered;
    QString origin;
};

TEST_F(TrocaDialogTest, NoWheelKeyOrClickReachesThePageOfAnotherStep)
{
    {
        SCOPED_TRACE("the search for the DAV");
        expectHiddenTabsOutOfReach(dialog, QStringLiteral("Pesquisar"), {"Trocar", "Pesquisa Produto"}, {"Pesquisar"});
    }
    {
        SCOPED_TRACE("the exchange of its items");
        chooseDav();
        ASSERT_EQ(dialog.PageControl1->currentWidget(), dialog.TSTroca);
        expectHiddenTabsOutOfReach(dialog, QStringLiteral("Pesquisar"), {"Pesquisar", "Pesquisa Produto"}, {"Trocar"});
    }
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
}

TEST_F(TrocaDialogTest, TwoPairsSettledOnAccount)
{
    EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.tsPesquisar);
    EXPECT_EQ(dialog.focusWidget(), dialog.EdDAV);
    QTest::keyClicks(dialog.EdDAV, QStringLiteral("500"));
    QTest::keyClick(dialog.EdDAV, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.BTBusca);
    dialog.BTBusca->click();
    EXPECT_EQ(dialog.DBGrid1->rowCount(), 1);
    EXPECT_EQ(dialog.EDNomeCliDAV->text(), QStringLiteral("JOSE DA SILVA"));
    dialog.Button2->click();
    EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.TSTroca);
    EXPECT_FALSE(dialog.PageControl1->isTabVisible(0));
    EXPECT_EQ(dialog.DBGrid2->rowCount(), 2);
    EXPECT_EQ(cutTitles(dialog), QStringList());

    dialog.DBGrid2->setCurrentCell(0, 0);
    QTest::keyClick(dialog.DBGrid2, Qt::Key_Return);
    EXPECT_EQ(dialog.EDCodigo_E->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog.EdQtde_E->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.EdTotal_E->text(), QStringLiteral("60"));
    EXPECT_EQ(dialog.focusWidget(), dialog.EdQtde_E);
    dialog.EdQtde_E->setText(QStringLiteral("1"));
    dialog.EDCodigo_S->setFocus();
    QTest::keyClicks(dialog.EDCodigo_S, QStringLiteral("20"));
    QTest::keyClick(dialog.EDCodigo_S, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.BTInserir);
    EXPECT_EQ(dialog.EDDescricao_S->text(), QStringLiteral("CAMISA VERDE"));
    EXPECT_EQ(dialog.EdQtde_S->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.EdTotal_S->text(), QStringLiteral("40,000"));
    dialog.BTInserir->click();
    EXPECT_EQ(dialog.LbDifTroca->text(), QStringLiteral("10,00"));

    // One of the three trousers is worth a third of their total.
    pair(1, QStringLiteral("1"), QStringLiteral("21"));
    EXPECT_EQ(dialog.SGTroca->cells().row(2), (QStringList{"11", "E", "CALCA JEANS", "1,00", "33,33", "33,33", ""}));
    EXPECT_EQ(dialog.LbDifTroca->text(), QStringLiteral("15,00"));

    dialogs->answer(Button::Yes);
    dialog.Button1->click();
    EXPECT_EQ(splitOpened, 1);
    EXPECT_EQ(amountOffered, QStringLiteral("15,00"));
    EXPECT_EQ(origin, QStringLiteral("troca"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Confirma a troca?")});
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Information);

    EXPECT_EQ(stock(10), money("6"));
    EXPECT_EQ(stock(11), money("5"));
    EXPECT_EQ(stock(20), money("7"));
    EXPECT_EQ(stock(21), money("2"));
    EXPECT_EQ(count(QStringLiteral("ES")), 4);
    const auto contrec = rows(QStringLiteral("SELECT VALOR, NTITULO FROM CONTREC"));
    ASSERT_EQ(contrec.size(), 1u);
    EXPECT_EQ(contrec[0]["VALOR"].asCurrency(), money("15"));
    EXPECT_EQ(contrec[0]["NTITULO"].asString(), QStringLiteral("500/5"));
    EXPECT_EQ(count(QStringLiteral("LANCFUNC")), 0);

    // Processed once: the stock must not move again.
    EXPECT_FALSE(dialog.Button1->isEnabled());
    dialog.Button1->click();
    EXPECT_EQ(splitOpened, 1);
    EXPECT_EQ(stock(20), money("7"));
    EXPECT_TRUE(dialog.isVisible());
}

// 1,005 × 0,99 is 0,99495: the field shows 0,995, the pair takes 0,99,
// rounded once from the product, and its difference follows.
TEST_F(TrocaDialogTest, TheOutgoingTotalOfThePairIsItsExactProductRoundedOnce)
{
    insertProduct({.codigo = 30, .descricao = QStringLiteral("BALA"), .pvenda = money("0.99"), .est1 = money("10")});
    chooseDav();
    dialog.DBGrid2->setCurrentCell(0, 0);
    QTest::keyClick(dialog.DBGrid2, Qt::Key_Return);
    dialog.EdQtde_E->setText(QStringLiteral("1"));
    dialog.EDCodigo_S->setFocus();
    QTest::keyClicks(dialog.EDCodigo_S, QStringLiteral("30"));
    QTest::keyClick(dialog.EDCodigo_S, Qt::Key_Return);
    dialog.EdQtde_S->selectAll();
    QTest::keyClicks(dialog.EdQtde_S, QStringLiteral("1,005"));
    EXPECT_EQ(dialog.EdTotal_S->text(), QStringLiteral("0,995"));
    dialog.BTInserir->click();
    EXPECT_EQ(dialog.SGTroca->cells().row(1), (QStringList{"30", "S", "BALA", "1,01", "0,99", "0,99", "-29,01"}));
    EXPECT_EQ(dialog.LbDifTroca->text(), QStringLiteral("-29,01"));
}

TEST_F(TrocaDialogTest, InsertingRefusesAQuantityNotAboveZeroOrAboveTheSoldOne)
{
    chooseDav();
    const struct {
        const char *qtde;
        QString message;
    } cases[] = {
        {"0", QStringLiteral("A quantidade a trocar deve ser maior que zero, VERIFIQUE!")},
        {"3", QStringLiteral("A quantidade a trocar não pode passar da vendida na DAV (2,00), VERIFIQUE!")},
        {"dois", QStringLiteral("Quantidade inválida, VERIFIQUE!")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qtde);
        ScopedScriptedDialogs scripted;
        pair(0, QString::fromUtf8(c.qtde), QStringLiteral("20"));
        EXPECT_EQ(scripted->shownTexts(), QStringList{c.message});
        EXPECT_EQ(dialog.SGTroca->cells().rowCount(), 1);
        EXPECT_EQ(dialog.LbDifTroca->text(), QStringLiteral("0,00"));
    }
}

TEST_F(TrocaDialogTest, NothingIsWrittenWithoutAPaymentOrAConfirmation)
{
    chooseDav();
    pair(0, QStringLiteral("1"), QStringLiteral("20"));

    cancelSplit = true;
    dialog.Button1->click();
    EXPECT_TRUE(dialogs->shown().empty());

    cancelSplit = false;
    dialogs->answer(Button::No);
    dialog.Button1->click();
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Confirma a troca?")});

    EXPECT_EQ(splitOpened, 2);
    EXPECT_EQ(stock(20), money("8"));
    EXPECT_EQ(count(QStringLiteral("ES")) + count(QStringLiteral("CONTREC")) + count(QStringLiteral("LANCFUNC")), 0);
    EXPECT_TRUE(dialog.Button1->isEnabled());
}

TEST_F(TrocaDialogTest, AFailedExchangeIsUndoneLoggedAndShown)
{
    exec(QStringLiteral("CREATE EXCEPTION E_CAIXA_FECHADO 'livro caixa fechado'"));
    exec(QStringLiteral("CREATE TRIGGER LANCFUNC_FECHADO FOR LANCFUNC BEFORE INSERT AS BEGIN "
                        "EXCEPTION E_CAIXA_FECHADO; END"));
    split = {{QStringLiteral("1"), QStringLiteral("Dinheiro"), QStringLiteral("10,00"), QStringLiteral("1"),
              QStringLiteral("DINHEIRO")}};
    chooseDav();
    pair(0, QStringLiteral("1"), QStringLiteral("20"));
    dialogs->answer(Button::Yes);
    dialog.Button1->click();

    const QStringList shown = dialogs->shownTexts();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Não foi possível gravar a troca, VERIFIQUE!\n")));
    EXPECT_TRUE(shown[1].contains(QStringLiteral("livro caixa fechado")));
    const auto erros = rows(QStringLiteral("SELECT POSICAO_FONTE, MSN FROM ERROS"));
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0]["POSICAO_FONTE"].asString(), QStringLiteral("TROCA_Lanc"));
    EXPECT_TRUE(erros[0]["MSN"].asString().startsWith(QStringLiteral("ERRO: TROCA_LancFunc-")));
    EXPECT_EQ(stock(20), money("8"));
    EXPECT_EQ(count(QStringLiteral("ES")), 0);
    // Nothing moved: the exchange may be processed again.
    EXPECT_TRUE(dialog.Button1->isEnabled());
}

TEST_F(TrocaDialogTest, TheProductSearchFillsTheOutgoingSide)
{
    chooseDav();
    dialog.DBGrid2->setCurrentCell(0, 0);
    QTest::keyClick(dialog.DBGrid2, Qt::Key_Return);
    dialog.BTBuscaProd->click();
    EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.TSPesquisaProd);
    EXPECT_EQ(dialog.focusWidget(), dialog.EDBuscaProdPDV);
    QTest::keyClicks(dialog.EDBuscaProdPDV, QStringLiteral("cam"));
    ASSERT_EQ(dialog.DBGrid4->rowCount(), 2);
    EXPECT_EQ(dialog.DBGrid4->item(1, 2)->text(), QStringLiteral("CAMISA VERDE"));
    QTest::keyClick(dialog.EDBuscaProdPDV, Qt::Key_Down);
    dialog.DBGrid4->setCurrentCell(1, 0);
    QTest::keyClick(dialog.DBGrid4, Qt::Key_Return);

    EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.TSTroca);
    EXPECT_EQ(dialog.EDCodigo_S->text(), QStringLiteral("20"));
    EXPECT_EQ(dialog.EdQtde_S->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.EdTotal_S->text(), QStringLiteral("80,000"));
    // The outgoing total follows a quantity changed afterwards.
    dialog.EdQtde_S->clear();
    QTest::keyClicks(dialog.EdQtde_S, QStringLiteral("1"));
    EXPECT_EQ(dialog.EdTotal_S->text(), QStringLiteral("40,000"));
}

TEST_F(TrocaDialogTest, SearchingAPeriod)
{
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, NOMECLI, DATAMOV) VALUES (501, 'ANA', ?)"), {QDate(2026, 3, 12)});
    EXPECT_FALSE(dialog.MaskEdit1->isVisibleTo(&dialog));
    dialog.CBSelecao->setCurrentText(QStringLiteral("PERÍODO"));
    EXPECT_TRUE(dialog.MaskEdit1->isVisibleTo(&dialog));
    dialog.MaskEdit1->setText(QStringLiteral("10/03/2026"));
    dialog.MaskEdit2->setText(QStringLiteral("13/03/2026"));
    dialog.EdDAV->setText(QStringLiteral("500"));
    dialog.BTBusca->click();
    ASSERT_EQ(dialog.DBGrid1->rowCount(), 1);
    EXPECT_EQ(dialog.DBGrid1->item(0, 0)->text(), QStringLiteral("501"));
    EXPECT_EQ(dialog.EDNomeCliDAV->text(), QStringLiteral("ANA"));
}

}  // namespace
