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

// The cash dialog TFrSupri_Sang in the mode vTipoSupriSang names ("AB"
// opening, "SU" supply, "SA" withdrawal, "NSERIE" serial pick). Until one
// is installed, calling it throws std::bad_function_call.
ModalDialog &supriSangDialog();

}  // namespace dav
