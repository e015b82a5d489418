// The settlement form's tabs of the other modes, and the result panel's
// page of the other result, which no wheel, key or click reaches.
#include "tests/acerto/form/formacerto_fixture.h"
#include "tests/support/hidden_tabs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class FormHiddenTabs : public FormAcertoTest {};

TEST_F(FormHiddenTabs, NoWheelKeyOrClickReachesATabOfAnotherModeOrResult)
{
    struct Place {
        const char *window;
        const char *mode;  // the form's shortcut
        std::function<void()> then;
        const char *tab;  // a tab of the bar looked at
        QStringList hidden, shown;
    };
    const Place places[] = {
        {"pay in full", "Q", {}, "Quitar", {"Deu por conta", "Financiar"}, {"Quitar"}},
        {"part payment", "D", {}, "Quitar", {"Quitar", "Financiar"}, {"Deu por conta"}},
        {"refinancing", "F", {}, "Quitar", {"Quitar", "Deu por conta"}, {"Financiar"}},
        {"the receipt", "Q", [this] { form->PageControl1->showReceipt(); }, "Recibo", {"Financiamento"}, {"Recibo"}},
        {"the refinancing's result", "F", [this] { form->PageControl1->showRefinancing(); }, "Recibo", {"Recibo"},
         {"Financiamento"}},
    };
    abrir(QStringLiteral("Q"));
    for (const Place &place : places) {
        SCOPED_TRACE(place.window);
        reabrir(QString::fromLatin1(place.mode));
        if (place.then) place.then();
        pump();
        expectHiddenTabsOutOfReach(*form, QString::fromLatin1(place.tab), place.hidden, place.shown);
    }
    EXPECT_EQ(mensagens(), QStringList());
}

}  // namespace
