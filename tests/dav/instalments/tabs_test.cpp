// The tabs "Contas à receber" and "Controle Cheque" driven by keys, as the
// closing step leaves the sale there: instalments and cheques proposed and
// edited, the refusals of "Fechar", "Cancelar", and a save that fails with
// the sale still on screen.
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/ui/mainwindow/instalments.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/support/mainwindow_fixture.h"
#include "tests/support/gridtexts.h"
#include "tests/support/printers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using dialogs::Button;

// Rows 1.. of a grid as "cell|cell|cell".
QStringList linhas(const dav::TextGrid &grid)
{
    QStringList all;
    for (int row = 1; row < grid.rowCount(); ++row) all << grid.row(row).join(QLatin1Char('|'));
    return all;
}

class InstalmentTabs : public MainWindowTest {
protected:
    InstalmentTabs()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        setCompany({{QStringLiteral("DIAS_PRAZO"), int64_t{30}}});
    }

    void loggedIn()
    {
        start();
        showActive(window.get());
        typePassword(QStringLiteral("MARIA1"));
        rec = window->TabSheetContaRec;
        chq = window->TSCheque;
    }

    // What the closing step leaves for a split with a term and a cheque
    // part. The operation "X" has no header, so a save of it fails.
    void closedWith(const char *prazo, const char *cheque)
    {
        dav::ClosingPage &fecha = *window->TabSheetFecha;
        fecha.EditOperacao->setText(QStringLiteral("X"));
        fecha.EditCodVendedor->setText(QStringLiteral("7"));
        window->CODIGO_CLIENTE = QStringLiteral("12");
        dav::vSomaPrazo = money(prazo);
        dav::vSomaCheque = money(cheque);
        rec->EditContRecQuantPag->setText(QStringLiteral("1"));
        chq->EDQtdeCheque->setText(QStringLiteral("1"));
        window->setTabVisible(window->TabSheetFecha, false);
        window->setTabVisible(chq, false);
        window->showPage(rec);
        rec->LabelRecTotalDav->setText(QString(prazo).replace('.', ',') + QStringLiteral(",00"));
        rec->LabelRecTotalPar->setText(QStringLiteral("0,00"));
        rec->EditContRecQuantPag->setFocus();
    }

    void type(QWidget *field, const QString &text)
    {
        if (auto *edit = qobject_cast<QLineEdit *>(field)) edit->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void enter(QWidget *field) { QTest::keyClick(field, Qt::Key_Return); }
    QWidget *focused() const { return window->focusWidget(); }
    void fechar(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    dav::TextGrid &parcelas() { return rec->StringGridContaRec->cells(); }
    dav::TextGrid &cheques() { return chq->StringGridCheque->cells(); }

    // The instalments of 100,00 in three, as generated on 13/03/2025.
    void threeInstalments()
    {
        type(rec->EditContRecQuantPag, QStringLiteral("3"));
        ASSERT_EQ(linhas(parcelas()),
                  (QStringList{"30|12/04/2025|33,33", "60|12/05/2025|33,33", "90|11/06/2025|33,34"}));
    }

    dav::ReceivablesPage *rec = nullptr;
    dav::ChequesPage *chq = nullptr;
};

TEST_F(InstalmentTabs, KeysTakeTheSaleThroughBothTabsAndAFailedSaveKeepsIt)
{
    loggedIn();
    closedWith("100", "300");
    EXPECT_EQ(dav::vTela, "CONTREC");
    EXPECT_EQ(parcelas().row(0), (QStringList{"DIAS", "DATA", "VALOR"}));
    EXPECT_EQ(cutCells(*rec->StringGridContaRec, 0), QStringList());

    threeInstalments();
    EXPECT_EQ(rec->LabelRecTotalPar->text(), "100,00");
    EXPECT_EQ(rec->EDDIA->text(), "30");
    EXPECT_EQ(rec->EditContaRecData->text(), "12/04/2025");
    EXPECT_EQ(rec->EditContaRecValor->text(), "33,33");
    EXPECT_EQ(focused(), rec->EDDiaPadrao);

    // The default day moves every due date.
    type(rec->EDDiaPadrao, QStringLiteral("20"));
    EXPECT_EQ(linhas(parcelas()), (QStringList{"38|20/04/2025|33,33", "68|20/05/2025|33,33", "99|20/06/2025|33,34"}));
    EXPECT_EQ(focused(), rec->EDDIA);

    // Row 1: 45 days, its date kept, 40,00 typed with a dot.
    type(rec->EDDIA, QStringLiteral("45"));
    EXPECT_EQ(rec->EditContaRecData->text(), "27/04/2025");
    EXPECT_EQ(focused(), rec->EditContaRecData);
    enter(rec->EditContaRecData);
    EXPECT_EQ(focused(), rec->EditContaRecValor);
    type(rec->EditContaRecValor, QStringLiteral("40.5"));
    EXPECT_EQ(linhas(parcelas()).first(), "45|27/04/2025|40,50");
    EXPECT_EQ(rec->LabelRecTotalPar->text(), "107,17");
    EXPECT_EQ(rec->LBDiferenca->text(), "-7,17");
    EXPECT_EQ(rec->LBDiferenca->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(rec->EDDIA->text(), "68") << "the next row comes into the fields";
    EXPECT_EQ(focused(), rec->EDDIA);

    fechar(rec->ButtonRecConcluir);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"O Total das Parcelas diferente do Total do Aprazo, VERIFIQUE!"});
    EXPECT_EQ(dialogs->shown().back().title, "::: Aviso :::");
    EXPECT_TRUE(rec->ButtonRecConcluir->isEnabled());
    EXPECT_TRUE(rec->ButtonRecCancelar->isEnabled());

    // Back to row 1 from the grid, 33,33 again: the difference goes.
    rec->StringGridContaRec->setCurrentCell(1, 0);
    rec->StringGridContaRec->setFocus();
    enter(rec->StringGridContaRec);
    EXPECT_EQ(focused(), rec->EDDIA);
    enter(rec->EDDIA);
    enter(rec->EditContaRecData);
    type(rec->EditContaRecValor, QStringLiteral("33,33"));
    EXPECT_EQ(rec->LBDiferenca->text(), "0,00");
    EXPECT_EQ(rec->LBDiferenca->palette().color(QPalette::WindowText), QColor(Qt::black));

    // "Fechar" goes on to the cheque tab.
    fechar(rec->ButtonRecConcluir);
    EXPECT_EQ(window->PageControl->currentWidget(), chq);
    EXPECT_EQ(dav::vTela, "CONTCHEQUE");
    EXPECT_EQ(chq->LBTotal_Cheque->text(), "300,00");
    EXPECT_EQ(focused(), chq->EDQtdeCheque);
    EXPECT_EQ(cheques().row(0), (QStringList{"Número", "Data", "Valor"}));
    EXPECT_EQ(cutCells(*chq->StringGridCheque, 0), QStringList());

    type(chq->EDQtdeCheque, QStringLiteral("2"));
    EXPECT_EQ(linhas(cheques()), (QStringList{"|12/04/2025|150,00", "|12/05/2025|150,00"}));
    EXPECT_EQ(chq->LBRECCheque->text(), "300,00");
    EXPECT_EQ(focused(), chq->EDNCheque);
    type(chq->EDNCheque, QStringLiteral("000101"));
    EXPECT_EQ(focused(), chq->MKDTCheque);
    enter(chq->MKDTCheque);
    enter(chq->EDVRCheque);
    EXPECT_EQ(focused(), chq->EDNCheque) << "on to the second cheque";
    type(chq->EDNCheque, QStringLiteral("000102"));
    enter(chq->MKDTCheque);
    enter(chq->EDVRCheque);
    EXPECT_EQ(focused(), chq->BRRecCheque);
    EXPECT_EQ(linhas(cheques()), (QStringList{"000101|12/04/2025|150,00", "000102|12/05/2025|150,00"}));

    // What the save copies of the screen.
    const dav::VendaParcelada venda = dav::instalmentSaleFromScreen(*window, dm);
    EXPECT_TRUE(venda.abaParcelas);
    ASSERT_EQ(venda.parcelas.size(), 3u);
    EXPECT_EQ(venda.parcelas[2].data, "20/06/2025");
    ASSERT_EQ(venda.cheques.size(), 2u);
    EXPECT_EQ(venda.cheques[1].numero, "000102");
    EXPECT_EQ(venda.somaPrazo, money("100"));

    // The save refuses the sale: both grids stay as they were.
    const size_t before = dialogs->shown().size();
    fechar(chq->BRRecCheque);
    for (size_t i = before; i < dialogs->shown().size(); ++i)
        EXPECT_FALSE(dialogs->shown()[i].text.contains(QStringLiteral("VERIFIQUE"), Qt::CaseInsensitive))
            << dialogs->shown()[i].text.toStdString();
    EXPECT_EQ(linhas(parcelas()).size(), 3);
    EXPECT_EQ(linhas(cheques()).size(), 2);
    EXPECT_TRUE(window->isTabVisible(rec));
    EXPECT_TRUE(window->isTabVisible(chq));
    EXPECT_TRUE(chq->BRRecCheque->isEnabled());
}

TEST_F(InstalmentTabs, FecharRefusesUntilTheRowsAreRight)
{
    loggedIn();
    struct Case {
        const char *name;
        std::function<void()> spoil;
        std::function<void()> mend;
        QString message;
    };
    QPushButton *fecharParcelas = nullptr;
    const Case cases[] = {
        {"repeated date", [&] { parcelas().setCell(1, 2, QStringLiteral("12/04/2025")); },
         [&] { parcelas().setCell(1, 2, QStringLiteral("12/05/2025")); },
         "Data Venc. repetida  12/04/2025, VERIFIQUE!"},
        {"yesterday", [&] { parcelas().setCell(1, 1, QStringLiteral("12/03/2025")); },
         [&] { parcelas().setCell(1, 1, QStringLiteral("13/03/2025")); },
         "Data Venc. menor data do dia  12/03/2025, VERIFIQUE!"},
        {"99,99 of 100,00", [&] { rec->LabelRecTotalPar->setText(QStringLiteral("99,99")); },
         [&] { rec->LabelRecTotalPar->setText(QStringLiteral("100,00")); },
         "O Total das Parcelas diferente do Total do Aprazo, VERIFIQUE!"},
    };
    for (const Case &c : cases) {
        closedWith("100", "300");
        threeInstalments();
        fecharParcelas = rec->ButtonRecConcluir;
        c.spoil();
        fechar(fecharParcelas);
        EXPECT_EQ(dialogs->shownTexts().value(dialogs->shownTexts().size() - 1), c.message) << c.name;
        EXPECT_EQ(window->PageControl->currentWidget(), rec) << c.name;
        EXPECT_TRUE(fecharParcelas->isEnabled()) << c.name;
        c.mend();
        const size_t before = dialogs->shown().size();
        fechar(fecharParcelas);
        EXPECT_EQ(dialogs->shown().size(), before) << c.name;
        EXPECT_EQ(window->PageControl->currentWidget(), chq) << c.name << ": on to the cheques";
        chq->LBRECCheque->setText(QStringLiteral("0,00"));
    }

    // The cheques: an emptied date, then a total other than the cheque part.
    type(chq->EDQtdeCheque, QStringLiteral("2"));
    cheques().setCell(1, 2, QString());
    fechar(chq->BRRecCheque);
    EXPECT_EQ(dialogs->shownTexts().last(), "Data inválida , verifique!");
    cheques().setCell(1, 2, QStringLiteral("12/05/2025"));
    chq->StringGridCheque->setCurrentCell(2, 0);
    type(chq->EDVRCheque, QStringLiteral("140"));
    EXPECT_EQ(chq->LBDif_Cheque->text(), "10,00");
    fechar(chq->BRRecCheque);
    EXPECT_EQ(dialogs->shownTexts().last(), "O Total das Parcelas diferente do Total do(s) Cheque(s), VERIFIQUE!");
    EXPECT_TRUE(chq->BRRecCheque->isEnabled());
    EXPECT_TRUE(chq->Button6->isEnabled());
}

TEST_F(InstalmentTabs, ACountAbove360IsRefusedOnBothTabs)
{
    loggedIn();
    closedWith("100", "300");
    rec->EditContRecQuantPag->clear();
    QTest::keyClicks(rec->EditContRecQuantPag, QStringLiteral("2000000000"));
    EXPECT_EQ(rec->EditContRecQuantPag->text(), "200") << "the field takes three digits";

    type(rec->EditContRecQuantPag, QStringLiteral("999"));
    EXPECT_EQ(dialogs->shownTexts().value(dialogs->shownTexts().size() - 1), "Quantidade inválida, VERIFIQUE!");
    EXPECT_EQ(linhas(parcelas()), QStringList{"||"});
    type(rec->EditContRecQuantPag, QStringLiteral("360"));
    EXPECT_EQ(linhas(parcelas()).size(), 360);
    EXPECT_EQ(rec->LabelRecTotalPar->text(), "100,00");

    window->showPage(chq);
    chq->EDQtdeCheque->clear();
    QTest::keyClicks(chq->EDQtdeCheque, QStringLiteral("5000000"));
    EXPECT_EQ(chq->EDQtdeCheque->text(), "500");
    type(chq->EDQtdeCheque, QStringLiteral("361"));
    EXPECT_EQ(dialogs->shownTexts().last(), "Quantidade inválida, VERIFIQUE!");
    EXPECT_EQ(linhas(cheques()), QStringList{"||"});
}

TEST_F(InstalmentTabs, FecharWithoutInstalmentsAsksForThem)
{
    loggedIn();
    closedWith("100", "0");
    fechar(rec->ButtonRecConcluir);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Parcelas não encotrado, verifique!"});
    EXPECT_TRUE(rec->ButtonRecConcluir->isEnabled());
}

TEST_F(InstalmentTabs, SellerIsAskedWhetherToSendTheReceivables)
{
    setSwitch(QStringLiteral("ENV_REC_PERG"), QStringLiteral("SIM"));
    loggedIn();
    closedWith("100", "0");
    EXPECT_FALSE(rec->ComboBox1->isHidden());
    EXPECT_FALSE(rec->Label65->isHidden());
    type(rec->EditContRecQuantPag, QStringLiteral("2"));
    EXPECT_EQ(focused(), rec->ComboBox1);
    rec->ComboBox1->setCurrentText(QStringLiteral("SIM"));
    enter(rec->ComboBox1);
    EXPECT_EQ(focused(), rec->EDDIA);
    EXPECT_EQ(dav::instalmentSaleFromScreen(*window, dm).envio, "SIM");

    // Each showing asks again, from "NAO".
    window->showPage(window->TabSheetItens);
    window->showPage(rec);
    EXPECT_EQ(rec->ComboBox1->currentText(), "NAO");
}

TEST_F(InstalmentTabs, CancelarGoesBackToTheItems)
{
    loggedIn();
    closedWith("100", "300");
    threeInstalments();
    cheques().setCell(1, 1, QStringLiteral("12/04/2025"));
    window->setTabVisible(chq, true);

    dialogs->answer(Button::No);
    QTest::mouseClick(rec->ButtonRecCancelar, Qt::LeftButton);
    EXPECT_EQ(linhas(parcelas()).size(), 3);

    window->TabSheetFecha->LabelGeralVlrPagar_NetBook->setText(QStringLiteral("400,00"));
    dialogs->answer(Button::Yes);
    QTest::mouseClick(rec->ButtonRecCancelar, Qt::LeftButton);
    EXPECT_EQ(dialogs->shown().back().text, "Deseja voltar a tela dos itens?");
    EXPECT_EQ(window->TabSheetFecha->LabelGeralVlrPagar_NetBook->text(), "0,00");
    EXPECT_EQ(dialogs->shown().back().icon, dialogs::Icon::Information);
    EXPECT_EQ(linhas(parcelas()), QStringList{"||"});
    EXPECT_EQ(linhas(cheques()), QStringList{"||"});
    EXPECT_EQ(window->PageControl->currentWidget(), window->TabSheetItens);
    EXPECT_EQ(focused(), window->TabSheetItens->StringGridItem);
    EXPECT_FALSE(window->isTabVisible(chq));
    EXPECT_FALSE(window->isTabVisible(window->TabSheetFecha));
    EXPECT_TRUE(window->isTabVisible(rec)) << "the instalment tab stays";
    EXPECT_TRUE(window->TabSheetFecha->ButtonConcluir->isEnabled());
}

// Cheques proposed for a sale that went back to the items, or was saved,
// are not taken for the next sale's: its "Fechar" proposes its own.
TEST_F(InstalmentTabs, TheNextSaleSplitsItsOwnChequePart)
{
    loggedIn();
    const std::function<void()> backs[] = {
        [&] {
            dialogs->answer(Button::Yes);
            QTest::mouseClick(chq->Button6, Qt::LeftButton);
        },
        [&] { window->limpar_Telas_Posicionar(); },
    };
    for (const auto &back : backs) {
        closedWith("100", "300");
        threeInstalments();
        fechar(rec->ButtonRecConcluir);
        type(chq->EDQtdeCheque, QStringLiteral("1"));
        ASSERT_EQ(chq->LBRECCheque->text(), "300,00");
        back();

        closedWith("100", "50");
        threeInstalments();
        const size_t before = dialogs->shown().size();
        fechar(rec->ButtonRecConcluir);
        EXPECT_EQ(dialogs->shown().size(), before);
        EXPECT_EQ(window->PageControl->currentWidget(), chq);
        EXPECT_EQ(chq->LBTotal_Cheque->text(), "50,00");
        EXPECT_EQ(chq->LBRECCheque->text(), "0,00");
    }
}

}  // namespace
