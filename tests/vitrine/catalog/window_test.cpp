// The pages "Envia", "Sincronizar OC4" and " Configurações Iniciais " on the
// main window, driven through their controls: the upload started from
// "Enviar" with its box and log, the product panel's handlers, the stock of
// store 1, the picture's path, and the configuration tab on a shop's
// database of the private MariaDB server.
#include "tests/vitrine/catalog/catalogtest.h"
#include "vitrine/ui/mainwindow/pages/configpage.h"
#include "vitrine/ui/mainwindow/pages/enviapage.h"
#include "vitrine/ui/mainwindow/pages/sincoc4page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace vitrine;

class CatalogWindow : public CatalogTest {
protected:
    CatalogWindow()
    {
        grupo(3, "BEBIDAS");
        produto({.codigo = 101, .descricao = "GUARANÁ 2L", .pvenda = "8.9"});
        produto({.codigo = 102, .descricao = "BRINDE", .pvenda = "0"});
        estoque(1, 101, "5");
        estoque(2, 101, "7");
        addLoja(1, shop);
        exec("INSERT INTO LOJAS (COD_EMPRESA, NOME, HOST) VALUES (2, 'LOJA SEM BANCO', '127.0.0.1')");
    }

    EnviaPage &envia(const QString &produto = QStringLiteral("101"))
    {
        return *abrir(linhaDeComando("envia", produto)).TabSheetEnvia;
    }

    MariaDbDatabase shop{mysqlSchema("shop")};
};

TEST_F(CatalogWindow, EnviarSendsTheShownProductAndTellsHowItEnded)
{
    EnviaPage &pagina = envia();
    pagina.RBTodosProdutos->click();
    EXPECT_EQ(pagina.EditEnviaCodigo->text(), "");
    EXPECT_TRUE(pagina.Image1->isHidden());
    EXPECT_FALSE(pagina.LBProduto->isHidden());
    pagina.RBProdSelecionado->click();
    EXPECT_EQ(pagina.EditEnviaCodigo->text(), "101");

    pagina.ImageEnviar->click();
    ASSERT_TRUE(esperarExecucao());
    // The second store's database does not exist: its box, then the end box
    // with the count, and the store in the program's log.
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith("Erro na conexão com o site, VERIFIQUE! "));
    EXPECT_EQ(dialogs->shown()[1].text, "Concluido\r1 registro(s) com erro, veja Vitrine.log");
    EXPECT_EQ(dialogs->shown()[1].icon, dialogs::Icon::Information);
    EXPECT_TRUE(root.readFile("Vitrine.log").contains("Loja 2 (LOJA SEM BANCO): ")) << root.readFile("Vitrine.log").toStdString();
    EXPECT_EQ(linhas(shop, "SELECT product_id, quantity + 0 FROM product"), QStringList{"101|5"});
    EXPECT_EQ(pagina.Label15->text(), "");
    EXPECT_EQ(pagina.ProgressBar1->value(), 0);

    // "Todos produtos" lists the product without price.
    pagina.RBTodosProdutos->click();
    pagina.RBSelecionarLoja->click();
    EXPECT_FALSE(pagina.EdLoja->isHidden());
    pagina.EdLoja->setText("1");
    pagina.ImageEnviar->click();
    ASSERT_TRUE(esperarExecucao());
    EXPECT_FALSE(pagina.GroupBox3->isHidden());
    EXPECT_EQ(pagina.Memo1->toPlainText(), "102 - BRINDE - Loja: LOJA 1");
    EXPECT_EQ(dialogs->shown().back().text, "Concluido");
}

TEST_F(CatalogWindow, EnviarWithoutAProductOrAStoreCodeSaysSo)
{
    EnviaPage &pagina = envia(QString());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    pagina.ImageEnviar->click();
    pagina.RBSelecionarLoja->click();
    // In and out of the store code empty, then with a store.
    pagina.EdLoja->setFocus();
    pagina.EditEnviaNome->setFocus();
    pagina.EdLoja->setFocus();
    QTest::keyClicks(pagina.EdLoja, "1");
    pagina.EditEnviaNome->setFocus();
    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{"Nenhum produto selecionado!", "Código da loja não informado, VERIFIQUE!"}));
    EXPECT_EQ(pagina.NomeLoja->text(), "LOJA 1");
}

TEST_F(CatalogWindow, TheStockBoxSavesStoreOnesStockOfTheShownProduct)
{
    EnviaPage &pagina = envia();
    pagina.SpeedButton1->click();
    EXPECT_FALSE(pagina.GBEstoque->isHidden());
    EXPECT_EQ(pagina.EstoqueWEB->text(), "5");
    pagina.EstoqueWEB->setText("8,25");
    pagina.BTEst->click();
    EXPECT_TRUE(pagina.GBEstoque->isHidden());
    EXPECT_EQ(pagina.EditEnviaEstoque->text(), "8,25");
    const auto estoques = rows("SELECT CODLOJA, ESTOQUE FROM LOJA_ESTOQUE WHERE CODPROD = 101 ORDER BY CODLOJA");
    ASSERT_EQ(estoques.size(), 2u);
    EXPECT_EQ(estoques[0].value("ESTOQUE").asCurrency(), money("8.25"));
    EXPECT_EQ(estoques[1].value("ESTOQUE").asCurrency(), money("7"));
}

TEST_F(CatalogWindow, TheChosenPictureIsStoredForTheProduct)
{
    EnviaPage &semProduto = envia(QString());
    semProduto.ButtonSelImagem->click();
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Escolha um Produto para selecionar uma Imagem para ele!"});

    EnviaPage &pagina = envia();
    QStringList pedidos;
    pagina.escolherImagem = [&](const QString &titulo, const QString &filtros) {
        pedidos << titulo << filtros;
        return QStringLiteral("/fotos/guarana.png");
    };
    pagina.ButtonSelImagem->click();
    EXPECT_EQ(pedidos, (QStringList{"Selecione a Imagem do Produto",
                                    "All (*.jpg *.png *.gif);;Imagen JPEG (*.jpg);;Imagen PNG (*.png);;"
                                    "Imagen GIF (*.gif)"}));
    EXPECT_EQ(pagina.EditEnviaCamImage->text(), "/fotos/guarana.png");
    EXPECT_EQ(pagina.LBImagem->text(), "Imagem com extenção PNG não pode ser visualizada");
    EXPECT_EQ(row("SELECT IMG_ECOMMERCE FROM PRODUTO WHERE CODIGO = 101")->value("IMG_ECOMMERCE").asString(),
              "/fotos/guarana.png");

    pagina.EditEnviaCamImage->setText("C:\\Fotos\\guarana.jpg");
    pagina.BitBtn1->click();
    EXPECT_EQ(row("SELECT IMG_ECOMMERCE FROM PRODUTO WHERE CODIGO = 101")->value("IMG_ECOMMERCE").asString(),
              "C:\\Fotos\\guarana.jpg");
}

TEST_F(CatalogWindow, TheApiTabsRadioButtonsTickPicturesAndAMissingAddressIsSaid)
{
    setSwitch("ECOMMERCE4", "SIM");
    SincOC4Page &pagina = *abrir(linhaDeComando("envia", "")).TabSheetSincOC4;
    for (QRadioButton *botao : {pagina.RadioButton1, pagina.RadioButton2}) {
        pagina.CheckBox4->setChecked(false);
        botao->click();
        EXPECT_TRUE(pagina.CheckBox4->isChecked());
    }
    pagina.Button2->click();
    EXPECT_EQ(dialogs->shownTexts(),
              QStringList{"Endereço da API da loja não configurado (Conf.ini [ECOMMERCE] EnderecoAPI), VERIFIQUE!"});
}

TEST_F(CatalogWindow, TheConfigurationTabSendsTheCompanyAndShowsTheShopsEmail)
{
    shop.exec("INSERT INTO setting (`key`, value) VALUES ('config_email', 'antigo@loja.com.br')");
    shop.exec("INSERT INTO setting (`key`, value) VALUES ('config_invoice_prefix', '')");
    TFormPrincipal &w = abrir(linhaDeComando("envia", ""));
    ConfigPage &config = *w.TabSheetConfig;
    ASSERT_TRUE(local.posicionarLoja(1));
    ASSERT_TRUE(w.Conecta());
    w.TabSheetConfigShow();
    EXPECT_EQ(config.EditCadEmpresaEmail->text(), "antigo@loja.com.br");

    config.EditCadEmpresaEmail->setText("vendas@boavista.com.br");
    config.ButtonConfEnviaEmp->click();
    ASSERT_TRUE(esperarExecucao());
    EXPECT_EQ(linhas(shop, "SELECT `key`, value FROM setting ORDER BY setting_id"),
              (QStringList{"config_email|vendas@boavista.com.br", "config_invoice_prefix|1-"}));

    config.ButtonConfEnviaProd->click();
    ASSERT_TRUE(esperarExecucao());
    EXPECT_EQ(config.LabelEnviaProd->text(), "0");
    EXPECT_EQ(linhas(shop, "SELECT product_id FROM product ORDER BY product_id"), (QStringList{"101", "102"}));
    EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
