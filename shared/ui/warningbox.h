#pragma once
// The box the programs show most: a warning under "::: Aviso :::".

#include <QString>

namespace shared::ui {

// `text` under the caption "::: Aviso :::", with the warning icon and an OK
// button; returns when the user closes it.
void warningBox(const QString &text);

}  // namespace shared::ui
