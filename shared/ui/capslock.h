#pragma once
// The keyboard's Caps Lock, which Acerto switches off while a password is
// typed. DAV leaves it alone: on this platform it is the whole desktop's.

namespace shared::ui {

// Switches Caps Lock to `on` when it is not so already; does nothing when
// the keyboard cannot be reached.
void setCapsLock(bool on);

}  // namespace shared::ui
