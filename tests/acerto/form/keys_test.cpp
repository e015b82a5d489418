// A settlement in full by the keyboard alone, from the customer search in
// the main window to the receipt panel.
#include "acerto/core/program/state.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "tests/acerto/form/formacerto_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Teclado : public FormAcertoTest {
protected:
    // A key to whatever has the focus.
    void teclar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        QWidget *alvo = QApplication::focusWidget();
        ASSERT_NE(alvo, nullptr);
        QTest::keyClick(alvo, tecla, modificadores);
        pump();
    }
    void escrever(const QString &texto)
    {
        QTest::keyClicks(QApplication::focusWidget(), texto);
        pump();
    }
};

TEST_F(Teclado, SearchMarkSettleAndConfirm)
{
    addConta(Conta().de("60.00"));
    addConta(Conta().de("40.00"));
    acerto::dialogFactories().FormAcerto = [this](acerto::TFormPrincipal &, const std::optional<QString> &atalho) {
        if (!form) form = std::make_unique<acerto::TFormAcerto>(dm, *window);
        if (atalho) form->ATALHO = *atalho;
        form->show();
        pump();
    };
    noSplit = [this](acerto::TFormFormasPagto &split) {
        ASSERT_EQ(foco(), static_cast<QWidget *>(split.ListBoxFormasPagto));
        teclar(Qt::Key_Return);  // the first method, Dinheiro
        teclar(Qt::Key_Return);  // the whole amount
        ASSERT_EQ(foco(), split.BitBtnConfirmar);
        teclar(Qt::Key_Return);
    };
    start();
    window->activateWindow();
    window->EditCliCod->setFocus();
    pump();
    escrever(QStringLiteral("2"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), &grade());
    teclar(Qt::Key_Return);
    teclar(Qt::Key_Return);
    ASSERT_EQ(window->EditCuponsSel->text(), "2");
    teclar(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(form && form->isVisible());
    EXPECT_EQ(form->EditOpcoes->text(), "Q");
    EXPECT_EQ(form->TabSheetQ->EditQTotalNotas->text(), "100,00");

    ASSERT_EQ(foco(), form->TabSheetQ->EditQCodFunc);
    escrever(QStringLiteral("12"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(form->TabSheetQ->EditQNomeFunc->text(), "JOAO");
    teclar(Qt::Key_Return);  // kind "D"
    teclar(Qt::Key_Return);  // no percentage
    ASSERT_EQ(foco(), form->TabSheetQ->EditQVlrRecebido);
    teclar(Qt::Key_Return);  // the whole total
    EXPECT_EQ(splits, 1);
    ASSERT_EQ(foco(), form->TabSheetQ->EditQObs);
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), form->PanelBotoes->BitBtnConfirmar);
    teclar(Qt::Key_Return);

    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(escritas->escritas(), QStringList{"ConfirmaQuitar"});
    const acerto::Settlement &a = escritas->acertos.front();
    EXPECT_EQ(a.notas.size(), 2u);
    EXPECT_EQ(a.vlrRecebido, money("100"));
    EXPECT_EQ(a.desconto, money("0"));
    EXPECT_EQ(a.pagamentos.size(), 1u);
    EXPECT_EQ(acerto::vCodFunc, "12");
    EXPECT_EQ(form->PageControl1->currentWidget(), form->PageControl1->TSRecibo);
    EXPECT_EQ(foco(), form->PageControl1->BTImpRecibo);
}

}  // namespace
