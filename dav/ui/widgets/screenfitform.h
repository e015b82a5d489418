#pragma once
// Rescaling a form designed for a 1024 x 768 screen, with its controls and
// fonts, to the screen the program runs on (the "PDV" layout does it).

#include "dav/core/datamodule/screenfit.h"

#include <QSize>

class QWidget;

namespace dav {

// With the data module's PW and PH and the primary screen.
void ScaleForm(QWidget *F, bool TelaInteira);
void ScaleForm(QWidget *F, bool TelaInteira, const ScreenScale &scale, QSize screen);

}  // namespace dav
