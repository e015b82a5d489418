// Caps Lock of the X11 keyboard. libX11 is already in the process whenever
// the toolkit runs on X11, so its keyboard functions are looked up there at
// run time: the programs need no X11 library to build, and on Wayland or
// without a display the switch does nothing (password fields then keep
// what is typed in capitals instead).
#include "shared/ui/capslock.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <dlfcn.h>

#include <optional>

namespace shared::ui {

namespace {

using GetStateFn = Status (*)(Display *, unsigned int, XkbStatePtr);
using LockModifiersFn = Bool (*)(Display *, unsigned int, unsigned int, unsigned int);
using FlushFn = int (*)(Display *);

struct X11Keyboard {
    Display *display;
    GetStateFn getState;
    LockModifiersFn lockModifiers;
    FlushFn flush;
};

template <typename Fn>
Fn x11Function(const char *name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_DEFAULT, name));
}

std::optional<X11Keyboard> x11Keyboard()
{
    const auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    const X11Keyboard keyboard{display, x11Function<GetStateFn>("XkbGetState"),
                               x11Function<LockModifiersFn>("XkbLockModifiers"), x11Function<FlushFn>("XFlush")};
    if (!keyboard.getState || !keyboard.lockModifiers || !keyboard.flush) return std::nullopt;
    return keyboard;
}

}  // namespace

void setCapsLock(bool on)
{
    const std::optional<X11Keyboard> keyboard = x11Keyboard();
    if (!keyboard) return;
    XkbStateRec state{};
    if (keyboard->getState(keyboard->display, XkbUseCoreKbd, &state) != Success) return;
    const bool locked = (state.locked_mods & LockMask) != 0;
    if (locked == on) return;
    keyboard->lockModifiers(keyboard->display, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
    keyboard->flush(keyboard->display);
}

}  // namespace shared::ui
