// The scale dialog reading a Toledo scale played on a pseudo-terminal, with
// Conf.ini [Balanca] pointing at it.
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "dav/ui/dialogs/balanca.h"
#include "platform/text/conversionerror.h"
#include "tests/dav/support/davtest.h"
#include "tests/platform/devices/scripted_scale.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QByteArray kAnswer1250("\x02" "01250" "\x03");
const QString kRefused = QStringLiteral("Peso não é inválido, VERIFIQUE!");

class BalancaTest : public DavTest {
protected:
    BalancaTest() { configure(scale.devicePath()); }

    void configure(const QString &port, const QString &model = QStringLiteral("2"))
    {
        setConf(QStringLiteral("Balanca"), QStringLiteral("Modelo"), model);
        setConf(QStringLiteral("Balanca"), QStringLiteral("Porta"), port);
        setConf(QStringLiteral("Balanca"), QStringLiteral("BaudRate"), QString());
        setConf(QStringLiteral("Balanca"), QStringLiteral("iTimeOut"), QStringLiteral("300"));
    }

    // The dialog loaded and shown, which reads the scale once.
    std::unique_ptr<dav::TFRBalanca> open(const QString &prefill = {})
    {
        auto dialog = std::make_unique<dav::TFRBalanca>(dm);
        if (!prefill.isEmpty()) dialog->EDPeso->setText(prefill);
        dialog->Carregar();
        dialog->show();
        return dialog;
    }
    static void confirm(dav::TFRBalanca &dialog, const QString &weight)
    {
        dialog.EDPeso->setText(weight);
        dialog.BTConfirma->click();
    }

    ScriptedScale scale;
};

TEST_F(BalancaTest, AReadingShowsInTheFieldAndConfirmingHandsItBack)
{
    scale.answer(kAnswer1250);
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Balança");
    EXPECT_EQ(dialog->EDPeso->text(), "1,250");
    EXPECT_EQ(dialog->Memo1->toPlainText(), "Leitura OK !");
    EXPECT_EQ(dialog->Kilos->text(), "LENDO PESO...");
    EXPECT_FALSE(dialog->ErroBalanca);
    EXPECT_EQ(dav::vBalancaBaudRate, 9600);

    dialog->BTConfirma->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dav::vPeso, "1,250");
    EXPECT_EQ(dialog->Quant, money("1.25"));
}

TEST_F(BalancaTest, ASilentScaleShowsZeroAndTheTimeOut)
{
    auto dialog = open();
    EXPECT_EQ(dialog->EDPeso->text(), "0,000");
    EXPECT_EQ(dialog->Memo1->toPlainText(), "TimeOut !\nColoque o produto sobre a Balança!");
    EXPECT_EQ(dialog->Kilos->text(), "LENDO PESO...");
}

TEST_F(BalancaTest, WithoutTheScaleTheSellerTypesTheWeight)
{
    configure(root.filePath(QStringLiteral("sem-porta")));
    auto dialog = open(QStringLiteral("3,000"));
    EXPECT_EQ(dialog->Kilos->text(), "SEM COMUNICAÇÃO COM A BALANÇA");
    EXPECT_TRUE(dialog->ErroBalanca);
    EXPECT_EQ(dialog->EDPeso->text(), "3,000");

    confirm(*dialog, QStringLiteral("1.25"));
    EXPECT_EQ(dav::vPeso, "1,250");
    EXPECT_EQ(dialog->Quant, money("1.25"));
}

TEST_F(BalancaTest, OnlyAWeightAboveZeroIsConfirmed)
{
    configure(root.filePath(QStringLiteral("sem-porta")));
    dav::vPeso = QStringLiteral("antes");
    auto dialog = open();
    for (const char *weight : {"", "0", "0,0", "0,000", "-1,000", "abc"}) confirm(*dialog, QString::fromLatin1(weight));
    EXPECT_EQ(dialogs->shownTexts(), QStringList(6, kRefused));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dav::vPeso, "antes");
}

TEST_F(BalancaTest, EscLeavesTheWeightAsItWas)
{
    scale.answer(kAnswer1250);
    dav::vPeso = QString();
    auto dialog = open();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(dav::vPeso, "") << "a reading never confirmed is no weighing";
    EXPECT_TRUE(dialog->ErroBalanca);
}

TEST_F(BalancaTest, APortNameGoesWholeToTheScale)
{
    setConf(QStringLiteral("PortasSeriais"), QStringLiteral("COM12"), scale.devicePath());
    configure(QStringLiteral("COM12"));
    scale.answer(kAnswer1250);
    auto dialog = open();
    EXPECT_EQ(dialog->EDPeso->text(), "1,250");
}

TEST_F(BalancaTest, TheSettingsAreReadOnlyWhenAModelIsSetAndMustBeNumbers)
{
    auto first = open();
    EXPECT_EQ(dav::vBalancaModelo, 2);
    EXPECT_EQ(dav::vBalancaTimeOut, 300);

    setConf(QStringLiteral("Balanca"), QStringLiteral("Modelo"), QString());
    setConf(QStringLiteral("Balanca"), QStringLiteral("iTimeOut"), QStringLiteral("900"));
    dav::TFRBalanca kept(dm);
    kept.Carregar();
    EXPECT_EQ(dav::vBalancaTimeOut, 300);

    setConf(QStringLiteral("Balanca"), QStringLiteral("Modelo"), QStringLiteral("Toledo"));
    dav::TFRBalanca refused(dm);
    EXPECT_THROW(refused.Carregar(), text::ConversionError);
}

TEST_F(BalancaTest, TheReferenceModeShowsTheProductAndLoadsItsPrice)
{
    insertProduct({.codigo = 5, .descricao = QStringLiteral("QUEIJO"), .pvenda = money("30")});
    dav::vChamadaBalanca = 1;
    for (const auto &[code, description, price] :
         {std::tuple{"5", "QUEIJO", "30"}, std::tuple{"999", "", "0"}, std::tuple{"", "", "0"}}) {
        dav::TFRBalanca dialog(dm);
        dialog.Edit1->setText(QString::fromLatin1(code));
        dialog.Carregar();
        EXPECT_FALSE(dialog.PanelReferencia->isHidden());
        EXPECT_EQ(dialog.Edit2->text(), QString::fromLatin1(description)) << code;
        EXPECT_EQ(dav::vPrecoBalanca, money(price)) << code;
    }
}

}  // namespace
