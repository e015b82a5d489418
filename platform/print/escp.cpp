#include "platform/print/escp.h"

#include "platform/print/pagetext.h"

#include <algorithm>

namespace print {

namespace {

constexpr char ESC = '\x1b';
constexpr char SI = '\x0f';   // condensed on
constexpr char DC2 = '\x12';  // condensed off

QByteArray esc(std::initializer_list<char> rest)
{
    QByteArray bytes(1, ESC);
    for (char c : rest) bytes.append(c);
    return bytes;
}

// Selects a pitch that is not expanded: 10, 12 or 15 cpi, condensed or not.
QByteArray pitchCommand(int pitch)
{
    switch (pitch) {
    case 12 * kPitchUnit: return esc({'M'}) + DC2;
    case 15 * kPitchUnit: return esc({'g'}) + DC2;
    case kCondensedPitch: return esc({'P'}) + SI;
    case 20 * kPitchUnit: return esc({'M'}) + SI;
    default: return esc({'P'}) + DC2;
    }
}

class EscpWriter {
public:
    explicit EscpWriter(const TextPageJob &job) : job_(job), base_(pitchOf(job.settings.FonteTamanhoPadrao)) {}

    QByteArray bytes()
    {
        const TextPageSettings &s = job_.settings;
        out_ += esc({'@'});
        out_ += esc({s.TamanhoQteLPP == LinesPerInch::Oito ? '0' : '2'});
        out_ += esc({'C', char(std::clamp(s.TamanhoQteLinhas, 1, 127))});
        if (s.Acentuacao == Accents::CodePage850) {
            // Table 1 := PC850 (table code 3 0), then select table 1.
            out_ += esc({'(', 't', 3, 0, 1, 3, 0});
            out_ += esc({'t', 1});
        }
        setPitch(base_);
        for (int copy = 0; copy < std::max(1, s.NumerodeCopias); ++copy)
            for (const PageContent &page : job_.pages) writePage(page);
        return out_;
    }

private:
    void writePage(const PageContent &page)
    {
        const std::vector<std::vector<PageRun>> rows = printRows(page, job_.settings);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            writeRow(rows[row]);
            if (row + 1 < rows.size()) out_ += "\r\n";
        }
        out_ += "\r\f";
    }

    void writeRow(const std::vector<PageRun> &runs)
    {
        for (const PageRun &run : runs) {
            const int position = qRound((run.column - 1) * 60.0 * kPitchUnit / base_);
            out_ += esc({'$', char(position & 0xff), char(position >> 8)});
            // Expanded is a mode on top of the pitch, switched with the other styles.
            setPitch(runPitch(run.styles & ~Styles(Style::expandido), job_.settings.FonteTamanhoPadrao));
            out_ += styleCommands(run.styles, true);
            out_ += printerBytes(run.text, job_.settings.Acentuacao);
            out_ += styleCommands(run.styles, false);
        }
    }

    static QByteArray styleCommands(Styles styles, bool on)
    {
        QByteArray bytes;
        if (styles & Style::negrito) bytes += esc({on ? 'E' : 'F'});
        if (styles & Style::italico) bytes += esc({on ? '4' : '5'});
        if (styles & Style::sublinhado) bytes += esc({'-', on ? '1' : '0'});
        if (styles & Style::expandido) bytes += esc({'W', on ? '1' : '0'});
        return bytes;
    }

    void setPitch(int pitch)
    {
        if (pitch == pitch_) return;
        out_ += pitchCommand(pitch);
        pitch_ = pitch;
    }

    const TextPageJob &job_;
    const int base_;
    int pitch_ = 0;
    QByteArray out_;
};

}  // namespace

QByteArray escpBytes(const TextPageJob &job)
{
    return EscpWriter(job).bytes();
}

}  // namespace print
