#include "platform/print/escpospage.h"

#include "platform/print/pagetext.h"
#include "platform/print/poscommands.h"

#include <algorithm>
#include <limits>

namespace print {

namespace {

// Character widths in dots of the two fonts of a 203 dpi receipt printer.
constexpr int kCell = 12;
constexpr int kSmall = 9;

class EscPosPageWriter {
public:
    explicit EscPosPageWriter(const TextPageJob &job) : job_(job) {}

    QByteArray bytes()
    {
        out_ += posInitialise(PosCommandSet::EscPosEpson, PosCodePage::Cp850);
        for (int copy = 0; copy < std::max(1, job_.settings.NumerodeCopias); ++copy)
            for (const PageContent &page : job_.pages)
                for (const std::vector<PageRun> &row : printRows(page, job_.settings)) writeRow(row);
        return out_;
    }

private:
    struct Look {
        bool small = false;
        bool wide = false;
        int charWidth = kCell;
    };

    Look lookOf(Styles styles) const
    {
        const Pitch base = job_.settings.FonteTamanhoPadrao;
        Look look;
        look.small = runPitch(styles & ~Styles(Style::expandido), base) > pitchOf(base);
        look.wide = styles & Style::expandido;
        look.charWidth = (look.small ? kSmall : kCell) * (look.wide ? 2 : 1);
        return look;
    }

    // Where the next cell can start after `dots`: small blanks bring a
    // position the small font left between cells back onto a cell.
    static int smallBlanksToCell(int dots) { return dots % kCell / 3; }
    static int onCell(int dots) { return dots + kSmall * smallBlanksToCell(dots); }

    void writeRow(const std::vector<PageRun> &runs)
    {
        at_ = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const int limit = i + 1 < runs.size() ? (runs[i + 1].column - 1) * kCell : std::numeric_limits<int>::max();
            writeRun(runs[i], limit);
        }
        out_ += '\n';
    }

    void writeRun(const PageRun &run, int limit)
    {
        const int start = (run.column - 1) * kCell;
        const Look look = lookOf(run.styles);
        // Trailing blanks only position; on a full line they would wrap.
        qsizetype chars = run.text.size();
        while (chars > 0 && run.text[chars - 1] == u' ') --chars;
        while (chars > 0 && onCell(start + int(chars) * look.charWidth) > limit) --chars;
        if (chars == 0) return;

        moveTo(start);
        const bool bold = run.styles & Style::negrito;
        const bool underline = run.styles & Style::sublinhado;
        if (look.small) out_ += posSmallFont(true);
        if (look.wide) out_ += posDoubleWidth(true);
        if (bold) out_ += posBold(true);
        if (underline) out_ += posUnderline(true);
        out_ += printerBytes(run.text.left(chars), job_.settings.Acentuacao);
        if (underline) out_ += posUnderline(false);
        if (bold) out_ += posBold(false);
        if (look.wide) out_ += posDoubleWidth(false);
        if (look.small) out_ += posSmallFont(false);
        at_ = start + int(chars) * look.charWidth;
    }

    void moveTo(int dots)
    {
        if (const int small = smallBlanksToCell(at_); small > 0) {
            out_ += posSmallFont(true) + QByteArray(small, ' ') + posSmallFont(false);
            at_ += small * kSmall;
        }
        out_ += QByteArray((dots - at_) / kCell, ' ');
        at_ = dots;
    }

    const TextPageJob &job_;
    QByteArray out_;
    int at_ = 0;  // dots from the left of the line
};

}  // namespace

QByteArray escposPageBytes(const TextPageJob &job)
{
    return EscPosPageWriter(job).bytes();
}

}  // namespace print
