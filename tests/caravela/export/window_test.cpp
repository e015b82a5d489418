// The tab "Enviar Servidor" offscreen: opening it, the export from its
// button with its progress and answers on screen, the boxes it leaves, and
// the tick's quiet export.
#include "caravela/core/program/state.h"
#include "caravela/ui/mainwindow/pages/exportar.h"
#include "caravela/ui/mainwindow/pages/sincronizar.h"
#include "tests/caravela/support/exportdata.h"
#include "tests/caravela/support/mainwindowtest.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using namespace caravela;

const QDateTime kAlterado(QDate(2024, 5, 12), QTime(15, 0));

class ExportWindow : public MainWindowTest {
protected:
    ExportWindow()
    {
        BridgeEnvironment::useServer(server);
        setCompany({{QStringLiteral("CPF_CGC"), FakeFieldSales::kCnpj}});
        addSalesman(db(), 7);
        server.setSalesman(QStringLiteral("7"), QStringLiteral("12"));
        for (const int codigo : {1, 2})
            addCustomer(db(), {.codigo = codigo, .codlocal = placeOf(7), .nome = QStringLiteral("C"), .dataalt = kAlterado});
        addProducts(db(), 1, 3, kAlterado);
        for (const char *titulo : {"FV_DTSIC_CLIENTE", "FV_DTSIC_PRODUTO"})
            setStamp(db(), QString::fromUtf8(titulo), QStringLiteral("10.05.2024 08:00:00"));
        for (const char *titulo : {"DT_ULTGOLM_CLI", "DT_ULTGOLM_PROD"})
            setStamp(db(), QString::fromUtf8(titulo), QStringLiteral("13.05.2024 09:00:00"));
        open();
    }
    ~ExportWindow() override { window.reset(); }

    bool exportTabShown() const { return window->PageControl1->isTabVisible(window->PageControl1->indexOf(window->TSExportar)); }
    void clickAndWait(QPushButton *button)
    {
        button->click();
        ASSERT_TRUE(waitForIdle());
    }

    FakeFieldSales server;
};

TEST_F(ExportWindow, ExportarPFvOpensTheTabWithItsBarsAtZero)
{
    const ExportarPage &p = *window->TSExportar;
    EXPECT_EQ(p.Button9->text(), QStringLiteral("Enviar Servidor"));
    EXPECT_EQ(p.CBClientes->text(), QStringLiteral("Clientes"));
    EXPECT_TRUE(p.CBClientes->isChecked());
    EXPECT_EQ(p.CBProduto->text(), QStringLiteral("Produto"));
    EXPECT_TRUE(p.CBProduto->isChecked());
    EXPECT_EQ(p.PageControl2->count(), 2);
    EXPECT_EQ(p.PageControl2->tabText(0), QString());
    EXPECT_EQ(p.PageControl2->tabText(1), QStringLiteral("Exportar"));
    EXPECT_FALSE(p.PageControl2->isTabVisible(1)) << "support mode only";
    EXPECT_EQ(p.GP_ModoSuporte->title(), QStringLiteral("Modo Suporte ATIVADO"));
    EXPECT_TRUE(p.RBAlterado->isChecked());
    for (const QWidget *supportOnly : std::initializer_list<const QWidget *>{p.GP_ModoSuporte, p.RBPrimeiraSinc, p.MRetorno})
        EXPECT_TRUE(supportOnly->isHidden()) << supportOnly->objectName().toStdString();
    window->TSExportar->ProgressBarPreco->setValue(40);

    window->TSSinc->Button12->click();

    EXPECT_TRUE(exportTabShown());
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TSExportar);
    for (const QProgressBar *bar : {p.ProgressBarCliente, p.ProgressBarProduto, p.ProgressBarPreco})
        EXPECT_EQ(bar->value(), 0);
}

TEST_F(ExportWindow, EnviarServidorShowsItsProgressAndTheAnswersThenGoesBackToSincronizar)
{
    window->TSSinc->Button12->click();
    clickAndWait(window->TSExportar->Button9);

    const ExportarPage &p = *window->TSExportar;
    EXPECT_EQ(server.requests(QStringLiteral("clientes")).size(), 2u);
    EXPECT_EQ(arraySizes(server, QStringLiteral("produtos")), std::vector<int>{3});
    EXPECT_EQ(p.ProgressBarCliente->value(), 2);
    EXPECT_EQ(p.ProgressBarPreco->maximum(), 3);
    EXPECT_EQ(p.ProgressBarPreco->value(), 3);
    EXPECT_EQ(p.ProgressBarProduto->value(), 0) << "reset after the deactivations";
    EXPECT_EQ(p.ProgressBarProduto->maximum(), 100);
    for (const QLabel *counter : {p.lbl_num_clientes, p.lbl_num_produtos, p.lbl_num_precos})
        EXPECT_EQ(counter->text(), QStringLiteral("0"));
    EXPECT_TRUE(p.MemoRetorno->toPlainText().contains(QStringLiteral(R"("status":"ok")"))) << "not quiet";
    EXPECT_FALSE(exportTabShown());
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TSSinc);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ExportWindow, ACompanyTheServerDoesNotKnowIsWarnedOfAndNothingGoes)
{
    exec(QStringLiteral("UPDATE EMPRESA SET FV_IDEMPRESA = NULL"));
    vIdEmpresa.clear();
    server.answerWith(QStringLiteral("empresacnpj"), R"({"id":null})");

    clickAndWait(window->TSExportar->Button9);

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Empresa não cadastrada no servidor, VERIFIQUE!"));
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Warning);
    EXPECT_EQ(dialogs->shown()[0].buttons, dialogs::Buttons(dialogs::Button::Ok));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ExportWindow, AMissingPriceTypeIsSaidOnceARun)
{
    server.answerWith(QStringLiteral("get_buscaforpgto"), R"([{"id":null}])");

    clickAndWait(window->TSExportar->Button9);
    clickAndWait(window->TSExportar->Button9);

    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Empresa não encontrada no servidor.")});
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::None);
    EXPECT_TRUE(server.requests(QStringLiteral("tabelas_pv")).empty());
}

TEST_F(ExportWindow, AServiceThatDoesNotAnswerIsSaidWithItsErrorAndNotAsAnUnknownCompany)
{
    server.failNext(QStringLiteral("get_buscaforpgto"), FakeFieldSales::Failure::Status500);

    clickAndWait(window->TSExportar->Button9);

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Não foi possível acessar o servidor de força de vendas, "
                                                       "VERIFIQUE!\no servidor respondeu HTTP 500"));
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Warning);
    EXPECT_TRUE(server.requests(QStringLiteral("produtos")).empty());
}

TEST_F(ExportWindow, TheTickExportsQuietly)
{
    // The tick's closing fetch, which is not quiet, shows its own exchanges.
    window->passos.buscarPedidos = {};
    window->Timer1Timer();
    ASSERT_TRUE(waitForIdle());

    EXPECT_EQ(server.requests(QStringLiteral("clientes")).size(), 2u);
    EXPECT_EQ(server.requests(QStringLiteral("produtos")).size(), 1u);
    EXPECT_TRUE(window->TSExportar->MemoRetorno->toPlainText().isEmpty());
    EXPECT_FALSE(exportTabShown());
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TSSinc);
}

}  // namespace
