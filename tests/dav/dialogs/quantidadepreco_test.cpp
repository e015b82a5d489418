// The quantity and price dialog on a private suite database, on 05/03/2026:
// a product of list price 10,00 with 5 % permitted.
#include "dav/core/program/sale.h"
#include "dav/ui/dialogs/quantidadepreco.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QuantidadePrecoTest : public DavPricingTest {
protected:
    QuantidadePrecoTest()
    {
        insertProduct({.codigo = 10, .descricao = QStringLiteral("PANO"), .pvenda = money("10"), .descMax = money("5")});
        exec(QStringLiteral("INSERT INTO PWSUPER (SALTPRECOTELAVENDAR) VALUES ('CHEFE')"));
        dav::vCodigoProduto = QStringLiteral("10");
        dav::vPrecoTabela = QStringLiteral("10,00");
    }

    // The dialog as the PDV grid opens it: quantity 2 at the price of 10,00.
    std::unique_ptr<dav::TfrmQuantidadePreco> open()
    {
        auto dialog = std::make_unique<dav::TfrmQuantidadePreco>(dm);
        dialog->Quantidade = money("2");
        dialog->Valor = money("10");
        dialog->show();
        return dialog;
    }
    // The price typed and the field left.
    static void typePrice(dav::TfrmQuantidadePreco &dialog, const QString &price)
    {
        dialog.EdtValorUnitario->setText(price);
        dialog.EdtValorUnitarioExit();
    }
    static void password(dav::TfrmQuantidadePreco &dialog, const QString &typed)
    {
        dialog.EDSenha->setText(typed);
        QTest::keyClick(dialog.EDSenha, Qt::Key_Return);
    }
    static bool releaseShown(const dav::TfrmQuantidadePreco &dialog) { return !dialog.PanelLiberacao->isHidden(); }
};

TEST_F(QuantidadePrecoTest, ShowsTheCallersQuantityAndPrice)
{
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Informar Valores");
    EXPECT_EQ(dialog->EdtQuant->text(), "2");
    EXPECT_EQ(dialog->EdtValorUnitario->text(), "10");
    EXPECT_FALSE(releaseShown(*dialog));

    auto priceOnly = std::make_unique<dav::TfrmQuantidadePreco>(dm);
    priceOnly->Tipo = dav::TTipoQP::tP;
    priceOnly->show();
    EXPECT_TRUE(priceOnly->EdtQuant->isHidden());
}

TEST_F(QuantidadePrecoTest, APromotionRunningTodayReplacesALoweredPrice)
{
    dav::vOperacao = QStringLiteral("A Prazo");  // priced at the list price, not at the promotion
    for (const char *window : {"DATAPROMO_INI_DAV = '2026-03-01', DATAPROMOCAO_DAV = '2026-03-09'",
                               "DATAPROMO_INI_DAV = NULL, DATAPROMOCAO_DAV = '2026-01-31'"}) {
        SCOPED_TRACE(window);
        exec(QStringLiteral("UPDATE PRODUTO SET PRECOPROMOCAO_DAV = 8.5, %1 WHERE CODIGO = 10").arg(window));
        auto dialog = open();
        typePrice(*dialog, QStringLiteral("9"));
        EXPECT_EQ(dialog->EdtValorUnitario->text(), "8,50");
        EXPECT_FALSE(releaseShown(*dialog));
        EXPECT_EQ(dav::vPrecoDigitado, money("0"));
    }
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(QuantidadePrecoTest, WithoutPermissionALoweredPriceWaitsForThePassword)
{
    auto dialog = open();
    typePrice(*dialog, QStringLiteral("9"));
    ASSERT_TRUE(releaseShown(*dialog));
    EXPECT_FALSE(dialog->pnlQuantidade->isEnabled());

    dialog->BTOk->click();
    EXPECT_TRUE(dialog->isVisible()) << "the lowered price is not released yet";

    password(*dialog, QString());
    EXPECT_FALSE(releaseShown(*dialog));
    EXPECT_TRUE(dialog->pnlQuantidade->isEnabled());
    EXPECT_EQ(dialog->EdtValorUnitario->text(), "10,00");
    EXPECT_EQ(dav::vPrecoTabela, "10,00");
    EXPECT_EQ(dav::vPrecoPromocao, "10,00");
}

TEST_F(QuantidadePrecoTest, WithinThePermittedDiscountTheLowerPriceStands)
{
    setSwitch(QStringLiteral("ACEITAR_PV_MENOR"), QStringLiteral("SIM"));
    auto dialog = open();
    typePrice(*dialog, QStringLiteral("9,60"));
    EXPECT_FALSE(releaseShown(*dialog));
    EXPECT_EQ(dialog->EdtValorUnitario->text(), "10,000") << "the reduction travels as a percent";
    EXPECT_EQ(dav::vDescontoPerc, money("4"));
    EXPECT_EQ(dav::vDescontoValor, money("0.4"));

    setSwitch(QStringLiteral("COLOC_PERC_DESC"), QStringLiteral("NAO"));
    typePrice(*dialog, QStringLiteral("9.6"));
    EXPECT_EQ(dialog->EdtValorUnitario->text(), "9,600");

    typePrice(*dialog, QStringLiteral("9"));
    EXPECT_EQ(dialogs->shown().back().text, "Desconto maior que permitido");
    EXPECT_EQ(dialogs->shown().back().title, "Alerta");
    EXPECT_TRUE(releaseShown(*dialog));
}

TEST_F(QuantidadePrecoTest, TheRightPasswordReleasesAndOkHandsBackQuantityAndPrice)
{
    auto dialog = open();
    dialog->EdtQuant->setText(QStringLiteral("1.5"));
    typePrice(*dialog, QStringLiteral("9"));
    password(*dialog, QStringLiteral("errada"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Senha não Confere. Verifique!"});
    EXPECT_EQ(dialog->EdtValorUnitario->text(), "10,00");
    EXPECT_FALSE(releaseShown(*dialog));

    typePrice(*dialog, QStringLiteral("9"));
    password(*dialog, QStringLiteral("CHEFE"));
    EXPECT_EQ(dav::vQtdeItem, money("1.5"));
    EXPECT_EQ(dav::vPrecoItem, money("9"));
    EXPECT_EQ(dav::vTotalItem, money("13.5"));

    dialog->BTOk->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Quantidade, money("1.5"));
    EXPECT_EQ(dialog->Valor, money("9"));
}

TEST_F(QuantidadePrecoTest, LeavingWithoutOkPutsBackWhatTheCallerSet)
{
    dav::vPrecoPromocao = QStringLiteral("0");
    auto dialog = open();
    dialog->EdtQuant->setText(QStringLiteral("3"));
    typePrice(*dialog, QStringLiteral("7"));
    ASSERT_NE(dav::vDescontoPerc, money("0"));

    dialog->Button2->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(dialog->Quantidade, money("2"));
    EXPECT_EQ(dialog->Valor, money("10"));
    EXPECT_EQ(dav::vPrecoTabela, "10,00");
    EXPECT_EQ(dav::vPrecoPromocao, "0");
    EXPECT_EQ(dav::vDescontoPerc, money("0"));
    EXPECT_EQ(dav::vPrecoDigitado, money("0"));
}

}  // namespace
