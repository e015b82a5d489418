// The service buttons of "Config. Gestão", the console output, the
// connection failure's box from another thread, and the test tab's request.
#include "platform/ini/inifile.h"
#include "platform/service/servicecontrol.h"
#include "push/core/service/sentinela.h"
#include "push/ui/mainwindow/pages/configgestao.h"
#include "push/ui/mainwindow/pages/testejson.h"
#include "shared/core/accesscode.h"
#include "tests/platform/http/tls_test_server.h"
#include "tests/platform/service/stub_systemctl.h"
#include "tests/push/panel/panel_fixture.h"
#include "tests/support/fake_launcher.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class ServiceButtons : public PanelTest {
protected:
    QString stop() const
    {
        return ini::IniFile(root.filePath(QStringLiteral("servicogolm.ini")))
            .readString(QStringLiteral("ServicoGOLM"), QStringLiteral("Stop"));
    }
    QString memo() const { return window->TSConfigGestao->Memo->toPlainText(); }
    QString agenteLog() const { return QString::fromLatin1(root.readFile(QStringLiteral("Logs/agente.log"))); }

    ScopedFakeLauncher launcher;
};

TEST_F(ServiceButtons, InstallWritesStopFirstAndSaysASentinelaThatIsNotThere)
{
    launcher->setStartResult(proc::LaunchStatus::NotFound);
    open().SpeedButton1Click();
    ASSERT_TRUE(processUntil([&] { return idle(); }));
    EXPECT_EQ(stop(), QStringLiteral("NAO")) << "written although the start failed";
    ASSERT_EQ(launcher->requests().size(), 1u);
    EXPECT_EQ(launcher->requests()[0].programKey, QStringLiteral("Sentinela"));
    EXPECT_EQ(launcher->requests()[0].args, QStringList{QStringLiteral("/install")});
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Programa não encontrado: Sentinela")});
    EXPECT_TRUE(agenteLog().startsWith(QStringLiteral("ERRO: Programa n"))) << "logged like any error";

    launcher->setStartResult(proc::LaunchStatus::Started);
    window->SpeedButton4Click();
    EXPECT_EQ(launcher->requests().back().args, QStringList{QStringLiteral("/uninstall")});
    EXPECT_FALSE(launcher->requests().back().waited);
    EXPECT_EQ(stop(), QStringLiteral("NAO"));
    EXPECT_EQ(dialogs->shown().size(), 1u) << "a started program is not said";
}

TEST_F(ServiceButtons, InstallAndUninstallSayTheSettingThatNamesNoSentinela)
{
    launcher->setStartResult(proc::LaunchStatus::NotConfigured);
    const QString said = QStringLiteral("Programa não configurado (programs.ini [Programas] Sentinela)");
    open().SpeedButton1Click();
    ASSERT_TRUE(processUntil([&] { return idle(); }));
    EXPECT_EQ(stop(), QStringLiteral("NAO")) << "written before";
    EXPECT_EQ(dialogs->shownTexts(), QStringList{said});
    EXPECT_TRUE(agenteLog().startsWith(QStringLiteral("ERRO: ") + said)) << "logged like any error";
    EXPECT_TRUE(memo().isEmpty());

    window->SpeedButton4Click();
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{said, said}));
}

TEST_F(ServiceButtons, EnterOnInstallLeavesTheFocusOnNoOtherServiceButton)
{
    shared::AccessCode(QStringLiteral("Mensageiro"), QStringLiteral("Codigo1")).set(QStringLiteral("CFG12345"));
    open();
    enterCode(QStringLiteral("CFG12345"));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->TSConfigGestao->SpeedButton1);
    press(Qt::Key_Return);
    ASSERT_TRUE(processUntil([&] { return idle(); }));
    ASSERT_EQ(launcher->requests().size(), 1u) << "installed";
    EXPECT_EQ(QApplication::focusWidget(), window->PageControl1->tabBar())
        << "not on \"Desinstalar serviço\", the next button, while \"Instalar\" was switched off";
    press(Qt::Key_Return);
    ASSERT_TRUE(processUntil([&] { return idle(); }));
    EXPECT_EQ(launcher->requests().size(), 1u) << "one more Enter removes nothing";
}

TEST_F(ServiceButtons, InstallWaitsForSentinelaAndShowsWhatItSaidAndItsFailure)
{
    struct Case {
        const char *what;
        int exitCode;
        QString output;
        QString memo;
    };
    const Case cases[] = {
        {"refused", 1, QStringLiteral("Failed to enable unit: Access denied\n"),
         QStringLiteral("Failed to enable unit: Access denied\nFalha na instalação do serviço (código de saída 1).")},
        {"silent failure", 3, QString(), QStringLiteral("Falha na instalação do serviço (código de saída 3).")},
        {"killed", -1, QStringLiteral("Installing"),
         QStringLiteral("Installing\nFalha na instalação do serviço (código de saída -1).")},
        {"installed", 0, QStringLiteral("Created symlink srvgolm.service.\n"),
         QStringLiteral("Created symlink srvgolm.service.\n")},
    };
    open();
    for (const Case &c : cases) {
        launcher->setRunResult(c.exitCode);
        launcher->setRunOutput(c.output);
        window->TSConfigGestao->Memo->setPlainText(QStringLiteral("anterior"));
        window->SpeedButton1Click();
        EXPECT_FALSE(window->TSConfigGestao->SpeedButton1->isEnabled()) << c.what << ": one command at a time";
        ASSERT_TRUE(processUntil([&] { return idle(); })) << c.what;
        EXPECT_TRUE(launcher->requests().back().waited) << c.what;
        EXPECT_EQ(memo(), c.memo) << c.what;
        EXPECT_TRUE(window->TSConfigGestao->SpeedButton1->isEnabled()) << c.what;
    }
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Erro ao executar o comando.")})
        << "sentinela ran: what it said is in the memo, and a run that crashed or timed out is also told in a box";
}

TEST_F(ServiceButtons, StopWritesStopAndDoesNotWaitForTheService)
{
    open().SpeedButton3Click();
    EXPECT_EQ(stop(), QStringLiteral("SIM"));
    ASSERT_TRUE(processUntil([&] { return idle(); }));
    EXPECT_EQ(control.commands().last(), QStringLiteral("stop"));
    EXPECT_TRUE(memo().isEmpty());
}

TEST_F(ServiceButtons, StartShowsTheWholeOutputOfTheCommandWithItsErrors)
{
    StubSystemctl stub;
    const QByteArray longLine = QByteArray(300, 'x') + '\n';
    stub.answer(QStringLiteral("start"), longLine, 1, "Falha ao iniciar srvgolm.service: Acesso negado\n");
    service::SystemdServiceControl systemd(QString::fromLatin1(push::kUnidade));
    open(&systemd);
    window->TSConfigGestao->Memo->setPlainText(QStringLiteral("anterior"));

    window->SpeedButton2Click();
    EXPECT_TRUE(memo().isEmpty()) << "cleared first";
    EXPECT_FALSE(window->TSConfigGestao->SpeedButton2->isEnabled()) << "one command at a time";
    ASSERT_TRUE(processUntil([&] { return idle(); }));
    EXPECT_EQ(memo(),
              QString::fromLatin1(longLine) + QStringLiteral("Falha ao iniciar srvgolm.service: Acesso negado\n"));
    EXPECT_EQ(stub.calls().last(), QStringLiteral("--no-ask-password start srvgolm.service"));
    EXPECT_TRUE(window->TSConfigGestao->SpeedButton2->isEnabled());
    EXPECT_TRUE(dialogs->shown().empty()) << "a command that ran is not an error of the panel";
}

TEST_F(ServiceButtons, ACommandThatCannotRunIsSaid)
{
    control.answerNext({-1, QStringLiteral("Programa não encontrado: systemctl")});
    open().SpeedButton2Click();
    ASSERT_TRUE(processUntil([&] { return idle(); }));
    EXPECT_EQ(memo(), QStringLiteral("Programa não encontrado: systemctl"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Erro ao executar o comando.")});
}

// Records the thread each box was shown on.
class ThreadRecordingDialogs : public ScriptedDialogs {
public:
    dialogs::Button ask(const dialogs::Message &message) override
    {
        onThreads.push_back(QThread::currentThread());
        return ScriptedDialogs::ask(message);
    }
    std::vector<QThread *> onThreads;
};

TEST_F(ServiceButtons, AConnectionThatFailsOnAWorkerIsSaidOnTheWindowsThread)
{
    auto recording = std::make_unique<ThreadRecordingDialogs>();
    ThreadRecordingDialogs *shown = recording.get();
    auto previous = dialogs::install(std::move(recording));
    std::atomic<bool> done = false;
    bool connected = true;
    std::thread worker([&] {
        connected = dm.ConectarGOLM(root.filePath(QStringLiteral("nada/GOLM.FDB")));
        done = true;
    });
    EXPECT_TRUE(processUntil([&] { return done.load(); }));
    worker.join();
    dialogs::install(std::move(previous));

    EXPECT_FALSE(connected);
    EXPECT_FALSE(dm.Conectado());
    EXPECT_EQ(shown->shownTexts(), QStringList{QStringLiteral("Ocorreu uma Falha na configuração no Banco Firebird!")});
    EXPECT_EQ(shown->onThreads, std::vector<QThread *>{QThread::currentThread()});
}

TEST_F(ServiceButtons, TheTestTabPostsToTheLinkAndAddsTheAnswer)
{
    std::string query;
    std::string method;
    TlsTestServer server([&](httplib::Server &s) {
        s.Post("/apimobile/api.php", [&](const httplib::Request &req, httplib::Response &res) {
            method = req.method + " " + req.get_param_value("funcao") + " " + req.get_param_value("cnpj");
            query = req.body;
            res.set_content(R"({"dados":[{"valor":"10,00"}]})", "application/json");
        });
    });
    root.writeFile(QStringLiteral("servicogolm.ini"), "[ServicoGOLM]\r\nServidor=" + server.url({}).toUtf8() +
                                                          "\r\nCertificadoCA=" + certificateFile().toUtf8() + "\r\n");
    open();
    EXPECT_EQ(window->TSJson_processar->EDLink->text(),
              server.url(QStringLiteral("/apimobile/api.php?funcao=get_fat_vend&cnpj=")));
    window->TSJson_processar->Edit1->setText(QStringLiteral("47391826000192"));

    window->Button2Click();
    window->Button2Click();
    ASSERT_TRUE(processUntil([&] { return idle(); }));
    EXPECT_EQ(method, "POST get_fat_vend 47391826000192");
    EXPECT_TRUE(query.empty()) << "no body";
    EXPECT_EQ(window->TSJson_processar->Memo2->toPlainText(), QStringLiteral(R"({"dados":[{"valor":"10,00"}]})"))
        << "a click while the first runs starts nothing";

    window->Button2Click();
    ASSERT_TRUE(processUntil([&] { return idle(); }));
    EXPECT_EQ(window->TSJson_processar->Memo2->toPlainText().count(QStringLiteral("dados")), 2) << "appended";
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ServiceButtons, EnviarEmpresaShowsTheStatusOfTheCalendarsUnderTheRestServersBase)
{
    std::string asked;
    TlsTestServer server([&](httplib::Server &s) {
        s.Get(R"(/.*)", [&](const httplib::Request &req, httplib::Response &res) {
            asked = req.method + " " + req.path;
            res.status = req.path == "/golm/api/pedidos/parcela_formapgto/2/calendars" ? 200 : 404;
        });
    });
    setConf(QStringLiteral("Caravela"), QStringLiteral("EnderecoServidorRest"), server.url(QStringLiteral("/golm/api/")));
    setConf(QStringLiteral("Caravela"), QStringLiteral("CertificadosConfiaveis"), certificateFile());

    open().BTEnviarClick();
    ASSERT_TRUE(processUntil([&] { return idle(); }));
    EXPECT_EQ(asked, "GET /golm/api/pedidos/parcela_formapgto/2/calendars");
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("200")});
}

TEST_F(ServiceButtons, AFailedTestRequestGoesToTheErrorReporting)
{
    open();
    window->TSJson_processar->EDLink->setText(QStringLiteral("https://127.0.0.1:1/apimobile/api.php?cnpj="));
    window->Button2Click();
    ASSERT_TRUE(processUntil([&] { return idle(); }));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(agenteLog().startsWith(QStringLiteral("ERRO: ")));
    EXPECT_TRUE(agenteLog().endsWith(QStringLiteral(" MENSAGEIRO \r\n")));
}

}  // namespace
