#pragma once
// What the printers get of a value: text alone. Receipt lines (posLines) and
// the texts of a page (TextPage) pass through here, so that a value from the
// database, a peer or the user can neither add a line nor send the printer
// a command.

#include <QString>

namespace print {

// `text` with each control character (C0 and C1, DEL, the Unicode line and
// paragraph separators; line breaks and ESC included) replaced by a blank,
// so that it keeps its length.
QString printableText(const QString &text);

}  // namespace print
