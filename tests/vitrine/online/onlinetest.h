#pragma once
// The online system's page driven as a user drives it: the window started
// in the online system's (or the restaurant's) mode on a store of the
// test's own, the run started by its button and waited for.

#include "tests/vitrine/support/vitrinetest.h"
#include "vitrine/ui/mainwindow/pages/nfcepage.h"

#include <QCheckBox>
#include <QToolButton>

class VitrineOnlineTest : public VitrineTest {
protected:
    // The clock stands still, so that "today" is known.
    VitrineOnlineTest() : VitrineTest(QDateTime(QDate(2026, 12, 17), QTime(10, 0))) {}

    // The window in the mode the CONFTELA switch `sigla` turns on, started with mode word `modo`.
    vitrine::NfcePage &abrirNoModo(const char *sigla, const char *modo = "")
    {
        setSwitch(sigla, "SIM");
        abrir(linhaDeComando(modo, ""));
        return *window->TSNFCe_NF;
    }

    // "SBGOLMOnLine" clicked and its run waited for; the texts of the boxes it showed.
    QStringList executar()
    {
        const qsizetype antes = dialogs->shownTexts().size();
        window->TSNFCe_NF->SBGOLMOnLine->click();
        EXPECT_TRUE(esperarExecucao());
        return dialogs->shownTexts().mid(antes);
    }
};
