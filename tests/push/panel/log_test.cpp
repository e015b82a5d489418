// Logs/agente.log: the error entry of an exception and the push's log
// entries, their bytes, and the two viewers.
#include "platform/text/codepage.h"
#include "push/core/mensageiro/agentlog.h"
#include "push/ui/mainwindow/pages/configgestao.h"
#include "push/ui/mainwindow/pages/log.h"
#include "push/ui/startup/errorhandler.h"
#include "shared/core/guardedapp.h"
#include "tests/push/panel/panel_fixture.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QString kLog = QStringLiteral("Logs/agente.log");

class AgentLog : public ::testing::Test {
protected:
    AgentLog() { QDir(root.filePath(QStringLiteral("Logs"))).removeRecursively(); }

    TempGolmRoot root;
    ScopedFakeClock clock{kQuinta10h.addSecs(5)};
    ScopedScriptedDialogs dialogs;
};

TEST_F(AgentLog, AnExceptionIsShownOnceAndWrittenOnceInTheAnsiCodePage)
{
    const bool delivered = shared::deliverGuarded([]() -> bool { throw std::runtime_error("Falha na configuração"); },
                                                  mensageiro::handleError);
    EXPECT_FALSE(delivered);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Falha na configuração")});
    EXPECT_EQ(root.readFile(kLog),
              QByteArray("ERRO: Falha na configura\xE7\xE3o Dia: 05/03/2026 Hora: 10:00:05 MENSAGEIRO \r\n"))
        << "the Logs folder is made";
}

TEST_F(AgentLog, GeralogWritesTheTextAndAnEmptyLineAndRaisesWhenItCannot)
{
    mensageiro::TDM dm;
    dm.geralog(QStringLiteral("Cabeçalho"));
    dm.geralog(QStringLiteral("{\"Dados\":[]}"));
    EXPECT_EQ(root.readFile(kLog), QByteArray("Cabe\xE7" "alho\r\n\r\n{\"Dados\":[]}\r\n\r\n"));

    QDir(root.filePath(QStringLiteral("Logs"))).removeRecursively();
    root.writeFile(QStringLiteral("Logs"), "a file where the folder goes");
    EXPECT_THROW(dm.geralog(QStringLiteral("texto")), std::runtime_error);
    EXPECT_NO_THROW(mensageiro::registrarErro(QStringLiteral("dropped, never raised")));
}

class LogViewers : public PanelTest {
protected:
    QStringList lines(const QPlainTextEdit *memo) const { return memo->toPlainText().split(u'\n'); }
    // As a code would have left it.
    void showConfigGestao()
    {
        QTabWidget *tabs = window->PageControl1;
        tabs->setTabVisible(tabs->indexOf(window->TSConfigGestao), true);
        tabs->setCurrentWidget(window->TSConfigGestao);
    }
};

TEST_F(LogViewers, LerArquivoLogAddsTheLinesAgainAndVisualizarLogShowsThemOnce)
{
    root.writeFile(kLog, text::toWin1252(QStringLiteral("ERRO: um\r\nEmpresa\r\n\r\n")));
    open();
    const QStringList file{QStringLiteral("ERRO: um"), QStringLiteral("Empresa"), QString()};

    window->SpeedButton5Click();
    EXPECT_TRUE(window->TSConfigGestao->MemoLog->toPlainText().isEmpty()) << "only while its tab is the active one";
    showConfigGestao();
    window->SpeedButton5Click();
    window->SpeedButton5Click();
    EXPECT_EQ(lines(window->TSConfigGestao->MemoLog), file + file);

    window->BTLogClick();
    window->BTLogClick();
    EXPECT_EQ(lines(window->TSLog->Memo3), file);
}

TEST_F(LogViewers, AFileThatCannotBeOpenedIsSaidInBothViewers)
{
    open();
    showConfigGestao();
    window->SpeedButton5Click();
    window->BTLogClick();
    window->BTLogClick();
    const QStringList said{QStringLiteral("Erro na abertura do arquivo !!!")};
    EXPECT_EQ(lines(window->TSConfigGestao->MemoLog), said);
    EXPECT_EQ(lines(window->TSLog->Memo3), said);
}

}  // namespace
