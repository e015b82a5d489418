#pragma once
// What the settlement form's key handlers ask of a key press: the character
// it types, and the usual filters of a field (a key a field rejects is
// swallowed; keys that type nothing, as the arrows, always pass).

#include <QChar>
#include <QKeyEvent>
#include <QLineEdit>

namespace acerto::fieldkeys {

// The printable character typed; a null QChar for Enter, Backspace, Tab and
// the keys that type nothing.
inline QChar typedChar(const QKeyEvent *event)
{
    const QString typed = event->text();
    return typed.size() == 1 && typed.at(0).isPrint() ? typed.at(0) : QChar();
}

inline bool isBackspace(const QKeyEvent *event) { return event->key() == Qt::Key_Backspace; }
inline bool isTab(const QKeyEvent *event) { return event->key() == Qt::Key_Tab; }

// A number field: digits, and the comma or the minus sign when allowed.
// True: the key is rejected.
inline bool rejectsNonNumber(const QKeyEvent *event, bool comma, bool minus)
{
    const QChar c = typedChar(event);
    if (c.isNull() || c.isDigit()) return false;
    return !((comma && c == u',') || (minus && c == u'-'));
}

// An amount field: "," and "." both type the decimal comma. True: handled.
inline bool typeDecimalComma(const QKeyEvent *event, QLineEdit *field)
{
    const QChar c = typedChar(event);
    if (c != u',' && c != u'.') return false;
    field->insert(QStringLiteral(","));
    return true;
}

// A one-letter field that takes only the letters of `accepted` (either case)
// and shows them in capitals. True: the key was taken or rejected.
inline bool takeLetter(const QKeyEvent *event, QLineEdit *field, const QString &accepted)
{
    const QChar c = typedChar(event);
    if (c.isNull()) return false;
    if (accepted.contains(c.toUpper())) field->setText(QString(c.toUpper()));
    return true;
}

}  // namespace acerto::fieldkeys
