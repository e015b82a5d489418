#pragma once
// The character form of a page: the rule characters of its boxes and lines,
// the plain-text dump the tests read, the rows as byte printers print them
// and the accent transliteration that matrix printers get.

#include "platform/print/textpage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace print {

// One string per row of the page (rowCount rows), each as wide as the page
// or its widest rule, holding "-", "|", "+" (crossings and corners) and, for
// light lines, "." and ":" where the boxes and lines pass; blanks elsewhere.
QStringList ruleRows(const PageContent &page, int rowCount, int columns);

// The page as plain text, one line per row up to its row count, trailing
// blanks removed. Rules first, then each text from its column in the order
// placed, one character per column whatever its style (a later text
// overwrites an earlier one where they meet).
QStringList textDump(const TextPageJob &job, std::size_t page);

// The runs of each row 1..lastRow of a page as a printer that prints row by
// row takes them: the placed texts and, as plain texts, the rule characters
// no text covers, ordered by column (texts placed earlier first among
// equals).
std::vector<std::vector<PageRun>> printRows(const PageContent &page, const TextPageSettings &settings);

// A text as a raw printer gets it: in code page 850, or transliterated.
QByteArray printerBytes(const QString &text, Accents accents);

// Letters without their accents ("ç" -> "c", "º" -> "o"); other characters a
// matrix printer's ASCII cannot show become "?".
QString transliterate(const QString &text);

}  // namespace print
