#pragma once
// The byte language of receipt printers: the Epson ESC/POS command set, and
// the plain-text model that gets the text alone. Receipts arrive as lines
// (PosLines): lines of text, and the commands their layout places on lines
// of their own (drawer pulse, cuts); this is where those lines become
// printer bytes. The older form, a text carrying the system's tags
// ("</abre_gaveta>", "</corte_total>") wherever they stand (posText), is left
// for the program's own fixed texts.

#include "platform/print/printabletext.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace print {

enum class PosCommandSet {
    PlainText,    // text and line feeds only; tags print nothing
    EscPosEpson,  // Epson ESC/POS
};

// Code pages with the Portuguese letters that ESC/POS printers carry.
enum class PosCodePage { Cp850, Cp860 };

// Reset and code-page selection, sent before the first output of a session.
QByteArray posInitialise(PosCommandSet commands, PosCodePage codePage);

// `text` split into lines ("\n" or "\r\n"; a final line break ends the last
// line, it does not open an empty one). Each line is converted to the code
// page and ends in a line feed, except a line that holds nothing but tags:
// those lines are commands, not paper. Known tags:
//   "</abre_gaveta>"   drawer pulse
//   "</corte_total>"   full cut
//   "</corte_parcial>" partial cut
// Any other "</...>" text prints as it stands. The tags are obeyed wherever
// they stand, so this is for the program's own fixed texts: a receipt that
// holds any value goes as PosLines (posLines).
QByteArray posText(const QString &text, PosCommandSet commands, PosCodePage codePage);

// The commands a receipt layout places, each on a line of its own.
enum class PosCommand {
    AbreGaveta,    // drawer pulse
    CorteTotal,    // full cut
    CorteParcial,  // partial cut
};

// The tag of a command in the text form: "</abre_gaveta>", "</corte_total>",
// "</corte_parcial>".
QString posTag(PosCommand command);
// The command a whole text names as its tag; nullopt for any other text.
std::optional<PosCommand> posCommandOfTag(const QString &tag);

// One line of a receipt as a layout composes it: a text, or a command the
// layout places. A text line prints as text whatever it holds: a tag in it
// prints as written and its control characters (line breaks included) print
// as blanks (printableText), so a value the layout fills in (from the
// database, a peer or the user) can neither command the printer nor add a
// line. A command comes only from a PosCommand, never from a string.
class PosLine {
public:
    PosLine() = default;
    // A text line. Implicit, so that layouts compose their lines as strings.
    PosLine(const QString &text) : text_(text) {}
    PosLine(PosCommand command);

    // The command of a command line; nullopt for a text line.
    std::optional<PosCommand> command() const { return command_; }
    // The line as a memo shows it: the text, or the command's tag.
    const QString &shown() const { return text_; }

    // A text line equals a string of the same text; never a command line,
    // whatever the string holds.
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

// The bytes of a receipt: each text line is its printableText in the code
// page followed by a line feed, tags and all as plain text; each command
// line is its command's bytes, with no paper fed (nothing at all for the
// plain-text model).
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
