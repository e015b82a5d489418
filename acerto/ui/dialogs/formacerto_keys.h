#pragma once
// What the settlement form's key handlers ask of a key press besides the
// shared amount filters (shared/ui/forms.h): Backspace, Tab and the
// one-letter fields (a key a field rejects is swallowed; keys that type
// nothing, as the arrows, always pass).

#include "shared/ui/forms.h"

#include <QChar>
#include <QKeyEvent>
#include <QLineEdit>

namespace acerto::teclas {

inline bool backspace(const QKeyEvent *event) { return event->key() == Qt::Key_Backspace; }
inline bool tab(const QKeyEvent *event) { return event->key() == Qt::Key_Tab; }

// A one-letter field that takes only the letters of `aceitas` (either case)
// and shows them in capitals. True: the key was taken or rejected.
inline bool letra(const QKeyEvent *event, QLineEdit *campo, const QString &aceitas)
{
    const QChar c = shared::ui::typedCharacter(event);
    if (c.isNull()) return false;
    if (aceitas.contains(c.toUpper())) campo->setText(QString(c.toUpper()));
    return true;
}

}  // namespace acerto::teclas
