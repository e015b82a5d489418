#include "platform/print/pagepainter.h"

#include "platform/print/printerror.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace print {

namespace {

// Drawing unit: 1/720 inch, fine enough for every pitch and line spacing.
constexpr double kUnitsPerInch = 720.0;
constexpr double kPenWidth = kUnitsPerInch / 100.0;

// Places a page as a matrix printer would: each column one cell of the
// base pitch, each row one line of the job's spacing, from the top left of
// the printable area. The page shrinks only when what was placed on it is
// wider than the paper; rows below the paper's end go on to further sheets
// rather than being squeezed onto one.
class PagePainter {
public:
    PagePainter(QPainter &painter, const TextPageSettings &settings)
        : painter_(painter),
          settings_(settings),
          cellWidth_(kUnitsPerInch * kPitchUnit / pitchOf(settings.FonteTamanhoPadrao)),
          rowHeight_(kUnitsPerInch / linesPerInch(settings.TamanhoQteLPP))
    {
    }

    // Draws one page; `nextSheet` starts each sheet after its first.
    void paint(const PageContent &page, const QPagedPaintDevice &device, const std::function<void()> &nextSheet)
    {
        const double pixelsPerUnitX = device.logicalDpiX() / kUnitsPerInch;
        const double pixelsPerUnitY = device.logicalDpiY() / kUnitsPerInch;
        const double paperWidth = device.width() / pixelsPerUnitX;
        const double paperHeight = device.height() / pixelsPerUnitY;
        double scale = 1.0;
        if (settings_.ReduzParaCaber) {
            scale = std::min(1.0, paperWidth / std::max(placedWidth(page), cellWidth_));
            scale = std::min(scale, paperHeight / rowHeight_);
        }
        // The small allowance keeps a row that ends exactly at the paper's end.
        const int rowsPerSheet = std::max(1, int(std::floor(paperHeight / (rowHeight_ * scale) + 1e-6)));
        const int sheets = std::max(1, (page.lastRow() + rowsPerSheet - 1) / rowsPerSheet);

        for (int sheet = 0; sheet < sheets; ++sheet) {
            if (sheet > 0) nextSheet();
            const int firstRow = sheet * rowsPerSheet + 1;
            const int lastRow = firstRow + rowsPerSheet - 1;
            const double top = (firstRow - 1) * rowHeight_;
            painter_.save();
            painter_.scale(scale * pixelsPerUnitX, scale * pixelsPerUnitY);
            painter_.translate(0, -top);
            // A box or line that runs on past the sheet continues on the next.
            painter_.setClipRect(QRectF(-cellWidth_, top, paperWidth / scale + 2 * cellWidth_, rowsPerSheet * rowHeight_));
            for (const PageRule &rule : page.rules) {
                if (rule.bottom >= firstRow && rule.top <= lastRow) drawRule(rule);
            }
            for (const PageRun &run : page.runs) {
                if (run.row >= firstRow && run.row <= lastRow) drawRun(run);
            }
            painter_.restore();
        }
    }

private:
    double centreX(int column) const { return (column - 0.5) * cellWidth_; }
    double centreY(int row) const { return (row - 0.5) * rowHeight_; }
    double charWidth(const PageRun &run) const
    {
        return kUnitsPerInch * kPitchUnit / runPitch(run.styles, settings_.FonteTamanhoPadrao);
    }

    // How far right the page's texts and rules reach; trailing blanks
    // print nothing, so they do not count.
    double placedWidth(const PageContent &page) const
    {
        double right = 0;
        for (const PageRun &run : page.runs) {
            qsizetype chars = run.text.size();
            while (chars > 0 && run.text[chars - 1].isSpace()) --chars;
            if (chars > 0) right = std::max(right, (run.column - 1) * cellWidth_ + chars * charWidth(run));
        }
        for (const PageRule &rule : page.rules) right = std::max(right, centreX(rule.right) + kPenWidth / 2);
        return right;
    }

    void drawRule(const PageRule &rule)
    {
        painter_.setPen(QPen(Qt::black, kPenWidth, rule.kind == 2 ? Qt::DotLine : Qt::SolidLine));
        const QPointF topLeft(centreX(rule.left), centreY(rule.top));
        const QPointF bottomRight(centreX(rule.right), centreY(rule.bottom));
        if (rule.shape == RuleShape::Box) painter_.drawRect(QRectF(topLeft, bottomRight));
        else painter_.drawLine(topLeft, bottomRight);
    }

    void drawRun(const PageRun &run)
    {
        if (run.text.isEmpty()) return;
        QFont font(settings_.FonteGrafica);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        font.setPixelSize(qRound(rowHeight_ * 0.8));
        font.setBold(run.styles & Style::negrito);
        font.setItalic(run.styles & Style::italico);
        font.setUnderline(run.styles & Style::sublinhado);
        const QFontMetricsF metrics(font);

        // Each character takes exactly the width of its pitch, as on a matrix
        // printer, whatever font the system substitutes.
        const double wanted = run.text.size() * charWidth(run);
        const double natural = metrics.horizontalAdvance(run.text);
        const double stretch = natural > 0 ? wanted / natural : 1.0;
        const double baseline =
            (run.row - 1) * rowHeight_ + (rowHeight_ + metrics.ascent() - metrics.descent()) / 2;

        painter_.save();
        painter_.setPen(Qt::black);
        painter_.setFont(font);
        painter_.translate((run.column - 1) * cellWidth_, baseline);
        painter_.scale(stretch, 1.0);
        painter_.drawText(QPointF(0, 0), run.text);
        painter_.restore();
    }

    QPainter &painter_;
    const TextPageSettings &settings_;
    const double cellWidth_;
    const double rowHeight_;
};

}  // namespace

void paintPages(const TextPageJob &job, QPagedPaintDevice &device, const std::function<void(int)> &pageDone)
{
    const TextPageSettings &s = job.settings;
    device.setPageOrientation(s.Orientacao == Orientation::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(s.Margens.Left, s.Margens.Top, s.Margens.Right, s.Margens.Bottom),
                          QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        throw PrintError(PrintErrorKind::DeliveryFailed,
                         QStringLiteral("Não foi possível iniciar a impressão do relatório."));
    const auto newSheet = [&device] {
        if (!device.newPage())
            throw PrintError(PrintErrorKind::DeliveryFailed, QStringLiteral("Não foi possível iniciar uma nova página."));
    };
    PagePainter pagePainter(painter, s);
    for (std::size_t i = 0; i < job.pages.size(); ++i) {
        if (i > 0) newSheet();
        pagePainter.paint(job.pages[i], device, newSheet);
        if (pageDone) pageDone(int(i) + 1);
    }
    painter.end();
}

void exportPdf(const TextPageJob &job, const QString &fileName)
{
    QPdfWriter writer(fileName);
    writer.setTitle(job.settings.TitulodoRelatorio);
    try {
        paintPages(job, writer);
    } catch (const PrintError &) {
        throw PrintError(PrintErrorKind::FileNotWritten,
                         QStringLiteral("Não foi possível gravar o PDF \"%1\".").arg(fileName));
    }
}

}  // namespace print
