// The function keys of the main window, pressed offscreen with scripted
// dialogs, a recording launcher and recording dialog factories.
#include "dav/core/cashdesk/caixa.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/dialogs/menu.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/fake_launcher.h"
#include "tests/support/printers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kConexao = QStringLiteral("servidor:/dados/GOLM.FDB");

class FunctionKeys : public MainWindowTest {
protected:
    FunctionKeys()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        dav::DialogFactories &factories = dav::dialogFactories();
        factories.FrMenu = [this](QWidget *) {
            opened << QStringLiteral("FrMenu ") + dav::vModoMenu;
            dav::vOperacao = operacaoChosen;
        };
        factories.FrImprimir = [this](QWidget *) { opened << QStringLiteral("FrImprimir ") + dav::vNumeroDAV; };
        factories.FRFaltas = [this](QWidget *) { opened << QStringLiteral("FRFaltas"); };
    }

    void login()
    {
        start();
        typePassword(QStringLiteral("MARIA1"));
        dav::vConexao = kConexao;
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    }
    QStringList launched() const
    {
        QStringList programs;
        for (const LaunchRequest &request : launcher->requests())
            programs << (QStringList{request.programKey} + request.args).join(QLatin1Char(' '));
        return programs;
    }
    void setNdav(const QString &numero)
    {
        setConf(QStringLiteral("DAV"), QStringLiteral("NDAV"), numero);
    }

    ScopedFakeLauncher launcher;
    QStringList opened;
    QString operacaoChosen;
};

TEST_F(FunctionKeys, ARegisterClosedByItsCheckLetsOnlyTheMissingItemsAct)
{
    login();
    window->LabelNomeEmpresa->setText(QStringLiteral("CAIXA FECHADO"));
    for (int key : {Qt::Key_F1, Qt::Key_F5, Qt::Key_F12, Qt::Key_Escape}) press(key);
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(opened, QStringList{"FRFaltas"});
    EXPECT_TRUE(launched().isEmpty());
    EXPECT_TRUE(dialogs->shown().empty());

    // Closed at login the header names the user, and the keys still act.
    window->LabelNomeEmpresa->setText(QStringLiteral("CAIXA FECHADO FUNC: 7-MARIA"));
    press(Qt::Key_F1);
    EXPECT_EQ(opened, (QStringList{"FRFaltas", "FrMenu MENU"}));
}

TEST_F(FunctionKeys, TheCashMenuOpensOnlyWithoutItemsAndForALoggedInUser)
{
    start();
    press(Qt::Key_F1);
    EXPECT_TRUE(opened.isEmpty()) << "nobody is logged in";
    EXPECT_EQ(dav::vModoMenu, "MENU");

    typePassword(QStringLiteral("MARIA1"));
    window->TabSheetItens->LabelNItens->setText(QStringLiteral("2"));
    dialogs->answer(dialogs::Button::Yes);
    press(Qt::Key_F1);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"DAV aberta"});
    EXPECT_EQ(dialogs->shown()[0].buttons, dialogs::Buttons(dialogs::Button::Yes));
    EXPECT_TRUE(opened.isEmpty());

    window->TabSheetItens->LabelNItens->setText(QStringLiteral("0"));
    press(Qt::Key_F1);
    EXPECT_EQ(opened, QStringList{"FrMenu MENU"});
}

// The real menu over a code being typed into the item grid, left by each
// of its ways back to the sale: the next code typed goes to the item grid,
// not to a field of the header.
TEST_F(FunctionKeys, AfterTheCashMenuTheFocusIsBackOnTheItemGrid)
{
    login();
    showActive(window.get());
    dav::dialogFactories().FrMenu = dav::cashMenu(dm, *window, dav::ReceiptPrinterAccess{[] { return 1; }, [] {}});
    dav::StringGrid *grid = window->TabSheetItens->StringGridItem;
    const std::function<void(dav::TFrMenu &)> ways[] = {
        [](dav::TFrMenu &menu) { menu.Button4->click(); },     // "Sair"
        [](dav::TFrMenu &menu) { menu.BTAbertura->click(); },  // "Abrir Dia"
        [](dav::TFrMenu &menu) { QTest::keyClick(&menu, Qt::Key_Escape); },
        [](dav::TFrMenu &menu) { menu.BTReimprimirDAV->click(); },
    };
    for (const auto &way : ways) {
        grid->setFocus();
        grid->setCurrentCell(0, dav::ColDescricao);
        QTest::keyClick(grid, Qt::Key_1);  // the cell's editor opens with the first digit
        QWidget *editor = window->focusWidget();
        ASSERT_TRUE(editor && editor != grid);
        QTimer::singleShot(0, [&] {
            if (auto *menu = qobject_cast<dav::TFrMenu *>(QApplication::activeModalWidget())) way(*menu);
        });
        QTest::keyClick(editor, Qt::Key_F1);
        EXPECT_EQ(window->focusWidget(), grid) << (window->focusWidget() == window->MKData ? "the header date" : "");
    }
}

TEST_F(FunctionKeys, TheSaleKindComesBackIntoTheHeaderAndCaption)
{
    login();
    operacaoChosen = QStringLiteral("Orçamento");
    press(Qt::Key_F12);
    EXPECT_EQ(opened, QStringList{"FrMenu FPGTO"});
    EXPECT_EQ(window->Label98->text(), "Orçamento");
    EXPECT_EQ(window->windowTitle(), "DAV - DOCUMENTO AUXILIAR DE VENDA - v 1.0.0.0    F: 7-MARIA  [ Orçamento ]");
}

TEST_F(FunctionKeys, F5StartsTheSettlementProgramWithTheConnection)
{
    login();
    press(Qt::Key_F5);
    EXPECT_EQ(launched(), QStringList{"Acerto " + kConexao});

    setSwitch(QStringLiteral("DES_AC_DAV"), QStringLiteral("SIM"));
    press(Qt::Key_F5);
    EXPECT_EQ(launched().size(), 1);
}

TEST_F(FunctionKeys, AProgramTheInstallationLacksIsSilentAndOneItPromisesIsSaid)
{
    login();
    launcher->setStartResult(proc::LaunchStatus::NotConfigured);
    press(Qt::Key_F5);
    EXPECT_TRUE(dialogs->shown().empty());

    launcher->setStartResult(proc::LaunchStatus::NotFound);
    press(Qt::Key_F5);
    launcher->setStartResult(proc::LaunchStatus::NotStarted);
    press(Qt::Key_F5);
    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{"Programa não encontrado: Acerto", "Não foi possível iniciar o programa: Acerto"}));
    EXPECT_TRUE(root.readFile(QStringLiteral("Logs/dav.log")).contains("encontrado: Acerto"));
}

TEST_F(FunctionKeys, F10WithItemsOnTheGridPrintsNothing)
{
    login();
    setNdav(QStringLiteral("1234"));
    window->TabSheetItens->LabelNItens->setText(QStringLiteral("1"));
    dialogs->answer(dialogs::Button::Yes);
    press(Qt::Key_F10);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"DAV aberta"});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(launched().isEmpty());
}

TEST_F(FunctionKeys, F10WithTheGraphicPrinterStartsTheReportProgramWithTheLastDav)
{
    login();
    setConf(QStringLiteral("DAV"), QStringLiteral("COMP_IMP_GRAFICO"), QStringLiteral("SIM"));
    setNdav(QStringLiteral("1234"));
    window->TabSheetFecha->EditCliNome->setText(QStringLiteral("ANA PAULA"));
    press(Qt::Key_F10);

    EXPECT_EQ(launched(), QStringList{"Grafilo 1234 " + kConexao});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(dav::vNumDAV, 0) << "the screen is cleared for the next sale";
    EXPECT_TRUE(window->TabSheetFecha->EditCliNome->text().isEmpty());
}

TEST_F(FunctionKeys, F10InASupermarketWithACompanyListTellsTheReportProgramZero)
{
    login();
    setSwitch(QStringLiteral("DAV_SUPERMEC"), QStringLiteral("SIM"));
    setSwitch(QStringLiteral("T_IMP_DAV_RV"), QStringLiteral("SIM"));
    setNdav(QStringLiteral("1234"));
    root.writeFile(QStringLiteral("multiemp.db"), "");
    press(Qt::Key_F10);

    EXPECT_EQ(launched(), (QStringList{"Grafilo 0 " + kConexao, "DavBat"}));
    EXPECT_EQ(conf(QStringLiteral("DAV"), QStringLiteral("COMP_IMP_GRAFICO")), "NAO");
}

TEST_F(FunctionKeys, F10ThroughThePrintDialogLeavesTheProgramWaitingForAPassword)
{
    login();
    setNdav(QStringLiteral("1234"));
    dav::vNumeroDAV = QStringLiteral("1234");
    window->TabSheetItens->LabelTotalGeral->setText(QStringLiteral("25,90"));
    press(Qt::Key_F10);

    EXPECT_EQ(opened, QStringList{"FrImprimir 1234"});
    EXPECT_EQ(launched(), QStringList{"DavBat"});
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "0,00");
    EXPECT_EQ(dav::vAguardandoSenha, "S");
    press(Qt::Key_Escape);
    EXPECT_TRUE(dav::endRequested()) << "kept: after a print Esc ends the program";
}

TEST_F(FunctionKeys, AnNdavThatIsNoNumberStopsTheReprint)
{
    login();
    setNdav(QStringLiteral("12a"));
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    EXPECT_THROW(window->FormKeyDown(&f10), std::exception);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(launched().isEmpty());
}

class PdvFunctionKeys : public FunctionKeys {
protected:
    PdvFunctionKeys()
    {
        setCompany({{QStringLiteral("DAV_MODELO_VISUAL"), QStringLiteral("PDV")}});
        exec(QStringLiteral("UPDATE PWSUPER SET EXCLUIRNOTA = 'SUPER'"));
        setControle(dav::registerSection(kCnpj, QStringLiteral("7")), QStringLiteral("DATA_ABERTURA"),
                    QStringLiteral("13/03/2025"));
    }
    void putItemsOnScreen()
    {
        dav::TextGrid &grid = window->TSPDV->SG_PDV->cells();
        grid.setRowCount(3);
        grid.setCell(1, 0, QStringLiteral("1002"));
        grid.setCell(1, 1, QStringLiteral("1003"));
        dav::vItemPDV = 2;
        window->TSPDV->LabelItens->setText(QStringLiteral("2"));
    }
};

TEST_F(PdvFunctionKeys, AWrongSupervisorPasswordCancelsNoItem)
{
    login();
    putItemsOnScreen();
    dialogs->answerText(QStringLiteral("ERRADA"));
    press(Qt::Key_F6);
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Digite a senha", "Senha não Confere. Verifique!"}));
    EXPECT_TRUE(dialogs->shown()[0].masked);

    dialogs->answerText(QStringLiteral(" super "));
    dialogs->answerText(QStringLiteral("2"));
    press(Qt::Key_F6);
    EXPECT_EQ(dialogs->shownTexts().mid(2), (QStringList{"Digite a senha", "Informe n. do item"}));
}

TEST_F(PdvFunctionKeys, TheSaleCancelEmptiesTheGridOnlyWithTheSupervisorPassword)
{
    login();
    putItemsOnScreen();
    dialogs->answer(dialogs::Button::Yes);
    dialogs->answerText(QStringLiteral("NADA"));
    press(Qt::Key_F7);
    EXPECT_EQ(window->TSPDV->SG_PDV->cells().rowCount(), 3);

    dialogs->answer(dialogs::Button::Yes);
    dialogs->answerText(QStringLiteral("SUPER"));
    press(Qt::Key_F7);
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Confirma da DAV?", "Digite a senha", "Senha não Confere. Verifique!",
                                                  "Confirma da DAV?", "Digite a senha"}));
    EXPECT_EQ(window->TSPDV->SG_PDV->cells().rowCount(), 1);
    EXPECT_TRUE(window->TSPDV->SG_PDV->cells().cell(1, 0).isEmpty());
    EXPECT_EQ(dav::vItemPDV, 0);
    EXPECT_EQ(window->TSPDV->LabelItens->text(), "0");
}

TEST_F(PdvFunctionKeys, F10TakesTheSaleToTheClosingTab)
{
    login();
    dav::vItemPDV = 0;
    press(Qt::Key_F10);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Não exite itens nesta venda ainda!"});

    putItemsOnScreen();
    dav::StringGrid &pdv = *window->TSPDV->SG_PDV;
    pdv.cells().setCell(5, 0, QStringLiteral("10,00"));
    pdv.cells().setCell(5, 1, QStringLiteral("5,50"));
    window->TabSheetItens->LabelTotalGeral->setText(QStringLiteral("15,50"));
    pdv.setCurrentCell(1, 5);
    press(Qt::Key_F10);
    EXPECT_EQ(pdv.cells().cell(5, 1), "");
    EXPECT_EQ(window->LabelGeralVlrTotal->text(), "10,00") << "the totals follow the emptied cell";
    EXPECT_EQ(window->TabSheetItens->LabelTotalGeral->text(), "10,00");
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetFecha);
    EXPECT_FALSE(window->isTabVisible(window->TSPDV));
    EXPECT_EQ(window->TabSheetFecha->EditCodVendedor->text(), "7");
    EXPECT_EQ(window->TabSheetFecha->EditNomeVendedor->text(), "MARIA");
}

TEST_F(FunctionKeys, BeforeTheFirstLoginEscAndF8EndTheProgram)
{
    start();
    press(Qt::Key_Escape);
    EXPECT_TRUE(dav::endRequested());
    EXPECT_EQ(dav::vAcaoSenha, "CANCELAR_DAV");

    dav::clearEndRequest();
    start();
    dialogs->answer(dialogs::Button::Yes);
    press(Qt::Key_F8);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Sair da DAV?"});
    EXPECT_TRUE(dav::endRequested());
}

TEST_F(FunctionKeys, AfterLoginF8AsksForTheUsersPassword)
{
    login();
    dialogs->answer(dialogs::Button::Yes);
    press(Qt::Key_F8);
    EXPECT_FALSE(dav::endRequested());
    EXPECT_EQ(dav::vAcaoSenha, "SAIR_DAV");
    EXPECT_FALSE(window->PanelSenha->isHidden());
    EXPECT_FALSE(window->PageControl->isEnabled());

    typePassword(QStringLiteral("MARIA1"));
    EXPECT_TRUE(dav::endRequested());
}

TEST_F(FunctionKeys, EscOnTheClosingTabGoesBackToTheItemsWhenConfirmed)
{
    login();
    window->showPage(window->TabSheetFecha);
    window->LabelGeralVlrTotal->setText(QStringLiteral("25,90"));
    dialogs->answer(dialogs::Button::No);
    press(Qt::Key_Escape);
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetFecha);

    dialogs->answer(dialogs::Button::Yes);
    press(Qt::Key_Escape);
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Deseja voltar a tela dos itens?", "Deseja voltar a tela dos itens?"}));
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);
    EXPECT_FALSE(window->isTabVisible(window->TabSheetFecha));
    EXPECT_EQ(window->LabelGeralVlrTotal->text(), "0,00");
    EXPECT_FALSE(dav::endRequested());
}

TEST_F(FunctionKeys, AKeyThatTheFocusedFieldLeavesAloneActsOnce)
{
    login();
    window->showPage(window->TabSheetFecha);
    window->TabSheetFecha->EditCliNome->setFocus();
    dialogs->answer(dialogs::Button::No);
    QTest::keyClick(window->TabSheetFecha->EditCliNome, Qt::Key_Escape);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Deseja voltar a tela dos itens?"});
}

// F2 and F4 act only under some switches and on some pages; where they do
// nothing they reach the focused control, which has its own use for them.
TEST_F(FunctionKeys, AnF2OrF4ThatDoesNothingHereReachesTheFocusedControl)
{
    setCompany({{QStringLiteral("USARINDICEFINANCEIRO"), QStringLiteral("SIM")}});
    login();
    showActive(window.get());
    dav::StringGrid *grid = window->TabSheetItens->StringGridItem;
    grid->setFocus();
    grid->setCurrentCell(0, dav::ColDescricao);
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_NE(window->focusWidget(), grid) << "F2 opens the cell's editor";

    window->showPage(window->TabSheetFecha);
    QComboBox *indice = window->TabSheetFecha->ComboBoxUsarIndice;
    ASSERT_TRUE(indice->isVisible());
    indice->setFocus();
    QTest::keyClick(indice, Qt::Key_F4);
    EXPECT_TRUE(indice->view()->isVisible()) << "F4 drops the list down";
    indice->hidePopup();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(launched().isEmpty());
}

TEST_F(FunctionKeys, F11ClosesTheSaleForTheFinalConsumer)
{
    setSwitch(QStringLiteral("HAB_F11_DAV"), QStringLiteral("SIM"));
    // "Avançar" takes the customer's name and code from its row.
    exec(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (1, 'CONSUMIDOR FINAL')"));
    login();
    dav::vOperacao = QStringLiteral("Orçamento");
    press(Qt::Key_F11);
    const dav::ClosingPage &fecha = *window->TabSheetFecha;
    EXPECT_EQ(fecha.EDCodCliente->text(), "1");
    EXPECT_EQ(fecha.EditCliNome->text(), "CONSUMIDOR FINAL");
    EXPECT_EQ(fecha.EditOperacao->text(), "O");
    EXPECT_EQ(fecha.LBOperacao->text(), "Orçamento");
    EXPECT_EQ(dav::vStatusDAV, "ABERTO");
    EXPECT_EQ(window->CODIGO_CLIENTE, "1");
}

}  // namespace
