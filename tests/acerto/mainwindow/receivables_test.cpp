// The receivables grid: marking by keys and mouse with its totals, the
// bulk markings, "Marcar Vencidas", the order buttons, the overdue colour
// and the rate panel.
#include "acerto/core/program/state.h"
#include "acerto/core/receivables/grid.h"
#include "tests/acerto/support/acertowindow.h"
#include "tests/support/gridtexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using acerto::coluna::kId;
using acerto::coluna::kSel;

class Receivables : public AcertoWindowTest {
protected:
    Receivables() { addCliente(2, QStringLiteral("ANA PAULA FERREIRA"), "5000"); }

    QStringList totais() const
    {
        return {window->EditCuponsSel->text(), window->EditDebitoSJuros->text(), window->EditDebitoCJuros->text(),
                window->LabelJurosCalc->text()};
    }
    QStringList marcadas() const
    {
        QStringList marked;
        for (int row = 1; row < grade().cells().rowCount(); ++row) {
            if (cell(kSel, row) == " ") marked << cell(kId, row);
        }
        return marked;
    }
};

TEST_F(Receivables, NoColumnTitleIsCut)
{
    start();
    EXPECT_EQ(cutTitles(*window), QStringList());
}

TEST_F(Receivables, EnterMarksAndUnmarksTheRowKeepingTheTotals)
{
    const int conta = addConta(Conta().de("1234.56").vence(kHoje.addDays(5)));
    start();
    buscar(QStringLiteral("2"));

    key(&grade(), Qt::Key_Return);
    EXPECT_EQ(totais(), (QStringList{"1", "1.234,56", "1.234,56", "0,00"}));
    EXPECT_EQ(marcadas(), QStringList{QString::number(conta)});
    EXPECT_EQ(acerto::vCodFuncNota, "1");
    EXPECT_EQ(grade().currentRow(), 1);

    key(&grade(), Qt::Key_Return);
    EXPECT_EQ(totais(), (QStringList{"0", "0,00", "0,00", "0,00"}));
    EXPECT_TRUE(marcadas().isEmpty());
}

TEST_F(Receivables, EnterMovesDownAndAMousePressMarksThePressedRow)
{
    const int first = addConta(Conta().de("10.00").vence(kHoje.addDays(-1)));
    addConta(Conta().de("20.00").vence(kHoje.addDays(1)));
    const int third = addConta(Conta().de("30.00").vence(kHoje.addDays(2)));
    start();
    buscar(QStringLiteral("2"));

    key(&grade(), Qt::Key_Return);
    EXPECT_EQ(grade().currentRow(), 2);
    const QRect thirdRow = grade().visualRect(grade().model()->index(3, 4));
    QTest::mouseClick(grade().viewport(), Qt::LeftButton, {}, thirdRow.center());
    EXPECT_EQ(grade().currentRow(), 3);
    EXPECT_EQ(marcadas(), (QStringList{QString::number(first), QString::number(third)}));
    EXPECT_EQ(totais(), (QStringList{"2", "40,00", "40,02", "0,02"}));

    // The overdue row is painted red; the others are not.
    const QAbstractItemModel &model = *grade().model();
    EXPECT_EQ(model.data(model.index(1, 4), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_FALSE(model.data(model.index(2, 4), Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.data(model.index(1, kSel), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.headerData(16, Qt::Horizontal).toString(), "id");
}

TEST_F(Receivables, CtrlTMarksEveryRowAndCtrlLUnmarksThem)
{
    for (const char *valor : {"10.00", "20.00", "30.50"}) addConta(Conta().de(valor).vence(kHoje.addDays(3)));
    start();
    buscar(QStringLiteral("2"));
    key(&grade(), Qt::Key_Down);
    key(&grade(), Qt::Key_Return);

    key(&grade(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(marcadas().size(), 3);
    EXPECT_EQ(totais(), (QStringList{"3", "60,50", "60,50", "0,00"}));

    key(&grade(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(marcadas().isEmpty());
    EXPECT_EQ(totais(), (QStringList{"0", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(grade().currentRow(), 1);
}

TEST_F(Receivables, CtrlTDoesNothingWhenTheFirstRowHasNoHistory)
{
    addConta(Conta().vence(kHoje.addDays(3)).comHistorico(QString()));
    addConta(Conta().vence(kHoje.addDays(4)));
    start();
    buscar(QStringLiteral("2"));

    key(&grade(), Qt::Key_T, Qt::ControlModifier);

    EXPECT_TRUE(marcadas().isEmpty());
    EXPECT_EQ(window->EditCuponsSel->text(), "0");
}

TEST_F(Receivables, MarcarVencidasMarksExactlyTheOverdueRows)
{
    const int a = addConta(Conta().de("10.00").vence(kHoje.addDays(-30)));
    const int b = addConta(Conta().de("20.00").vence(kHoje.addDays(-20)));
    const int c = addConta(Conta().de("30.00").vence(kHoje.addDays(-1)));
    addConta(Conta().de("40.00").vence(kHoje));
    addConta(Conta().de("50.00").vence(kHoje.addDays(10)));
    start();
    buscar(QStringLiteral("2"));
    grade().setCurrentRow(4);
    key(&grade(), Qt::Key_Return);
    grade().setCurrentRow(2);
    key(&grade(), Qt::Key_Return);

    window->CheckBox2->setChecked(true);
    EXPECT_EQ(marcadas(), (QStringList{QString::number(a), QString::number(b), QString::number(c)}));
    EXPECT_EQ(window->EditCuponsSel->text(), "3");
    EXPECT_EQ(window->EditDebitoSJuros->text(), "60,00");
    EXPECT_EQ(cell(acerto::coluna::kItem, 5), "5");

    window->CheckBox2->setChecked(false);
    EXPECT_TRUE(marcadas().isEmpty());
    EXPECT_EQ(totais(), (QStringList{"0", "0", "0", "0"}));
}

TEST_F(Receivables, TheOrderButtonsListAgainByPurchaseOrDueDate)
{
    exec(QStringLiteral("INSERT INTO CONTREC (CODCLI, DATALANC, DATAVENC, VALOR, VALOR_JUROS) "
                        "VALUES (2, '2024-03-01', '2024-04-10', 10, 10)"));
    exec(QStringLiteral("INSERT INTO CONTREC (CODCLI, DATALANC, DATAVENC, VALOR, VALOR_JUROS) "
                        "VALUES (2, '2024-02-01', '2024-04-20', 20, 20)"));
    start();

    window->RBCompra->click();
    EXPECT_EQ(window->order, acerto::Ordem::DataLanc);
    EXPECT_TRUE(cell(kId, 1).isEmpty());

    buscar(QStringLiteral("2"));
    EXPECT_EQ(cell(acerto::coluna::kValor, 1), "20,00");
    window->CheckBox2->setChecked(true);
    window->RBVenc->click();
    EXPECT_FALSE(window->CheckBox2->isChecked());
    EXPECT_EQ(cell(acerto::coluna::kValor, 1), "10,00");
    EXPECT_EQ(cell(acerto::coluna::kComprou, 1), "01/03/2024");
    EXPECT_EQ(window->EditCuponsSel->text(), "0");
}

TEST_F(Receivables, F6SetsTheMonthlyRateAndTheNextInterestUsesItsThirtieth)
{
    const int conta = addConta(Conta().de("100.00").vence(kHoje.addDays(-10)));
    start();

    key(window->EditCliCod, Qt::Key_F6);
    EXPECT_FALSE(window->GroupBoxTaxaMensal->isHidden());
    EXPECT_EQ(window->EditTaxaMensal->text(), "6");
    EXPECT_EQ(window->EditTaxaDiaria->text(), "0,2");
    QTRY_COMPARE(window->GroupBoxTaxaMensal->y(), 0);
    EXPECT_EQ(window->focusWidget(), window->EditTaxaMensal);

    window->EditTaxaMensal->setText(QStringLiteral("abc"));
    key(window->EditTaxaMensal, Qt::Key_Return);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Valor inválido.")});
    EXPECT_TRUE(window->EditTaxaMensal->text().isEmpty());
    EXPECT_EQ(count(QStringLiteral("ERROS")), 1);

    window->EditTaxaMensal->setText(QStringLiteral("1"));
    key(window->EditTaxaMensal, Qt::Key_Return);
    EXPECT_EQ(window->windowTitle(), "GOLM Acerto - Taxa M: 1 - D: 0,0333333333333333");
    EXPECT_EQ(window->EditTaxaDiaria->text(), "0,03");
    EXPECT_TRUE(window->GroupBoxTaxaMensal->isHidden());
    EXPECT_EQ(window->GroupBoxTaxaMensal->y(), -40);
    EXPECT_EQ(window->focusWidget(), window->EditCliCod);

    buscar(QStringLiteral("2"));
    EXPECT_EQ(cell(acerto::coluna::kValorJuros, 1), "100,33");
    EXPECT_EQ(row(QStringLiteral("SELECT JUROS FROM CONTREC WHERE CONTLANC = ?"), {int64_t{conta}})
                  ->value(0)
                  .asCurrency(),
              money("0.33"));
}

TEST_F(Receivables, AMonthlyRateBelowZeroOrBeyondTheMoneyIsRefusedAndTheRatesStay)
{
    addConta(Conta().de("100.00").vence(kHoje.addDays(-10)));
    start();
    const QString titulo = window->windowTitle();
    const auto digitar = [&](const char *taxa) {
        key(window->EditCliCod, Qt::Key_F6);
        QTRY_COMPARE(window->GroupBoxTaxaMensal->y(), 0);
        window->EditTaxaMensal->setText(QString::fromLatin1(taxa));
        key(window->EditTaxaMensal, Qt::Key_Return);
    };
    for (const char *recusada : {"-30", "999999999999999999", "abc"}) {
        SCOPED_TRACE(recusada);
        const qsizetype vistas = dialogs->shownTexts().size();
        digitar(recusada);
        EXPECT_EQ(dialogs->shownTexts().mid(vistas), QStringList{QStringLiteral("Valor inválido.")});
        EXPECT_TRUE(window->EditTaxaMensal->text().isEmpty());
        EXPECT_EQ(window->focusWidget(), window->EditTaxaMensal);
        EXPECT_EQ(window->windowTitle(), titulo);
        EXPECT_EQ(window->TAXA_MENSAL.toString(), "6");
        EXPECT_EQ(window->TAXA_DIARIA.toString(), "0,2");
        // F6 puts the panel away for the next try.
        key(window->EditTaxaMensal, Qt::Key_F6);
    }

    // The search lists and charges at the rate kept.
    buscar(QStringLiteral("2"));
    EXPECT_EQ(cell(acerto::coluna::kValorJuros, 1), "102,00");

    const qsizetype vistas = dialogs->shownTexts().size();
    digitar("0");
    EXPECT_EQ(dialogs->shownTexts().size(), vistas);
    EXPECT_EQ(window->windowTitle(), "GOLM Acerto - Taxa M: 0 - D: 0");
    EXPECT_TRUE(window->GroupBoxTaxaMensal->isHidden());
}

}  // namespace
