#include "escriba/ui/mainwindow/mainwindow.h"

#include "tests/escriba/support/escribawindow.h"
#include "tests/support/fake_launcher.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using proc::LaunchStatus;

class EscribaTools : public EscribaWindowTest {
protected:
    ScopedFakeLauncher launcher;
};

TEST_F(EscribaTools, TheOutputFolderIsMadeThenOpenedInTheFileBrowser)
{
    escriba::TPrinc &w = start();
    w.BitBtn5->click();

    EXPECT_TRUE(QDir(root.filePath("Sintegra")).exists());
    ASSERT_EQ(launcher->requests().size(), 1u);
    EXPECT_EQ(launcher->requests()[0].programKey, "Explorer");
    EXPECT_EQ(launcher->requests()[0].args, QStringList{root.filePath("Sintegra")});
    EXPECT_TRUE(dialogs->shown().empty());
}

// The launcher the program installs, on scripts standing in for the file browser.
using EscribaFileBrowser = EscribaWindowTest;

TEST_F(EscribaFileBrowser, ThatFailsOrIsMissingIsToldAndLoggedWithTheFolder)
{
    escriba::TPrinc &w = start();
    const QString folder = root.filePath("Sintegra");
    const auto script = [this](const QString &name, const QByteArray &body) {
        const QString path = root.writeFile(name, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    };
    const QString fails = script("abre-falha.sh", "exit 1\n");
    const QString crashes = script("abre-cai.sh", "kill -9 $$\n");
    const QString opens = script("abre.sh", "printf '%s' \"$1\" > \"$0.aberta\"\n");
    const struct {
        QString program;
        QString told;  // empty: nothing is
    } cases[] = {
        {fails, "Não foi possível abrir a pasta " + folder + ". O programa " + fails + " terminou com erro (código 1)."},
        {crashes, "Não foi possível abrir a pasta " + folder + ". O programa " + crashes + " terminou com erro."},
        {"/nao/existe/abridor",
         "Não foi possível abrir a pasta " + folder + ". Programa não encontrado: /nao/existe/abridor"},
        {opens, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        root.writeFile("etc/programs.ini", "[Programas]\nExplorer=\"" + c.program.toUtf8() + "\"\n");
        const auto before = dialogs->shownTexts().size();
        w.BitBtn5->click();
        if (c.told.isEmpty()) {
            // The browser got the folder and ended; its end is told once events run.
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(opens + ".aberta"); }, 10000));
            QTest::qWait(200);
            EXPECT_EQ(root.readFile("abre.sh.aberta"), folder.toUtf8());
            EXPECT_EQ(dialogs->shownTexts().size(), before);
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs->shownTexts().size() > before; }, 10000));
        EXPECT_EQ(dialogs->shownTexts().mid(before), QStringList{c.told});
        const QByteArray logged = root.readFile("Logs/escriba.log").trimmed().split('\n').last();
        EXPECT_TRUE(logged.startsWith("ERRO: " + c.told.toLatin1() + " Dia: ")) << logged.constData();
        EXPECT_TRUE(logged.endsWith(" SINTEGRA")) << logged.constData();
    }
}

TEST_F(EscribaTools, AMissingValidatorOrSynchronisationProgramIsToldOnlyWhenTheSettingNamesIt)
{
    escriba::TPrinc &w = start();
    const struct {
        LaunchStatus status;
        QAction *action;
        QStringList shown;
    } cases[] = {
        {LaunchStatus::NotConfigured, w.MenuValidador, {}},
        {LaunchStatus::Started, w.MenuValidador, {}},
        {LaunchStatus::NotFound, w.MenuValidador, {"Programa não encontrado: Validador"}},
        {LaunchStatus::NotStarted, w.MenuValidador, {"Não foi possível iniciar o programa: Validador"}},
        {LaunchStatus::NotFound, nullptr, {"Programa não encontrado: Velario"}},
        {LaunchStatus::NotStarted, nullptr, {}},
    };
    for (const auto &c : cases) {
        launcher->setStartResult(c.status);
        const auto before = dialogs->shownTexts().size();
        if (c.action)
            c.action->trigger();
        else
            w.BitBtn3->click();
        EXPECT_EQ(dialogs->shownTexts().mid(before), c.shown) << int(c.status);
    }
    w.BitBtn6->click();
    EXPECT_EQ(launcher->requests().size(), 7u);
    EXPECT_EQ(launcher->requests().back().programKey, "Validador") << "\"Abrir Validador\" does the same";
    EXPECT_TRUE(root.readFile("Logs/escriba.log").contains("ERRO: Programa n\xe3o encontrado: Velario Dia: "));
}

}  // namespace
