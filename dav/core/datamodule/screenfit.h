#pragma once
// The arithmetic of rescaling a form designed for a 1024 x 768 screen to the
// screen the program runs on. All results round half to even.

#include <QRect>
#include <QSize>

namespace dav {

// The screen's width and height as percentages of 1024 and 768.
struct ScreenScale {
    double PW = 100;
    double PH = 100;
};

ScreenScale screenScaleFor(QSize screen);

// Round(value * percent / 100).
int scaled(int value, double percent);
// A font size scaled by the mean of PW and PH.
int scaledFontSize(int pointSize, const ScreenScale &scale);

// Where the form itself goes. Full screen: at 0,0 with width and height
// scaled by PW and PH. Otherwise the width scales by PW and the height by a
// factor that follows the screen's shape, and the form is centred.
QRect scaledFormGeometry(const QRect &form, QSize screen, const ScreenScale &scale, bool TelaInteira);

// Whether the screen is at least 3:4 high: labels then scale their font.
bool isTallScreen(QSize screen);

}  // namespace dav
