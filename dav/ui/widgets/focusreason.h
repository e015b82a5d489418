#pragma once
// Entering and leaving a field count only when the focus moves inside the
// window: a message box closing or the window coming back to the front
// gives the focus back without anything being entered.

#include <QEvent>
#include <QFocusEvent>

namespace dav {

// `event` is a FocusIn or FocusOut.
inline bool movedInsideWindow(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace dav
