#pragma once
// Where the keyboard goes when a window the program opened over another one
// closes (a dialog, a message box, a file or print dialog, a preview): back
// to the window under it, on the control that window had, or the one the
// program gave it meanwhile. On X11 the window manager decides it, and when
// several windows close at once (a dialog that closes the one that opened it)
// it may leave the keyboard with no window at all.

class QApplication;

namespace shared::ui {

// Installs it on `app` (setUpDesktop does).
void giveTheKeyboardBackToOpeners(QApplication &app);

}  // namespace shared::ui
