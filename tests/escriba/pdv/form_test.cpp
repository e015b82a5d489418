#include "escriba/ui/dialogs/frconspdv.h"

#include "tests/escriba/pdv/pdvtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using escriba::TFrConsPDV;
using dialogs::Button;

class ConsPdvForm : public PdvTest {
protected:
    TFrConsPDV &open()
    {
        form = std::make_unique<TFrConsPDV>(dm);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // The period of March 2024 typed, and "Copia Dados PDV >>" clicked.
    void copyMarch(const QString &first = "01032024")
    {
        type(form->MaskEdit1, first);
        type(form->MaskEdit2, "31032024");
        QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    }

    // Two terminals with two coupons each.
    void twoTerminalsOfTwoCoupons()
    {
        for (int codigo = 1; codigo <= 2; ++codigo) {
            addTerminal(codigo, QString("CAIXA0%1").arg(codigo)).setConfImp(codigo, QString("SER0%1").arg(codigo));
            folder(codigo).addCoupon({1, march(4), {{"FF", money("1.00")}}});
            folder(codigo).addCoupon({2, march(5), {{"FF", money("1.00")}}});
        }
    }

    std::unique_ptr<TFrConsPDV> form;
};

TEST_F(ConsPdvForm, ItShowsTheTerminalsWithItsControlsAndClosesTheConnection)
{
    execSintegra("INSERT INTO TERMINALF (COD_TERMINAL, COD_EMPRESA, NOME_TERMINAL, NSERIEECF) "
                 "VALUES (1, 1, 'CAIXA01', 'SER01')");
    TFrConsPDV &f = open();

    EXPECT_EQ(f.windowTitle(), "Consolidação de Venda PDV...");
    ASSERT_EQ(f.DBGrid1->rowCount(), 1);
    EXPECT_EQ(f.DBGrid1->item(0, 2)->text(), "CAIXA01");
    EXPECT_TRUE(dm.DB_SINT.isAttached());
    EXPECT_EQ(f.BitBtn4->text(), "Copia Dados PDV >>");
    EXPECT_EQ(f.BTAtualizarReducao->text(), "Atualizar Redução");
    EXPECT_EQ(f.Button1->text(), "Cancelar");
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_TRUE(f.Label13->isHidden());

    QTest::mouseClick(f.BitBtn2, Qt::LeftButton);  // "Processa Venda"
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);  // "Soma Vendas"
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_TRUE(f.isVisible());

    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);  // "Sair"
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(dm.DB_SINT.isAttached());
}

TEST_F(ConsPdvForm, EscapeClosesAsSairDoesButNotDuringTheImport)
{
    twoTerminalsOfTwoCoupons();
    open();
    QTimer::singleShot(0, form.get(), [this] {
        QTest::keyClick(form->MaskEdit2, Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible());
    });
    copyMarch();
    EXPECT_EQ(countSintegra("CUPOM"), 4);

    open();
    QTest::keyClick(form->MaskEdit1, Qt::Key_Escape);

    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(dm.DB_SINT.isAttached());
}

TEST_F(ConsPdvForm, AnInvalidDateCopiesNothing)
{
    twoTerminalsOfTwoCoupons();
    for (const QString &first : {QString("31022024"), QString("")}) {
        open();
        copyMarch(first);
        EXPECT_EQ(countSintegra("TERMINALF"), 0);
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(dialogs->shownTexts(), QStringList({"uma das Datas é inválida", "uma das Datas é inválida"}));
}

TEST_F(ConsPdvForm, TheImportEndsWithConcluidoAndClosesTheForm)
{
    twoTerminalsOfTwoCoupons();
    open();

    copyMarch();

    EXPECT_EQ(dialogs->shownTexts(), QStringList({"Concluído"}));
    EXPECT_EQ(countSintegra("CUPOM"), 4);
    EXPECT_EQ(form->DBGrid1->rowCount(), 2);
    EXPECT_EQ(form->Label14->text(), "CONCLUIDO");
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(dm.DB_SINT.isAttached());
}

TEST_F(ConsPdvForm, CancelarAnsweredYesStopsEachTerminalAfterItsCoupon)
{
    twoTerminalsOfTwoCoupons();
    open();
    dialogs->answer(Button::Yes);
    dialogs->answer(Button::Yes);
    // Pressed while the first coupon is copied, when only "Cancelar" works.
    QTimer::singleShot(0, form.get(), [this] {
        EXPECT_FALSE(form->BitBtn3->isEnabled());
        EXPECT_TRUE(form->Label13->isVisible());
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    });

    copyMarch();

    EXPECT_EQ(dialogs->shownTexts(),
              QStringList({"Deseja Cancelar Processamento?", "Deseja Cancelar Processamento?", "Concluído"}));
    EXPECT_EQ(countSintegra("CUPOM"), 2);
    EXPECT_EQ(valueSintegra("SELECT COUNT(*) FROM CUPOM WHERE CUPOM = 1").asInt64(), 2);
}

TEST_F(ConsPdvForm, CancelarAnsweredNoGoesOn)
{
    twoTerminalsOfTwoCoupons();
    open();
    dialogs->answer(Button::No);
    QTimer::singleShot(0, form.get(), [this] { QTest::mouseClick(form->Button1, Qt::LeftButton); });

    copyMarch();

    EXPECT_EQ(dialogs->shownTexts(), QStringList({"Deseja Cancelar Processamento?", "Concluído"}));
    EXPECT_EQ(countSintegra("CUPOM"), 4);
}

TEST_F(ConsPdvForm, AtualizarReducaoRebuildsThePeriodAlone)
{
    execSintegra("INSERT INTO TERMINALF (COD_TERMINAL, COD_EMPRESA, NOME_TERMINAL) VALUES (1, 1, 'CAIXA01')");
    execSintegra("INSERT INTO CONFIMP (NSERIEECF, COD_EMPRESA, REGISTRO, COD_TERMINAL) VALUES ('SER01', 1, 1, 1)");
    execSintegra("INSERT INTO CUPOM (COD_TERMINAL, REGISTRO, CUPOM, DATA, NSERIEECF, COD_EMPRESA) "
                 "VALUES (1, 1, 1, ?, 'SER01', 1)",
                 {march(4)});
    execSintegra("INSERT INTO CUPOM2 (COD_TERMINAL, CUPOM, ORDEM, NSERIEECF, COD_EMPRESA, NITEM, ALIQUOTA_IT, TOTAL) "
                 "VALUES (1, 1, 1, 'SER01', 1, 1, 'FF', 2.5)");
    open();
    type(form->MaskEdit1, "01032024");
    type(form->MaskEdit2, "31032024");

    QTest::mouseClick(form->BTAtualizarReducao, Qt::LeftButton);

    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(valueSintegra("SELECT T11 FROM RESUMOD WHERE DATA_MOV = ?", {march(4)}).asString().trimmed(), "F");
    EXPECT_EQ(form->Label14->text(), "CONCLUIDO");
    EXPECT_TRUE(form->Label13->isHidden());
    EXPECT_TRUE(form->BitBtn4->isEnabled());
    EXPECT_TRUE(form->isVisible());
}

}  // namespace
