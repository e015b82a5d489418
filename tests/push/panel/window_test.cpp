// The panel's window: the access codes and the tabs they open (and no
// wheel, key or click opens the others), each showing back at "Logar", the
// tray, the caption, the company list and the service's state.
#include "push/core/mensageiro/panel.h"
#include "push/ui/mainwindow/pages/api.h"
#include "push/ui/mainwindow/pages/configgestao.h"
#include "push/ui/mainwindow/pages/empresas.h"
#include "push/ui/mainwindow/pages/senha.h"
#include "shared/core/accesscode.h"
#include "shared/core/multiempdb.h"
#include "tests/push/panel/panel_fixture.h"
#include "tests/support/fake_launcher.h"
#include "tests/support/hidden_tabs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using mensageiro::Visao;

const QStringList kConfiguracao{QStringLiteral("Config. Gestão"), QStringLiteral("Empresas")};
const QStringList kCompleta{QStringLiteral("Config. Gestão"), QStringLiteral("Empresas"),
                            QStringLiteral("Aba Desativada"), QStringLiteral("Log"), QStringLiteral("Teste Json")};

void setCode(const char *key, const char *code)
{
    shared::AccessCode(QStringLiteral("Mensageiro"), QString::fromLatin1(key)).set(QString::fromLatin1(code));
}

class Panel : public PanelTest {
protected:
    bool jsonPageShown() const
    {
        const QTabWidget *inner = window->TSApi->PageControl2;
        return inner->isTabVisible(inner->indexOf(window->TSApi->TSJson));
    }

    void writeCompanyList(const QByteArray &sql)
    {
        const QString connection = QStringLiteral("panel-test-multiemp");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(root.filePath(QStringLiteral("multiemp.db")));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const QByteArray &statement : sql.split(';')) {
                if (!statement.trimmed().isEmpty()) {
                    ASSERT_TRUE(q.exec(QString::fromUtf8(statement)));
                }
            }
        }
        QSqlDatabase::removeDatabase(connection);
    }
};

TEST(PanelRules, CodesAreTriedInOrderUpperCasedAndAnUnsetOneMatchesNothing)
{
    TempGolmRoot root;
    EXPECT_EQ(mensageiro::visaoDoCodigo(QString()), Visao::Nenhuma) << "no code set";
    setCode("Codigo1", "CFG12345");
    setCode("Codigo3", "CFG12345");
    setCode("Codigo2", "TOTAL789");
    const struct {
        const char *typed;
        Visao visao;
    } cases[] = {{"CFG12345", Visao::Configuracao}, {"total789", Visao::Completa}, {"TOTAL78", Visao::Nenhuma},
                 {"", Visao::Nenhuma}};
    for (const auto &c : cases) EXPECT_EQ(mensageiro::visaoDoCodigo(QString::fromLatin1(c.typed)), c.visao) << c.typed;
}

TEST(PanelRules, TheCaptionPutsTheDotsAfterTheFirstThreeDigits)
{
    EXPECT_EQ(mensageiro::legendaJanela(QStringLiteral("10123")), QStringLiteral("Mensageiro v1.0.1.23"));
    EXPECT_EQ(mensageiro::legendaJanela(QStringLiteral("1000")), QStringLiteral("Mensageiro v1.0.0.0"));
}

TEST_F(Panel, EachCodeOpensItsViewAndEveryShowingAsksForACodeAgain)
{
    setCode("Codigo1", "CFG12345");
    setCode("Codigo2", "TOTAL789");
    create();
    EXPECT_FALSE(window->isVisible()) << "hidden at start";
    EXPECT_TRUE(window->TrayIcon1->isVisible());

    open();
    EXPECT_EQ(visibleTabs(), QStringList{QStringLiteral("Logar")});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Mensageiro v1.0.0.0")) << "the test program carries no version";
    enterCode(QStringLiteral("total789"));
    EXPECT_EQ(visibleTabs(), kCompleta);
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TSConfigGestao);
    EXPECT_TRUE(jsonPageShown());
    EXPECT_TRUE(window->progressLinesOn());

    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->TrayIcon1->isVisible()) << "closed into the tray, the program running";
    reopen();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(visibleTabs(), QStringList{QStringLiteral("Logar")});
    EXPECT_TRUE(window->TSSenha->MEditSenha->text().isEmpty());

    enterCode(QStringLiteral("CFG12345"));
    EXPECT_EQ(visibleTabs(), kConfiguracao);
    EXPECT_FALSE(jsonPageShown());
    EXPECT_TRUE(window->progressLinesOn()) << "never off again";

    window->close();
    reopen();
    enterCode(QStringLiteral("ERRADO"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Senha incorreta, VERIFIQUE!")});
    EXPECT_EQ(visibleTabs(), QStringList{QStringLiteral("Logar")});
}

TEST_F(Panel, AfterTheCodeTheFocusIsOnTheTabItOpenedAndTabReachesEveryTab)
{
    setCode("Codigo1", "CFG12345");
    ScopedFakeLauncher launcher;
    open();
    enterCode(QStringLiteral("CFG12345"));
    const QTabBar *tabs = window->PageControl1->tabBar();
    EXPECT_EQ(QApplication::focusWidget(), tabs) << "on no button that installs or removes the service";
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TSConfigGestao);
    const QStringList commands = control.commands();
    press(Qt::Key_Return);
    EXPECT_TRUE(launcher->requests().empty());
    EXPECT_EQ(control.commands(), commands);

    // The arrows go from tab to tab; Tab goes into the page and out of its grid.
    press(Qt::Key_Right);
    ASSERT_EQ(window->PageControl1->currentWidget(), window->TSEmpresas);
    press(Qt::Key_Tab);
    QTableView *grid = window->TSEmpresas->DBGrid1;
    ASSERT_EQ(QApplication::focusWidget(), grid);
    press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), grid) << "Tab leaves the grid";
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TSConfigGestao)
        << "Ctrl+Tab goes to the next tab shown, past the tabs code 1 does not open";
    EXPECT_EQ(QApplication::focusWidget(), tabs) << "not on \"Instalar serviço\", the page's first control";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TSEmpresas) << "Ctrl+Shift+Tab back";
}

TEST_F(Panel, NoWheelKeyOrClickOnTheTabsReachesAPageTheCodeDidNotOpen)
{
    setCode("Codigo1", "CFG12345");
    setCode("Codigo2", "TOTAL789");
    const QStringList pages = QStringList{QStringLiteral("Logar")} + kCompleta;
    struct Place {
        const char *window;
        const char *code;  // typed at "Logar"; null: none
        QStringList shown;
    };
    const Place places[] = {
        {"before any code", nullptr, {QStringLiteral("Logar")}},
        {"code 1", "CFG12345", kConfiguracao},
        {"code 2", "TOTAL789", kCompleta},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.window);
        open();
        if (place.code) enterCode(QString::fromLatin1(place.code));
        QStringList hidden = pages;
        for (const QString &shown : place.shown) hidden.removeOne(shown);
        expectHiddenTabsOutOfReach(*window, QStringLiteral("Logar"), hidden, place.shown);
        window.reset();
    }
}

TEST_F(Panel, MinimisingHidesIntoTheTrayWithTheIconTurning)
{
    open();
    window->showMinimized();
    ASSERT_TRUE(processUntil([&] { return !window->isVisible(); }));
    EXPECT_TRUE(window->TrayIcon1->isVisible());
    EXPECT_TRUE(window->trayAnimating());

    window->Abrir1Click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->TrayIcon1->isVisible());
    window->stopTrayAnimation();
    EXPECT_FALSE(window->trayAnimating());
}

TEST_F(Panel, WithoutATrayTheWindowStartsShownAndClosingOnlyMinimises)
{
    create().showAtStart();
    EXPECT_FALSE(window->isVisible()) << "hidden behind its tray icon";

    window->escondeNaBandeja = false;
    window->showAtStart();
    ASSERT_TRUE(processUntil([&] { return window->isVisible(); })) << "nothing else could open it";
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(visibleTabs(), QStringList{QStringLiteral("Logar")});

    window->close();
    ASSERT_TRUE(processUntil([&] { return window->isMinimized(); }));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Panel, SairEndsTheProgramAlsoWhereClosingOnlyMinimises)
{
    open();
    window->escondeNaBandeja = false;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    QTimer::singleShot(0, window->S1, &QAction::trigger);
    EXPECT_EQ(QApplication::exec(), 0) << "the window's refused close must not hold the program";
}

TEST_F(Panel, TheServicesStateIsShownAtEachShowing)
{
    open();
    const QLineEdit *state = window->TSConfigGestao->txtStatusServico;
    EXPECT_EQ(state->text(), QStringLiteral("Não instalado ou sem permissão!"));
    EXPECT_EQ(state->palette().color(QPalette::Text), QColor(Qt::red));

    control.setInstalled(true);
    window->close();
    window->TrayIcon1Click();
    EXPECT_EQ(state->text(), QStringLiteral("Instalado no Linux!"));
    EXPECT_EQ(state->palette().color(QPalette::Text), QColor(Qt::blue));
}

TEST_F(Panel, TheCompanyListFillsBothGridsAndOneThatCannotBeReadIsSaid)
{
    writeCompanyList("CREATE TABLE EMPRESAS (id INTEGER PRIMARY KEY AUTOINCREMENT, cnpj TEXT, razao TEXT NOT NULL, "
                     "fantasia TEXT, golm_ip TEXT NOT NULL, golm_db TEXT NOT NULL, frente_ip TEXT, frente_db TEXT);"
                     "INSERT INTO EMPRESAS VALUES (1, '111', 'LOJA UM LTDA', 'LOJA UM', '', '/um.fdb', '', '');"
                     "INSERT INTO EMPRESAS VALUES (2, '222', 'LOJA DOIS LTDA', 'LOJA DOIS', '', '/dois.fdb', '', '')");
    open();
    ASSERT_EQ(window->DSMultEmpresa->rowCount(), 2);
    EXPECT_EQ(window->DSMultEmpresa->item(1, 1)->text(), QStringLiteral("LOJA DOIS LTDA"));
    const QTableView *grid = window->TSEmpresas->DBGrid1;
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("RAZÃO SOCIAL"));
    EXPECT_FALSE(grid->isColumnHidden(0));
    EXPECT_FALSE(grid->isColumnHidden(1));
    for (int column = 2; column < 6; ++column) EXPECT_TRUE(grid->isColumnHidden(column)) << column;
    EXPECT_TRUE(window->TSApi->DBGridEmpresa->isVisibleTo(window->TSApi));
    EXPECT_TRUE(dialogs->shown().empty());

    window->close();
    writeCompanyList("DROP TABLE EMPRESAS");
    window->Abrir1Click();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    const QString said = dialogs->shown()[0].text;
    const QString heading =
        QStringLiteral("Não foi possível carregar o arquivo de configurações Multiemp, VERIFIQUE!\n\n");
    EXPECT_TRUE(said.startsWith(heading)) << said.toStdString();
    EXPECT_GT(said.size(), heading.size()) << "the reason follows";
    EXPECT_EQ(window->DSMultEmpresa->rowCount(), 0);
    EXPECT_EQ(visibleTabs(), QStringList{QStringLiteral("Logar")}) << "the showing goes on";
}

}  // namespace
