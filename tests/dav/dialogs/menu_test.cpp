// The cashier menu over the main window: its two modes (neither reaches the
// other's page), the cash movements, the reports through the report
// interface, the day closing and the reprint.
#include "dav/core/cashdesk/caixa.h"
#include "dav/core/cashdesk/cashmenu.h"
#include "dav/core/cashdesk/cashreports.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "dav/ui/dialogs/menu.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/fake_launcher.h"
#include "tests/support/hidden_tabs.h"
#include "tests/support/printers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using dav::CashReport;
using dav::CashReportEnd;
using dav::CashReportRegistry;

const QString kSecaoMaria = dav::registerSection(kCnpj, QStringLiteral("7"));
const QString kConexao = QStringLiteral("servidor:/dados/GOLM.FDB");

using ScopedReport = CashReportRegistry::Scoped;

// A report that records its runs, writes a memo line, then does `also` and answers `end`.
class RecordingReport {
public:
    RecordingReport(CashReport report, CashReportEnd end, std::function<void()> also = {})
        : scope_(report, [this, end, also](const dav::CashReportRequest &request, dav::CashReportOutput &output,
                                           dav::CashReportServices &) {
              runs << request.tipo + QLatin1Char(' ') + request.data + (request.soVisualizar ? " ver" : "");
              output.ImpMemo = print::PosLines{QStringLiteral("RESUMO")};
              if (also) also();
              return end;
          })
    {
    }

    QStringList runs;

private:
    ScopedReport scope_;
};

class CashMenu : public MainWindowTest {
protected:
    CashMenu()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        dav::dialogFactories().FrImprimir = [this](QWidget *) { ++printDialogs; };
        start();
        typePassword(QStringLiteral("MARIA1"));
        dav::vConexao = kConexao;
    }

    std::unique_ptr<dav::TFrMenu> open(const QString &mode)
    {
        dav::vModoMenu = mode;
        auto menu = std::make_unique<dav::TFrMenu>(dm, *window, dav::ReceiptPrinterAccess{[] { return 1; }, [] {}});
        menu->show();
        return menu;
    }
    QString dataFechamento() const { return controle(kSecaoMaria, QStringLiteral("DATA_FECHAMENTO")); }

    ScopedFakeLauncher launcher;
    int printDialogs = 0;
};

TEST_F(CashMenu, TheFocusFollowsTheDayTheRegisterWasOpened)
{
    struct Case {
        const char *dataAbertura;  // nullptr: never opened
        bool opensTheDay;
    };
    for (const Case c : {Case{"13/03/2025", false}, Case{"12/03/2025", true}, Case{nullptr, true}}) {
        setControle(kSecaoMaria, QStringLiteral("DATA_ABERTURA"), QString::fromLatin1(c.dataAbertura));
        auto menu = open(QStringLiteral("MENU"));
        EXPECT_EQ(menu->MaskEdit1->text(), "13/03/2025");
        EXPECT_EQ(menu->BTAbertura->isEnabled(), c.opensTheDay);
        EXPECT_EQ(menu->focusWidget(), c.opensTheDay ? menu->BTAbertura : menu->btSuprimento);
        EXPECT_EQ(menu->PageControl1->currentWidget(), menu->tsMenu);
        EXPECT_FALSE(menu->PageControl1->isTabVisible(menu->PageControl1->indexOf(menu->tsForpgto)));
    }
    EXPECT_EQ(controle(kSecaoMaria, QStringLiteral("DATA_ABERTURA")), "11/11/1111");
    EXPECT_EQ(controle(dav::cashDeskSection(kCnpj), QStringLiteral("VISUALIZAR_IMP")), "N");
    EXPECT_EQ(dav::vVisualizarImp, "N");
}

TEST_F(CashMenu, NoWheelKeyOrClickReachesThePageOfTheOtherMode)
{
    struct Place {
        const char *mode;
        QStringList hidden, shown;
    };
    const Place places[] = {
        {"MENU", {"Forma de pagamento"}, {"Menu", "Impressão"}},
        {"FPGTO", {"Menu"}, {"Forma de pagamento", "Impressão"}},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.mode);
        auto menu = open(QString::fromLatin1(place.mode));
        expectHiddenTabsOutOfReach(*menu, QStringLiteral("Menu"), place.hidden, place.shown);
    }
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
}

TEST_F(CashMenu, AWithdrawalIsOnlyForToday)
{
    auto menu = open(QStringLiteral("MENU"));
    menu->MaskEdit1->setText(QStringLiteral("12/03/2025"));
    menu->Button3->click();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "Data 12/03/2025 não permitido para Sangria!");
    EXPECT_EQ(dialogs->shown()[0].title, "::: Aviso :::");
    EXPECT_TRUE(cashDialogCalls.empty());
    EXPECT_TRUE(menu->isVisible());

    menu->MaskEdit1->setText(QStringLiteral("13/03/2025"));
    menu->Button3->click();
    ASSERT_EQ(cashDialogCalls.size(), 1u);
    EXPECT_EQ(cashDialogCalls[0].mode, "SA");
    EXPECT_FALSE(menu->isVisible());
}

// "Só Visualizar" reached with the arrow keys, the tabs with Shift+Tab: Enter
// there presses no button of the menu, not even the one Enter would press
// from a field.
TEST_F(CashMenu, EnterOnTheViewOnlyBoxOrTheTabsPressesNoButton)
{
    setControle(kSecaoMaria, QStringLiteral("DATA_ABERTURA"), QStringLiteral("13/03/2025"));
    struct Case {
        const char *control;
        QWidget *(*of)(dav::TFrMenu &);
        Qt::Key reachedWith;
    };
    for (const Case &c : {Case{"Só Visualizar", [](dav::TFrMenu &m) -> QWidget * { return m.CBVisualizar; }, Qt::Key_Down},
                          Case{"the tabs", [](dav::TFrMenu &m) -> QWidget * { return m.PageControl1->tabBar(); },
                               Qt::Key_Backtab}}) {
        SCOPED_TRACE(c.control);
        auto menu = open(QStringLiteral("MENU"));
        QWidget *control = c.of(*menu);
        for (int key = 0; key < 20 && menu->focusWidget() != control; ++key)
            QTest::keyClick(menu->focusWidget(), c.reachedWith);
        ASSERT_EQ(menu->focusWidget(), control);

        QTest::keyClick(control, Qt::Key_Return);
        EXPECT_TRUE(cashDialogCalls.empty()) << cashDialogCalls[0].mode.toStdString();
        EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join(u'|').toStdString();
        EXPECT_TRUE(launcher->requests().empty());
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->focusWidget(), control);
    }
}

TEST_F(CashMenu, TheSaleKindListHandsBackTheKindChosen)
{
    auto menu = open(QStringLiteral("FPGTO"));
    EXPECT_EQ(menu->PageControl1->currentWidget(), menu->tsForpgto);
    EXPECT_EQ(menu->ListBox1->currentItem()->text(), "A Vista");
    dav::vOperacao = QStringLiteral("Troca");
    QTest::keyClick(menu->ListBox1, Qt::Key_Escape);
    EXPECT_EQ(dav::vOperacao, "Troca");
    EXPECT_FALSE(menu->isVisible());

    menu = open(QStringLiteral("FPGTO"));
    menu->ListBox1->setCurrentRow(5);
    QTest::keyClick(menu->ListBox1, Qt::Key_Return);
    EXPECT_EQ(dav::vOperacao, "Orçamento");
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(CashMenu, TheSummaryFollowsThePrinterAndTheSwitches)
{
    struct Case {
        const char *tipo;
        const char *impMemo;
        bool fechCxDav;
        bool condPgtoDav;
        CashReport report;
    };
    for (const Case c : {Case{"X", "N", true, true, CashReport::Impressao_Caixa},
                         Case{"X", "S", true, true, CashReport::Impressao_Caixa_MEMO_CondPGTO},
                         Case{"X", "S", false, true, CashReport::Impressao_Caixa_MEMO},
                         Case{"XD", "S", false, true, CashReport::Impressao_Caixa_MEMO_CondPGTO},
                         Case{"Z", "S", true, false, CashReport::Impressao_Caixa_MEMO}})
        EXPECT_EQ(dav::summaryReport(QString::fromLatin1(c.tipo), QString::fromLatin1(c.impMemo), c.fechCxDav, c.condPgtoDav),
                  c.report)
            << c.tipo << ' ' << c.impMemo << ' ' << c.fechCxDav << ' ' << c.condPgtoDav;

    dav::vImpMemo = QStringLiteral("S");
    setSwitch(QStringLiteral("FECH_CXDAV"), QStringLiteral("SIM"));
    setSwitch(QStringLiteral("COND_PGTO_DAV"), QStringLiteral("SIM"));
    RecordingReport condicao(CashReport::Impressao_Caixa_MEMO_CondPGTO, {false, true});
    auto menu = open(QStringLiteral("MENU"));
    menu->MaskEdit1->setText(QStringLiteral("10/03/2025"));
    menu->CBVisualizar->setChecked(true);
    menu->Button5->click();
    EXPECT_EQ(condicao.runs, QStringList{"X 10/03/2025 ver"});
    EXPECT_EQ(dav::vDataBusca, "10/03/2025");
    EXPECT_EQ(menu->ImpMemo->toPlainText(), "RESUMO");
    EXPECT_EQ(menu->PageControl1->currentWidget(), menu->TabSheet1) << "a receipt only viewed stays on screen";
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(CashMenu, AReportNotBuiltFailsBeforeAnythingIsPrinted)
{
    const ScopedReport notBuilt(CashReport::BTSaldoGeralClick, {});
    auto menu = open(QStringLiteral("MENU"));
    try {
        menu->BTSaldoGeralClick();
        ADD_FAILURE() << "the general balance is not built";
    } catch (const dav::CashReportNotBuilt &e) {
        EXPECT_STREQ(e.what(), "Relatório de caixa não disponível: BTSaldoGeralClick");
    }
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(CashMenu, TheDayClosingAsksAboutOpenDavsAndThePassword)
{
    RecordingReport z(CashReport::Impressao_Caixa, {});
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, DATAMOV, CONDPGTP) VALUES (41, '2025-03-13', 'DEVOLUÇÃO')"));
    dialogs->answer(dialogs::Button::No);
    auto menu = open(QStringLiteral("MENU"));
    menu->Button1->click();
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"DAV em aberto encontrada, VERIFIQUE!\n\nDeseja continuar?"});
    EXPECT_EQ(dialogs->shown()[0].title, "Fechamento do Caixa");
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(menu->Panel1->isHidden());

    dialogs->answer(dialogs::Button::Yes);
    menu = open(QStringLiteral("MENU"));
    menu->Button1->click();
    EXPECT_FALSE(menu->Panel1->isHidden());
    EXPECT_EQ(menu->focusWidget(), menu->EDSenha);
    menu->EDSenha->setText(QStringLiteral("OUTRA"));
    menu->BTConfirma->click();
    EXPECT_EQ(dialogs->shownTexts().last(), "Senha do caixa não confere com da abertura!");
    EXPECT_TRUE(z.runs.isEmpty());
    EXPECT_TRUE(dataFechamento().isEmpty());
    EXPECT_FALSE(dav::endRequested());
}

TEST_F(CashMenu, AClosingReportThatFailsLeavesTheRegisterOpen)
{
    RecordingReport z(CashReport::Impressao_Caixa, {}, [] { throw std::runtime_error("sem conexão"); });
    auto menu = open(QStringLiteral("MENU"));
    menu->Button1->click();
    menu->EDSenha->setText(QStringLiteral("MARIA1"));
    EXPECT_THROW(menu->BTConfirmaClick(), std::runtime_error);
    EXPECT_TRUE(dataFechamento().isEmpty());
    EXPECT_FALSE(dav::endRequested());
}

TEST_F(CashMenu, TheDayClosingPrintsZMarksTheRegisterClosedAndEnds)
{
    RecordingReport z(CashReport::Impressao_Caixa, {});
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, DATAMOV, CONDPGTP, STATUS) VALUES (41, '2025-03-13', 'VENDA', 'FECHADO')"));
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, DATAMOV, CONDPGTP) VALUES (42, '2025-03-12', 'VENDA')"));
    auto menu = open(QStringLiteral("MENU"));
    menu->Button1->click();
    EXPECT_TRUE(dialogs->shown().empty()) << "no DAV of the day is open";
    menu->EDSenha->setText(QStringLiteral("MARIA1 "));
    menu->BTConfirma->click();

    EXPECT_EQ(z.runs, QStringList{"Z 13/03/2025"});
    EXPECT_EQ(dataFechamento(), "13/03/2025");
    EXPECT_TRUE(dav::endRequested());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CashMenu, TheReprintStartsTheReportProgramWithTheLastDavAndTheBatchOnce)
{
    setSwitch(QStringLiteral("T_IMP_DAV_RV"), QStringLiteral("SIM"));
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (90, 'NUM_DAV', 3)"));
    dav::vNumDAV = 12;
    auto menu = open(QStringLiteral("MENU"));
    menu->BTReimprimirDAV->click();

    ASSERT_EQ(launcher->requests().size(), 2u);
    EXPECT_EQ(launcher->requests()[0].programKey, "Grafilo");
    EXPECT_EQ(launcher->requests()[0].args, (QStringList{"0", kConexao}));
    EXPECT_EQ(launcher->requests()[1].programKey, "DavBat");
    EXPECT_EQ(dav::vNumDAV, 0) << "the screen is cleared for the next sale";
    EXPECT_EQ(printDialogs, 0);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(CashMenu, TheReprintIsRefusedWhileAPrintIsUnderWayAndOtherwiseOpensThePrintDialog)
{
    dav::vItemImpressao = 1;
    auto menu = open(QStringLiteral("MENU"));
    menu->BTReimprimirDAV->click();
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"DAV aberta"});
    EXPECT_TRUE(launcher->requests().empty());
    EXPECT_TRUE(menu->isVisible());

    dav::vItemImpressao = 0;
    menu->BTReimprimirDAV->click();
    EXPECT_EQ(printDialogs, 1);
    ASSERT_EQ(launcher->requests().size(), 1u);
    EXPECT_EQ(launcher->requests()[0].programKey, "DavBat");
    EXPECT_FALSE(menu->isVisible());
}

}  // namespace
