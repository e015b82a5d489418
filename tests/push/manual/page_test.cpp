// "Aba Desativada": the dataset boxes, "Desmarcar" and "Marcar", and what a
// push of the boxes left checked sends.
#include "push/core/transport/endpoints.h"
#include "push/ui/mainwindow/pages/api.h"
#include "tests/push/manual/manual_fixture.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class Page : public ManualTest {
protected:
    Page() { loadFixtureCompany(); }

    // The captions of the checked boxes, in the page's order.
    QStringList checked() const
    {
        QStringList captions;
        for (const QCheckBox *box : window->TSApi->findChildren<QCheckBox *>())
            if (box->isChecked()) captions << box->text();
        return captions;
    }
};

TEST_F(Page, TheBoxesStartCheckedButForcarAndTheTwoButtonsKeepTheirOwnLists)
{
    openFullView();
    const QStringList todos{"Empresa",          "Usuário",           "Relação",        "pessoas",
                            "Forma de Pagamento", "Fat. SubGrupo",   "Fat. Grupo",     "Fat. Dia",
                            "Fat. Semana",      "Por Mês",           "Fat. Vendedor",  "Fat. Vendedor dia",
                            "20 Prod Vend",     "Contas a Pagar",    "Contas Pagar Detalhado", "Contas a Receber",
                            "Auditoria",        "Hora",              "Hora Dia"};
    EXPECT_EQ(checked(), todos);
    EXPECT_FALSE(window->TSApi->CHSinc->isChecked());
    EXPECT_EQ(window->TSApi->CHSinc->text(), QStringLiteral("Forçar Sincronização"));
    EXPECT_EQ(window->TSApi->BTEnciarAPI->text(), QStringLiteral("Envar API"));
    EXPECT_EQ(window->TSApi->Button4->text(), QStringLiteral("Desmarcar"));
    EXPECT_EQ(window->TSApi->Button5->text(), QStringLiteral("Marcar"));

    window->TSApi->CHSinc->setChecked(true);
    window->TSApi->Button4->click();
    const QStringList intocados{"Empresa", "pessoas", "Fat. Vendedor dia", "Forçar Sincronização"};
    EXPECT_EQ(checked(), intocados);

    window->TSApi->Button5->click();
    QStringList marcados = todos;
    marcados.removeAll(QStringLiteral("Hora"));
    marcados.removeAll(QStringLiteral("Hora Dia"));
    EXPECT_EQ(checked(), marcados + QStringList{"Forçar Sincronização"});
}

TEST_F(Page, OnlyTheDatasetsLeftCheckedArePosted)
{
    openFullView();
    window->TSApi->Button4->click();
    window->TSApi->CHSinc->setChecked(true);
    ASSERT_TRUE(push());
    EXPECT_EQ(endpointsPosted(), QStringList({named(push::endpoints::Empresa), named(push::endpoints::Fat_Vendedor_dia),
                                              named(push::endpoints::Pessoas)}))
        << "no relation: its box is off";
}

}  // namespace
