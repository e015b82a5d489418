#include "platform/print/textpage.h"

#include "platform/print/pageprint.h"
#include "platform/print/printabletext.h"

#include <algorithm>
#include <stdexcept>

namespace print {

namespace {

// Rows are addressed up to here on every page, whatever its length, so a
// layout may run past the page length it set.
constexpr int kMaxRow = 999;

PageOutput *installedOutput = nullptr;

}  // namespace

int PageContent::lastRow() const
{
    int last = 0;
    for (const PageRun &run : runs) last = std::max(last, run.row);
    for (const PageRule &rule : rules) last = std::max(last, rule.bottom);
    return last;
}

int PageContent::rowCount(int pageLength) const
{
    return std::max(std::max(pageLength, 1), lastRow());
}

int pitchOf(Pitch pitch)
{
    switch (pitch) {
    case Pitch::S10cpp: return 10 * kPitchUnit;
    case Pitch::S12cpp: return 12 * kPitchUnit;
    case Pitch::S17cpp: return kCondensedPitch;
    }
    return 10 * kPitchUnit;
}

int runPitch(Styles styles, Pitch base)
{
    int pitch = pitchOf(base);
    if (styles & Style::comp12) pitch = 12 * kPitchUnit;
    if (styles & Style::comp15) pitch = 15 * kPitchUnit;
    if (styles & Style::comp17) pitch = kCondensedPitch;
    if (styles & Style::comp20) pitch = 20 * kPitchUnit;
    return styles & Style::expandido ? pitch / 2 : pitch;
}

int cellsOf(const PageRun &run, Pitch base)
{
    const int pitch = runPitch(run.styles, base);
    return (int(run.text.size()) * pitchOf(base) + pitch - 1) / pitch;
}

double linesPerInch(LinesPerInch lpi)
{
    return lpi == LinesPerInch::Oito ? 8.0 : 6.0;
}

PageOutput &pageOutput()
{
    return installedOutput ? *installedOutput : systemPageOutput();
}

ScopedPageOutput::ScopedPageOutput(PageOutput &output) : previous_(installedOutput)
{
    installedOutput = &output;
}

ScopedPageOutput::~ScopedPageOutput()
{
    installedOutput = previous_;
}

void TextPage::Abrir()
{
    pages_.assign(1, PageContent{});
    printer_.clear();
    pdfFile_.clear();
    open_ = true;
}

PageContent &TextPage::page()
{
    if (!open_) throw std::logic_error("TextPage: nenhum relatório aberto (falta Abrir)");
    return pages_.back();
}

void TextPage::place(int row, int column, const QString &text, Styles styles)
{
    PageContent &target = page();
    if (row < 1 || row > kMaxRow || column < 1 || column > TamanhoQteColunas) return;
    // A text is text alone: a value's line break or printer command would
    // move the rows after it or command the printer.
    target.runs.push_back(PageRun{row, column, printableText(text), styles});
}

void TextPage::Imp(int row, int column, const QString &text)
{
    place(row, column, text, FonteEstiloPadrao);
}

void TextPage::ImpF(int row, int column, const QString &text, Styles styles)
{
    place(row, column, text, styles);
}

void TextPage::ImpC(int row, int column, const QString &text, Styles styles)
{
    const int cells = cellsOf(PageRun{row, column, text, styles}, FonteTamanhoPadrao);
    // A text wider than the room left of its centre starts at the margin
    // rather than being lost.
    place(row, std::max(1, column - cells / 2), text, styles);
}

void TextPage::ImpC(int row, int column, const QString &text)
{
    ImpC(row, column, text, FonteEstiloPadrao);
}

void TextPage::addRule(const PageRule &rule)
{
    PageContent &target = page();
    const bool inside = rule.top >= 1 && rule.bottom <= kMaxRow && rule.left >= 1
                        && rule.right <= TamanhoQteColunas;
    if (inside) target.rules.push_back(rule);
}

void TextPage::Box(int top, int left, int bottom, int right)
{
    addRule(PageRule{RuleShape::Box, std::min(top, bottom), std::min(left, right), std::max(top, bottom),
                     std::max(left, right), 1});
}

void TextPage::LinhaH(int row, int firstColumn, int lastColumn, int kind)
{
    addRule(PageRule{RuleShape::Horizontal, row, std::min(firstColumn, lastColumn), row,
                     std::max(firstColumn, lastColumn), kind});
}

void TextPage::LinhaV(int column, int firstRow, int lastRow, int kind)
{
    addRule(PageRule{RuleShape::Vertical, std::min(firstRow, lastRow), column, std::max(firstRow, lastRow),
                     column, kind});
}

void TextPage::Novapagina()
{
    page();
    pages_.emplace_back();
}

bool TextPage::Setup()
{
    page();
    PageDestination destination{printer_, NumerodeCopias, pdfFile_};
    if (pageOutput().setup(*this, destination)) {
        printer_ = destination.printer;
        NumerodeCopias = destination.copies;
        pdfFile_ = destination.pdfFile;
        return true;
    }
    open_ = false;
    pages_.clear();
    return false;
}

void TextPage::Fechar()
{
    page();
    TextPageJob job{static_cast<const TextPageSettings &>(*this), std::move(pages_), printer_, pdfFile_};
    open_ = false;
    pages_.clear();
    pageOutput().deliver(job);
}

}  // namespace print
