#pragma once
// Reading the field-sales service's answers: the pretty-printed form that
// MemoResposta holds and the callers read line by line, and the readers of
// one member.

#include <QString>
#include <QStringList>

namespace caravela {

// The deepest nesting of objects and arrays an answer may have: the
// service's answers are arrays of flat objects.
inline constexpr int kMaxJsonDepth = 64;

// `json` written out again one member a line: a line break after every
// comma outside a string, every brace and bracket on a line of its own
// (a comma that follows it stays with it), "key":value as received, two
// blanks of indent a level. Escapes inside strings are resolved ("\u00e3"
// is "ã", "\/" is "/", "\"" a quote); a control character becomes a blank,
// so that a member never spans two lines. Empty when `json` is not JSON.
// Throws std::runtime_error when it nests deeper than kMaxJsonDepth, which
// no answer of the service does.
QStringList prettyPrintJson(const QString &json);

// The JSON text of member `chave` of the object in `texto`: a number as its
// digits, a string with its double quotes, null as "null". "0" when `texto`
// is no JSON object, nests deeper than kMaxJsonDepth or has no such member;
// empty for an empty text or "[]".
QString ValorJson(const QString &texto, const QString &chave);

// The member a line of MemoResposta holds: its name when the line starts
// with it (after the indent), in its quotes and followed by a colon; empty
// for any other line. Matched at the start, so that a value quoting a
// member's name is only a value.
QString memberOfLine(const QString &line);

// The value part of a line of MemoResposta: after the first ":" (at most
// 200 characters), without double quotes and a trailing ","; empty for a
// line without ":".
QString ValorDaLinha(const QString &linha);

}  // namespace caravela
