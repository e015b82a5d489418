#pragma once
// Conversions between Qt's Unicode strings and the single-byte code pages
// the suite stores (WIN1252) and receipt printers speak (CP850, CP860).
// Qt 6 has no codec for these, so they go through iconv.

#include <QByteArray>
#include <QString>

namespace text {

// `codePage` is an iconv name ("WINDOWS-1252", "CP850", "CP860") or one of
// the Firebird character-set names "WIN1252", "NONE", "OCTETS" (the last two
// read as WIN1252, the suite's own bytes). Characters the target cannot
// hold become "?". Throws std::invalid_argument for an unknown code page.
QByteArray toCodePage(const QString &text, const QString &codePage);
QString fromCodePage(const QByteArray &bytes, const QString &codePage);

inline QByteArray toWin1252(const QString &t) { return toCodePage(t, QStringLiteral("WIN1252")); }
inline QString fromWin1252(const QByteArray &b) { return fromCodePage(b, QStringLiteral("WIN1252")); }

}  // namespace text
