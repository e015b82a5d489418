#pragma once
// What the windows of every program share, set on the application once at
// start:
// - Enter presses the button that has the focus, in every window and dialog,
//   as on the desktop the programs were made for, and no other (on a check
//   box, a radio button or the tabs, not the dialog's default button), once
//   however long it is held (its repeats reach no window until it is
//   released);
// - a page whose tab is hidden is out of the user's reach (tabs.h);
// - when a dialog closes, the keyboard goes back to the window it was opened
//   over (windowfocus.h);
// - the toolkit's own windows and buttons (file and print dialogs, button
//   boxes) speak Brazilian Portuguese.

class QApplication;
class QDialog;

namespace shared::ui {

// Installs them on `app`. A missing translation leaves the toolkit's texts
// in English and says so on the error output.
void setUpDesktop(QApplication &app);

// Enter that reaches `dialog` from a field, a list or a grid presses none of
// its buttons, not even the default one: its fields move on with Enter
// through their own handlers, and a button takes Enter only when it has the
// focus.
void enterPressesNoDefaultButton(QDialog &dialog);

}  // namespace shared::ui
