// "Apagar dados importados no Período": every terminal's reductions and
// coupons of the days go, with exactly their own items; nothing else does.
#include "escriba/core/maintenance/perioddeletion.h"
#include "escriba/ui/dialogs/frzerarimportacao.h"
#include "tests/escriba/tools/salesrows.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using escriba::TFRZerarImportacao;

const QDate kFirst(2024, 3, 1);
const QDate kLast(2024, 3, 3);

class PeriodDeletion : public SalesRowsTest {
protected:
    PeriodDeletion() { connect(); }

    // Runs "Processar >>" over the typed days with `answer` to "Confirma ?".
    // True when the form closed.
    bool process(const QString &first, const QString &last, dialogs::Button answer = dialogs::Button::Yes)
    {
        TFRZerarImportacao form(dm);
        form.show();
        form.MaskEdit1->setText(first);
        form.MaskEdit2->setText(last);
        dialogs->answer(answer);
        form.BTProcessClick();
        labels = {form.Label3->text(), form.Label1->text()};
        return !form.isVisible();
    }

    void sale(int code, const QString &serial, int registro, int cupom, const QDate &day, int items)
    {
        coupon(code, serial, registro, cupom, day);
        for (int n = 1; n <= items; ++n) item(code, serial, cupom, registro, {n, "789", "ITEM", "T1", "1", "1", "1"});
    }

    std::vector<QString> keysOf(const QString &sql)
    {
        std::vector<QString> out;
        for (const fb::Row &r : rowsSintegra(sql)) out.push_back(r.value(0).asString().trimmed());
        return out;
    }

    QStringList labels;
};

TEST_F(PeriodDeletion, ClearsEveryTerminalsReductionsAndCouponsOfTheDaysOnly)
{
    const QString serials[] = {"ECF-A", "ECF-B", "ECF-C"};
    for (int t = 0; t < 3; ++t) {
        terminal(t + 1, serials[t]);
        for (const QDate &day : {kFirst.addDays(-1), kFirst, kLast, kLast.addDays(1)})
            reduction(t + 1, serials[t], day, "100");
        sale(t + 1, serials[t], 10, 500, kFirst, 2);
        sale(t + 1, serials[t], 11, 501, kLast.addDays(1), 1);
    }
    execSintegra("INSERT INTO CONFIMP (NSERIEECF, COD_EMPRESA, REGISTRO, COD_TERMINAL) VALUES ('ECF-A', 1, 1, 1)");
    execSintegra("INSERT INTO ALIQ (SEQUENCIA, ALIQ, COD_TERMINAL, NSERIEECF, COD_EMPRESA) VALUES ('01', 18, 1, "
                 "'ECF-A', 1)");
    execSintegra("INSERT INTO TIPO60D (DATAEMISSAO, NSERIEECF) VALUES ('2024-03-02', 'ECF-A')");
    execSintegra("INSERT INTO TIPO60I (DATAEMISSAO, NSERIEECFO) VALUES ('2024-03-02', 'ECF-A')");
    execSintegra("INSERT INTO TIPO60R (MES_ANO) VALUES ('032024')");
    execSintegra("INSERT INTO TIPO75 (DATAINICIAL) VALUES ('2024-03-01')");

    EXPECT_TRUE(process("01/03/2024", "03/03/2024"));

    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Confirma ?", "Concluído"}));
    EXPECT_EQ(labels, (QStringList{"CUPOM", "01/03/2024"})) << "the last coupon deleted";
    EXPECT_EQ(keysOf("SELECT DISTINCT CAST(DATA_MOV AS VARCHAR(10)) FROM RESUMOD ORDER BY 1"),
              (std::vector<QString>{"2024-02-29", "2024-03-04"}));
    EXPECT_EQ(countSintegra("RESUMOD"), 6);
    EXPECT_EQ(keysOf("SELECT DISTINCT CUPOM FROM CUPOM2"), (std::vector<QString>{"501"}));
    EXPECT_EQ(countSintegra("CUPOM"), 3);
    for (const char *table : {"TERMINALF", "CONFIMP", "ALIQ", "TIPO60D", "TIPO60I", "TIPO60R", "TIPO75"})
        EXPECT_EQ(countSintegra(table), QString(table) == "TERMINALF" ? 3 : 1) << table;
}

TEST_F(PeriodDeletion, TerminalsSharingCouponAndRecordNumbersKeepEachOthersItems)
{
    sale(1, "ECF-A", 7, 300, kFirst, 2);
    sale(2, "ECF-B", 7, 300, kFirst.addDays(-5), 3);
    // Another printer of terminal 1 with the same numbers.
    sale(1, "ECF-Z", 7, 300, kFirst.addDays(-5), 1);

    escriba::deleteImportedPeriod(dm, kFirst, kLast, [](const QString &, const QDate &) {});

    EXPECT_EQ(keysOf("SELECT NSERIEECF FROM CUPOM ORDER BY 1"), (std::vector<QString>{"ECF-B", "ECF-Z"}));
    EXPECT_EQ(countSintegra("CUPOM2"), 4);
}

TEST_F(PeriodDeletion, ALastDayBeforeTheFirstDeletesNothingAndStillEnds)
{
    reduction(1, "ECF-A", kFirst, "100");
    sale(1, "ECF-A", 1, 1, kFirst, 1);

    EXPECT_TRUE(process("03/03/2024", "01/03/2024"));

    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Confirma ?", "Concluído"}));
    EXPECT_EQ(countSintegra("RESUMOD") + countSintegra("CUPOM") + countSintegra("CUPOM2"), 3);
}

TEST_F(PeriodDeletion, NoToTheConfirmationClosesWithoutDeleting)
{
    reduction(1, "ECF-A", kFirst, "100");

    EXPECT_TRUE(process("01/03/2024", "03/03/2024", dialogs::Button::No));

    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"Confirma ?"}));
    EXPECT_EQ(countSintegra("RESUMOD"), 1);
}

TEST_F(PeriodDeletion, AnEmptyDayReachesTheCentralHandlerWithItsHint)
{
    reduction(1, "ECF-A", kFirst, "100");

    EXPECT_FALSE(process("01/03/2024", "")) << "the form stays open";

    const QStringList shown = dialogs->shownTexts();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[1].contains("is not a valid date")) << shown[1].toStdString();
    EXPECT_EQ(shown[2], "Data inválida, VERIFIQUE!");
    EXPECT_EQ(countSintegra("RESUMOD"), 1);
}

TEST_F(PeriodDeletion, AnItemThatCannotGoLeavesItsCouponWhole)
{
    sale(1, "ECF-A", 1, 100, kFirst, 2);
    sale(1, "ECF-A", 2, 101, kLast, 3);
    execSintegra("CREATE EXCEPTION ITEM_PRESO 'item preso'");
    execSintegra("CREATE TRIGGER CUPOM2_PRESO FOR CUPOM2 BEFORE DELETE AS BEGIN "
                 "IF (OLD.CUPOM = 101 AND OLD.NITEM = 2) THEN EXCEPTION ITEM_PRESO; END");

    EXPECT_FALSE(process("01/03/2024", "03/03/2024"));

    EXPECT_TRUE(dialogs->shownTexts().join("|").contains("item preso"));
    EXPECT_EQ(keysOf("SELECT CUPOM FROM CUPOM"), (std::vector<QString>{"101"}));
    EXPECT_EQ(countSintegra("CUPOM2"), 3) << "coupon 101 keeps all its items; coupon 100 went before it";
}

TEST_F(PeriodDeletion, TheFormsCaption)
{
    TFRZerarImportacao form(dm);
    EXPECT_EQ(form.windowTitle(), "Apagar dados importados no Período");
    EXPECT_EQ(form.Label3->text(), "TIPO:");
    EXPECT_EQ(form.MaskEdit1->displayText(), "  /  /    ");
}

}  // namespace
