#include "platform/print/pagecapture.h"
#include "platform/print/pagepainter.h"
#include "platform/print/textpage.h"

#include <QProcess>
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
    EXPECT_THROW(print::exportPdf(twoPageJob(), dir.filePath("missing/carne.pdf")), std::runtime_error);
}

}  // namespace
