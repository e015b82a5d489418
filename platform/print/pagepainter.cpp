#include "platform/print/pagepainter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <stdexcept>

namespace print {

namespace {

// Drawing unit: 1/720 inch, fine enough for every pitch and line spacing.
constexpr double kUnitsPerInch = 720.0;

class PagePainter {
public:
    PagePainter(QPainter &painter, const TextPageSettings &settings)
        : painter_(painter),
          settings_(settings),
          cellWidth_(kUnitsPerInch * kPitchUnit / pitchOf(settings.FonteTamanhoPadrao)),
          rowHeight_(kUnitsPerInch / linesPerInch(settings.TamanhoQteLPP))
    {
    }

    void paint(const PageContent &page, const QPagedPaintDevice &device)
    {
        const int rows = page.rowCount(settings_.TamanhoQteLinhas);
        const double width = settings_.TamanhoQteColunas * cellWidth_;
        const double height = rows * rowHeight_;
        const double pixelsPerUnitX = device.logicalDpiX() / kUnitsPerInch;
        const double pixelsPerUnitY = device.logicalDpiY() / kUnitsPerInch;
        double scale = 1.0;
        if (settings_.ReduzParaCaber)
            scale = std::min({1.0, device.width() / (width * pixelsPerUnitX),
                              device.height() / (height * pixelsPerUnitY)});

        painter_.save();
        painter_.scale(scale * pixelsPerUnitX, scale * pixelsPerUnitY);
        for (const PageRule &rule : page.rules) drawRule(rule);
        for (const PageRun &run : page.runs) drawRun(run);
        painter_.restore();
    }

private:
    double centreX(int column) const { return (column - 0.5) * cellWidth_; }
    double centreY(int row) const { return (row - 0.5) * rowHeight_; }

    void drawRule(const PageRule &rule)
    {
        painter_.setPen(QPen(Qt::black, kUnitsPerInch / 100.0, rule.kind == 2 ? Qt::DotLine : Qt::SolidLine));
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
        const double wanted = run.text.size() * kUnitsPerInch * kPitchUnit
                              / runPitch(run.styles, settings_.FonteTamanhoPadrao);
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
        throw std::runtime_error("Não foi possível iniciar a impressão do relatório.");
    PagePainter pagePainter(painter, s);
    for (std::size_t i = 0; i < job.pages.size(); ++i) {
        if (i > 0 && !device.newPage()) throw std::runtime_error("Não foi possível iniciar uma nova página.");
        pagePainter.paint(job.pages[i], device);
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
    } catch (const std::runtime_error &) {
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o PDF \"%1\".").arg(fileName).toStdString());
    }
}

}  // namespace print
