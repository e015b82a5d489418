#include "escriba/ui/mainwindow/mainwindow.h"

#include "escriba/core/program/state.h"
#include "tests/escriba/support/escribawindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using escriba::TPrinc;

// The captions of the visible commands of a menu, submenus as "menu/item".
QStringList visibleItems(const QList<QAction *> &actions, const QString &prefix = {})
{
    QStringList items;
    for (QAction *action : actions) {
        if (!action->isVisible()) continue;
        items << prefix + action->text();
        if (action->menu()) items << visibleItems(action->menu()->actions(), action->text() + "/");
    }
    return items;
}

class EscribaMainWindow : public EscribaWindowTest {};

TEST_F(EscribaMainWindow, OnlyTheGeneratorMaintenanceFolderAndValidatorCommandsShow)
{
    TPrinc &w = start();

    QStringList buttons;
    for (const QAbstractButton *button : w.centralWidget()->findChildren<QAbstractButton *>())
        if (button->isVisible()) buttons << button->text();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Abrir Validador", "Abrir pasta Sintegra", "Gerar Sintegra", "Sair"}));
    EXPECT_EQ(visibleItems(w.menuBar()->actions()),
              (QStringList{"[ Manutenção ]", "[ Manutenção ]/Restruturar ",
                           "[ Manutenção ]/Zerar Importação no Período", "[ Validador do Estado ]", "[ Sair ]"}));
    EXPECT_EQ(w.SpeedButton12->toolTip(), "Sair");
    EXPECT_FALSE(w.BitBtn4->isEnabled());
    EXPECT_EQ(w.BitBtn4->text(), "1º Importação de Dados");
}

TEST_F(EscribaMainWindow, EveryToolCommandOpensItsFormHiddenOnesToo)
{
    TPrinc &w = start();
    w.BitBtn1->click();
    w.MenuZerarImportacao->trigger();
    w.BitBtn2->click();
    w.MenuImportarDadosECF->trigger();
    w.MenuProcessarTXT->trigger();
    w.MenuPDV->trigger();
    w.MenuSair->trigger();

    EXPECT_EQ(opened, (QStringList{"FrSintegr", "FRZerarImportacao", "FrManuRes", "FrConsPDV", "FrProcessTXT"}));
    EXPECT_TRUE(w.isVisible()) << "\"[ Sair ]\" has no action";

    w.MenuRelatorioVendas->trigger();
    EXPECT_TRUE(w.Panel1->isVisible());
    EXPECT_TRUE(w.centralWidget()->rect().contains(w.Panel1->geometry())) << "within the client area";
}

TEST_F(EscribaMainWindow, TheShowNamesTheCompanyAndBothDatabases)
{
    setCompany({{"NOME", "EMPÓRIO BOA VISTA"}});
    TPrinc &w = start();

    EXPECT_EQ(w.windowTitle(), "MÓDULO SINTEGRA  - v1.0.5.6 - 16/06/2026  -  EMPÓRIO BOA VISTA");
    EXPECT_EQ(escriba::companyName, "EMPÓRIO BOA VISTA");
    EXPECT_EQ(w.width(), 896);
    EXPECT_EQ(w.height() - w.menuBar()->height(), 624);
    EXPECT_EQ(w.centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w.StatusPanel0->width(), 400);
    EXPECT_EQ(w.StatusPanel1->width(), 50);
    EXPECT_EQ(w.StatusPanel0->text(), database.path());
    EXPECT_EQ(w.StatusPanel1->text(), sintegra.path());
    EXPECT_EQ(escriba::sintegraPath, sintegra.path());
}

TEST_F(EscribaMainWindow, OnlyACompanyWithoutSintegraPathGetsTheShowsUpdates)
{
    exec("INSERT INTO LANCNF2 (NLANC, VFCPST) VALUES (1, NULL)");
    start();
    EXPECT_TRUE(row("SELECT VFCPST FROM LANCNF2")->value(0).isNull());
    EXPECT_EQ(row("SELECT CAMINHO_SINTEGRA FROM EMPRESA")->value(0).asString(), sintegra.path());

    window.reset();
    setCaminhoSintegra({});
    start();
    EXPECT_EQ(row("SELECT VFCPST FROM LANCNF2")->value(0).asCurrency(), text::Currency());
    EXPECT_FALSE(row("SELECT VFCPST FROM LANCNF2")->value(0).isNull());
    EXPECT_EQ(row("SELECT CAMINHO_SINTEGRA FROM EMPRESA")->value(0).asString(), "") << "the connection's empty name";
    EXPECT_EQ(window->StatusPanel1->text(), "");
}

class EscribaRestructure : public EscribaWindowTest {
protected:
    EscribaRestructure() : EscribaWindowTest(SintegraSchema::BeforePatches) {}
};

TEST_F(EscribaRestructure, APatchedDatabaseAsksForARestartAndEndsTheProgramOnce)
{
    TPrinc &w = start();
    w.MenuRestruturarSintegra->trigger();
    EXPECT_EQ(dialogs->shownTexts(),
              QStringList{"O Sistema precisou restruturar o banco de dados, favor reiniciar o Escriba!"});
    EXPECT_FALSE(w.isVisible());

    TPrinc &again = start();
    again.MenuRestruturarSintegra->trigger();
    EXPECT_EQ(dialogs->shownTexts().size(), 1) << "nothing more to patch: nothing said";
    EXPECT_TRUE(again.isVisible());
}

}  // namespace
