// The sales summaries printed from the report panel, checked against their
// golden page dumps, and the rates their lines and summaries use.
#include "escriba/core/reports/rates.h"
#include "escriba/ui/mainwindow/salesreportpanel.h"
#include "platform/print/pagecapture.h"
#include "tests/escriba/tools/salesrows.h"
#include "tests/support/golden.h"
#include "tests/support/pagejobs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using text::Currency;

const QString kGolden = QStringLiteral(GOLDEN_DIR);
const QDate kDay(2024, 3, 1);

class SalesReports : public SalesRowsTest {
protected:
    SalesReports()
    {
        setCompany({{"NOME", "MERCADO BOA VISTA LTDA"}});
        start();
        window->RelatorioVendasClick();
    }

    // The report from `first` to `last` by `button` of the panel.
    void print(const QString &first, const QString &last, void (escriba::SalesReportPanel::*button)())
    {
        window->Panel1->MaskEdit1->setText(first);
        window->Panel1->MaskEdit3->setText(last);
        (window->Panel1->*button)();
    }

    QStringList pages() const { return describePageJobs(capture.jobs, RunListing::Always); }

    print::PageCapture capture;
    print::ScopedPageOutput output{capture};
};

TEST_F(SalesReports, SixtyProductsBreakThePageAfterLine62AndRepeatTheHeader)
{
    terminal(1, "ECF001");
    coupon(1, "ECF001", 1, 100, kDay);
    for (int n = 1; n <= 60; ++n) {
        const QByteArray barcode = QByteArray::number(7890000000000 + n);
        const QByteArray description = "PRODUTO " + QByteArray::number(n);
        item(1, "ECF001", 100, 1, {n, barcode.constData(), description.constData(), "T3", "2", "1234.5", "2469"});
    }
    reduction(1, "ECF001", kDay, "148140", {{1, "18", "148140"}});

    print("01/03/2024", "01/03/2024", &escriba::SalesReportPanel::Button1Click);

    EXPECT_TRUE(dialogs->shownTexts().isEmpty()) << dialogs->shownTexts().join("|").toStdString();
    EXPECT_TRUE(matchesGolden(kGolden, "detalhado_60_produtos.txt", pages()));
}

TEST_F(SalesReports, TwoTerminalsOnADayAddUpAndEachRatePrintsWhatItTaxes)
{
    terminal(1, "ECF001");
    terminal(2, "ECF002");
    coupon(1, "ECF001", 1, 100, kDay);
    coupon(2, "ECF002", 1, 100, kDay);
    // Coupon 100 of terminal 2 shares terminal 1's numbers: its own items only.
    item(1, "ECF001", 100, 1, {1, "1001", "ARROZ 5KG", "T1", "1", "20", "20"});
    item(1, "ECF001", 100, 1, {2, "1003", "FEIJAO 1KG", "03", "2", "8.5", "17"});
    item(1, "ECF001", 100, 1, {3, "1018", "OLEO 900ML", "18", "1", "7.99", "7.99"});
    item(2, "ECF002", 100, 1, {1, "1018", "OLEO SOJA", "17,5", "3", "8.10", "24.30"});
    item(2, "ECF002", 100, 1, {2, "1020", "REFRIGERANTE", "FF", "1", "6", "6"});
    item(2, "ECF002", 100, 1, {3, "1030", "HORTIFRUTI", "II", "1.25", "4", "5"});
    item(2, "ECF002", 100, 1, {4, "1040", "SACOLA", "T6", "1", "0.10", "0.10"});
    // Slots in text order, as the rebuild writes them; the export's codes too.
    reduction(1, "ECF001", kDay, "60",
              {{1, "12", "17"}, {2, "18", "7.99"}, {3, "7", "20"}, {11, "F", "0"}, {14, "CANC", "3"},
               {15, "DESC", "2"}});
    reduction(2, "ECF002", kDay, "40",
              {{1, "1800", "24.30"}, {2, "2500", "4"}, {11, "F", "6"}, {12, "I", "5"}, {15, "DESC", "0.70"}});

    print("01/03/2024", "01/03/2024", &escriba::SalesReportPanel::Button1Click);

    EXPECT_TRUE(matchesGolden(kGolden, "detalhado_dois_terminais.txt", pages()));
}

TEST_F(SalesReports, TheSummaryPrintsADayPerPageEmptyDaysAllZeroAndLeavesTheLastDay)
{
    terminal(1, "ECF001");
    coupon(1, "ECF001", 1, 100, kDay);
    item(1, "ECF001", 100, 1, {1, "1001", "ARROZ 5KG", "T1", "1", "20", "20"});
    reduction(1, "ECF001", kDay, "20", {{1, "7,00", "20"}});
    reduction(1, "ECF001", kDay.addDays(2), "130.5", {{1, "12", "100"}, {2, "25", "30.5"}, {14, "CANC", "1"}});

    print("01/03/2024", "03/03/2024", &escriba::SalesReportPanel::Button5Click);

    EXPECT_TRUE(matchesGolden(kGolden, "resumido_tres_dias.txt", pages()));
    EXPECT_EQ(window->Panel1->MaskEdit1->text(), "03/03/2024");
    EXPECT_EQ(window->Panel1->MaskEdit3->text(), "03/03/2024");
}

TEST_F(SalesReports, ALastDayBeforeTheFirstIsToldThroughTheCentralHandler)
{
    print("03/03/2024", "01/03/2024", &escriba::SalesReportPanel::Button1Click);

    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"A data final não pode ser menor que a data inicial"}));
    EXPECT_TRUE(capture.jobs.empty());
}

TEST_F(SalesReports, TheMenuShowsThePanelWithinTheWindowWithTheFocusOnTheFirstDay)
{
    EXPECT_TRUE(window->Panel1->isVisible());
    EXPECT_TRUE(window->centralWidget()->rect().contains(window->Panel1->geometry()))
        << "a panel past the client area is never seen";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    escriba::SalesReportPanel &panel = *window->Panel1;
    for (QWidget *shown : std::initializer_list<QWidget *>{panel.MaskEdit1, panel.MaskEdit3, panel.Button1,
                                                           panel.Button5, panel.Button4})
        EXPECT_EQ(shown->visibleRegion(), QRegion(shown->rect())) << shown->objectName().toStdString();
    EXPECT_EQ(window->focusWidget(), window->Panel1->MaskEdit1);
    window->Panel1->Button4Click();
    EXPECT_FALSE(window->Panel1->isVisible());
}

TEST(SalesReportRates, SituationsPrintAndTaxTheSameRate)
{
    struct Case {
        const char *situation;
        const char *printed;
        Currency percent;
    };
    const Case cases[] = {
        {"T1", "7%", Currency::fromUnits(7)},     {"01", "7%", Currency::fromUnits(7)},
        {"T2", "12%", Currency::fromUnits(12)},   {"03", "18%", Currency::fromUnits(18)},
        {"T4", "25%", Currency::fromUnits(25)},   {"18", "18%", Currency::fromUnits(18)},
        {"17,5", "17,5%", money("17.5")},         {"FF", "ST", {}},
        {"II", "I", {}},                          {"CANC", "CANC", {}},
        {"NN", "", {}},                           {"T6", "", {}},
        {"05", "", {}},                           {"", "", {}},
    };
    for (const Case &c : cases) {
        const escriba::SituationRate rate = escriba::situationRate(c.situation);
        EXPECT_EQ(rate.printed, c.printed) << c.situation;
        EXPECT_EQ(rate.percent, c.percent) << c.situation;
    }
}

TEST(SalesReportRates, SlotNamesInEveryFormTheImportsWrite)
{
    const std::pair<const char *, std::optional<Currency>> cases[] = {
        {"7", Currency::fromUnits(7)},   {"7,00", Currency::fromUnits(7)},  {"0700", Currency::fromUnits(7)},
        {"1800", Currency::fromUnits(18)}, {"17,5", money("17.5")},       {"25", Currency::fromUnits(25)},
        {"F", std::nullopt},              {"CANC", std::nullopt},          {"", std::nullopt},
    };
    for (const auto &[name, rate] : cases) EXPECT_EQ(escriba::slotRate(name), rate) << name;
}

}  // namespace
