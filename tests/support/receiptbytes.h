#pragma once
// A receipt as an Epson receipt printer (code page 850) got it, checked for
// what a value printed on it must never do: command the printer or add a
// line.

#include <QByteArray>
#include <QString>

// Expects `bytes` to be the printer's reset and code page, then paper with
// no control byte but exactly `linesFed` line feeds, one of its lines being
// `line` (blanks around it aside) and none starting with "TOTAL" (a forged
// total), then the receipt's one drawer pulse and one full cut, and no
// other ESC.
void expectValuePrintedAsText(const QByteArray &bytes, qsizetype linesFed, const QString &line);
