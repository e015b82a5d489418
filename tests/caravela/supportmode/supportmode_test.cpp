// Support mode offscreen: F12 and the support code, what support mode shows
// and changes on the export (no wheel, key or click reaches "Dev" or the
// export's pages before), and the tests of the tab "Dev" against the fake
// field-sales service.
#include "caravela/core/program/state.h"
#include "caravela/core/support/accesscode.h"
#include "caravela/ui/mainwindow/pages/dev.h"
#include "caravela/ui/mainwindow/pages/exportar.h"
#include "caravela/ui/mainwindow/pages/sincronizar.h"
#include "shared/core/accesscode.h"
#include "tests/caravela/support/exportdata.h"
#include "tests/caravela/support/mainwindowtest.h"
#include "tests/support/hidden_tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using namespace caravela;

const QString kCodigo = QStringLiteral("tecnico7");
const QDateTime kAlterado(QDate(2024, 5, 12), QTime(15, 0));

class SupportMode : public MainWindowTest {
protected:
    SupportMode()
    {
        BridgeEnvironment::useServer(server);
        setCompany({{QStringLiteral("CPF_CGC"), FakeFieldSales::kCnpj}});
        shared::AccessCode(QStringLiteral("Caravela"), QStringLiteral("CodigoSuporte")).set(kCodigo);
        open();
    }
    ~SupportMode() override { window.reset(); }

    // F12 on the focused control, the prompt answered with `typed` (nullopt: cancelled).
    void f12(const std::optional<QString> &typed)
    {
        if (typed)
            dialogs->answerText(*typed);
        else
            dialogs->answerCancel();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QWidget *focused = window->TSSinc->CBDiasRetro;
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_F12);
    }
    bool on() const { return tabShown(window->TSEnviar); }
    bool tabShown(QWidget *tab) const { return window->PageControl1->isTabVisible(window->PageControl1->indexOf(tab)); }
    void clickAndWait(QPushButton *button)
    {
        button->click();
        ASSERT_TRUE(waitForIdle());
    }
    DevPage &dev() { return *window->TSEnviar; }
    ExportarPage &exportTab() { return *window->TSExportar; }

    FakeFieldSales server;
};

TEST_F(SupportMode, ACodeSetWithCapitalsIsTypedAllInLowerOrAllInUpperCase)
{
    shared::AccessCode(QStringLiteral("Caravela"), QStringLiteral("CodigoSuporte")).set(QStringLiteral("MoLa3819"));
    const struct {
        const char *typed;
        bool accepted;
    } rows[] = {{"mola3819", true}, {"MOLA3819", true}, {"MoLa3819", false}, {"mola381", false}};
    for (const auto &row : rows)
        EXPECT_EQ(codigoSuporteAceito(QString::fromLatin1(row.typed)), row.accepted) << row.typed;
}

TEST_F(SupportMode, TheCodeAllInLowerOrAllInUpperCaseSwitchesItOn)
{
    const struct {
        std::optional<QString> typed;
        bool on;
    } rows[] = {
        {std::nullopt, false},           {QStringLiteral("errado"), false}, {QStringLiteral("Tecnico7"), false},
        {QStringLiteral("tecnicO7"), false}, {QStringLiteral("tecnico7"), true}, {QStringLiteral("TECNICO7"), true},
    };
    for (const auto &row : rows) {
        const std::string typed = row.typed.value_or(QStringLiteral("(cancelado)")).toStdString();
        window.reset();
        open();
        const size_t shown = dialogs->shown().size();
        f12(row.typed);

        ASSERT_EQ(dialogs->shown().size(), shown + 1) << typed << ": the prompt alone, never a message";
        const ShownDialog &prompt = dialogs->shown().back();
        EXPECT_EQ(prompt.title, QStringLiteral("Senha")) << typed;
        EXPECT_EQ(prompt.text, QStringLiteral("Senha:")) << typed;
        EXPECT_TRUE(prompt.masked) << typed;
        EXPECT_EQ(on(), row.on) << typed;
        const ExportarPage &p = exportTab();
        EXPECT_EQ(window->TSSinc->Label14->isHidden(), !row.on) << typed;
        EXPECT_EQ(window->TSSinc->MemoPedido->isHidden(), !row.on) << typed;
        EXPECT_EQ(p.GP_ModoSuporte->isHidden(), !row.on) << typed;
        EXPECT_EQ(p.RBPrimeiraSinc->isHidden(), !row.on) << typed;
        EXPECT_EQ(p.PageControl2->isTabVisible(1), row.on) << typed;
        EXPECT_EQ(p.MemoPreco->isHidden(), !row.on) << typed;
        EXPECT_EQ(p.MRetorno->isHidden(), !row.on) << typed;
        EXPECT_EQ(p.CBClientes->isChecked(), !row.on) << typed;
        EXPECT_EQ(p.CBProduto->isChecked(), !row.on) << typed;
    }
    EXPECT_EQ(window->TSSinc->Label14->text(), QStringLiteral("MODO SUPORTE ATIVO"));
}

TEST_F(SupportMode, NoWheelKeyOrClickReachesAPageSupportModeOrTheExportLeavesHidden)
{
    struct Place {
        const char *window;
        bool supportMode;
        bool exportShown;  // "Exportar p/ FV" pressed
        QStringList hidden, shown;
        const char *exportTabsHidden;  // the export page's own tabs hidden; null: that page not shown
    };
    const Place places[] = {
        {"without support mode", false, false, {"Enviar Servidor", "Dev"}, {"Sincronizar"}, nullptr},
        {"the export, without support mode", false, true, {"Dev"}, {"Sincronizar", "Enviar Servidor"}, "Exportar"},
        {"support mode", true, false, {"Enviar Servidor"}, {"Sincronizar", "Dev"}, nullptr},
        {"the export in support mode", true, true, {}, {"Sincronizar", "Enviar Servidor", "Dev"}, ""},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.window);
        window.reset();
        open();
        if (place.supportMode) f12(kCodigo);
        ASSERT_EQ(on(), place.supportMode);
        if (place.exportShown) window->Button12Click();
        const std::vector<TabBarTried> tried =
            expectHiddenTabsOutOfReach(*window, QStringLiteral("Sincronizar"), place.hidden, place.shown);
        if (place.exportTabsHidden) {
            const TabBarTried *exportTabs = barWithTab(tried, QStringLiteral("Exportar"));
            ASSERT_TRUE(exportTabs);
            EXPECT_EQ(listed(exportTabs->hidden), place.exportTabsHidden);
        }
    }
}

TEST_F(SupportMode, TheNextTickExportsNothing)
{
    addSalesman(db(), 7);
    server.setSalesman(QStringLiteral("7"), QStringLiteral("12"));
    addCustomer(db(), {.codigo = 1, .codlocal = placeOf(7), .nome = QStringLiteral("A"), .dataalt = kAlterado});
    addProducts(db(), 1, 2, kAlterado);
    f12(kCodigo);

    window->Timer1Timer();
    ASSERT_TRUE(waitForIdle());

    for (const char *funcao : {"clientes", "produtos", "tabelas_pv", "get_desatprod"})
        EXPECT_TRUE(server.requests(QString::fromUtf8(funcao)).empty()) << funcao;
    EXPECT_EQ(memo5().filter(QStringLiteral(" - Finalizou Envios...")).size(), 1);
}

TEST_F(SupportMode, PrimeiraSincronizacaoMarksAndSendsEverythingOnce)
{
    addSalesman(db(), 7);
    server.setSalesman(QStringLiteral("7"), QStringLiteral("12"));
    addCustomer(db(), {.codigo = 1, .codlocal = placeOf(7), .nome = QStringLiteral("A")});
    addProducts(db(), 1, 3, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    addProduct(db(), {.codigo = 9, .descricao = QStringLiteral("RADIO"), .desativa = QStringLiteral("SIM")});
    for (const char *titulo : {"FV_DTSIC_CLIENTE", "FV_DTSIC_PRODUTO"})
        setStamp(db(), QString::fromUtf8(titulo), QStringLiteral("10.05.2024 08:00:00"));
    for (const char *titulo : {"DT_ULTGOLM_CLI", "DT_ULTGOLM_PROD"})
        setStamp(db(), QString::fromUtf8(titulo), QStringLiteral("13.05.2024 09:00:00"));
    f12(kCodigo);
    ExportarPage &p = exportTab();
    p.CBClientes->setChecked(true);
    p.CBProduto->setChecked(true);
    // Failed requests hold the stamps as the first synchronisation set them.
    server.failNext(QStringLiteral("clientes"), FakeFieldSales::Failure::Status500);
    server.failNext(QStringLiteral("tabelas_pv"), FakeFieldSales::Failure::Status500);

    p.RBPrimeiraSinc->click();
    EXPECT_TRUE(p.RBTodos->isChecked()) << "Primeira Sincronização selects Todos";
    clickAndWait(p.Button9);

    const QDateTime agora = kSegunda10h;
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO FROM CLIENTES WHERE DATAALT = ?"), {agora}).size(), 1u);
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO FROM PRODUTO WHERE DATAATUALIZACAO = ?"), {agora}).size(), 4u);
    EXPECT_EQ(server.requests(QStringLiteral("clientes")).size(), 1u);
    EXPECT_EQ(arraySizes(server, QStringLiteral("produtos")), std::vector<int>{4}) << "the deactivated one too";
    EXPECT_EQ(arraySizes(server, QStringLiteral("tabelas_pv")), std::vector<int>{3});
    EXPECT_EQ(auxRow(QStringLiteral("FV_DTSIC_PRODUTO"))->value("VAL_RETORNO").asString(),
              QStringLiteral("01.01.2025 00:00:00"));
    EXPECT_EQ(auxRow(QStringLiteral("FV_DTSIC_CLIENTE"))->value("VAL_RETORNO").asString(),
              QStringLiteral("13.05.2024 10:00:00"));
    EXPECT_FALSE(p.RBPrimeiraSinc->isChecked());
    EXPECT_TRUE(p.RBTodos->isChecked());
    EXPECT_TRUE(tabShown(window->TSExportar));
}

TEST_F(SupportMode, EachRadioButtonOfDevPutsItsSample)
{
    f12(kCodigo);
    window->PageControl1->setCurrentWidget(window->TSEnviar);
    EXPECT_TRUE(dev().RBClientes->isChecked());
    const struct {
        QRadioButton *radio;
        const char *path;
        size_t objects;
    } rows[] = {{dev().RBParcelas, "parcela/2", 1},  {dev().RBFormaPagamento, "formapgto/2", 1},
                {dev().RBPvenda, "tabela_pv/2", 2},  {dev().RBProdutos, "produto/2", 2},
                {dev().RBVendedor, "usuario/2", 1}, {dev().RBClientes, "cliente_user/35", 1}};
    for (const auto &row : rows) {
        dev().Memo2->setPlainText(QStringLiteral("resposta anterior"));
        row.radio->click();
        EXPECT_EQ(dev().EdtUrl->text(), server.restBase() + QString::fromUtf8(row.path)) << row.path;
        EXPECT_TRUE(dev().Memo2->toPlainText().isEmpty()) << row.path;
        const auto sample = nlohmann::json::parse(dev().Memo1->toPlainText().toStdString(), nullptr, false);
        ASSERT_TRUE(sample.is_array()) << row.path;
        EXPECT_EQ(sample.size(), row.objects) << row.path;
    }
    const auto cliente = nlohmann::json::parse(dev().Memo1->toPlainText().toStdString())[0];
    EXPECT_EQ(cliente.size(), 20u) << "every member of the export's customer";
}

TEST_F(SupportMode, ProdutosFillsMemo3AndSendsNothing)
{
    addProduct(db(), {.codigo = 10,
                      .descricao = QStringLiteral(R"(TV 32" *LED)"),
                      .ref = QStringLiteral("AB-1"),
                      .est1 = money("2.5"),
                      .codigoBarra = QStringLiteral("789"),
                      .fabricante = QStringLiteral("ACME"),
                      .dataatualizacao = QDateTime(QDate(2023, 12, 5), QTime(1, 24, 56))});
    addProduct(db(), {.codigo = 11, .descricao = QStringLiteral("VELHO"), .dataatualizacao = QDateTime(QDate(2023, 12, 5), QTime(1, 24, 55))});
    f12(kCodigo);
    dev().RBProdutos->click();
    dev().Memo4->setPlainText(QStringLiteral("anotação"));

    clickAndWait(dev().Button1);

    EXPECT_EQ(dev().Memo3->toPlainText(),
              QStringLiteral(R"([{"codigo_produto":"10","descricao":"TV 32polegada LED","referencia":"AB-1",)"
                             R"("marca":"ACME","estoque":"2.5","imagem":"","codigobarra":"789"}])"));
    EXPECT_EQ(dev().EdtUrl->text(), server.restBase() + QStringLiteral("produtos/31"));
    EXPECT_TRUE(dev().Memo4->toPlainText().isEmpty());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SupportMode, VendedorStoresEachSalesmansServerIdInMobile)
{
    for (const int codfunc : {7, 8, 9})
        exec(QStringLiteral("INSERT INTO MOBILE (CODFUNC, ID_MOBILE) VALUES (?, ?)"),
             {int64_t{codfunc}, QStringLiteral("aparelho %1").arg(codfunc)});
    server.setUsers({{QStringLiteral("70"), QStringLiteral("7")}, {QStringLiteral("80"), QStringLiteral("8")}});
    f12(kCodigo);
    dev().RBVendedor->click();

    clickAndWait(dev().Button1);

    QStringList ids;
    for (const fb::Row &r : rows(QStringLiteral("SELECT CODFUNC, ID_SERVER FROM MOBILE ORDER BY CODFUNC")))
        ids << r.value(0).asString() + u'=' + r.value(1).asString();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("7=70"), QStringLiteral("8=80"), QStringLiteral("9=")}));
    EXPECT_EQ(dev().EdtUrl->text(), server.restBase() + QStringLiteral("usuarios/31"));
    EXPECT_TRUE(dev().Memo2->toPlainText().startsWith(server.restBase() + QStringLiteral("usuarios/31\n\n200\nOK\n")));
}

TEST_F(SupportMode, ClientesSendsTheActiveCustomersChangedToEachSalesmansServerId)
{
    const QDateTime depois(QDate(2023, 12, 5), QTime(1, 24, 56));
    for (const int salesman : {7, 8}) {
        addSalesman(db(), salesman);
        exec(QStringLiteral("INSERT INTO MOBILE (CODFUNC, ID_MOBILE, ID_SERVER) VALUES (?, 'a', ?)"),
             {int64_t{salesman}, QString::number(salesman * 10)});
    }
    addCustomer(db(), {.codigo = 1,
                       .codlocal = placeOf(7),
                       .nome = QStringLiteral("JOSÉ"),
                       .endereco = QStringLiteral(" RUA A-1 "),
                       .desativar = QStringLiteral("NAO"),
                       .dataalt = depois});
    addCustomer(db(), {.codigo = 2, .codlocal = placeOf(7), .nome = QStringLiteral("FORA"), .desativar = QStringLiteral("SIM"), .dataalt = depois});
    addCustomer(db(), {.codigo = 3, .codlocal = placeOf(7), .nome = QStringLiteral("VELHO"), .dataalt = depois.addSecs(-1)});
    addCustomer(db(), {.codigo = 4, .codlocal = placeOf(8), .nome = QStringLiteral("B"), .dataalt = depois});
    f12(kCodigo);
    dev().RBClientes->click();

    clickAndWait(dev().Button1);

    const auto sent = server.requests(QStringLiteral("clientes"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, QStringLiteral("/api/clientes/70"));
    EXPECT_EQ(sent[0].body,
              QStringLiteral(R"([{"codigo_cliente":"1","nome_fantasia":"JOSÉ","razao_social":"JOSÉ",)"
                             R"("cnpj":"00000000000","IE":"00000000","segmento":"OUTROS","email_empresarial":"---",)"
                             R"("endereco":"RUA A-1","bairro":"---","cidade":"---","cep":"00000000","uf":"---",)"
                             R"("numero":"0","telefone":"---","whatsapp":"000000000","contador":"---",)"
                             R"("resp_empresa":"---","email":"1@cliente.invalid","observacao":"---","ativo":true}])")
                  .toUtf8());
    EXPECT_EQ(sent[1].path, QStringLiteral("/api/clientes/80"));
    EXPECT_EQ(dev().Memo3->toPlainText(),
              QString::fromUtf8(sent[0].body) + u'\n' + QString::fromUtf8(sent[1].body));
    EXPECT_EQ(dev().EdtUrl->text(), server.restBase() + QStringLiteral("clientes/80"));
}

TEST_F(SupportMode, EnviarUrlEMemo1SendsOnlyUnderTheConfiguredServers)
{
    f12(kCodigo);
    const QString outro = QStringLiteral("https://outro.exemplo/api/clientes/12");
    const QString proprio = server.restBase() + QStringLiteral("clientes/12");
    for (const QString &url : {outro, proprio}) {
        dev().EdtUrl->setText(url);
        dev().Memo1->setPlainText(QStringLiteral(R"([{"codigo_cliente":"1"}])"));
        clickAndWait(dev().Button8);
    }

    const auto sent = server.requests(QStringLiteral("clientes"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, QByteArray(R"([{"codigo_cliente":"1"}])"));
    const QStringList excepts = memo5().filter(QStringLiteral(" Except: "));
    ASSERT_EQ(excepts.size(), 1);
    EXPECT_TRUE(excepts[0].endsWith(QStringLiteral("endereço fora dos servidores configurados: ") + outro));
    EXPECT_TRUE(dev().Memo2->toPlainText().startsWith(proprio + QStringLiteral("\n\n200\nOK\n")));
    EXPECT_TRUE(exportTab().MemoRetorno->toPlainText().contains(QStringLiteral(R"("status":"ok")")));
}

}  // namespace
