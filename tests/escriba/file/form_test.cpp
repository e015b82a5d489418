#include "escriba/ui/dialogs/frsintegr.h"

#include "tests/escriba/support/filetest.h"

#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using escriba::TFrSintegr;

class SintegraForm : public EscribaFileTest {
protected:
    // The form proposes March 2024, the month of the fixture.
    SintegraForm() : EscribaFileTest(QDateTime(QDate(2024, 4, 15), QTime(9, 0))) { loadMonth(); }

    TFrSintegr &open()
    {
        form = std::make_unique<TFrSintegr>(dm);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }

    // A key as the keyboard sends it: to the control with the focus. The
    // offscreen platform activates the status window when it shows, which
    // a desktop does not: the form is made active again first.
    void press(Qt::Key key)
    {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    std::unique_ptr<TFrSintegr> form;
};

TEST_F(SintegraForm, ItOpensOnThePreviousMonthWithItsBoxes)
{
    TFrSintegr &f = open();

    EXPECT_EQ(f.windowTitle(), "Montagem Arquivo Sintegra");
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(f.txtMes->text(), "03");
    EXPECT_EQ(f.txtAno->text(), "2024");
    EXPECT_EQ(f.MaskEdit1->text(), "01/03/2024");
    EXPECT_EQ(f.MaskEdit2->text(), "31/03/2024");
    EXPECT_EQ(f.inventoryExample->text(), "31/12/2023");
    EXPECT_EQ(QApplication::focusWidget(), f.txtMes);
    EXPECT_TRUE(f.RBNormal->isChecked());
    EXPECT_FALSE(f.Panel1->isEnabled());
    for (QCheckBox *ticked : {f.CheckBox1, f.CheckBox2, f.CheckBox12, f.CheckBox13, f.CheckBox3, f.CheckBox6,
                              f.CheckBox8, f.CheckBox14, f.CheckBox15, f.CheckBox16, f.CheckBox9})
        EXPECT_TRUE(ticked->isChecked()) << ticked->text().toStdString();
    EXPECT_FALSE(f.CheckBox19->isChecked());
    EXPECT_FALSE(f.inventoryGroup->isVisible());
    EXPECT_FALSE(f.Label3->isVisible());
    ASSERT_EQ(f.unusedBoxes.size(), 5);
    for (const QCheckBox *unused : f.unusedBoxes) EXPECT_TRUE(!unused->isVisible() && !unused->isEnabled());
}

TEST_F(SintegraForm, MonthAndYearMoveOnWithEnterOrUpAndSetThePeriod)
{
    TFrSintegr &f = open();
    type(f.txtMes, "2");
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtAno);
    EXPECT_EQ(f.txtMes->text(), "02");
    EXPECT_EQ(f.MaskEdit2->text(), "29/02/2024");

    type(f.txtAno, "2100");
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.BTGerar);
    EXPECT_EQ(f.MaskEdit1->text(), "01/02/2100");
    EXPECT_EQ(f.MaskEdit2->text(), "28/02/2100");

    type(f.txtMes, "13");
    press(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.txtAno);
    EXPECT_EQ(f.MaskEdit2->text(), "28/02/2100") << "no such month: the dates stay";
}

TEST_F(SintegraForm, EnterTakesTheYearToGerarAndAnotherWritesTheFile)
{
    TFrSintegr &f = open();
    type(f.txtAno, "2024");
    press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.BTGerar);

    press(Qt::Key_Return);

    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Arquivo Sintegra gerado em:\r\r" + monthFile()});
}

TEST_F(SintegraForm, TheRegister75BoxFollowsTheBoxesThatCollectProductCodes)
{
    TFrSintegr &f = open();
    const struct {
        QCheckBox *clicked;
        bool tipo75;
    } clicks[] = {
        {f.CheckBox6, true},    // 54 off, 60D and 60I still on
        {f.CheckBox14, true},   // 60D off
        {f.CheckBox15, false},  // 60I off: none collects
        {f.CheckBox16, true},   // 61/65 ticks 75 whatever it becomes
        {f.CheckBox9, false},   // 70 shares 74's rule
        {f.CheckBox19, true},   // 74 on
        {f.CheckBox19, false},  // 74 off
        {f.CheckBox15, true},   // 60I on
    };
    for (const auto &c : clicks) {
        c.clicked->click();
        EXPECT_EQ(f.CheckBox12->isChecked(), c.tipo75) << c.clicked->text().toStdString();
    }

    f.CheckBox19->click();
    EXPECT_TRUE(f.inventoryGroup->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.MaskEdit3);
    type(f.MaskEdit3, "31122023");
    press(Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), f.BTGerar);
    f.CheckBox19->click();
    EXPECT_FALSE(f.inventoryGroup->isVisible());
}

TEST_F(SintegraForm, ItClosesOnlyWhileItsCloseMarkIsSet)
{
    const auto generated = [this](TFrSintegr &f) { f.BTGerar->click(); };
    const auto keyTyped = [this](TFrSintegr &f) {
        f.BTGerar->click();
        type(f.txtAno, "2024");
    };
    const auto nothing = [](TFrSintegr &) {};
    const auto cancela = [](TFrSintegr &f) { f.BTCancelar->click(); };
    const auto esc = [this](TFrSintegr &) { press(Qt::Key_Escape); };
    const auto windowClose = [](TFrSintegr &f) { f.close(); };
    const auto sair = [](TFrSintegr &f) { f.BTSairPesquisa->click(); };
    const struct {
        const char *what;
        std::function<void(TFrSintegr &)> before;
        std::function<void(TFrSintegr &)> request;
        bool closes;
    } cases[] = {
        {"Cancela at first", nothing, cancela, false},
        {"Esc at first", nothing, esc, false},
        {"the window's close at first", nothing, windowClose, false},
        {"&Sair at first", nothing, sair, true},
        {"Cancela after a file", generated, cancela, true},
        {"Esc after a file", generated, esc, true},
        {"the window's close after a file", generated, windowClose, true},
        {"Cancela after a file and a key", keyTyped, cancela, false},
        {"Esc after a file and a key", keyTyped, esc, false},
        {"&Sair after a file and a key", keyTyped, sair, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TFrSintegr &f = open();
        c.before(f);
        c.request(f);
        EXPECT_EQ(!f.isVisible(), c.closes);
    }
}

TEST_F(SintegraForm, AfterAFileWhoseLastStepHadNoRowsTheBarStandsEmpty)
{
    TFrSintegr &f = open();
    ASSERT_TRUE(f.CheckBox12->isChecked()) << "75 ticked over an empty scratch table";

    f.BTGerar->click();

    ASSERT_EQ(dialogs->shownTexts().size(), 1);
    EXPECT_LT(f.progressBar->minimum(), f.progressBar->maximum()) << "a bar of no range runs as busy";
    EXPECT_EQ(f.progressBar->value(), f.progressBar->minimum());
}

TEST_F(SintegraForm, SairDuringAGenerationClosesTheFormOnlyWhenTheFileIsWritten)
{
    TFrSintegr &f = open();
    bool openAfterSair = false;
    QTimer::singleShot(0, &f, [&] {
        f.BTSairPesquisa->click();
        openAfterSair = f.isVisible();
    });

    f.BTGerar->click();

    EXPECT_TRUE(openAfterSair);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Arquivo Sintegra gerado em:\r\r" + monthFile()});
    EXPECT_TRUE(fileLines(monthFile()).last().startsWith("90"));
}

TEST_F(SintegraForm, AStopOrAnErrorLeavesNoFileAndGerarUsable)
{
    TFrSintegr &f = open();
    f.txtMes->clear();
    f.MaskEdit1->clear();
    f.BTGerar->click();
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Data inicial vazia"});
    EXPECT_EQ(f.focusWidget(), f.MaskEdit1);

    exec("ALTER TABLE PRODUTO DROP NBM");
    f.txtMes->setText("03");
    f.CheckBox19->click();
    f.MaskEdit3->setText("31/12/2023");
    f.BTGerar->click();
    ASSERT_EQ(dialogs->shownTexts().size(), 2);
    EXPECT_TRUE(dialogs->shownTexts()[1].contains("NBM")) << "the database's error, through the handler";
    EXPECT_TRUE(root.readFile("Logs/escriba.log").startsWith("ERRO: "));

    EXPECT_TRUE(f.BTGerar->isEnabled());
    EXPECT_FALSE(f.Label3->isVisible());
    EXPECT_FALSE(QFile::exists(monthFile()));
}

TEST_F(SintegraForm, TheInventoryCheckLooksForTheFileTheGenerationNames)
{
    TFrSintegr &f = open();
    f.btn1->click();
    f.CheckBox19->click();
    f.MaskEdit3->setText("31/12/2023");
    f.BTGerar->click();
    f.btn1->click();

    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{"Arquivo não encontrado: " + monthFile(), "Arquivo Sintegra gerado em:\r\r" + monthFile(),
                           "Processamento Concluído!\r\nTotal de registros Tipo 74: 11\r\nSoma Total: R$ 1.592,81"}));
}

}  // namespace
