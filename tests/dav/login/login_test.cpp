// The entry password panel: login, cash-register state, access code,
// re-entry and the profit page's password; and the pages each leaves hidden,
// which no wheel, key or click reaches.
#include "dav/core/cashdesk/caixa.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/program/state.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/configtab.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "shared/core/accesscode.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/hidden_tabs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kSecaoMaria = dav::registerSection(kCnpj, QStringLiteral("7"));

class Login : public MainWindowTest {
protected:
    Login()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        addUser(8, QStringLiteral("JOAO"), QStringLiteral("JOAO2"), QStringLiteral("CAIXA"), QStringLiteral("True"));
    }
    void useBarcodeLayout() { setCompany({{QStringLiteral("DAV_MODELO_VISUAL"), "PDV"}}); }
    void registerOpenedToday() { setControle(kSecaoMaria, QStringLiteral("DATA_ABERTURA"), QStringLiteral("13/03/2025")); }
    bool loggedIn() const { return !dav::vSenhaFunc.isEmpty(); }
};

TEST_F(Login, AKnownPasswordLogsTheUserIn)
{
    start();
    typePassword(QStringLiteral("maria1"));

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
    EXPECT_EQ(dav::vCodFunc, "7");
    EXPECT_EQ(dav::vNomeFunc, "MARIA");
    EXPECT_EQ(dav::vCodUsuario, "7");
    EXPECT_EQ(dav::vNomeUsuario, "MARIA");
    EXPECT_EQ(dav::vCargoFunc, "VENDEDOR");
    EXPECT_EQ(dav::vSenhaFunc, "MARIA1");
    EXPECT_EQ(dav::vAguardandoSenha, "N");
    EXPECT_EQ(window->windowTitle(), "DAV - DOCUMENTO AUXILIAR DE VENDA - v 1.0.0.0    F: 7-MARIA");
    EXPECT_TRUE(window->PanelSenha->isHidden());
    EXPECT_TRUE(window->EditSenhaEntrada->text().isEmpty());
    EXPECT_TRUE(window->PageControl->isEnabled());
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);
    EXPECT_EQ(window->TabSheetItens->StringGridItem->currentColumn(), 1);
    EXPECT_TRUE(window->TabSheetItens->Label144->isHidden()) << "MARIA does not see cost prices";
    EXPECT_TRUE(cashDialogCalls.empty()) << "the order grid keeps no cash-register state";
}

TEST_F(Login, AUserWhoSeesCostsGetsTheCostPrice)
{
    start();
    typePassword(QStringLiteral("JOAO2"));
    EXPECT_EQ(dav::vCargoFunc, "CAIXA");
    EXPECT_FALSE(window->TabSheetItens->Label144->isHidden());
    EXPECT_FALSE(window->TabSheetItens->DBText25->isHidden());
}

TEST_F(Login, AnUnknownOrEmptyPasswordIsRefused)
{
    struct Case {
        const char *typed;
        const char *message;
    };
    for (const Case c : {Case{"XPTO", "Nenhum vendedor encontrado com esta senha!"},
                         Case{"", "Preencha o campo com sua senha!"}}) {
        ScopedScriptedDialogs shown;
        start();
        typePassword(QString::fromLatin1(c.typed));

        ASSERT_EQ(shown->shown().size(), 1u) << c.typed;
        EXPECT_EQ(shown->shown()[0].text, c.message);
        EXPECT_EQ(shown->shown()[0].title, "::: Aviso :::");
        EXPECT_EQ(window->LBMSN_Senha->text(), "Senha entrada");
        EXPECT_FALSE(window->PanelSenha->isHidden());
        EXPECT_FALSE(window->PageControl->isEnabled());
        EXPECT_FALSE(loggedIn());
        EXPECT_TRUE(dav::vCodFunc.isEmpty());
    }
}

TEST_F(Login, APasswordFromTheCommandLineStaysInTheFieldAndLogsIn)
{
    dav::vParamSenha = QStringLiteral("maria1");
    start();
    window->EditSenhaEntradaEnter();
    EXPECT_EQ(window->EditSenhaEntrada->text(), "MARIA1");

    QTest::keyClick(window->EditSenhaEntrada, Qt::Key_Return);
    EXPECT_EQ(dav::vCodFunc, "7");
}

TEST_F(Login, AUserOfACompanyListShowsThatCompanysName)
{
    setSwitch(QStringLiteral("MULTEMP_DB"), QStringLiteral("SIM"));
    exec(QStringLiteral("INSERT INTO MULTIEMP (CODIGO, NOMEFANTASIA) VALUES (3, 'FILIAL CENTRO')"));
    exec(QStringLiteral("UPDATE FUNCION SET ID_MULTEMP = 3 WHERE CODIGO = 7"));
    start();
    typePassword(QStringLiteral("MARIA1"));
    EXPECT_EQ(dav::vIdMultEmp, "3");
    EXPECT_EQ(dav::vNomeFantasia, "FILIAL CENTRO");
    EXPECT_EQ(window->LabelNomeEmpresa->text(), "FILIAL CENTRO");
}

TEST_F(Login, InTheSupermarketLayoutARegisterNotOpenedTodayOpensTheCashOpening)
{
    struct Case {
        const char *layout;
        const char *supermarketSwitch;
        const char *dataAbertura;  // nullptr: no record
        const char *caixaPorFunc;
        bool opens;
    };
    const Case cases[] = {
        {"PDV", "NAO", nullptr, "NAO", true},
        {"PDV", "NAO", "12/03/2025", "NAO", true},
        {"PEDIDO", "SIM", "12/03/2025", "NAO", true},
        {"PDV", "NAO", "13/03/2025", "NAO", false},
        {"PDV", "NAO", "12/03/2025", "SIM", false},
        {"PEDIDO", "NAO", "12/03/2025", "NAO", false},
    };
    for (const Case &c : cases) {
        const QString label = QStringLiteral("%1 %2 %3 %4").arg(c.layout, c.supermarketSwitch,
                                                                c.dataAbertura ? c.dataAbertura : "-", c.caixaPorFunc);
        setCompany({{QStringLiteral("DAV_MODELO_VISUAL"), QString::fromLatin1(c.layout)}});
        setSwitch(QStringLiteral("DAV_SUPERMEC"), QString::fromLatin1(c.supermarketSwitch));
        setSwitch(QStringLiteral("CAIXA_POR_FUNC"), QString::fromLatin1(c.caixaPorFunc));
        setControle(kSecaoMaria, QStringLiteral("DATA_ABERTURA"), c.dataAbertura ? QString::fromLatin1(c.dataAbertura) : QString());
        cashDialogCalls.clear();
        dav::resetState();

        start();
        typePassword(QStringLiteral("MARIA1"));

        EXPECT_TRUE(loggedIn()) << label.toStdString();
        if (c.opens) {
            ASSERT_EQ(cashDialogCalls.size(), 1u) << label.toStdString();
            EXPECT_EQ(cashDialogCalls[0].mode, "AB");
            EXPECT_EQ(cashDialogCalls[0].codFunc, "7") << "the dialog opens for the user just logged in";
        } else {
            EXPECT_TRUE(cashDialogCalls.empty()) << label.toStdString();
        }
    }
    EXPECT_EQ(controle(kSecaoMaria, QStringLiteral("DATA_FECHAMENTO")), dav::kDataSemRegistro);
}

TEST_F(Login, TheCashStateOfTheUserComesFromControleIni)
{
    useBarcodeLayout();
    setControle(dav::cashDeskSection(kCnpj), QStringLiteral("NCAIXA"), QStringLiteral("02"));
    start();
    typePassword(QStringLiteral("MARIA1"));

    EXPECT_EQ(dav::vCodVendedorPDV, "7");
    EXPECT_EQ(window->TSPDV->LBUsuario->text(), "MARIA");
    EXPECT_EQ(window->TSPDV->lbNCaixa->text(), "02");
    EXPECT_EQ(dav::vDataAbertura, dav::kDataSemRegistro);
    EXPECT_EQ(controle(kSecaoMaria, QStringLiteral("DATA_ABERTURA")), dav::kDataSemRegistro);
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSPDV);
}

TEST_F(Login, ARegisterClosedTodayBlocksTheLogin)
{
    useBarcodeLayout();
    setControle(kSecaoMaria, QStringLiteral("DATA_FECHAMENTO"), QStringLiteral("13/03/2025"));
    start();
    typePassword(QStringLiteral("MARIA1"));

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "CAIXA FECHADO FUNC: 7-MARIA");
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Information);
    EXPECT_EQ(window->LabelNomeEmpresa->text(), "CAIXA FECHADO FUNC: 7-MARIA");
    EXPECT_FALSE(window->TabSheetItens->StringGridItem->isEnabled());
    EXPECT_FALSE(window->PanelSenha->isHidden());
    EXPECT_TRUE(window->EditSenhaEntrada->text().isEmpty());
    EXPECT_FALSE(loggedIn());
    EXPECT_TRUE(cashDialogCalls.empty());
}

TEST_F(Login, OnTheOrderGridARegisterClosedTodayIsOnlyCheckedByTheSale)
{
    setControle(kSecaoMaria, QStringLiteral("DATA_FECHAMENTO"), QStringLiteral("13/03/2025"));
    start();
    typePassword(QStringLiteral("MARIA1"));
    EXPECT_TRUE(loggedIn());

    EXPECT_TRUE(window->VerificarFechado());
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"CAIXA FECHADO!"});
    EXPECT_EQ(window->LabelNomeEmpresa->text(), "CAIXA FECHADO");
    EXPECT_FALSE(window->TabSheetItens->StringGridItem->isEnabled());
}

TEST_F(Login, ARegisterNotClosedTodayLetsTheSaleGoOn)
{
    start();
    typePassword(QStringLiteral("MARIA1"));
    setControle(kSecaoMaria, QStringLiteral("DATA_FECHAMENTO"), QStringLiteral("12/03/2025"));

    EXPECT_FALSE(window->VerificarFechado());
    EXPECT_EQ(dav::vDataFechamento, "12/03/2025");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(Login, AWrongPasswordAtTheReentryKeepsTheOperatorOfTheSale)
{
    useBarcodeLayout();
    registerOpenedToday();
    start();
    typePassword(QStringLiteral("MARIA1"));
    ASSERT_EQ(dav::vCodFunc, "7");

    for (const char *typed : {"JOAO2", "NINGUEM"}) {
        ScopedScriptedDialogs shown;
        reopenPasswordPanel(QStringLiteral("SAIR_DAV"));
        typePassword(QString::fromLatin1(typed));

        EXPECT_EQ(shown->shownTexts(), QStringList{"Senha não confere com a senha inicial. Tente novamente!"}) << typed;
        EXPECT_EQ(dav::vCodFunc, "7") << typed;
        EXPECT_EQ(dav::vNomeFunc, "MARIA") << typed;
        EXPECT_EQ(dav::vCodUsuario, "7") << typed;
        EXPECT_EQ(dav::vCodVendedorPDV, "7") << typed;
        EXPECT_EQ(window->TSPDV->LBUsuario->text(), "MARIA") << typed;
        EXPECT_FALSE(dav::endRequested()) << typed;
        EXPECT_TRUE(window->PanelSenha->isHidden());
        EXPECT_TRUE(window->PageControl->isEnabled());
    }
}

TEST_F(Login, TheUsersOwnPasswordAtTheReentryConfirmsTheExit)
{
    start();
    typePassword(QStringLiteral("MARIA1"));
    reopenPasswordPanel(QStringLiteral("SAIR_DAV"));
    typePassword(QStringLiteral("MARIA1"));

    EXPECT_TRUE(dav::endRequested());
    EXPECT_EQ(dav::requestedExitCode(), 0);
}

TEST_F(Login, TheUsersOwnPasswordAtTheReentryCancelsTheSaleWhenConfirmed)
{
    start();
    typePassword(QStringLiteral("MARIA1"));
    auto putSaleOnScreen = [&] {
        dav::vNumDAV = 12;
        dav::TextGrid &itens = window->TabSheetItens->StringGridItem->cells();
        itens.setRowCount(3);
        itens.setCell(0, 0, QStringLiteral("1002"));
        window->TabSheetFecha->EditCliNome->setText(QStringLiteral("ANA PAULA"));
        window->LabelGeralVlrTotal->setText(QStringLiteral("25,90"));
        window->showPage(window->TabSheetFecha);
    };

    putSaleOnScreen();
    reopenPasswordPanel(QStringLiteral("CANCELAR_DAV"));
    dialogs->answer(dialogs::Button::No);
    typePassword(QStringLiteral("MARIA1"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Cancelar a DAV ?"});
    EXPECT_EQ(window->TabSheetItens->StringGridItem->cells().rowCount(), 3);
    EXPECT_EQ(window->TabSheetFecha->EditCliNome->text(), "ANA PAULA");
    EXPECT_TRUE(window->PanelSenha->isHidden());

    reopenPasswordPanel(QStringLiteral("CANCELAR_DAV"));
    dialogs->answer(dialogs::Button::Yes);
    typePassword(QStringLiteral("MARIA1"));
    EXPECT_EQ(dav::vNumDAV, 0);
    EXPECT_EQ(window->LabelUltDav->text(), "Número DAV: 0");
    EXPECT_EQ(window->TabSheetItens->StringGridItem->cells().rowCount(), 1);
    EXPECT_EQ(window->TabSheetItens->StringGridItem->cells().cell(0, 0), "");
    EXPECT_TRUE(window->TabSheetFecha->EditCliNome->text().isEmpty());
    EXPECT_EQ(window->LabelGeralVlrTotal->text(), "0,00");
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);
    EXPECT_FALSE(window->isTabVisible(window->TabSheetFecha));
    EXPECT_FALSE(dav::endRequested());
}

TEST_F(Login, TheAccessCodeOpensTheDeviceSettings)
{
    shared::AccessCode(QStringLiteral("DAV"), QStringLiteral("CodigoConfig")).set(QStringLiteral("CFG12345"));
    useBarcodeLayout();
    start();
    typePassword(QStringLiteral("cfg12345"));

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSConfig);
    EXPECT_EQ(window->TSConfig->pageControl->currentWidget(), window->TSConfig->tsImpressora);
    EXPECT_FALSE(window->isTabVisible(window->TabSheetItens));
    EXPECT_TRUE(window->PanelSenha->isHidden());
    EXPECT_TRUE(window->PageControl->isEnabled());
    EXPECT_EQ(dav::vSenhaFunc, "CFG12345");
    EXPECT_EQ(dav::vAguardandoSenha, "N");
    EXPECT_TRUE(cashDialogCalls.empty()) << "the access code is no login";
}

// From the controls of the device settings, Ctrl+Tab goes round their tabs
// and Ctrl+Shift+Tab back, each from the control the last one left the
// focus on: the scale tab's first control, a combo box, stops neither.
TEST_F(Login, CtrlTabGoesRoundTheDeviceSettingsTabsFromTheirControls)
{
    shared::AccessCode(QStringLiteral("DAV"), QStringLiteral("CodigoConfig")).set(QStringLiteral("CFG12345"));
    start();
    typePassword(QStringLiteral("CFG12345"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QTabWidget &tabs = *window->TSConfig->pageControl;
    window->TSConfig->cbxModelo->setFocus();
    auto reached = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QStringList captions;
        for (int press = 0; press < 4; ++press) {
            QWidget *focused = QApplication::focusWidget();
            if (!focused) return captions << QStringLiteral("(no focus)");
            QTest::keyClick(focused, key, modifiers);
            captions << tabs.tabText(tabs.currentIndex());
        }
        return captions;
    };

    EXPECT_EQ(reached(Qt::Key_Tab, Qt::ControlModifier).join(u'|').toStdString(),
              "Balança|Pagamento Pix|Impressora|Balança");
    EXPECT_EQ(reached(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier).join(u'|').toStdString(),
              "Impressora|Pagamento Pix|Balança|Impressora");
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSConfig);
}

TEST_F(Login, WithoutAnAccessCodeSetNoEntryOpensTheSettings)
{
    start();
    typePassword(QStringLiteral("CFG12345"));
    EXPECT_FALSE(window->isTabVisible(window->TSConfig));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Nenhum vendedor encontrado com esta senha!"});
}

TEST_F(Login, TheProfitPageNeedsItsSupervisorPassword)
{
    start();
    typePassword(QStringLiteral("MARIA1"));
    auto askProfitPassword = [&] {
        window->setTabVisible(window->TabSheetItens, false);
        window->LBMSN_Senha->setText(QStringLiteral("Apuração Custo"));
        window->PanelSenha->show();
        window->EditSenhaEntradaEnter();
    };

    askProfitPassword();
    typePassword(QStringLiteral("GERENTE"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Senha de acesso a lucratividade não Confere, verifique com o gerente!"});
    EXPECT_FALSE(window->isTabVisible(window->TSLucratic));
    EXPECT_FALSE(window->PanelSenha->isHidden());
    EXPECT_TRUE(window->EditSenhaEntrada->text().isEmpty());

    typePassword(QStringLiteral("custo"));
    EXPECT_EQ(window->PageControl->currentWidget(), window->TSLucratic);
    EXPECT_TRUE(window->PanelSenha->isHidden());
    EXPECT_EQ(dav::vCodFunc, "7");

    askProfitPassword();
    typePassword(QString());
    EXPECT_TRUE(window->PanelSenha->isHidden());
    EXPECT_TRUE(window->isTabVisible(window->TabSheetItens));
}

TEST_F(Login, NoWheelKeyOrClickReachesAPageTheLoginTheLayoutOrAPasswordLeavesHidden)
{
    shared::AccessCode(QStringLiteral("DAV"), QStringLiteral("CodigoConfig")).set(QStringLiteral("CFG12345"));
    const QStringList pages{"Produtos", "Fechamento", "Contas à receber", "Pesquisa Produto", "Dav Aberto",
                            "Controle Cheque", "Custo", "Config", "ImpMemo", "Comanda", "Caixa", "Pesq. Produto PDV"};
    struct Place {
        const char *window;
        const char *layout;  // DAV_MODELO_VISUAL
        std::function<void()> reach;
        QStringList shown;
    };
    const Place places[] = {
        {"before the login (the pages locked)", "PEDIDO", [] {}, {"Produtos"}},
        {"a seller's login, order layout", "PEDIDO", [this] { typePassword(QStringLiteral("MARIA1")); }, {"Produtos"}},
        {"a seller's login, barcode layout", "PDV", [this] { typePassword(QStringLiteral("MARIA1")); }, {"Caixa"}},
        {"the access code, order layout", "PEDIDO", [this] { typePassword(QStringLiteral("CFG12345")); }, {"Config"}},
        // The barcode layout's own page stays, as in the original.
        {"the access code, barcode layout", "PDV", [this] { typePassword(QStringLiteral("CFG12345")); },
         {"Config", "Caixa"}},
        {"the profit password", "PEDIDO",
         [this] {
             typePassword(QStringLiteral("MARIA1"));
             QTest::keyClick(window.get(), Qt::Key_F4);
             typePassword(QStringLiteral("CUSTO"));
         },
         {"Custo"}},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.window);
        setCompany({{QStringLiteral("DAV_MODELO_VISUAL"), QString::fromLatin1(place.layout)}});
        dav::resetState();
        start();
        place.reach();
        ASSERT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
        QStringList hidden = pages;
        for (const QString &shown : place.shown) hidden.removeOne(shown);
        expectHiddenTabsOutOfReach(*window, QStringLiteral("Produtos"), hidden, place.shown);
        EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
        window.reset();
    }
}

TEST_F(Login, AStoredDateThatIsNoDateFailsTheCashTest)
{
    setControle(kSecaoMaria, QStringLiteral("DATA_FECHAMENTO"), QStringLiteral("31/02/2025"));
    dav::vCNPJEmpresa = kCnpj;
    dav::vCodFunc = QStringLiteral("7");
    EXPECT_THROW(dav::registerClosedToday(), std::exception);
}

TEST(InputSenha, TheTypedPasswordInCapitalsOrTheValueGivenWhenCancelled)
{
    ScopedScriptedDialogs dialogs;
    dialogs->answerText(QStringLiteral("segredo"));
    dialogs->answerCancel();

    // Taken in capitals, as passwords are compared.
    EXPECT_EQ(dav::InputBoxPass(QStringLiteral("Senha"), QStringLiteral("Digite a senha"), {}), "SEGREDO");
    EXPECT_EQ(dav::InputBoxPass(QStringLiteral("Senha"), QStringLiteral("Digite a senha"), QStringLiteral("X")), "X");
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[0].title, "Senha");
    EXPECT_EQ(dialogs->shown()[0].text, "Digite a senha");
    EXPECT_TRUE(dialogs->shown()[0].masked);
    EXPECT_EQ(dialogs->shown()[1].value, "X");
}

}  // namespace
