// The main window's Caps Lock switch (the keyboard itself: shared/ui/capslock.h).
#include "dav/ui/mainwindow/mainwindow.h"

#include "shared/ui/capslock.h"

namespace dav {

bool TFormPrincipal::capsLockReachable() { return shared::ui::capsLockReachable(); }

void TFormPrincipal::tbSetCapsLock(bool State) { shared::ui::setCapsLock(State); }

}  // namespace dav
