#include "platform/print/escp.h"
#include "platform/print/escpospage.h"
#include "platform/print/pagecapture.h"
#include "platform/print/textpage.h"
#include "sample_page.h"

#include <gtest/gtest.h>

#include <stdexcept>

using print::PageCapture;
using print::Style;
using print::Styles;
using print::TextPage;

namespace {

class TextPageTest : public ::testing::Test {
protected:
    PageCapture capture;
    print::ScopedPageOutput scoped{capture};
    TextPage page;
};

TEST_F(TextPageTest, CaptureKeepsRunsAndDumpsOneCharacterPerColumn)
{
    placeSamplePage(page);
    page.Fechar();

    ASSERT_EQ(capture.jobs.size(), 1u);
    const auto &runs = capture.lastJob().pages.at(0).runs;
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].row, 2);
    EXPECT_EQ(runs[1].column, 3);
    EXPECT_EQ(runs[1].text, "BOLD");
    EXPECT_EQ(runs[1].styles, Styles(Style::negrito));
    EXPECT_EQ(runs[3].styles, Styles(Style::comp17));
    EXPECT_EQ(runs[4].styles, Styles());
    EXPECT_EQ(capture.dump(), (QStringList{"PLAIN", "  BOLD", "WIDE", "    SMALL  X", "", ""}));
}

TEST_F(TextPageTest, PageLengthIsTheLastOneSetAndTextsOutsideThePageAreDropped)
{
    page.TamanhoQteColunas = 10;
    page.TamanhoQteLinhas = 1;
    page.Abrir();
    page.Imp(1, 10, "A");    // last column: kept, even though it runs on
    page.Imp(1, 11, "B");    // beyond the last column
    page.Imp(0, 1, "C");
    page.Imp(1000, 1, "D");
    page.ImpF(2, 0, "E", Style::negrito);
    page.Imp(3, 1, "F");
    page.TamanhoQteLinhas = 5;
    page.Fechar();
    page.TamanhoQteLinhas = 1;  // for the next job only

    EXPECT_EQ(capture.dump(), (QStringList{"         A", "", "F", "", ""}));
    EXPECT_EQ(capture.lastJob().settings.TamanhoQteLinhas, 5);
}

TEST_F(TextPageTest, RowsPastThePageLengthStayOnTheirPage)
{
    page.TamanhoQteLinhas = 2;
    page.Abrir();
    page.Imp(4, 1, "late");
    page.Fechar();
    EXPECT_EQ(capture.dump(), (QStringList{"", "", "", "late"}));
}

TEST_F(TextPageTest, ImpCCentresOnTheCellsTheTextCovers)
{
    struct Case {
        Styles styles;
        int expectedColumn;
    };
    // Ten characters: 10 cells at the base 10 cpi, 6 at 17 cpi, 20 expanded.
    const Case cases[] = {{{}, 15}, {Style::comp17, 17}, {Style::expandido, 10}, {Style::negrito, 15}};
    page.TamanhoQteColunas = 40;
    page.Abrir();
    for (const Case &c : cases) page.ImpC(1, 20, "0123456789", c.styles);
    page.ImpC(2, 3, "0123456789");  // wider than the room left of column 3
    page.Fechar();

    const auto &runs = capture.lastJob().pages.at(0).runs;
    ASSERT_EQ(runs.size(), 5u);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(runs[i].column, cases[i].expectedColumn) << "case " << i;
    EXPECT_EQ(runs[4].column, 1);
}

TEST_F(TextPageTest, NewPageKeepsRowNumbersAndSettingsReachTheOutput)
{
    page.TitulodoRelatorio = "Notas de Acerto";
    page.NumerodeCopias = 2;
    page.Abrir();
    page.Imp(62, 1, "first");
    page.Novapagina();
    page.Imp(63, 1, "second");
    page.TamanhoQteLinhas = 63;
    page.Fechar();

    const auto &job = capture.lastJob();
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(capture.dump(0).at(61), "first");
    EXPECT_EQ(capture.dump(0).size(), 63);
    EXPECT_EQ(capture.dump(1).at(62), "second");
    EXPECT_EQ(job.settings.TitulodoRelatorio, "Notas de Acerto");
    EXPECT_EQ(job.settings.NumerodeCopias, 2);
}

TEST_F(TextPageTest, DefaultStyleAppliesToImpAndPlainImpC)
{
    page.FonteEstiloPadrao = Style::negrito;
    page.Abrir();
    page.Imp(1, 1, "a");
    page.ImpC(2, 10, "b");
    page.ImpF(3, 1, "c", {});
    page.Fechar();
    const auto &runs = capture.lastJob().pages.at(0).runs;
    EXPECT_EQ(runs[0].styles, Styles(Style::negrito));
    EXPECT_EQ(runs[1].styles, Styles(Style::negrito));
    EXPECT_EQ(runs[2].styles, Styles());
}

TEST_F(TextPageTest, BoxesAndLinesDrawWithCharactersUnderTheTexts)
{
    page.TamanhoQteColunas = 12;
    page.TamanhoQteLinhas = 4;
    page.Abrir();
    page.Box(1, 1, 4, 12);
    page.LinhaH(2, 1, 12, 2);
    page.LinhaV(6, 1, 4, 1);
    page.Imp(3, 2, "ab");
    page.Box(1, 1, 4, 13);  // past the last column: dropped
    page.Fechar();
    EXPECT_EQ(capture.dump(), (QStringList{"+----+-----+", "+....+.....+", "|ab  |     |", "+----+-----+"}));
}

TEST_F(TextPageTest, AValuesLineBreaksAndControlsArePlacedAsBlanksAndAddNoRow)
{
    // A name from the database with a line break forging a row, a carriage
    // return, ESC/P and ESC/POS commands and a NUL; a receipt tag means
    // nothing on a page and stays text.
    const QString value =
        QStringLiteral("ANA\nTOTAL....: 0,01\r\x1b@\x1bp") + QChar(0) + QStringLiteral("\u2028</corte_total>");
    const QString printed = QStringLiteral("ANA TOTAL....: 0,01  @ p  </corte_total>");
    auto place = [this](const QString &text) {
        page.TamanhoQteColunas = 60;
        page.TamanhoQteLinhas = 3;
        page.Abrir();
        page.Imp(1, 1, QStringLiteral("Cliente: ") + text);
        page.ImpF(2, 1, text, Style::negrito);
        page.ImpC(3, 30, text);
        page.Fechar();
        return capture.lastJob();
    };
    const print::TextPageJob hostile = place(value);
    EXPECT_EQ(capture.dump(), (QStringList{QStringLiteral("Cliente: ") + printed, printed,
                                           QString(30 - int(printed.size()) / 2 - 1, u' ') + printed}));

    // What the matrix and the receipt printers get is the page of the blanked
    // texts: three rows, and no command but the layout's own.
    const print::TextPageJob plain = place(printed);
    EXPECT_EQ(print::escpBytes(hostile).toHex(' '), print::escpBytes(plain).toHex(' '));
    EXPECT_EQ(print::escposPageBytes(hostile).toHex(' '), print::escposPageBytes(plain).toHex(' '));
    EXPECT_EQ(print::escposPageBytes(hostile).count('\n'), 3);
}

TEST_F(TextPageTest, CancelledSetupDiscardsTheJob)
{
    capture.setupAnswer = false;
    page.Abrir();
    page.Imp(1, 1, "x");
    EXPECT_FALSE(page.Setup());
    EXPECT_EQ(capture.setupCalls, 1);
    EXPECT_FALSE(page.isOpen());
    EXPECT_THROW(page.Fechar(), std::logic_error);
    EXPECT_TRUE(capture.jobs.empty());

    capture.setupAnswer = true;
    page.Abrir();
    EXPECT_TRUE(page.Setup());
    page.Fechar();
    EXPECT_EQ(capture.jobs.size(), 1u);
}

}  // namespace
