#include "escriba/ui/mainwindow/mainwindow.h"

#include "tests/escriba/support/escribawindow.h"
#include "tests/support/fake_launcher.h"

#include <QAction>
#include <QDir>
#include <QPushButton>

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
