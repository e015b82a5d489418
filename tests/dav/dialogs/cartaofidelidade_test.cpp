#include "dav/ui/dialogs/cartaofidelidade.h"

#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using dav::TFRCartaoFidelidade;

namespace {

class CartaoTest : public DavTest {
protected:
    CartaoTest()
    {
        setCompany({{QStringLiteral("DESC_CARTAO_FIDEL1"), QStringLiteral("10 CAFES = 1 GRATIS")},
                    {QStringLiteral("DESC_CARTAO_FIDEL2"), QStringLiteral("10 PAES = 1 BOLO")}});
        addCustomer(12, QStringLiteral("MARIA APARECIDA"), fb::Value());
        addCustomer(13, QStringLiteral("MARCOS PAULO"), QStringLiteral("SIM"));
        addCustomer(14, QStringLiteral("MARIANA SOUZA"), QStringLiteral("NAO"));
        addCustomer(15, QStringLiteral("JOAO MARIANO"), fb::Value());
        // Customer 14's card: the first stamp of each card given.
        exec(
            QStringLiteral("INSERT INTO CARTAO_FIDELIDADE (ID, COD_CLI, DESCRICAO1, DESCRICAO2, MARCAR1_1, "
                           "MARCAR1_2, MARCAR2_1) VALUES (7, 14, 'CAFE', 'PAO', '-1', '0', '-1')"));
    }

    void addCustomer(int codigo, const QString &nome, const fb::Value &desativar)
    {
        exec(
            QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, TELEFONE, DESATIVAR) VALUES (?, ?, '44 3030-1010', ?)"),
            {int64_t{codigo}, nome, desativar});
    }

    std::unique_ptr<TFRCartaoFidelidade> open()
    {
        auto d = std::make_unique<TFRCartaoFidelidade>(dm);
        showActive(d.get());
        return d;
    }

    // Types `busca` into the search field and presses Enter; the search runs
    // once the focus has left the field.
    static void search(TFRCartaoFidelidade &d, const QString &busca, bool expectFound = true)
    {
        QTest::keyClicks(d.MaskEdit4, busca);
        QTest::keyClick(d.MaskEdit4, Qt::Key_Return);
        if (expectFound)
            EXPECT_TRUE(QTest::qWaitFor([&] { return d.DBGrid5->rowCount() > 0; }));
        else
            QTest::qWait(50);
    }

    // Picks the customer on `row` of the list with Enter.
    static void pick(TFRCartaoFidelidade &d, int row)
    {
        d.DBGrid5->setCurrentCell(row, 0);
        QTest::keyClick(d.DBGrid5, Qt::Key_Return);
    }

    static QStringList listed(const TFRCartaoFidelidade &d)
    {
        QStringList names;
        for (int row = 0; row < d.DBGrid5->rowCount(); ++row) names << d.DBGrid5->item(row, 1)->text();
        return names;
    }

    static QList<int> ticked(const TFRCartaoFidelidade &d)
    {
        QList<int> numbers;
        for (int i = 0; i < dav::kCarimbos; ++i)
            if (d.chk[static_cast<std::size_t>(i)]->isChecked()) numbers << i + 1;
        return numbers;
    }

    std::optional<fb::Row> card(int codCli)
    {
        return row(QStringLiteral("SELECT * FROM CARTAO_FIDELIDADE WHERE COD_CLI = ?"), {int64_t{codCli}});
    }

    // The twenty stamp columns of a card row, "-1" or "0" each.
    static QStringList stamps(const fb::Row &r)
    {
        QStringList values;
        for (int card = 1; card <= 2; ++card)
            for (int n = 1; n <= 10; ++n) values << r[QStringLiteral("MARCAR%1_%2").arg(card).arg(n)].asString();
        return values;
    }
};

TEST_F(CartaoTest, TheSearchFindsActiveCustomersByCodeOrByTheBeginningOfTheName)
{
    struct Case {
        QString busca;
        QStringList found;
    };
    for (const Case &c :
         {Case{QStringLiteral("12"), {QStringLiteral("MARIA APARECIDA")}},
          Case{QStringLiteral("MAR"), {QStringLiteral("MARIA APARECIDA"), QStringLiteral("MARIANA SOUZA")}},
          Case{QStringLiteral("13"), {}}, Case{QStringLiteral("MARCOS"), {}},
          Case{QStringLiteral("MARIA APARECIDA DOS SANTOS FERREIRA DE OLIVEIRA E SOUZA CARVALHO"), {}}}) {
        SCOPED_TRACE(c.busca.toStdString());
        *dialogs = ScriptedDialogs();
        auto d = open();
        search(*d, c.busca, !c.found.isEmpty());
        EXPECT_EQ(listed(*d), c.found);
        if (c.found.isEmpty()) {
            EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Cliente não encontrado!")});
            EXPECT_EQ(d->focusWidget(), d->MaskEdit4);
        } else {
            EXPECT_TRUE(dialogs->shown().empty());
            EXPECT_EQ(d->focusWidget(), d->DBGrid5);
        }
    }
}

TEST_F(CartaoTest, ANewCardIsCreatedWithTheTitlesAndTheNextId)
{
    auto d = open();
    d->LDDesc1->setText(QStringLiteral("10 CAFES = 1 GRATIS"));
    d->LDDesc2->setText(QStringLiteral("10 PAES = 1 BOLO"));
    search(*d, QStringLiteral("12"));
    pick(*d, 0);
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("12"));
    EXPECT_EQ(d->MaskEdit4->text(), QStringLiteral("MARIA APARECIDA"));
    EXPECT_FALSE(d->DBGrid5->isVisible());
    EXPECT_TRUE(ticked(*d).isEmpty());
    // The fourth stamp sits in the second column, lower row, of the first card.
    EXPECT_EQ(d->chk[3]->objectName(), QStringLiteral("chk4"));
    EXPECT_EQ(d->chk[3]->pos(), QPoint(d->chk[2]->x(), d->chk[1]->y()));
    EXPECT_GT(d->chk[3]->x(), d->chk[1]->x());
    EXPECT_GT(d->chk[3]->y(), d->chk[2]->y());
    d->chk[3]->setChecked(true);
    d->chk[10]->setChecked(true);
    d->btn1->click();

    EXPECT_FALSE(d->isVisible());
    const auto r = card(12);
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)["ID"].asInt64(), 8);
    EXPECT_EQ((*r)["DESCRICAO1"].asString(), QStringLiteral("10 CAFES = 1 GRATIS"));
    EXPECT_EQ((*r)["DESCRICAO2"].asString(), QStringLiteral("10 PAES = 1 BOLO"));
    QStringList expected(20, QStringLiteral("0"));
    expected[3] = expected[10] = QStringLiteral("-1");
    EXPECT_EQ(stamps(*r), expected);
}

TEST_F(CartaoTest, AnExistingCardShowsItsStampsAndIsOnlyUpdated)
{
    auto d = open();
    d->LDDesc1->setText(QStringLiteral("OUTRO TITULO"));
    search(*d, QStringLiteral("MARIANA"));
    EXPECT_EQ(ticked(*d), (QList<int>{1, 11})) << "the first customer found is shown at once";
    pick(*d, 0);
    d->chk[0]->setChecked(false);
    d->chk[1]->setChecked(true);
    d->btn1->click();

    EXPECT_EQ(count(QStringLiteral("CARTAO_FIDELIDADE")), 1);
    const auto r = card(14);
    EXPECT_EQ((*r)["ID"].asInt64(), 7);
    EXPECT_EQ((*r)["DESCRICAO1"].asString(), QStringLiteral("CAFE")) << "titles stay as first saved";
    QStringList expected(20, QStringLiteral("0"));
    expected[1] = expected[10] = QStringLiteral("-1");
    EXPECT_EQ(stamps(*r), expected);
}

TEST_F(CartaoTest, GravarBeforeAPickDoesNothingAndEscLeavesWithoutSaving)
{
    auto d = open();
    d->chk[0]->setChecked(true);
    d->btn1->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(count(QStringLiteral("CARTAO_FIDELIDADE")), 1);

    // Esc in the search field, in the list and anywhere else.
    for (int where = 0; where < 3; ++where) {
        SCOPED_TRACE(where);
        auto e = open();
        search(*e, QStringLiteral("12"));
        QWidget *target = e->DBGrid5;
        if (where == 0) target = e->MaskEdit4;
        if (where == 2) {
            pick(*e, 0);
            target = e->chk[5];
        }
        e->chk[5]->setChecked(true);
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(e->isVisible());
        EXPECT_FALSE(card(12).has_value());
    }
}

TEST_F(CartaoTest, TheMainWindowsInputsAndTheCompanyTitlesReachTheDialog)
{
    QString edit1, maskEdit4, titulo1, titulo2;
    QTimer::singleShot(0, [&] {
        auto *d = dynamic_cast<TFRCartaoFidelidade *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        edit1 = d->Edit1->text();
        maskEdit4 = d->MaskEdit4->text();
        titulo1 = d->LDDesc1->text();
        titulo2 = d->LDDesc2->text();
        QTest::keyClick(d->MaskEdit4, Qt::Key_Escape);
    });
    dav::cartaoFidelidadeDialog(dm, [] {
        return dav::EntradaCartao{QStringLiteral("12"), QStringLiteral("MARIA APARECIDA")};
    })(nullptr);
    // The seller always picks the customer in the dialog.
    EXPECT_TRUE(edit1.isEmpty());
    EXPECT_TRUE(maskEdit4.isEmpty());
    EXPECT_EQ(titulo1, QStringLiteral("10 CAFES = 1 GRATIS"));
    EXPECT_EQ(titulo2, QStringLiteral("10 PAES = 1 BOLO"));
}

TEST_F(CartaoTest, AnIdAnotherDeskTookMeanwhileIsDrawnAgain)
{
    // Another desk stores a card under the ID this desk is about to insert.
    exec(QStringLiteral("CREATE GENERATOR G_OUTRO_CAIXA"));
    exec(
        QStringLiteral("CREATE TRIGGER OUTRO_CAIXA FOR CARTAO_FIDELIDADE BEFORE INSERT AS "
                       "BEGIN "
                       "  IF (NEW.COD_CLI <> -1 AND GEN_ID(G_OUTRO_CAIXA, 1) = 1) THEN "
                       "    IN AUTONOMOUS TRANSACTION DO "
                       "      INSERT INTO CARTAO_FIDELIDADE (ID, COD_CLI) VALUES (NEW.ID, -1); "
                       "END"));
    auto d = open();
    search(*d, QStringLiteral("12"));
    pick(*d, 0);
    d->btn1->click();

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(card(-1).value()["ID"].asInt64(), 8);
    EXPECT_EQ(card(12).value()["ID"].asInt64(), 9);
}

}  // namespace
