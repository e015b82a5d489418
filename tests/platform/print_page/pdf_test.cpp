#include "platform/print/pagecapture.h"
#include "platform/print/pagepainter.h"
#include "platform/print/printerror.h"
#include "platform/print/textpage.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using print::Style;

namespace {

// The text of each page of a PDF, as pdftotext lays it out.
QStringList pdfPages(const QString &file)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        throw std::runtime_error("pdftotext failed: " + pdftotext.readAllStandardError().toStdString());
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QString pdftotext(const QStringList &arguments)
{
    QProcess process;
    process.start("pdftotext", arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        throw std::runtime_error("pdftotext failed: " + process.readAllStandardError().toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One word of a PDF page and its box, in points from the page's top left.
struct Word {
    int page = 0;
    QString text;
    QRectF box;
};

struct PdfText {
    QSizeF pageSize;
    std::vector<Word> words;

    const Word &word(const QString &text) const
    {
        for (const Word &w : words)
            if (w.text == text) return w;
        throw std::runtime_error("no word " + text.toStdString());
    }
    int pageCount() const { return words.empty() ? 0 : words.back().page + 1; }
};

PdfText pdfWords(const QString &file)
{
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    const QString xml = pdftotext({"-bbox", file, "-"});
    PdfText result;
    int pageNumber = -1;
    for (const QString &line : xml.split(u'\n')) {
        if (const auto m = page.match(line); m.hasMatch()) {
            ++pageNumber;
            result.pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        } else if (const auto w = word.match(line); w.hasMatch()) {
            const QPointF topLeft(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF bottomRight(w.captured(3).toDouble(), w.captured(4).toDouble());
            result.words.push_back({pageNumber, w.captured(5), QRectF(topLeft, bottomRight)});
        }
    }
    return result;
}

constexpr double kPointsPerMm = 72.0 / 25.4;

print::TextPageJob twoPageJob()
{
    print::PageCapture capture;
    print::ScopedPageOutput scoped(capture);
    print::TextPage page;
    page.TitulodoRelatorio = "CARNÊS";
    page.TamanhoQteColunas = 99;
    page.FonteTamanhoPadrao = print::Pitch::S12cpp;
    page.Impressora = print::PrinterKind::Grafico;
    page.Abrir();
    page.Box(1, 1, 18, 99);
    page.ImpF(2, 10, "VALOR", Style::negrito | Style::expandido);
    page.Imp(5, 15, "Primeira folha 150,00");
    page.ImpF(16, 39, "O atraso no pagamento acarretará cobrança", Style::italico);
    page.Novapagina();
    page.Imp(2, 10, "Segunda folha 75,50");
    page.ImpF(3, 10, "comprimido 17 cpi", Style::comp17);
    page.Fechar();
    return capture.lastJob();
}

TEST(PagePdf, TwoPageJobHoldsEachTextOnItsPage)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("carne.pdf");
    print::exportPdf(twoPageJob(), file);

    const QStringList pages = pdfPages(file);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("VALOR")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("Primeira folha 150,00"));
    EXPECT_TRUE(pages[0].contains("O atraso no pagamento acarretará cobrança"));
    EXPECT_FALSE(pages[0].contains("Segunda"));
    EXPECT_TRUE(pages[1].contains("Segunda folha 75,50")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("comprimido 17 cpi"));
    EXPECT_FALSE(pages[1].contains("Primeira"));
}

TEST(PagePdf, UnwritableFileFails)
{
    QTemporaryDir dir;
    try {
        print::exportPdf(twoPageJob(), dir.filePath("missing/carne.pdf"));
        FAIL() << "no failure";
    } catch (const print::PrintError &e) {
        EXPECT_EQ(e.kind(), print::PrintErrorKind::FileNotWritten);
    }
}

// The job drawn onto paper of the given size (millimetres) with margins of
// `margin` mm, as a graphic printer with that paper would get it.
PdfText paintedOn(const print::TextPageJob &job, QSizeF paperMm, int margin)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("page.pdf");
    {
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(paperMm, QPageSize::Millimeter));
        print::TextPageJob onPaper = job;
        onPaper.settings.Margens = {margin, margin, margin, margin};
        print::paintPages(onPaper, writer);
    }
    return pdfWords(file);
}

print::TextPageJob jobOf(print::Pitch pitch, void (*place)(print::TextPage &))
{
    print::PageCapture capture;
    print::ScopedPageOutput scoped(capture);
    print::TextPage page;
    page.Impressora = print::PrinterKind::Grafico;
    page.FonteTamanhoPadrao = pitch;
    page.TamanhoQteLinhas = 1;
    page.Abrir();
    place(page);
    page.Fechar();
    return capture.lastJob();
}

TEST(PagePainter, TextKeepsItsPitchUnlessWhatWasPlacedIsWiderThanThePaper)
{
    // A 7,6 cm coupon at 12 cpi that keeps the nominal 150 columns: ten
    // characters take 10/12 inch, 60 points. Blanks print nothing, so they
    // do not make the page wider than the paper.
    const PdfText coupon = paintedOn(jobOf(print::Pitch::S12cpp,
                                           [](print::TextPage &p) {
                                               p.TamanhoQteColunas = 150;
                                               p.Imp(1, 1, "ABCDEFGHIJ");
                                               p.Imp(2, 21, QStringLiteral("TOTAL") + QString(20, u' '));
                                           }),
                                     QSizeF(76, 150), 3);
    EXPECT_NEAR(coupon.word("ABCDEFGHIJ").box.width(), 60.0, 3.0);

    // A 40-column cash report at 10 cpi on an 80 mm roll whose value reaches
    // column 41: shrunk so the last digit stays inside the printable width.
    const PdfText report = paintedOn(jobOf(print::Pitch::S10cpp,
                                           [](print::TextPage &p) {
                                               p.TamanhoQteColunas = 40;
                                               p.Imp(1, 1, "SALDO");
                                               p.Imp(1, 30, "    1.234,56");
                                           }),
                                     QSizeF(80, 200), 4);
    const QRectF value = report.word("1.234,56").box;
    EXPECT_LE(value.right(), report.pageSize.width() - 4 * kPointsPerMm + 0.5);
    const double scale = 72 * kPointsPerMm / (41 * 7.2);  // 41 columns of 7,2 points into 72 mm
    EXPECT_NEAR(value.width(), 8 * 7.2 * scale, 2.0);
}

TEST(PagePainter, RowsPastThePaperContinueOnFurtherSheetsAtTheLineSpacing)
{
    const print::TextPageJob job = jobOf(print::Pitch::S10cpp, [](print::TextPage &p) {
        for (int row = 1; row <= 121; ++row) p.Imp(row, 1, QStringLiteral("L%1").arg(row, 3, 10, QLatin1Char('0')));
    });
    const PdfText a4 = paintedOn(job, QSizeF(210, 297), 10);

    // 277 mm of printable height hold 65 rows of 1/6 inch.
    ASSERT_EQ(a4.pageCount(), 2);
    EXPECT_EQ(a4.word("L065").page, 0);
    EXPECT_EQ(a4.word("L066").page, 1);
    EXPECT_EQ(a4.word("L121").page, 1);
    EXPECT_NEAR(a4.word("L002").box.top() - a4.word("L001").box.top(), 12.0, 0.5);
    EXPECT_NEAR(a4.word("L066").box.top(), a4.word("L001").box.top(), 0.5);
}

}  // namespace
