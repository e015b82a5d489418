#include "platform/print/poscommands.h"

#include "platform/text/codepage.h"

#include <QRegularExpression>
#include <QStringList>

#include <initializer_list>
#include <optional>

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

// The bytes of a tag; nullopt when the text is no tag of ours.
std::optional<QByteArray> tagBytes(const QString &tag, PosCommandSet commands)
{
    if (tag == QLatin1String("</abre_gaveta>"))
        return posDrawerPulse(commands);
    if (tag == QLatin1String("</corte_total>"))
        return posCut(commands, false);
    if (tag == QLatin1String("</corte_parcial>"))
        return posCut(commands, true);
    return std::nullopt;
}

QStringList splitLines(const QString &text)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = normalised.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

QByteArray posInitialise(PosCommandSet commands, PosCodePage codePage)
{
    if (commands == PosCommandSet::PlainText)
        return {};
    return bytes({ESC, '@', ESC, 't', codeTable(codePage)});
}

QByteArray posText(const QString &text, PosCommandSet commands, PosCodePage codePage)
{
    static const QRegularExpression tagPattern(QStringLiteral("</[a-z_]+>"));
    const QString page = codePageName(codePage);
    QByteArray out;
    for (const QString &line : splitLines(text)) {
        qsizetype from = 0;
        bool anyTag = false;
        QString printed;
        for (auto it = tagPattern.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const std::optional<QByteArray> command = tagBytes(match.captured(), commands);
            if (!command)
                continue;
            const QString before = line.mid(from, match.capturedStart() - from);
            printed += before;
            out += text::toCodePage(before, page);
            out += *command;
            from = match.capturedEnd();
            anyTag = true;
        }
        const QString rest = line.mid(from);
        printed += rest;
        out += text::toCodePage(rest, page);
        if (!anyTag || !printed.isEmpty())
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
