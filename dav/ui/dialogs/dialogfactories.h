#pragma once
// The modal dialogs the main window opens, each behind a replaceable
// function: the program installs the real dialogs at start, a test installs
// scripted ones that record the call.

#include <QWidget>

#include <functional>

namespace dav {

// Shows a modal dialog over `parent`; its inputs and results travel in the
// process-wide variables.
using ModalDialog = std::function<void(QWidget *parent)>;

// One factory per dialog, under the dialog's form name. Until one is
// installed, calling it throws std::bad_function_call.
struct DialogFactories {
    // TFrSupri_Sang in the mode vTipoSupriSang names ("AB" opening, "SU"
    // supply, "SA" withdrawal, "NSERIE" serial pick).
    ModalDialog FrSupri_Sang;
};

// The factories of the run.
DialogFactories &dialogFactories();

}  // namespace dav
