#pragma once
// What the settlement form's key handlers ask of a key press: the character
// it types, and the usual filters of a field (a key a field rejects is
// swallowed; keys that type nothing, as the arrows, always pass).

#include <QChar>
#include <QKeyEvent>
#include <QLineEdit>

namespace acerto::teclas {

// The printable character typed; a null QChar for Enter, Backspace, Tab and
// the keys that type nothing.
inline QChar caractere(const QKeyEvent *event)
{
    const QString typed = event->text();
    return typed.size() == 1 && typed.at(0).isPrint() ? typed.at(0) : QChar();
}

inline bool backspace(const QKeyEvent *event) { return event->key() == Qt::Key_Backspace; }
inline bool tab(const QKeyEvent *event) { return event->key() == Qt::Key_Tab; }

// A number field: digits, and the comma or the minus sign when allowed.
// True: the key is rejected.
inline bool rejeitaNumero(const QKeyEvent *event, bool virgula, bool menos)
{
    const QChar c = caractere(event);
    if (c.isNull() || c.isDigit()) return false;
    return !((virgula && c == u',') || (menos && c == u'-'));
}

// An amount field: "," and "." both type the decimal comma. True: handled.
inline bool virgulaDecimal(const QKeyEvent *event, QLineEdit *campo)
{
    const QChar c = caractere(event);
    if (c != u',' && c != u'.') return false;
    campo->insert(QStringLiteral(","));
    return true;
}

// A one-letter field that takes only the letters of `aceitas` (either case)
// and shows them in capitals. True: the key was taken or rejected.
inline bool letra(const QKeyEvent *event, QLineEdit *campo, const QString &aceitas)
{
    const QChar c = caractere(event);
    if (c.isNull()) return false;
    if (aceitas.contains(c.toUpper())) campo->setText(QString(c.toUpper()));
    return true;
}

}  // namespace acerto::teclas
