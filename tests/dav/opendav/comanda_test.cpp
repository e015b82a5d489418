// The order pad dialog of an ice-cream counter: the ticked boxes become the
// sale's items, the header the order's delivery data.
#include "dav/core/orderpads/comanda.h"
#include "dav/core/program/sale.h"
#include "dav/ui/dialogs/comanda.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class OrderPadDialog : public MainWindowTest {
protected:
    OrderPadDialog()
    {
        insertProduct({.codigo = 14, .descricao = QStringLiteral("ACAI 500ML"), .pvenda = money("18")});
        insertProduct({.codigo = 29, .descricao = QStringLiteral("MEL")});
        insertProduct({.codigo = 210, .descricao = QStringLiteral("PACOCA")});
        insertProduct({.codigo = 44, .descricao = QStringLiteral("SUNDAE"), .pvenda = money("1250")});
        insertProduct({.codigo = 53, .descricao = QStringLiteral("MILK SHAKE 500ML"), .pvenda = money("15.5")});
        start();
        pad = std::make_unique<dav::TFrComanda>(dm, *window, window.get());
        pad->show();
    }
    ~OrderPadDialog() override { pad.reset(); }

    void tick(const QString &name) { pad->caixas.value(name)->setChecked(true); }
    dav::TextGrid &items() { return window->TabSheetItens->StringGridItem->cells(); }

    std::unique_ptr<dav::TFrComanda> pad;
};

TEST_F(OrderPadDialog, TheCodeListFollowsTheTableOrderWithTheCupSizeFirst)
{
    struct Case {
        const char *name;
        QString size;
        QStringList ticked;
        QStringList codes;
    };
    for (const Case &c : {Case{"nothing", {}, {}, {"", ""}},
                          Case{"size and complements", "RB500ML", {"COMPLE10", "COMPLE9"}, {"14", "29", "210", ""}},
                          Case{"the tenth to twelfth of a group", {}, {"CBADICIONA12", "CBADICIONA10", "CBCOBERTURA5"},
                               {"", "310", "312", "75", ""}},
                          Case{"a milk shake and a cup", "RBFITNES", {"CBMILK3", "CBTacas6"}, {"18", "46", "53", ""}}}) {
        pad = std::make_unique<dav::TFrComanda>(dm, *window, window.get());
        if (!c.size.isEmpty()) pad->tamanhos.value(c.size)->setChecked(true);
        for (const QString &box : c.ticked) tick(box);
        pad->Taca300->setChecked(true);
        pad->Button1Click();
        QStringList codes;
        for (int row = 0; row < pad->StringGrid_Codigo.rowCount(); ++row) codes << pad->StringGrid_Codigo.cell(0, row);
        EXPECT_EQ(codes, c.codes) << c.name;
    }
}

TEST_F(OrderPadDialog, ConfirmingReplacesTheSaleWithOneItemPerBoxAndCopiesTheHeader)
{
    items().setCell(0, 0, QStringLiteral("99"));
    pad->Edit1->setText(QStringLiteral("JULIA"));
    pad->Edit2->setText(QStringLiteral("5"));
    pad->Edit3->setText(QStringLiteral("9999-0000"));
    pad->Edit4->setText(QStringLiteral("SEM GELO"));
    pad->tamanhos.value(QStringLiteral("RB500ML"))->setChecked(true);
    tick(QStringLiteral("COMPLE9"));
    tick(QStringLiteral("COMPLE10"));
    tick(QStringLiteral("CBMILK3"));
    pad->CBSabores[2]->setEditText(QStringLiteral("morango"));
    tick(QStringLiteral("CBTacas4"));
    pad->Taca500->setChecked(true);
    pad->Button1Click();

    ASSERT_EQ(items().rowCount(), 5);
    EXPECT_EQ(items().row(0).mid(0, 6), (QStringList{"14", "ACAI 500ML", "1", "18,00", "", "18,00"}));
    EXPECT_EQ(items().row(1).mid(0, 6), (QStringList{"29", "MEL", "1", "0,00", "", "0,00"}));
    EXPECT_EQ(items().row(2).mid(0, 2), (QStringList{"210", "PACOCA"}));
    EXPECT_EQ(items().row(3).mid(0, 6), (QStringList{"44", "SUNDAE 500ml", "1", "1.250,00", "", "1.250,00"}));
    EXPECT_EQ(items().row(4).mid(0, 2), (QStringList{"53", "MILK SHAKE 500ML MORANGO"}));
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "1283,50");
    EXPECT_EQ(window->LabelGeralVlrTotal->text(), "1283,50");
    EXPECT_EQ(window->TabSheetFecha->EditCliNome->text(), "JULIA");
    EXPECT_EQ(window->TabSheetFecha->EditObs1->text(), "SEM GELO");
    EXPECT_EQ(window->TabSheetFecha->EditObs2->text(), "JULIA, F:9999-0000");
    EXPECT_EQ(dav::vComandaTipo, "M");
    EXPECT_EQ(dav::vComandaEndereco, "5");
    EXPECT_EQ(dav::vComandaTelefone, "9999-0000");
    EXPECT_EQ(dav::vComandaObs, "SEM GELO");
    EXPECT_EQ(dav::vCodigoProduto, "53");
    EXPECT_EQ(pad->result(), QDialog::Accepted);
}

TEST_F(OrderPadDialog, ConfirmingNothingEmptiesTheSaleAndTheTotals)
{
    items().setCell(0, 0, QStringLiteral("99"));
    pad->Button1Click();
    EXPECT_TRUE(items().cell(0, 0).isEmpty());
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "0,00");
}

TEST_F(OrderPadDialog, ASpecialCupWithoutItsSizeIsRefused)
{
    items().setCell(0, 0, QStringLiteral("99"));
    tick(QStringLiteral("CBTacas4"));
    pad->Button1Click();
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Informe o tamanho da taça, VERIFIQUE!"});
    EXPECT_EQ(items().cell(0, 0), "99");
    EXPECT_TRUE(pad->isVisible());
}

TEST_F(OrderPadDialog, TheKindOfOrderFollowsTheChoiceAtConfirmation)
{
    pad->RadioButton2->click();
    EXPECT_EQ(pad->Label1->text(), "Endereço:");
    EXPECT_EQ(pad->Edit2->width(), 377);
    pad->Button1Click();
    EXPECT_EQ(dav::vComandaTipo, "E");

    pad = std::make_unique<dav::TFrComanda>(dm, *window, window.get());
    pad->Button1Click();
    EXPECT_EQ(dav::vComandaTipo, "M") << "\"AQUI\" is what the next order showed";
}

TEST_F(OrderPadDialog, TodosTicksItsGroupAndCancelWritesNothing)
{
    pad->CBTodosComple->click();
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(pad->caixas.value(QStringLiteral("COMPLE%1").arg(i))->isChecked());
    EXPECT_FALSE(pad->caixas.value(QStringLiteral("CBADICIONA1"))->isChecked());

    items().setCell(0, 0, QStringLiteral("99"));
    dialogs->answer(dialogs::Button::No);
    pad->Button2Click();
    EXPECT_TRUE(pad->isVisible());
    dialogs->answer(dialogs::Button::Yes);
    pad->Button2Click();
    EXPECT_FALSE(pad->isVisible());
    EXPECT_EQ(items().cell(0, 0), "99");
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Confirma o cancelamento?", "Confirma o cancelamento?"}));
}

}  // namespace
