#include "dav/core/datamodule/screenfit.h"

#include <cmath>

namespace dav {

namespace {

// Round half to even, as the suite's screens round: nearbyint under the
// default rounding mode.
int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// The factor of the form's height: wide screens take the mean of both
// percentages, tall ones the width's, a little more below 90 %.
double heightPercent(QSize screen, const ScreenScale &scale)
{
    if (!isTallScreen(screen)) return (scale.PW + scale.PH) / 2;
    return scale.PW >= 90 ? scale.PW : scale.PW + 10;
}

}  // namespace

ScreenScale screenScaleFor(QSize screen)
{
    return {screen.width() * 100.0 / 1024, screen.height() * 100.0 / 768};
}

int scaled(int value, double percent)
{
    return roundHalfEven(value * percent / 100);
}

int scaledFontSize(int pointSize, const ScreenScale &scale)
{
    return scaled(pointSize, (scale.PW + scale.PH) / 2);
}

bool isTallScreen(QSize screen)
{
    return screen.height() * 4 >= screen.width() * 3;
}

QRect scaledFormGeometry(const QRect &form, QSize screen, const ScreenScale &scale, bool TelaInteira)
{
    if (TelaInteira) return {0, 0, scaled(form.width(), scale.PW), scaled(form.height(), scale.PH)};
    const int width = scaled(form.width(), scale.PW);
    const int height = scaled(form.height(), heightPercent(screen, scale));
    return {(screen.width() - width) / 2, (screen.height() - height) / 2, width, height};
}

}  // namespace dav
