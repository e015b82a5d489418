#include "tests/support/pagejobs.h"

#include "platform/print/pagetext.h"

#include <utility>

namespace {

QString kindName(print::PrinterKind kind)
{
    switch (kind) {
        case print::PrinterKind::Epson:
            return QStringLiteral("Epson");
        case print::PrinterKind::Rima:
            return QStringLiteral("Rima");
        case print::PrinterKind::HP:
            return QStringLiteral("HP");
        case print::PrinterKind::Grafico:
            return QStringLiteral("Grafico");
        case print::PrinterKind::EscPos:
            return QStringLiteral("EscPos");
    }
    return {};
}

QString pitchName(print::Pitch pitch)
{
    switch (pitch) {
        case print::Pitch::S10cpp:
            return QStringLiteral("S10cpp");
        case print::Pitch::S12cpp:
            return QStringLiteral("S12cpp");
        case print::Pitch::S17cpp:
            return QStringLiteral("S17cpp");
    }
    return {};
}

QString stylesName(print::Styles styles)
{
    using print::Style;
    static const std::vector<std::pair<Style, const char *>> names{
        {Style::negrito, "negrito"},     {Style::italico, "italico"}, {Style::sublinhado, "sublinhado"},
        {Style::expandido, "expandido"}, {Style::normal, "normal"},   {Style::comp12, "comp12"},
        {Style::comp15, "comp15"},       {Style::comp17, "comp17"},   {Style::comp20, "comp20"}};
    QStringList set;
    for (const auto &[style, name] : names)
        if (styles & style) set << QLatin1String(name);
    return set.isEmpty() ? QStringLiteral("-") : set.join(QLatin1Char('+'));
}

// Compressed runs cover fewer cells than they have characters, so the text
// dump alone would seem to overlap them.
bool hasCompressedRuns(const print::TextPageJob &job)
{
    using print::Style;
    const print::Styles sized = Style::comp12 | Style::comp15 | Style::comp17 | Style::comp20;
    for (const print::PageContent &page : job.pages)
        for (const print::PageRun &run : page.runs)
            if (run.styles & sized) return true;
    return false;
}

}  // namespace

QStringList describePageJobs(const std::vector<print::TextPageJob> &jobs, RunListing runs)
{
    QStringList out;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const print::TextPageJob &job = jobs[j];
        const print::TextPageSettings &s = job.settings;
        out << QStringLiteral("== job %1 of %2").arg(j + 1).arg(jobs.size());
        out << QStringLiteral("TitulodoRelatorio: %1").arg(s.TitulodoRelatorio);
        out << QStringLiteral("Impressora: %1").arg(kindName(s.Impressora));
        out << QStringLiteral("FonteTamanhoPadrao: %1").arg(pitchName(s.FonteTamanhoPadrao));
        out += QStringLiteral("TamanhoQteLPP: %1").arg(s.TamanhoQteLPP == print::LinesPerInch::Seis ? "Seis" : "Oito");
        out << QStringLiteral("TamanhoQteLinhas: %1").arg(s.TamanhoQteLinhas);
        out << QStringLiteral("TamanhoQteColunas: %1").arg(s.TamanhoQteColunas);
        out << QStringLiteral("NumerodeCopias: %1").arg(s.NumerodeCopias);
        out << QStringLiteral("UsaGerenciadorImpr: %1").arg(s.UsaGerenciadorImpr ? "true" : "false");
        out << QStringLiteral("Acentuacao: %1")
                   .arg(s.Acentuacao == print::Accents::Transliterate ? "Transliterate" : "CodePage850");
        for (std::size_t p = 0; p < job.pages.size(); ++p) {
            out << QStringLiteral("-- page %1").arg(p + 1);
            const QStringList rows = print::textDump(job, p);
            for (int r = 0; r < rows.size(); ++r) out << QStringLiteral("%1|%2").arg(r + 1, 3).arg(rows[r]);
            if (runs == RunListing::WhenCompressed && !hasCompressedRuns(job)) continue;
            out << QStringLiteral("-- runs of page %1 (row, column, styles, text)").arg(p + 1);
            for (const print::PageRun &run : job.pages[p].runs)
                out << QStringLiteral("%1 %2 %3 |%4|")
                           .arg(run.row, 3)
                           .arg(run.column, 3)
                           .arg(stylesName(run.styles), -16)
                           .arg(run.text);
        }
    }
    return out;
}
