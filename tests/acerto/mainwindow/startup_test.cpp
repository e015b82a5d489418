// The start of the program: the refusal outside the suite, the connection
// timer, the settings of the window, the date check, the command line's
// customer and the log of the failures nothing caught.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/errors.h"
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/grid.h"
#include "acerto/ui/startup/startup.h"
#include "platform/text/conversionerror.h"
#include "tests/acerto/support/acertowindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(AcertoStart, AMultiCompanyInstallRefusesToStartWithoutTheConnection)
{
    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    root.writeFile(QStringLiteral("multiemp.db"), QByteArray());

    EXPECT_EQ(acerto::runAcerto({QStringLiteral("acerto")}), 1);

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "Execute este programa através do GOLM.");
    EXPECT_EQ(dialogs->shown()[0].title, "::: Aviso :::");
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Warning);
    acerto::resetState();
}

using Start = AcertoWindowTest;

TEST_F(Start, ADatabaseThatCannotBeReachedEndsTheProgram)
{
    start(root.filePath(QStringLiteral("nao-existe.fdb")));

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "Não foi possível conectar no Banco!");
    EXPECT_EQ(dialogs->shown()[0].title, "::: ERRO 001 :::");
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Error);
    EXPECT_TRUE(window->hasEnded());
    EXPECT_EQ(window->exitCode(), 1);
    EXPECT_TRUE(window->LabelEmpresa->text().isEmpty());
}

TEST_F(Start, TheWindowTakesTheCompanysRatesNameAndSwitches)
{
    setSwitch(QStringLiteral("AC_ORDEM"), QStringLiteral("SIM"));
    setSwitch(QStringLiteral("ACERTO_HB_DATA"), QStringLiteral("SIM"));

    start();

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
    EXPECT_FALSE(window->hasEnded());
    EXPECT_EQ(window->windowTitle(), "GOLM Acerto - Taxa M: 6 - D: 0,2  - v 1.0.0.0");
    EXPECT_EQ(window->LabelEmpresa->text(), kNomeFantasia);
    EXPECT_EQ(window->Label21->text(), "Dias para bloquear: 30");
    EXPECT_EQ(window->StatusBar1->text(), database.path());
    EXPECT_EQ(window->MaskEditCliData->text(), "20/03/2024");
    EXPECT_TRUE(window->MaskEditCliData->isEnabled());
    EXPECT_EQ(window->dateFirst, "SIM");
    EXPECT_TRUE(window->RBCompra->isChecked());
    EXPECT_EQ(window->order, acerto::Ordem::DataLanc);
    EXPECT_EQ(acerto::vTela, "UPrincipal");
    EXPECT_EQ(window->focusWidget(), window->EditCliCod);
}

// The window is made for an 864 x 609 client area, centred on the screen:
// so it opens on the counter's screen; a screen with less room (800 x 600)
// gets it whole, title bar and borders included, as wide as the screen,
// the form scrolling to the button that takes the focus ("Sair", at its
// right edge).
TEST_F(Start, TheWindowOpensWholeCentredOnTheScreenItOpensOn)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the tests' screens, large and small";
    for (QScreen *screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        window = std::make_unique<acerto::TFormPrincipal>(dm, database.path());
        window->move(screen->geometry().topLeft());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const QRect available = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(available.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                               << frame.height();
        EXPECT_LE((frame.center() - available.center()).manhattanLength(), 2);
        if (available.width() > 1000) EXPECT_EQ(window->size(), QSize(864, 609));
        else EXPECT_EQ(frame.width(), available.width()) << "as wide as the screen";
        window->BitBtnSair->setFocus();
        EXPECT_EQ(window->BitBtnSair->visibleRegion(), QRegion(window->BitBtnSair->rect()));
    }
}

TEST_F(Start, AComputerDateOtherThanTheSystemDateEndsTheProgram)
{
    setCompany({{QStringLiteral("USAR_CONTROLE_ABERTURA"), QStringLiteral("SIM")},
                {QStringLiteral("DATAATUALIZA"), QDate(2024, 3, 19)}});

    start();

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "Data do computador não confere com a data do sistema, VERIFIQUE!\n"
                                        "Data do computador: 20/03/2024\n"
                                        "Data do Sistema.....: 19/03/2024");
    EXPECT_EQ(dialogs->shown()[0].title, "::: Aviso :::");
    EXPECT_TRUE(window->hasEnded());
}

TEST_F(Start, TheCommandLinesCustomerIsListedOnceStarted)
{
    addCliente(2, QStringLiteral("ANA PAULA"), "1000");
    addConta(Conta().vence(kHoje.addDays(-10)));
    acerto::vParamCliente = QStringLiteral(" 2 ");

    start();

    EXPECT_EQ(window->EditCliCod->text(), "2");
    EXPECT_EQ(window->EditCliNome->text(), "ANA PAULA");
    EXPECT_EQ(cell(acerto::coluna::kValorJuros, 1), "102,00");
    EXPECT_EQ(window->focusWidget(), window->StringGridContasCli);
}

TEST_F(Start, WithTheDateFirstTheCommandLinesCustomerWaitsAtTheDate)
{
    setSwitch(QStringLiteral("ACERTO_HB_DATA"), QStringLiteral("SIM"));
    addCliente(2, QStringLiteral("ANA PAULA"), "1000");
    addConta(Conta());
    acerto::vParamCliente = QStringLiteral("2");

    start();

    EXPECT_EQ(window->EditCliNome->text(), "ANA PAULA");
    EXPECT_TRUE(cell(acerto::coluna::kId, 1).isEmpty());
    EXPECT_EQ(window->focusWidget(), window->MaskEditCliData);

    key(window->MaskEditCliData, Qt::Key_Return);
    EXPECT_EQ(acerto::vDataBaixa, "20/03/2024");
    EXPECT_EQ(cell(acerto::coluna::kValor, 1), "100,00");
    EXPECT_EQ(window->focusWidget(), window->StringGridContasCli);
}

TEST_F(Start, AFailureNothingCaughtGoesToTheErrorTableAndArquivoLog)
{
    try {
        throw text::ConversionError(QStringLiteral("'12A' is not a valid integer value"));
    } catch (const std::exception &e) {
        acerto::registrarFalhaNaoTratada(e);
    }

    const QStringList lines = QString::fromLatin1(root.readFile(QStringLiteral("arquivo.log"))).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "'12A' is not a valid integer value text::ConversionError");
    EXPECT_EQ(lines[1], "Data: 20/03/2024 Hora: 10:00:00 ACERTO");
    const auto erro = row(QStringLiteral("SELECT APLICATIVO, MSN FROM ERROS"));
    ASSERT_TRUE(erro);
    EXPECT_EQ((*erro)["APLICATIVO"].asString(), "ACERTO");
    EXPECT_EQ((*erro)["MSN"].asString(), "'12A' is not a valid integer value");
}

}  // namespace
