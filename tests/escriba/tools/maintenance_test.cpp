// "Manutenção das Reduções": the reductions of a terminal listed, checked
// against their gross sales, saved and deleted; terminals behind the access
// codes; the text imports' rows of a reduction.
#include "escriba/ui/dialogs/frconspdv.h"
#include "escriba/ui/dialogs/frmanures.h"
#include "escriba/ui/dialogs/manures/importstab.h"
#include "escriba/ui/dialogs/manures/reductionstab.h"
#include "escriba/ui/dialogs/manures/terminalpanel.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/accesscode.h"
#include "tests/escriba/tools/salesrows.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using escriba::TFrManuRes;

const QDate kDay(2024, 3, 5);
const QString kCode = QStringLiteral("TESTE123");

class ReductionMaintenance : public SalesRowsTest {
protected:
    ReductionMaintenance()
    {
        connect();
        terminal(1, "ECF001", "CAIXA 1");
        terminal(2, "ECF002", "CAIXA 2");
    }

    // The form shown, as "Resumo Detalhado" opens it.
    TFrManuRes &open()
    {
        form = std::make_unique<TFrManuRes>(dm);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }

    escriba::ReductionsTab &tab() { return *form->reductions; }

    QStringList column(QTableWidget *grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) out << grid->item(r, c)->text();
        return out;
    }

    QStringList columnNamed(QTableWidget *grid, const QString &title)
    {
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->horizontalHeaderItem(c)->text() == title) return column(grid, c);
        return {QStringLiteral("no column ") + title};
    }

    fb::Row resumod(int code, const QDate &day)
    {
        return rowsSintegra("SELECT * FROM RESUMOD WHERE COD_TERMINAL = ? AND DATA_MOV = ?", {int64_t{code}, day})
            .at(0);
    }

    std::unique_ptr<TFrManuRes> form;
};

TEST_F(ReductionMaintenance, ShowListsTheFirstTerminalsSerialAndButtonsListByTerminalAndDay)
{
    reduction(1, "ECF001", kDay, "10", {{1, "18", "10"}});
    reduction(1, "ECF001", kDay.addDays(-4), "25.5", {{1, "18", "20"}, {15, "DESC", "5.5"}});
    reduction(3, "XECF001", kDay, "7");  // its serial contains the first terminal's
    reduction(2, "ECF002", kDay, "9");
    open();

    EXPECT_EQ(form->windowTitle(), "Manutenção das Reduções");
    EXPECT_EQ(column(tab().DBGrid4, 0), (QStringList{"01/03/2024", "05/03/2024", "05/03/2024"}));
    EXPECT_EQ(tab().Label7->text(), "25,5") << "the sums of the first row";
    EXPECT_EQ(tab().Label8->text(), "0");
    EXPECT_EQ(form->focusWidget(), tab().MaskEdit1);
    EXPECT_FALSE(tab().Panel4->isEnabled());
    EXPECT_EQ(tab().VlVendaB->text(), "25,50") << "the panel shows the current row";

    tab().BTBuscaClick();
    EXPECT_EQ(column(tab().DBGrid4, 0), (QStringList{"01/03/2024", "05/03/2024"})) << "the terminal's code too";
    EXPECT_EQ(tab().Label7->text(), "0,00");

    tab().MaskEdit1->setText("02/03/2024");
    tab().BTBuscaClick();
    EXPECT_EQ(column(tab().DBGrid4, 0), (QStringList{"05/03/2024"}));

    // A key in the terminal grid lists the terminal the cursor reaches.
    tab().MaskEdit1->clear();
    tab().DBGrid2->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(column(tab().DBGrid4, 4), (QStringList{"9,00"}));
}

TEST_F(ReductionMaintenance, AFirstTerminalWithoutASerialListsEverySerial)
{
    execSintegra("UPDATE TERMINALF SET NSERIEECF = '' WHERE COD_TERMINAL = 1");
    reduction(1, "ECF001", kDay, "10");
    reduction(2, "ECF002", kDay.addDays(1), "9");
    open();

    EXPECT_EQ(column(tab().DBGrid4, 0), (QStringList{"05/03/2024", "06/03/2024"}))
        << "every serial contains the empty one";
}

TEST_F(ReductionMaintenance, OkSavesOnlySlotsThatAddUpToTheGrossSales)
{
    reduction(1, "ECF001", kDay, "1000", {{1, "18", "1000"}});
    open();

    tab().BTAlterarClick();
    EXPECT_FALSE(tab().BTAlterar->isEnabled());
    EXPECT_FALSE(tab().BTSair->isEnabled());
    EXPECT_FALSE(tab().DBGrid4->isEnabled());
    tab().V[0]->setText("600,00");
    tab().V[1]->setText("399,99");
    tab().T[1]->setText("12");
    tab().BTOkClick();

    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{"Receita bruta diverge da soma dos analíticos\nVERIFIQUE os valores com a Redução Z"}));
    EXPECT_EQ(tab().Label8->text(), "-0,01");
    EXPECT_TRUE(tab().Panel4->isEnabled()) << "the row stays in edit";
    EXPECT_EQ(text::currencyOfDouble(resumod(1, kDay)["V1"].asDouble()), money("1000"));

    tab().V[1]->setText("400,00");
    tab().BTOkClick();

    EXPECT_EQ(dialogs->shownTexts().size(), 1);
    EXPECT_FALSE(tab().Panel4->isEnabled());
    EXPECT_FALSE(tab().BTOk->isEnabled());
    EXPECT_TRUE(tab().BTAlterar->isEnabled());
    EXPECT_TRUE(tab().BTSair->isEnabled());
    const fb::Row saved = resumod(1, kDay);
    EXPECT_EQ(text::currencyOfDouble(saved["V1"].asDouble()), money("600"));
    EXPECT_EQ(text::currencyOfDouble(saved["V2"].asDouble()), money("400"));
    EXPECT_EQ(saved["T2"].asString().trimmed(), "12");
}

TEST_F(ReductionMaintenance, IncluirTakesTheSelectedTerminalsCodeCompanyAndSerial)
{
    open();
    tab().DBGrid2->setCurrentCell(1, 0);
    tab().BTIncluirClick();
    EXPECT_EQ(tab().COD_TERMINAL->text(), "2");
    EXPECT_EQ(form->focusWidget(), tab().Data_Mov);
    EXPECT_TRUE(tab().BTOk->isEnabled());

    tab().Data_Mov->setText("06/03/2024");
    tab().VlVendaB->setText("1.000,00");
    tab().V[0]->setText("1.000,00");
    tab().T[0]->setText("18");
    tab().BTOkClick();

    EXPECT_TRUE(dialogs->shownTexts().isEmpty()) << dialogs->shownTexts().join("|").toStdString();
    const fb::Row added = resumod(2, QDate(2024, 3, 6));
    EXPECT_EQ(added["COD_EMPRESA"].asInt64(), 1);
    EXPECT_EQ(added["NSERIEECF"].asString().trimmed(), "ECF002");
    EXPECT_EQ(text::currencyOfDouble(added["VLVENDAB"].asDouble()), money("1000"));
}

TEST_F(ReductionMaintenance, BlankSlotsAndFiguresAreSavedEmptyAndALaterRebuildStillFillsThem)
{
    execSintegra("INSERT INTO CONFIMP (NSERIEECF, COD_EMPRESA, REGISTRO, COD_TERMINAL) VALUES ('ECF001', 1, 1, 1)");
    execSintegra("INSERT INTO ALIQ (SEQUENCIA, ALIQ, COD_TERMINAL, NSERIEECF, COD_EMPRESA) "
                 "SELECT '01', 18, 1, 'ECF001', 1 FROM RDB$DATABASE UNION ALL "
                 "SELECT '02', 7, 1, 'ECF001', 1 FROM RDB$DATABASE");
    const QDate added = kDay.addDays(1);
    for (const QDate &day : {kDay, added}) {
        const int cupom = kDay.daysTo(day) + 1;
        coupon(1, "ECF001", cupom, cupom, day);
        item(1, "ECF001", cupom, cupom, {1, "7891", "ARROZ", "18", "1", "10.00", "10.00"});
        item(1, "ECF001", cupom, cupom, {2, "7892", "FEIJAO", "7", "1", "5.00", "5.00"});
    }
    reduction(1, "ECF001", kDay, "10", {{1, "18", "10"}});
    open();

    tab().BTAlterarClick();  // the stored day, saved as it is
    tab().BTOkClick();
    tab().BTIncluirClick();  // a new day with its gross sales and one rate
    tab().Data_Mov->setText(text::DateToStr(added));
    tab().VlVendaB->setText("10,00");
    tab().T[0]->setText("18");
    tab().V[0]->setText("10,00");
    tab().BTOkClick();

    ASSERT_TRUE(dialogs->shownTexts().isEmpty()) << dialogs->shownTexts().join("|").toStdString();
    const fb::Row typed = resumod(1, added);
    for (const char *blank : {"SEQINI", "NREDUCOES", "VLTOTGERAL", "CRO_MOV", "T2", "V2", "T15", "V15"})
        EXPECT_TRUE(typed[blank].isNull()) << blank;

    escriba::TFrConsPDV rebuild(dm);
    rebuild.MaskEdit1->setText("01/03/2024");
    rebuild.MaskEdit2->setText("31/03/2024");
    rebuild.BTAtualizarReducaoClick();

    for (const QDate &day : {kDay, added}) {
        SCOPED_TRACE(text::DateToStr(day).toStdString());
        const fb::Row row = resumod(1, day);
        EXPECT_EQ(row["T1"].asString().trimmed(), "18");
        EXPECT_EQ(text::currencyOfDouble(row["V1"].asDouble()), money("10"));
        EXPECT_EQ(row["T2"].asString().trimmed(), "7");
        EXPECT_EQ(text::currencyOfDouble(row["V2"].asDouble()), money("5"));
    }
}

TEST_F(ReductionMaintenance, ADayTheTerminalHasAlreadyReachesTheCentralHandlerAndStaysInEdit)
{
    reduction(1, "ECF001", kDay, "0");
    open();
    tab().BTIncluirClick();
    tab().Data_Mov->setText("05/03/2024");
    tab().BTOk->click();

    ASSERT_FALSE(dialogs->shownTexts().isEmpty());
    EXPECT_TRUE(dialogs->shownTexts().first().contains("PRIMARY")) << dialogs->shownTexts().first().toStdString();
    EXPECT_TRUE(tab().Panel4->isEnabled());
    EXPECT_EQ(countSintegra("RESUMOD"), 1);
}

TEST_F(ReductionMaintenance, DeletarOnAnEmptyListAndAfterYes)
{
    reduction(2, "ECF002", kDay, "9");
    reduction(2, "ECF002", kDay.addDays(1), "9");
    open();

    tab().DbdeletarClick();
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Arquivo vazio, não existe registro a ser excluído!"}));

    tab().DBGrid2->setCurrentCell(1, 0);
    tab().BTBuscaClick();
    dialogs->answer(dialogs::Button::Yes);
    tab().DbdeletarClick();

    EXPECT_EQ(dialogs->shownTexts().last(), "Confirma Exclusão ?");
    EXPECT_EQ(column(tab().DBGrid4, 0), (QStringList{"06/03/2024"}));
    EXPECT_EQ(countSintegra("RESUMOD"), 1);
}

TEST_F(ReductionMaintenance, ANewListDropsTheEditSoOkNeverWritesOverAnotherRow)
{
    reduction(1, "ECF001", kDay, "10", {{1, "18", "10"}});
    reduction(2, "ECF002", kDay.addDays(1), "9", {{1, "12", "9"}});
    open();

    tab().BTAlterarClick();
    tab().DBGrid2->setCurrentCell(1, 0);
    tab().BTBuscaClick();

    EXPECT_FALSE(tab().Panel4->isEnabled());
    EXPECT_FALSE(tab().BTOk->isEnabled());
    EXPECT_TRUE(tab().DBGrid4->isEnabled());
    EXPECT_TRUE(tab().BTSair->isEnabled());
    tab().BTOk->click();
    const auto rows = rowsSintegra("SELECT COD_TERMINAL, DATA_MOV, VLVENDAB FROM RESUMOD ORDER BY COD_TERMINAL");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["DATA_MOV"].asDate(), kDay);
    EXPECT_EQ(text::currencyOfDouble(rows[0]["VLVENDAB"].asDouble()), money("10"));
    EXPECT_EQ(rows[1]["DATA_MOV"].asDate(), kDay.addDays(1));
}

TEST_F(ReductionMaintenance, DeletarWhileAddingDropsTheNewRowAndKeepsTheStoredOnes)
{
    reduction(1, "ECF001", kDay, "10");
    open();
    tab().BTIncluirClick();
    tab().BTAlterarClick();
    EXPECT_FALSE(tab().BTAlterar->isEnabled());
    EXPECT_FALSE(tab().BTSair->isEnabled());

    dialogs->answer(dialogs::Button::Yes);
    tab().DbdeletarClick();

    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Confirma Exclusão ?"}));
    EXPECT_EQ(countSintegra("RESUMOD"), 1);
    EXPECT_FALSE(tab().Panel4->isEnabled());
    EXPECT_TRUE(tab().BTSair->isEnabled());
    EXPECT_EQ(column(tab().DBGrid4, 0), (QStringList{"05/03/2024"}));
}

class TerminalPanelTest : public ReductionMaintenance {
protected:
    TerminalPanelTest() { shared::AccessCode("Escriba", "Codigo3").set(kCode); }

    escriba::TerminalPanel &panel() { return *tab().GroupBox1; }

    // Types the code into the focused password field and leaves it.
    void typeCode(const QString &typed)
    {
        ASSERT_EQ(QApplication::focusWidget(), panel().passwordEdit);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    bool asksForTheCode()
    {
        return panel().isVisible() && panel().passwordEdit->isVisible() && panel().passwordEdit->text().isEmpty() &&
               !panel().serialEdit->isEnabled() && !panel().okButton->isEnabled();
    }
};

TEST_F(TerminalPanelTest, ACodeWithBlanksAroundUnlocksAndTheCodeIsAskedOnEveryOpening)
{
    open();
    tab().BTALTClick();
    EXPECT_TRUE(asksForTheCode());
    EXPECT_EQ(panel().serialEdit->text(), "ECF001");

    typeCode("  teste123 ");

    EXPECT_TRUE(dialogs->shownTexts().isEmpty());
    EXPECT_FALSE(panel().passwordEdit->isVisible());
    EXPECT_TRUE(panel().serialEdit->isEnabled());
    EXPECT_TRUE(panel().okButton->isEnabled());
    EXPECT_EQ(form->focusWidget(), panel().serialEdit);

    tab().BTAdicClick();
    EXPECT_TRUE(asksForTheCode());
    EXPECT_EQ(panel().serialEdit->text(), "");
}

TEST_F(TerminalPanelTest, AWrongCodeOrALowerCaseOneHidesThePanel)
{
    shared::AccessCode("Escriba", "Codigo1").set("minusc");
    open();
    for (const char *typed : {"OUTRO", "minusc"}) {
        tab().BTAdicClick();
        typeCode(typed);
        EXPECT_EQ(dialogs->shownTexts().last(), "Senha não confere, VERIFIQUE!") << typed;
        EXPECT_FALSE(panel().isVisible()) << typed;
    }
}

TEST_F(TerminalPanelTest, OkAddsOrChangesATerminalWhenNoFieldIsBlank)
{
    open();
    tab().BTAdicClick();
    typeCode(kCode);
    panel().serialEdit->setText("ECF003");
    panel().codeEdit->setText("3");
    panel().OkClick();
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Campo em branco, VERIFIQUE!"}));
    EXPECT_TRUE(panel().isVisible());

    panel().nameEdit->setText("CAIXA 3");
    panel().addressEdit->setText("\\\\PDV3\\DADOS");
    panel().OkClick();
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(column(tab().DBGrid2, 0), (QStringList{"ECF001", "ECF002", "ECF003"}));

    tab().DBGrid2->setCurrentCell(0, 0);
    tab().BTALTClick();
    typeCode(kCode);
    panel().nameEdit->setText("CAIXA UM");
    panel().OkClick();

    const auto rows = rowsSintegra("SELECT COD_TERMINAL, COD_EMPRESA, NOME_TERMINAL, END_TERMINAL FROM TERMINALF "
                                   "ORDER BY COD_TERMINAL");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["NOME_TERMINAL"].asString(), "CAIXA UM");
    EXPECT_EQ(rows[2]["COD_EMPRESA"].asInt64(), 1);
    EXPECT_EQ(rows[2]["END_TERMINAL"].asString(), "\\\\PDV3\\DADOS");
}

TEST_F(ReductionMaintenance, TheBrowsesListTheCurrentReductionsImportRows)
{
    reduction(1, "ECF001", kDay, "10");
    for (const char *mesAno : {"032024", "042024", "032023"})
        execSintegra("INSERT INTO TIPO60R (MES_ANO, CODIGOPRODUTO) VALUES (?, 'P1')", {mesAno});
    execSintegra("INSERT INTO TIPO60I (DATAEMISSAO, NSERIEECFO, CODIGOPRODUTO) VALUES (?, 'ECF001', 'P2')", {kDay});
    execSintegra("INSERT INTO TIPO60I (DATAEMISSAO, NSERIEECFO, CODIGOPRODUTO) VALUES (?, 'ECF009', 'P3')", {kDay});
    open();
    escriba::ImportsTab &imports = *form->imports;

    imports.BitBtn3->click();
    EXPECT_EQ(columnNamed(imports.DBGrid1, "MES_ANO"), (QStringList{"032024"}));

    imports.BitBtn1->click();
    EXPECT_EQ(columnNamed(imports.DBGrid1, "CODIGOPRODUTO"), (QStringList{"P2"}));
}

}  // namespace
