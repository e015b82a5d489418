#pragma once
// What the settlement form's key handlers ask of a key press besides the
// shared amount filters (shared/ui/forms.h): Backspace, Tab and the
// one-letter fields (a key a field rejects is swallowed; keys that type
// nothing, as the arrows, always pass).

#include "shared/ui/forms.h"

#include <QChar>
#include <QKeyEvent>
#include <QLineEdit>

namespace acerto::fieldkeys {

inline bool isBackspace(const QKeyEvent *event) { return event->key() == Qt::Key_Backspace; }
inline bool isTab(const QKeyEvent *event) { return event->key() == Qt::Key_Tab; }

// A one-letter field that takes only the letters of `accepted` (either case)
// and shows them in capitals. True: the key was taken or rejected.
inline bool takeLetter(const QKeyEvent *event, QLineEdit *field, const QString &accepted)
{
    const QChar c = shared::ui::typedCharacter(event);
    if (c.isNull()) return false;
    if (accepted.contains(c.toUpper())) field->setText(QString(c.toUpper()));
    return true;
}

}  // namespace acerto::fieldkeys
