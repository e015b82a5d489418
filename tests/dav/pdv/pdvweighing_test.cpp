// Weighing on the serial scale through the real scale dialog, offscreen: a
// Toledo scale played on a pseudo-terminal, in the PDV entry and on Alt+B in
// both layouts.
#include "dav/core/program/connection.h"
#include "dav/ui/dialogs/balanca.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "tests/dav/pdv/pdv_fixture.h"
#include "tests/platform/devices/scripted_scale.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QByteArray kAnswer1250("\x02" "01250" "\x03");

class PdvWeighing : public PdvWindowTest {
protected:
    PdvWeighing()
    {
        configure(scale.devicePath());
        dav::dialogFactories().FRBalanca = dav::scaleDialog(dm);
    }

    void configure(const QString &port)
    {
        setConf(QStringLiteral("Balanca"), QStringLiteral("Modelo"), QStringLiteral("2"));
        setConf(QStringLiteral("Balanca"), QStringLiteral("Porta"), port);
        setConf(QStringLiteral("Balanca"), QStringLiteral("iTimeOut"), QStringLiteral("300"));
    }

    // The next scale dialog: what its weight field shows once it has read,
    // then confirmed with `typed` (or its reading), or left with Esc.
    void weigh(const QString &typed = {}) { whenScale(typed, true); }
    void leaveScale() { whenScale({}, false); }
    void whenScale(const QString &typed, bool confirm)
    {
        weightShown.clear();
        whenModal<dav::TFRBalanca>([this, typed, confirm](dav::TFRBalanca &dialog) {
            weightShown = dialog.EDPeso->text();
            if (!confirm) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
                return;
            }
            if (!typed.isEmpty()) dialog.EDPeso->setText(typed);
            dialog.BTConfirma->click();
        });
    }
    void altB() { QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier); }

    ScriptedScale scale;
    QString weightShown;
};

TEST_F(PdvWeighing, AWeighedProductTakesTheWeightAsItsQuantity)
{
    login();
    scale.answer(kAnswer1250);
    weigh();
    scan(QStringLiteral("7890000000206"));
    EXPECT_EQ(weightShown, "1,250");
    EXPECT_EQ(grid().row(0).mid(1, 5), (QStringList{"20", "BANANA", "1,250", "5,00", "6,25"}));
    EXPECT_EQ(grid().rowCount(), 2);

    // Left with Esc, also right after a confirmed weighing, nothing is added.
    scale.answer(kAnswer1250);
    leaveScale();
    scan(QStringLiteral("7890000000206"));
    EXPECT_EQ(weightShown, "1,250");
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_TRUE(focused(caixa().EDCodBarra));
    EXPECT_EQ(caixa().EDQtde->text(), "1,250") << "the weight field as the dialog left it";
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
}

TEST_F(PdvWeighing, WithoutTheScaleAQuantityTypedBeforeIsOfferedAndAWeightIsTyped)
{
    configure(root.filePath(QStringLiteral("sem-porta")));
    login();
    caixa().EDQtde->setText(QStringLiteral("3"));
    leaveScale();
    scan(QStringLiteral("7890000000206"));
    EXPECT_EQ(weightShown, "3,000");
    EXPECT_EQ(grid().rowCount(), 1);

    weigh(QStringLiteral("1,250"));
    scan(QStringLiteral("7890000000206"));
    EXPECT_EQ(grid().row(0).mid(1, 5), (QStringList{"20", "BANANA", "1,250", "5,00", "6,25"}));
}

TEST_F(PdvWeighing, AltBWeighsTheCodeInTheCodeField)
{
    login();
    scale.answer(kAnswer1250);
    weigh();
    caixa().EDCodBarra->setText(QStringLiteral("7891000100103"));
    altB();
    EXPECT_EQ(grid().row(0).mid(1, 5), (QStringList{"10", "ARROZ BRANCO 5KG", "1,250", "25,90", "32,38"}));

    // With an empty code field the weight is read and nothing is added.
    scale.answer(kAnswer1250);
    weigh();
    altB();
    EXPECT_EQ(weightShown, "1,250");
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
}

// As a keyboard sends it: to the focused barcode field, which must not keep
// the letter for the next scan.
TEST_F(PdvWeighing, AltBTypedIntoTheBarcodeFieldLeavesNoLetterThere)
{
    login();
    caixa().EDCodBarra->setFocus();
    scale.answer(kAnswer1250);
    weigh();
    QTest::keyClick(caixa().EDCodBarra, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(weightShown, "1,250");
    EXPECT_EQ(caixa().EDCodBarra->text(), "");

    QTest::keyClicks(caixa().EDCodBarra, QStringLiteral("7891000100103"));
    QTest::keyClick(caixa().EDCodBarra, Qt::Key_Return);
    EXPECT_EQ(grid().row(0).mid(1, 2), (QStringList{"10", "ARROZ BRANCO 5KG"}));
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
}

TEST_F(PdvWeighing, AltBInTheOrderLayoutWeighsTheProductOfTheCurrentRow)
{
    setCompany({{QStringLiteral("DAV_MODELO_VISUAL"), QStringLiteral("PEDIDO")}});
    login();
    dav::StringGrid &order = *window->TabSheetItens->StringGridItem;
    order.cells().setCell(0, 0, QStringLiteral("20"));
    order.setCurrentCell(0, 1);
    scale.answer(kAnswer1250);
    weigh();
    altB();
    EXPECT_EQ(order.cells().row(0).mid(0, 6), (QStringList{"20", "BANANA", "1,250", "5,00", "", "6,25"}));
    EXPECT_EQ(order.cells().rowCount(), 2);
    EXPECT_EQ(window->LabelGeralVlrTotal->text(), "6,25");
}

}  // namespace
