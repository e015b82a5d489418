// Tab Q (pay in full): the received amount against the employee's limit, the
// typed percentage, and the opening of the split or of the release panel.
#include "acerto/core/program/state.h"
#include "tests/acerto/form/formacerto_fixture.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class TabQ : public FormAcertoTest {};

TEST_F(TabQ, ReceivedAmountWithinTheLimitOpensTheSplitBeyondItTheRelease)
{
    struct Case {
        const char *recebido;
        const char *kind;
        const char *porcent;
        const char *desconto;
        const char *acrescimo;
        bool split;
    };
    const Case cases[] = {
        {"90,00", "D", "10,000000", "10,00", "0", true},
        {"89,98", "D", "10,020000", "10,02", "0", true},
        {"89,97", "D", "10,030000", "10,03", "0", false},
        {"110,00", "A", "10,000000", "0", "10,00", true},
    };
    abrir(QStringLiteral("Q"));
    ASSERT_EQ(form->TabSheetQ->EditQTotalNotas->text(), "100,00");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.recebido);
        splits = 0;
        reabrir(QStringLiteral("Q"));
        tabQAteRecebido();
        ASSERT_EQ(foco(), form->TabSheetQ->EditQVlrRecebido);
        digitar(form->TabSheetQ->EditQVlrRecebido, QString::fromLatin1(c.recebido));
        enter(form->TabSheetQ->EditQVlrRecebido);
        EXPECT_EQ(form->TabSheetQ->EditQAcresDesc->text(), c.kind);
        EXPECT_EQ(form->TabSheetQ->EditQPorcent->text(), c.porcent);
        EXPECT_EQ(form->TabSheetQ->EditQVlrDesc->text(), c.desconto);
        EXPECT_EQ(form->TabSheetQ->EditQVlrAcres->text(), c.acrescimo);
        EXPECT_EQ(splits, c.split ? 1 : 0);
        EXPECT_EQ(form->PanelSenha->isVisible(), !c.split);
        // Only what the split took is released.
        EXPECT_EQ(form->LIBEROU, c.split);
        if (!c.split) EXPECT_EQ(foco(), form->PanelSenha->EditSenhaLiberar);
        EXPECT_EQ(mensagens(), QStringList());
    }
}

}  // namespace

namespace {

TEST_F(TabQ, TypedPercentageAgainstTheLimitAndTheWholeTotal)
{
    addFuncionario(13, QStringLiteral("SEM LIMITE"), QStringLiteral("1"), nullptr);
    struct Case {
        const char *funcionario;
        const char *kind;
        const char *porcent;
        const char *recebido;    // after Enter in the percentage; empty: unchanged
        const char *mensagem;    // empty: none
        bool liberacao;
    };
    const Case cases[] = {
        {"12", "a", "10", "110,00", "", false},
        {"12", "d", "10", "90,00", "", false},
        {"12", "d", "10,03", "", "Desconto maior que o permitido, Verifique!", true},
        {"13", "d", "100", "0,00", "", false},
        {"13", "d", "100,01", "", "O desconto não pode ser maior que 100% (valor total)", false},
    };
    abrir(QStringLiteral("Q"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.funcionario) + " " + c.kind + " " + c.porcent);
        reabrir(QStringLiteral("Q"));
        digitar(form->TabSheetQ->EditQCodFunc, QString::fromLatin1(c.funcionario));
        enter(form->TabSheetQ->EditQCodFunc);
        ASSERT_EQ(foco(), form->TabSheetQ->EditQAcresDesc);
        digitar(form->TabSheetQ->EditQAcresDesc, QString::fromLatin1(c.kind));
        EXPECT_EQ(form->TabSheetQ->EditQAcresDesc->text(), QString::fromLatin1(c.kind).toUpper());
        enter(form->TabSheetQ->EditQAcresDesc);
        EXPECT_EQ(form->TabSheetQ->EditQVlrRecebido->text(), "100,00");
        ASSERT_EQ(foco(), form->TabSheetQ->EditQPorcent);
        digitar(form->TabSheetQ->EditQPorcent, QString::fromLatin1(c.porcent));
        enter(form->TabSheetQ->EditQPorcent);
        EXPECT_EQ(mensagens(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
        EXPECT_EQ(form->PanelSenha->isVisible(), c.liberacao);
        if (*c.recebido) {
            EXPECT_EQ(form->TabSheetQ->EditQVlrRecebido->text(), c.recebido);
            EXPECT_EQ(foco(), form->TabSheetQ->EditQVlrRecebido);
            const QLineEdit *ajuste = QString::fromLatin1(c.kind) == QLatin1String("a") ? form->TabSheetQ->EditQVlrAcres
                                                                                        : form->TabSheetQ->EditQVlrDesc;
            EXPECT_EQ(ajuste->text(), form->TabSheetQ->EditQVlrPorcent->text());
        } else if (!c.liberacao) {
            EXPECT_EQ(foco(), form->TabSheetQ->EditQPorcent);
        }
    }
}

TEST_F(TabQ, SupervisorReleasesTheDiscountWithItsOwnPassword)
{
    struct Case {
        const char *senhaDesc;  // nullptr: no PWSUPER row
        const char *acertoTotal;
        const char *digitada;
        bool liberado;
        const char *recebido;  // afterwards
    };
    const Case cases[] = {
        {"DESC", "TOTAL", "DESC", true, "89,97"},
        {"DESC", "TOTAL", "TOTAL", false, ""},
        {"", "TOTAL", "TOTAL", true, "89,97"},
        {"", "", "", false, ""},
        {nullptr, nullptr, "DESC", false, "89,97"},
    };
    abrir(QStringLiteral("Q"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.digitada);
        exec(QStringLiteral("DELETE FROM PWSUPER"));
        if (c.senhaDesc) {
            exec(QStringLiteral("INSERT INTO PWSUPER (SENHADESCACERTO, ACERTOTOTAL) VALUES (?, ?)"),
                 {QString::fromLatin1(c.senhaDesc), QString::fromLatin1(c.acertoTotal)});
        }
        reabrir(QStringLiteral("Q"));
        tabQAteRecebido();
        digitar(form->TabSheetQ->EditQVlrRecebido, QStringLiteral("89,97"));
        enter(form->TabSheetQ->EditQVlrRecebido);
        ASSERT_TRUE(form->PanelSenha->isVisible());
        splits = 0;
        digitar(form->PanelSenha->EditSenhaLiberar, QString::fromLatin1(c.digitada));
        form->PanelSenha->ButtonConfirmarLibSenha->click();
        pump();
        EXPECT_EQ(form->LIBEROU, c.liberado);
        EXPECT_EQ(form->PanelBotoes->BitBtnConfirmar->isEnabled(), c.liberado);
        EXPECT_EQ(form->TabSheetQ->EditQVlrRecebido->text(), c.recebido);
        if (!c.senhaDesc) {
            // Without a supervisor row the panel waits.
            EXPECT_TRUE(form->PanelSenha->isVisible());
            continue;
        }
        EXPECT_FALSE(form->PanelSenha->isVisible());
        EXPECT_EQ(splits, c.liberado ? 1 : 0);
        EXPECT_EQ(foco(), c.liberado ? form->TabSheetQ->EditQObs : form->TabSheetQ->EditQAcresDesc);
        EXPECT_EQ(mensagens(), c.liberado ? QStringList() : QStringList{QStringLiteral("Senha inválida.")});
        if (!c.liberado) {
            EXPECT_EQ(form->TabSheetQ->EditQVlrDesc->text(), "0");
            EXPECT_TRUE(form->TabSheetQ->EditQPorcent->text().isEmpty());
        }
    }
}

TEST_F(TabQ, AReceivedAmountWithMoreDecimalsIsShownInCentsAsTabDDoes)
{
    QString pago;
    noSplit = [&pago](acerto::TFormFormasPagto &split) {
        pago = split.EditVlrRecebido->text();
        lancar(split, QStringLiteral("Dinheiro"));
        split.BitBtnConfirmar->click();
    };
    abrir(QStringLiteral("Q"));
    tabQAteRecebido();
    digitar(form->TabSheetQ->EditQVlrRecebido, QStringLiteral("90,005"));
    enter(form->TabSheetQ->EditQVlrRecebido);
    EXPECT_EQ(form->TabSheetQ->EditQVlrRecebido->text(), "90,01");
    EXPECT_EQ(form->TabSheetQ->EditQVlrDesc->text(), "9,99");
    EXPECT_EQ(pago, "90,01");
    // The split took the whole amount: the settlement can be confirmed.
    EXPECT_TRUE(form->FormFormasPagto->confirmed());
    EXPECT_EQ(acerto::vTotalPagto, money("90.01"));
    EXPECT_TRUE(form->LIBEROU);
    EXPECT_EQ(foco(), form->TabSheetQ->EditQObs);
}

TEST_F(TabQ, CancellingTheReleaseDropsTheAdjustment)
{
    abrir(QStringLiteral("Q"));
    tabQAteRecebido();
    digitar(form->TabSheetQ->EditQVlrRecebido, QStringLiteral("50,00"));
    enter(form->TabSheetQ->EditQVlrRecebido);
    ASSERT_TRUE(form->PanelSenha->isVisible());
    EXPECT_FALSE(form->PanelOpcoes->isEnabled());
    form->PanelSenha->Button1->click();
    pump();
    EXPECT_FALSE(form->PanelSenha->isVisible());
    EXPECT_TRUE(form->PanelOpcoes->isEnabled());
    EXPECT_TRUE(form->TabSheetQ->EditQVlrRecebido->text().isEmpty());
    EXPECT_TRUE(form->TabSheetQ->EditQAcresDesc->text().isEmpty());
    EXPECT_EQ(form->TabSheetQ->EditQVlrAcres->text(), "0");
    EXPECT_FALSE(form->LIBEROU);
    EXPECT_FALSE(form->PanelBotoes->BitBtnConfirmar->isEnabled());
    EXPECT_EQ(foco(), form->TabSheetQ->EditQAcresDesc);
}

}  // namespace
