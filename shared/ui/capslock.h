#pragma once
// The keyboard's Caps Lock, which the programs switch on for typing codes
// and names in capitals and off while a password is typed.

namespace shared::ui {

// Whether the switch can reach the keyboard (an X11 display).
bool capsLockReachable();
// Switches Caps Lock to `on` when it is not so already; does nothing when
// the keyboard cannot be reached.
void setCapsLock(bool on);

}  // namespace shared::ui
