#pragma once
// The byte language of receipt printers: the Epson ESC/POS command set, and
// the plain-text model that gets the text alone. Receipts arrive as lines
// (PosLines): texts, and the commands their layout places (drawer pulse,
// cuts); this is where those lines become printer bytes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace print {

enum class PosCommandSet {
    PlainText,    // text and line feeds only; commands print nothing
    EscPosEpson,  // Epson ESC/POS
};

// Code pages with the Portuguese letters that ESC/POS printers carry.
enum class PosCodePage { Cp850, Cp860 };

// Reset and code-page selection, sent before the first output of a session.
QByteArray posInitialise(PosCommandSet commands, PosCodePage codePage);

// The commands a receipt layout places.
enum class PosCommand {
    AbreGaveta,    // drawer pulse
    CorteTotal,    // full cut
    CorteParcial,  // partial cut
};

// The tag a memo shows for a command: "</abre_gaveta>", "</corte_total>",
// "</corte_parcial>".
QString posTag(PosCommand command);

// One line of a receipt as a layout composes it: a text, and the command
// the layout places at its end, if any. The text prints as text whatever it
// holds: a tag in it prints as written and its control characters (line
// breaks included) print as blanks (printableText), so a value the layout
// fills in (from the database, a peer or the user) can neither command the
// printer nor add a line. A command comes only from a PosCommand, never from
// a string.
class PosLine {
public:
    PosLine() = default;
    // A text line. Implicit, so that layouts compose their lines as strings.
    PosLine(const QString &text) : text_(text) {}
    // A command on a line of its own: it feeds no paper.
    PosLine(PosCommand command) : command_(command) {}
    // A text, then the command, then the line's feed.
    PosLine(const QString &text, PosCommand command) : text_(text), command_(command) {}

    const QString &text() const { return text_; }
    std::optional<PosCommand> command() const { return command_; }
    // The line as a memo shows it: the text, then the command's tag.
    QString shown() const;

    // A text line equals a string of the same text; never a line with a
    // command, whatever the string holds.
    bool operator==(const PosLine &other) const = default;

private:
    QString text_;
    std::optional<PosCommand> command_;
};

// A receipt's lines, in order.
using PosLines = QList<PosLine>;
// Strings appended to a receipt are text lines: lines << texts.
PosLines &operator<<(PosLines &lines, const QStringList &texts);

// The lines as a memo shows them (a command as its tag), one string a line,
// and the same joined by "\n".
QStringList shownLines(const PosLines &lines);
QString shownText(const PosLines &lines);

// The bytes of a receipt: each line's printableText in the code page, tags
// and all as plain text, then its command's bytes (nothing for the
// plain-text model), then a line feed unless the line is a command alone.
QByteArray posLines(const PosLines &lines, PosCommandSet commands, PosCodePage codePage);

// Feeds the paper up to the cutter and cuts; `partial` leaves a hinge.
QByteArray posCut(PosCommandSet commands, bool partial);

// A pulse on drawer pin 2, where the first cash drawer is wired.
QByteArray posDrawerPulse(PosCommandSet commands);

// ESC/POS switches for the look of the text that follows: emphasis,
// underline, the small font (font B) and double width.
QByteArray posBold(bool on);
QByteArray posUnderline(bool on);
QByteArray posSmallFont(bool on);
QByteArray posDoubleWidth(bool on);

}  // namespace print
