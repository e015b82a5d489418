// The refinancing receipt: its lines, the discount or surcharge line only
// when one applies, the printer it goes to and a print that fails.
#include "acerto/core/printing/negotiation.h"
#include "acerto/core/printing/receipts.h"
#include "tests/acerto/printing/printfixture.h"
#include "tests/support/golden.h"
#include "tests/support/printers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class Negotiation : public PrintTest {
protected:
    QStringList lines(const acerto::Settlement &s)
    {
        return print::shownLines(acerto::linhasNegociacao(acerto::lerReciboNegociacao(dm, s)));
    }
};

TEST_F(Negotiation, ADebtRefinancedInTwoWithASurchargeAndNoFooter)
{
    setCompany({{QStringLiteral("DAV_OBSRODAPE"), fb::Value()}});
    const QStringList printedLines = lines(financiamento());
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("negotiation.txt"), printedLines));
    EXPECT_TRUE(printedLines.contains(QString(50, QLatin1Char(' '))));

    EXPECT_TRUE(acerto::ImprimeNegociacao(dm, financiamento()));
    const QByteArray bytes = printed();
    expectEscPosJob(bytes);
    EXPECT_TRUE(bytes.contains("Opera\x87\xc6o           DataVenc         Valor\n"));  // code page 850
    EXPECT_TRUE(bytes.contains("FINANC.2/2        12/05/2026       650,00\n"));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(Negotiation, TheAdjustmentLineFollowsTheReadjustedValue)
{
    struct Case {
        const char *reajustado;
        QStringList expected;  // the lines between "Total das Notas" and "Total REAJUSTADO"
    };
    for (const Case &c : {Case{"1234.56", {}}, Case{"1200", {"Desconto...........:       34,56"}},
                          Case{"1300", {"Acréscimo..........:       65,44"}}}) {
        acerto::Settlement s = financiamento();
        s.vlrReajuste = money(c.reajustado);
        const QStringList all = lines(s);
        const qsizetype from = all.indexOf(QStringLiteral("Total das Notas....:    1.234,56"));
        const qsizetype to = all.indexOf(QRegularExpression(QStringLiteral("Total REAJUSTADO.*")));
        ASSERT_GE(from, 0);
        EXPECT_EQ(all.mid(from + 1, to - from - 1), c.expected) << c.reajustado;
    }
}

TEST_F(Negotiation, AReceiptThatCannotPrintIsRecordedAndShownAndAnswersFalse)
{
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta_Acerto"), root.filePath(QStringLiteral("no/dir/lp0")));
    EXPECT_FALSE(acerto::ImprimeNegociacao(dm, financiamento()));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].startsWith(QStringLiteral("Não foi possível imprimir: ")));
    EXPECT_EQ(errorMessages().size(), 1);
}

}  // namespace
