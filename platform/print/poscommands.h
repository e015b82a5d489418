#pragma once
// The byte language of receipt printers: the Epson ESC/POS command set, and
// the plain-text model that gets the text alone. Receipts arrive as lines of
// text carrying the system's tags ("</abre_gaveta>", "</corte_total>"); this
// is where those lines become printer bytes.

#include <QByteArray>
#include <QString>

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
// Any other "</...>" text prints as it stands.
QByteArray posText(const QString &text, PosCommandSet commands, PosCodePage codePage);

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
