#pragma once
// The window a dialog about to open belongs to, for the dialogs that no
// form opens over itself (message boxes, the printing's file, printer and
// preview windows): the window manager keeps the dialog over it, and gives
// it the keyboard back when the dialog closes.

class QWidget;

namespace dialogs {

// The innermost modal dialog open, else the active window; null when the
// program shows none.
QWidget *ownerWindow();

}  // namespace dialogs
