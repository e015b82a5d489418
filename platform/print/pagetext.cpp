#include "platform/print/pagetext.h"

#include "platform/text/codepage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace print {

namespace {

enum Stroke : std::uint8_t { Across = 1, Down = 2, Light = 4 };

class StrokeGrid {
public:
    StrokeGrid(int rows, int columns) : columns_(columns), cells_(std::size_t(rows) * columns, 0) {}

    void across(int row, int from, int to, bool light)
    {
        for (int c = from; c <= to; ++c) mark(row, c, Across, light);
    }
    void down(int column, int from, int to, bool light)
    {
        for (int r = from; r <= to; ++r) mark(r, column, Down, light);
    }

    QChar at(int row, int column) const
    {
        const std::uint8_t s = cells_[index(row, column)];
        const bool light = s & Light;
        if ((s & Across) && (s & Down)) return u'+';
        if (s & Across) return light ? u'.' : u'-';
        if (s & Down) return light ? u':' : u'|';
        return u' ';
    }

private:
    std::size_t index(int row, int column) const { return std::size_t(row - 1) * columns_ + (column - 1); }
    void mark(int row, int column, std::uint8_t stroke, bool light)
    {
        std::uint8_t &cell = cells_[index(row, column)];
        // A plain stroke through a cell outweighs a light one.
        const bool keepLight = light && (cell == 0 || (cell & Light));
        cell = std::uint8_t((cell & ~Light) | stroke | (keepLight ? Light : 0));
    }

    int columns_;
    std::vector<std::uint8_t> cells_;
};

}  // namespace

QStringList ruleRows(const PageContent &page, int rowCount, int columns)
{
    for (const PageRule &rule : page.rules) columns = std::max(columns, rule.right);
    StrokeGrid grid(rowCount, columns);
    for (const PageRule &rule : page.rules) {
        const bool light = rule.kind == 2;
        switch (rule.shape) {
        case RuleShape::Horizontal: grid.across(rule.top, rule.left, rule.right, light); break;
        case RuleShape::Vertical: grid.down(rule.left, rule.top, rule.bottom, light); break;
        case RuleShape::Box:
            grid.across(rule.top, rule.left, rule.right, false);
            grid.across(rule.bottom, rule.left, rule.right, false);
            grid.down(rule.left, rule.top, rule.bottom, false);
            grid.down(rule.right, rule.top, rule.bottom, false);
            break;
        }
    }
    QStringList rows;
    for (int r = 1; r <= rowCount; ++r) {
        QString line(columns, u' ');
        for (int c = 1; c <= columns; ++c) line[c - 1] = grid.at(r, c);
        rows << line;
    }
    return rows;
}

QStringList textDump(const TextPageJob &job, std::size_t page)
{
    const PageContent &content = job.pages.at(page);
    const int rowCount = content.rowCount(job.settings.TamanhoQteLinhas);
    QStringList lines = ruleRows(content, rowCount, 0);
    for (const PageRun &run : content.runs) {
        QString &line = lines[run.row - 1];
        const int end = run.column - 1 + int(run.text.size());
        if (line.size() < end) line = line.leftJustified(end, u' ');
        line.replace(run.column - 1, run.text.size(), run.text);
    }
    for (QString &line : lines) {
        qsizetype keep = line.size();
        while (keep > 0 && line.at(keep - 1) == u' ') --keep;
        line.truncate(keep);
    }
    return lines;
}

std::vector<std::vector<PageRun>> printRows(const PageContent &page, const TextPageSettings &settings)
{
    const int rowCount = page.lastRow();
    const QStringList rules = ruleRows(page, rowCount, settings.TamanhoQteColunas);
    std::vector<std::vector<PageRun>> rows(static_cast<std::size_t>(rowCount));
    for (int row = 1; row <= rowCount; ++row) {
        std::vector<PageRun> &runs = rows[std::size_t(row - 1)];
        QString uncovered = rules[row - 1];
        for (const PageRun &run : page.runs) {
            if (run.row != row) continue;
            runs.push_back(run);
            const int from = run.column - 1;
            const int to = std::min(int(uncovered.size()), from + cellsOf(run, settings.FonteTamanhoPadrao));
            for (int c = from; c < to; ++c) uncovered[c] = u' ';
        }
        for (int c = 0; c < uncovered.size();) {
            if (uncovered[c] == u' ') {
                ++c;
                continue;
            }
            int end = c;
            while (end < uncovered.size() && uncovered[end] != u' ') ++end;
            runs.push_back(PageRun{row, c + 1, uncovered.mid(c, end - c), {}});
            c = end;
        }
        std::stable_sort(runs.begin(), runs.end(),
                         [](const PageRun &a, const PageRun &b) { return a.column < b.column; });
    }
    return rows;
}

QByteArray printerBytes(const QString &text, Accents accents)
{
    if (accents == Accents::CodePage850) return text::toCodePage(text, QStringLiteral("CP850"));
    return transliterate(text).toLatin1();
}

QString transliterate(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text.normalized(QString::NormalizationForm_D)) {
        if (ch.category() == QChar::Mark_NonSpacing) continue;
        if (ch == u'º' || ch == u'°') out += u'o';
        else if (ch == u'ª') out += u'a';
        else if (ch.unicode() >= 32 && ch.unicode() < 127) out += ch;
        else out += u'?';
    }
    return out;
}

}  // namespace print
