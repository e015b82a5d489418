// The start-up of the main window: the mode the switches choose, the pages
// the mode word shows (no wheel, key or click reaches the others), the
// product the command line names.
#include "shared/core/accesscode.h"
#include "shared/ui/stringgrid.h"
#include "tests/support/hidden_tabs.h"
#include "tests/vitrine/support/vitrinetest.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/configpage.h"
#include "vitrine/ui/mainwindow/pages/enviapage.h"
#include "vitrine/ui/mainwindow/pages/nfcepage.h"
#include "vitrine/ui/mainwindow/pages/recebepage.h"
#include "vitrine/ui/mainwindow/pages/sincoc4page.h"
#include "vitrine/ui/widgets/pagecontrol.h"
#include "vitrine/ui/widgets/tabelamodel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using vitrine::TFormPrincipal;

const QString kEnvia = QStringLiteral("   Envia   ");
const QString kRecebe = QStringLiteral("   Recebe   ");
const QString kNfce = QStringLiteral("NFCe / NFe");
const QString kOc4 = QStringLiteral("Sincronizar OC4");
const QString kConfig = QStringLiteral(" Configurações Iniciais ");

const QDateTime kAgora(QDate(2026, 3, 5), QTime(10, 0));

class VitrineStart : public VitrineTest {
protected:
    VitrineStart() : VitrineTest(kAgora) {}

    void ligar(const QStringList &siglas)
    {
        for (const QString &sigla : siglas) setSwitch(sigla, "SIM");
    }

    QStringList abasVisiveis() const
    {
        QStringList abas;
        for (int i = 0; i < window->PageControl1->count(); ++i) {
            if (window->PageControl1->isTabVisible(i)) abas << window->PageControl1->tabText(i);
        }
        return abas;
    }

    QString paginaAtual() const
    {
        const vitrine::PageControl &pages = *window->PageControl1;
        return pages.tabText(pages.indexOf(pages.currentWidget()));
    }

    void addProduto(const QString &pvenda, const QString &imagem = {})
    {
        exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, GRUPO, PVENDA, PVENDA_ECOMMECE, DESCR_ECOMMERCE, "
             "IMG_ECOMMERCE, COMPRIMENTO, LARGURA, ALTURA, PESOBRUTO) "
             "VALUES (123, 'ARROZ TIPO 1 5KG', 4, ?, 29.9, 'Arroz agulhinha', ?, 30, 20, 8.5, 5.2)",
             {money(pvenda.toUtf8().constData()), imagem.isEmpty() ? fb::Value() : fb::Value(imagem)});
        for (auto [loja, estoque] : {std::pair{1, "12"}, {2, "3.5"}, {3, "0"}})
            exec("INSERT INTO LOJA_ESTOQUE (CODLOJA, CODPROD, ESTOQUE) VALUES (?, 123, ?)",
                 {int64_t{loja}, money(estoque)});
    }
};

struct Inicio {
    const char *caso;
    QStringList chaves;  // CONFTELA switches set to "SIM"
    QString modo;
    QString produto;
    QString vModo;
    QString titulo;  // the caption before vVersao
    QSize tamanho;
    QStringList abas;
    QString atual;
    bool panelOpcoes;
};

TEST_F(VitrineStart, TheSwitchesChooseTheModeAndTheCommandLineThePages)
{
    addProduto("27.9");
    const QStringList loja;
    const QStringList rest{"T_HAB_REST_WEB"};
    const QStringList online{"T_HAB_GOLM_WEB"};
    const QString integracao = QStringLiteral("Integração e-commerce  ");
    const QString ecommerce = QStringLiteral("E-commerce  ");
    const QSize lojaTam(1112, 699), restTam(522, 543), onlineTam(520, 487);
    const std::vector<Inicio> casos{
        {"loja envia 123", loja, "envia", "123", "LOJA", integracao, lojaTam, {kEnvia}, kEnvia, false},
        {"loja envia", loja, "envia", "", "LOJA", ecommerce, lojaTam, {kOc4}, kEnvia, false},
        {"loja recebe", loja, "recebe", "", "LOJA", ecommerce, lojaTam, {kEnvia, kRecebe}, kRecebe, false},
        {"loja sem parametros", loja, "", "", "LOJA", ecommerce, lojaTam, {kEnvia, kRecebe}, kRecebe, true},
        {"loja ECOMMERCE4", {"ECOMMERCE4"}, "", "", "LOJA", ecommerce, lojaTam, {kOc4}, kOc4, true},
        {"loja ECOMMERCE4 recebe", {"ECOMMERCE4"}, "recebe", "", "LOJA", ecommerce, lojaTam, {kOc4}, kOc4, false},
        {"restaurante envia 123", rest, "envia", "123", "RESTAURANTE", integracao, restTam, {kEnvia, kNfce}, kEnvia,
         false},
        {"restaurante envia", rest, "envia", "", "RESTAURANTE", ecommerce, restTam, {kNfce, kOc4}, kEnvia, false},
        {"restaurante recebe", rest, "recebe", "", "RESTAURANTE", ecommerce, restTam, {kEnvia, kNfce}, kRecebe,
         false},
        {"restaurante sem parametros", rest, "", "", "RESTAURANTE", ecommerce, restTam, {kEnvia, kNfce}, kNfce, true},
        {"restaurante ECOMMERCE4", {"T_HAB_REST_WEB", "ECOMMERCE4"}, "", "", "RESTAURANTE", ecommerce, restTam,
         {kNfce, kOc4}, kNfce, true},
        {"online envia 123", online, "envia", "123", "GOLM_ONLINE", "GOLM OnLine ", onlineTam, {kEnvia, kNfce},
         kNfce, false},
        {"online e restaurante", {"T_HAB_GOLM_WEB", "T_HAB_REST_WEB"}, "", "", "GOLM_ONLINE", "GOLM OnLine ",
         onlineTam, {kEnvia, kNfce}, kNfce, false},
    };
    for (const Inicio &c : casos) {
        SCOPED_TRACE(c.caso);
        exec("DELETE FROM CONFTELA");
        ligar(c.chaves);
        const TFormPrincipal &w = abrir(linhaDeComando(c.modo, c.produto));
        EXPECT_EQ(vitrine::vModo, c.vModo);
        EXPECT_EQ(w.windowTitle(), c.titulo + vitrine::vVersao);
        EXPECT_EQ(w.size(), c.tamanho);
        EXPECT_EQ(abasVisiveis(), c.abas);
        EXPECT_EQ(paginaAtual(), c.atual);
        EXPECT_EQ(w.PanelOpcoes->isVisibleTo(&w), c.panelOpcoes);
        QApplication::setActiveWindow(window.get());
        EXPECT_EQ(QApplication::focusWidget() == w.EditAcessoRestrito, c.panelOpcoes) << "the code is typed at once";
        window.reset();
        vitrine::resetState();
    }
}

TEST_F(VitrineStart, NoWheelKeyOrClickReachesAPageTheModeOrTheCodeLeavesHidden)
{
    shared::AccessCode("Vitrine", "CodigoAcesso").set("7301");
    const QStringList pages{kEnvia, kRecebe, kConfig, kNfce, kOc4};
    struct Lugar {
        const char *caso;
        QStringList chaves;  // CONFTELA switches set to "SIM"
        QString modo;
        QString produto;
        bool codigo;          // the restricted code given
        QString atual;        // at the start, its tab shown or not
        QStringList abas;     // the tabs shown
        const char *abasDoRecebe;  // the receiving page's tabs hidden; null: that page not shown
    };
    const QStringList rest{"T_HAB_REST_WEB"};
    const std::vector<Lugar> lugares{
        {"acesso restrito, loja", {}, "", "", false, kRecebe, {kEnvia, kRecebe}, ""},
        {"acesso restrito, restaurante", rest, "", "", false, kNfce, {kEnvia, kNfce}, nullptr},
        {"acesso restrito, ECOMMERCE4", {"ECOMMERCE4"}, "", "", false, kOc4, {kOc4}, nullptr},
        {"o código dado", {}, "", "", true, kConfig, {kEnvia, kRecebe, kConfig}, nullptr},
        // The upload page current under a hidden tab.
        {"loja envia", {}, "envia", "", false, kEnvia, {kOc4}, nullptr},
        {"restaurante envia", rest, "envia", "", false, kEnvia, {kNfce, kOc4}, nullptr},
        {"loja recebe", {}, "recebe", "", false, kRecebe, {kEnvia, kRecebe}, "Importar"},
        {"online envia 123", {"T_HAB_GOLM_WEB"}, "envia", "123", false, kNfce, {kEnvia, kNfce}, nullptr},
    };
    for (const Lugar &l : lugares) {
        SCOPED_TRACE(l.caso);
        exec("DELETE FROM CONFTELA");
        ligar(l.chaves);
        TFormPrincipal &w = abrir(linhaDeComando(l.modo, l.produto));
        if (l.codigo) {
            w.EditAcessoRestrito->setText("7301");
            w.ButtonAcessoRestritoClick();
        }
        ASSERT_EQ(paginaAtual().toStdString(), l.atual.toStdString());
        QStringList ocultas = pages;
        for (const QString &aba : l.abas) ocultas.removeOne(aba);
        QStringList alcancadas = l.abas;
        if (!alcancadas.contains(l.atual)) alcancadas << l.atual;
        const std::vector<TabBarTried> tried = expectHiddenTabsOutOfReach(w, kEnvia, ocultas, alcancadas);
        if (l.abasDoRecebe) {
            const TabBarTried *recebeAbas = barWithTab(tried, QStringLiteral("Pedido"));
            ASSERT_TRUE(recebeAbas);
            EXPECT_EQ(listed(recebeAbas->hidden), l.abasDoRecebe);
        }
        EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
        window.reset();
        vitrine::resetState();
    }
}

TEST_F(VitrineStart, EachModeSetsItsBoxesAndGrids)
{
    ligar({"T_HAB_GOLM_WEB"});
    const TFormPrincipal &online = abrir(linhaDeComando("recebe", "55"));
    EXPECT_EQ(vitrine::vParamModo, "golmonline");
    EXPECT_EQ(vitrine::vParamProduto, "0");
    EXPECT_TRUE(online.TSNFCe_NF->CheckBox2->isEnabled());
    EXPECT_TRUE(online.TSNFCe_NF->CBImpProduto->isEnabled());
    EXPECT_FALSE(online.TSNFCe_NF->CBExportar->isEnabled());
    EXPECT_FALSE(online.tabVisivel(online.TabSheetRecebe->TSReceberPed));
    // The status bar keeps what the command line said.
    EXPECT_EQ(online.StatusBar1[1]->text(), "Param1=recebe");
    EXPECT_EQ(online.StatusBar1[2]->text(), "Param2=55");

    exec("DELETE FROM CONFTELA");
    ligar({"T_HAB_REST_WEB"});
    const TFormPrincipal &rest = abrir(linhaDeComando("", ""));
    EXPECT_TRUE(rest.TSNFCe_NF->CBExportar->isEnabled());
    EXPECT_TRUE(rest.TSNFCe_NF->CBExportar->isChecked());
    EXPECT_FALSE(rest.TSNFCe_NF->CheckBox2->isEnabled());
    EXPECT_FALSE(rest.TSNFCe_NF->CBImpProduto->isEnabled());
    EXPECT_FALSE(rest.TabSheetRecebe->DBGridPedidoRest->isHidden());
    EXPECT_TRUE(rest.TabSheetRecebe->DBGridPedido->isHidden());
    EXPECT_EQ(rest.TabSheetRecebe->StringGrid1->cells().row(0),
              (QStringList{"", "Pedido", "Data", "CodCli", "Nome do Cliente", "Total", "Status"}));
    EXPECT_TRUE(rest.TabSheetRecebe->LabelPedSelec->isHidden());

    exec("DELETE FROM CONFTELA");
    const TFormPrincipal &loja = abrir(linhaDeComando("recebe", ""));
    EXPECT_FALSE(loja.TabSheetRecebe->DBGridPedido->isHidden());
    EXPECT_FALSE(loja.TabSheetRecebe->DBGridItemPedido->isHidden());
    EXPECT_EQ(loja.TabSheetRecebe->StringGrid1->cells().row(0),
              (QStringList{"Loja", "Pedido", "Código", "Nome", "Sobre Nome", "Email", "CNPJ", "CPF", "Cidade",
                           "Total", "Data"}));
    EXPECT_FALSE(loja.tabVisivel(loja.TabSheetRecebe->TSSelecionarPedido));
    EXPECT_FALSE(loja.tabVisivel(loja.TabSheetConfig));
}

TEST_F(VitrineStart, TheConnectionInUseIsShownAndKept)
{
    const TFormPrincipal &w = abrir(linhaDeComando("recebe", ""));
    EXPECT_EQ(w.StatusBar1[0]->text(), "EMPÓRIO BOA VISTA");
    EXPECT_EQ(w.StatusBar1[3]->text(), database.path());
    EXPECT_EQ(w.TSNFCe_NF->Label37->text(), database.path());
    EXPECT_EQ(vitrine::vCaminhoBanco, database.path());
    EXPECT_EQ(vitrine::vVersao, "v 1.0.0.0");

    window->ConectaLocal();
    EXPECT_EQ(w.windowTitle(), "E-commerce v 1.0.0.0 - EMPÓRIO BOA VISTA - TERESINA");
}

TEST_F(VitrineStart, TheProductOfTheCommandLineFillsTheUploadPage)
{
    addProduto("27.9");
    const TFormPrincipal &w = abrir(linhaDeComando("envia", "123"));
    const vitrine::EnviaPage &envia = *w.TabSheetEnvia;
    EXPECT_EQ(envia.EditEnviaCodigo->text(), "123");
    EXPECT_EQ(envia.EditEnviaNome->text(), "ARROZ TIPO 1 5KG");
    EXPECT_EQ(envia.EditEnviaGrupo->text(), "4");
    EXPECT_EQ(envia.MemoEnviaDescricao->toPlainText(), "Arroz agulhinha");
    EXPECT_EQ(envia.EditEnviaPVenda->text(), "27,9");
    EXPECT_EQ(envia.EditEnviaPVenda->palette().color(QPalette::Base), QColor(0xE3, 0xE3, 0xE3));
    EXPECT_EQ(envia.EditEnviaPVendaEcomm->text(), "29,90");
    EXPECT_EQ(envia.EDPesoBruto->text(), "5,2");
    EXPECT_EQ(envia.EDComprimento->text(), "30");
    EXPECT_EQ(envia.EDLargura->text(), "20");
    EXPECT_EQ(envia.EDAltura->text(), "8,5");
    EXPECT_EQ(envia.EditEnviaEstoque->text(), "12");
    EXPECT_EQ(envia.EDLoja2->text(), "3,5");
    EXPECT_EQ(envia.ESLoja3->text(), "0");
    EXPECT_EQ(w.TabSheetRecebe->PageControlRecebe->currentWidget(), w.TabSheetRecebe->TSReceberPed);
}

TEST_F(VitrineStart, AProductWithoutPriceOrThatDoesNotExistShowsItsPriceOnRed)
{
    addProduto("0");
    struct Caso {
        const char *codigo;
        QString nome;
        QString pVendaEcomm;
        QString estoque;
    };
    for (const Caso &c : {Caso{"123", "ARROZ TIPO 1 5KG", "29,90", "12"}, Caso{"999", "", "", ""}}) {
        SCOPED_TRACE(c.codigo);
        const vitrine::EnviaPage &envia = *abrir(linhaDeComando("envia", c.codigo)).TabSheetEnvia;
        EXPECT_EQ(envia.EditEnviaCodigo->text(), c.codigo);
        EXPECT_EQ(envia.EditEnviaNome->text(), c.nome);
        EXPECT_EQ(envia.EditEnviaPVendaEcomm->text(), c.pVendaEcomm);
        EXPECT_EQ(envia.EditEnviaEstoque->text(), c.estoque);
        EXPECT_EQ(envia.EditEnviaPVenda->palette().color(QPalette::Base), QColor(Qt::red));
    }
}

TEST_F(VitrineStart, TheProductsPictureIsShownOrItsLabelSaysItCannotBe)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString path = root.filePath("arroz.png");
    ASSERT_TRUE(picture.save(path));
    addProduto("27.9", path);
    const TFormPrincipal &shown = abrir(linhaDeComando("envia", "123"));
    EXPECT_FALSE(shown.TabSheetEnvia->Image1->pixmap().isNull());
    EXPECT_EQ(shown.TabSheetEnvia->LBImagem->text(), "");
    EXPECT_EQ(shown.TabSheetSincOC4->lbl_num_produtos->text(), "");

    exec("UPDATE PRODUTO SET IMG_ECOMMERCE = ?", {root.filePath("falta.png")});
    const TFormPrincipal &missing = abrir(linhaDeComando("envia", "123"));
    EXPECT_TRUE(missing.TabSheetEnvia->Image1->pixmap().isNull());
    EXPECT_EQ(missing.TabSheetEnvia->LBImagem->text(), "Imagem com extenção PNG não pode ser visualizada");
}

TEST_F(VitrineStart, WithoutTheThirdParameterTheProgramSaysSoAndEnds)
{
    const TFormPrincipal &w = abrir({"vitrine", "envia", "123"});
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Execute dentro do GOLM!"});
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Error);
    EXPECT_EQ(vitrine::vModo, "");
    EXPECT_EQ(w.StatusBar1[1]->text(), "");
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(VitrineStart, TheEcommerceSectionIsWrittenOnlyWhenItIsMissing)
{
    abrir(linhaDeComando("recebe", ""));
    EXPECT_EQ(conf("ECOMMERCE", "NPedido"), "0");
    EXPECT_EQ(conf("ECOMMERCE", "Data_Inicial"), "05/03/2026");

    setConf("ECOMMERCE", "NPedido", "57");
    setConf("ECOMMERCE", "Data_Inicial", "");
    clock().setNow(kAgora.addDays(1));
    abrir(linhaDeComando("recebe", ""));
    EXPECT_EQ(conf("ECOMMERCE", "NPedido"), "57");
    EXPECT_EQ(conf("ECOMMERCE", "Data_Inicial"), "");
}

TEST_F(VitrineStart, AStartThatCannotReachTheSuiteDatabaseStopsWhereItWas)
{
    window = std::make_unique<TFormPrincipal>(local, web, QStringList{"vitrine", "recebe", "", "/nao/existe.fdb"});
    EXPECT_ANY_THROW(window->FormShow());
    EXPECT_EQ(window->StatusBar1[1]->text(), "Param1=recebe");
    EXPECT_EQ(window->StatusBar1[3]->text(), "/nao/existe.fdb");
    EXPECT_EQ(vitrine::vModo, "");
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_FALSE(window->tabVisivel(window->TabSheetConfig)) << "only the restricted code shows it";
}

TEST_F(VitrineStart, TabLeavesTheOrderGrids)
{
    TFormPrincipal &w = abrir(linhaDeComando("recebe", ""));
    vitrine::RecebePage &pagina = *w.TabSheetRecebe;
    const vitrine::Tabela linhas{{"Pedido", "Total"}, {{"11", "27,90"}, {"12", "8,00"}}};
    pagina.ModeloPedido->setTabela(linhas);
    pagina.ModeloItens->setTabela(linhas);
    QApplication::setActiveWindow(&w);
    const struct {
        const char *nome;
        QTableView *grid;
        QWidget *page;
    } grids[] = {
        {"StringGrid1", pagina.StringGrid1, pagina.TSReceberPed},
        {"DBGridPedido", pagina.DBGridPedido, pagina.TSSelecionarPedido},
        {"DBGridItemPedido", pagina.DBGridItemPedido, pagina.TSSelecionarPedido},
    };
    for (const auto &g : grids) {
        SCOPED_TRACE(g.nome);
        pagina.PageControlRecebe->setCurrentWidget(g.page);
        g.grid->setCurrentIndex(g.grid->model()->index(1, 0));
        g.grid->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), g.grid);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), g.grid);
        EXPECT_EQ(g.grid->currentIndex().column(), 0) << "the cell stays where it was";
    }
}

TEST_F(VitrineStart, TheRestrictedCodeShowsTheInitialConfigurationPage)
{
    shared::AccessCode("Vitrine", "CodigoAcesso").set("7301");
    TFormPrincipal &w = abrir(linhaDeComando("", ""));
    for (const char *typed : {"7300", "", " 7301"}) {
        SCOPED_TRACE(typed);
        w.EditAcessoRestrito->setText(typed);
        w.ButtonAcessoRestritoClick();
        EXPECT_EQ(w.EditAcessoRestrito->text(), "");
        EXPECT_FALSE(w.tabVisivel(w.TabSheetConfig));
    }
    // By keyboard, from where the start left the focus: the code, Enter to
    // "Acessar", Enter on it.
    QApplication::setActiveWindow(&w);
    QTest::keyClicks(QApplication::focusWidget(), "7301");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(w.tabVisivel(w.TabSheetConfig)) << "Enter in the field presses nothing";
    ASSERT_EQ(w.focusWidget(), w.ButtonAcessoRestrito);
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w.EditAcessoRestrito->text(), "");
    EXPECT_TRUE(w.tabVisivel(w.TabSheetConfig));
    EXPECT_EQ(w.PageControl1->currentWidget(), static_cast<QWidget *>(w.TabSheetConfig));
}

}  // namespace
