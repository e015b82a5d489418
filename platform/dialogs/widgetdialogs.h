#pragma once
// The on-screen implementation of dialogs::Dialogs: QMessageBox and a small
// input dialog, with the Portuguese texts set on every button.

#include "platform/dialogs/dialogs.h"

#include <memory>

namespace dialogs {

std::unique_ptr<Dialogs> makeWidgetDialogs();

}  // namespace dialogs
