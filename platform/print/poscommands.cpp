#include "platform/print/poscommands.h"

#include "platform/print/printabletext.h"
#include "platform/text/codepage.h"

#include <initializer_list>

namespace print {

namespace {

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char LF = 0x0A;

QByteArray bytes(std::initializer_list<char> list)
{
    return QByteArray(list.begin(), qsizetype(list.size()));
}

QString codePageName(PosCodePage codePage)
{
    return codePage == PosCodePage::Cp860 ? QStringLiteral("CP860") : QStringLiteral("CP850");
}

// ESC t n: the table numbers of Epson's character code tables.
char codeTable(PosCodePage codePage)
{
    return codePage == PosCodePage::Cp860 ? 3 : 2;
}

QByteArray commandBytes(PosCommand command, PosCommandSet commands)
{
    switch (command) {
    case PosCommand::AbreGaveta: return posDrawerPulse(commands);
    case PosCommand::CorteTotal: return posCut(commands, false);
    case PosCommand::CorteParcial: return posCut(commands, true);
    }
    return {};
}

}  // namespace

QByteArray posInitialise(PosCommandSet commands, PosCodePage codePage)
{
    if (commands == PosCommandSet::PlainText)
        return {};
    return bytes({ESC, '@', ESC, 't', codeTable(codePage)});
}

QString posTag(PosCommand command)
{
    switch (command) {
    case PosCommand::AbreGaveta: return QStringLiteral("</abre_gaveta>");
    case PosCommand::CorteTotal: return QStringLiteral("</corte_total>");
    case PosCommand::CorteParcial: return QStringLiteral("</corte_parcial>");
    }
    return {};
}

QString PosLine::shown() const
{
    return command_ ? text_ + posTag(*command_) : text_;
}

PosLines &operator<<(PosLines &lines, const QStringList &texts)
{
    for (const QString &text : texts)
        lines.append(PosLine(text));
    return lines;
}

QStringList shownLines(const PosLines &lines)
{
    QStringList shown;
    shown.reserve(lines.size());
    for (const PosLine &line : lines)
        shown << line.shown();
    return shown;
}

QString shownText(const PosLines &lines)
{
    return shownLines(lines).join(QLatin1Char('\n'));
}

QByteArray posLines(const PosLines &lines, PosCommandSet commands, PosCodePage codePage)
{
    const QString page = codePageName(codePage);
    QByteArray out;
    for (const PosLine &line : lines) {
        out += text::toCodePage(printableText(line.text()), page);
        if (const std::optional<PosCommand> command = line.command())
            out += commandBytes(*command, commands);
        if (!line.command() || !line.text().isEmpty())
            out += LF;
    }
    return out;
}

QByteArray posCut(PosCommandSet commands, bool partial)
{
    if (commands == PosCommandSet::PlainText)
        return {};
    // GS V 65/66 n: feed to the cutter first, so the last lines are not cut
    // off inside the printer.
    return bytes({GS, 'V', partial ? 'B' : 'A', 0});
}

QByteArray posDrawerPulse(PosCommandSet commands)
{
    if (commands == PosCommandSet::PlainText)
        return {};
    // ESC p m t1 t2: pin 2 (m = 0), 50 ms on, 500 ms off (units of 2 ms).
    return bytes({ESC, 'p', 0, 25, char(250)});
}

QByteArray posBold(bool on)
{
    return bytes({ESC, 'E', char(on)});
}

QByteArray posUnderline(bool on)
{
    return bytes({ESC, '-', char(on)});
}

QByteArray posSmallFont(bool on)
{
    return bytes({ESC, 'M', char(on)});
}

QByteArray posDoubleWidth(bool on)
{
    // GS ! n: bits 4 to 6 multiply the width, bits 0 to 2 the height.
    return bytes({GS, '!', char(on ? 0x10 : 0)});
}

}  // namespace print
