// The payment booklet: leaves of 18 rows three to a page, the two layouts
// chosen by EMPRESA.TipoCarne, the due day under its month, and the grid's
// values as the form accepted them.
#include "acerto/core/printing/receipts.h"
#include "tests/acerto/printing/printfixture.h"
#include "tests/support/golden.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

class Booklet : public PrintTest {
protected:
    // Four instalments, the second edited to another value and date.
    acerto::Settlement quatroParcelas() const
    {
        acerto::Settlement s = financiamento();
        s.nParcelas = QStringLiteral("4");
        s.parcelas.clear();
        const QDate datas[] = {QDate(2026, 3, 15), QDate(2026, 4, 20), QDate(2026, 5, 15), QDate(2026, 6, 15)};
        const char *valores[] = {"325.00", "300.50", "325.00", "349.50"};
        for (int i = 0; i < 4; ++i) {
            const text::Currency v = money(valores[i]);
            s.parcelas.push_back({datas[i], datas[i].toString(QStringLiteral("dd/MM/yyyy")), v,
                                  QString(valores[i]).replace(QLatin1Char('.'), QLatin1Char(','))});
        }
        return s;
    }

    bool gerar(int tipoCarne, const acerto::Settlement &s)
    {
        setCompany({{QStringLiteral("TIPOCARNE"), int64_t{tipoCarne}}});
        return acerto::GerarCarne(dm, s, QStringLiteral(" "));
    }

    // The runs of the page placed at `row`, `column`.
    QStringList textsAt(std::size_t page, int row, int column) const
    {
        QStringList texts;
        for (const print::PageRun &run : capture.lastJob().pages.at(page).runs)
            if (run.row == row && run.column == column) texts << run.text;
        return texts;
    }
};

TEST_F(Booklet, FourLeavesInLayoutAFillAPageOfThreeThenStartTheNext)
{
    ASSERT_TRUE(gerar(0, quatroParcelas()));
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("booklet-a.txt"), pageJobs(true)));

    const print::TextPageJob &job = capture.lastJob();
    EXPECT_EQ(capture.setupCalls, 0);
    EXPECT_EQ(job.settings.OpcoesPreview.Zoom, 97);
    EXPECT_TRUE(job.settings.OpcoesPreview.Preview);
    ASSERT_EQ(job.pages.size(), 2u);
    for (int top : {1, 19, 37}) EXPECT_EQ(textsAt(0, top + 1, 10), QStringList{"V A L O R"}) << top;
    EXPECT_EQ(textsAt(1, 2, 10), QStringList{"V A L O R"});
    // 15/03/2026: the day in the cell of "Mar" on row 10; 20/04 under "Abr" on the second leaf.
    EXPECT_EQ(textsAt(0, 10, 49), QStringList{"15"});
    EXPECT_EQ(textsAt(0, 28, 54), QStringList{"20"});
    EXPECT_EQ(textsAt(0, 23, 15), QStringList{"300,50"});
}

TEST_F(Booklet, OnlyTipoCarne2PrintsLayoutB)
{
    for (int tipo : {0, 1, 2, 3}) {
        capture.jobs.clear();
        ASSERT_TRUE(gerar(tipo, financiamento()));
        const bool layoutB = !textsAt(0, 2, 38).filter(QStringLiteral("Cod./Nome:")).isEmpty();
        EXPECT_EQ(layoutB, tipo == 2) << tipo;
        EXPECT_EQ(textsAt(0, 2, 10).isEmpty(), tipo == 2) << tipo;
    }
}

TEST_F(Booklet, LayoutBWithItsStubAndPaymentForm)
{
    ASSERT_TRUE(gerar(2, quatroParcelas()));
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("booklet-b.txt"), pageJobs(true)));
}

TEST_F(Booklet, AnUnreadableNumberOfInstalmentsPrintsNothingAndSaysWhy)
{
    acerto::Settlement s = financiamento();
    s.nParcelas = QStringLiteral("dois");
    EXPECT_FALSE(gerar(0, s));
    EXPECT_TRUE(capture.jobs.empty());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].startsWith(QStringLiteral("Não foi possível imprimir: ")));
}

}  // namespace
