// Rescaling a form designed for 1024 x 768 to other screens.
#include "dav/core/datamodule/screenfit.h"

#include <gtest/gtest.h>

namespace {

struct FormCase {
    QSize screen;
    bool fullScreen;
    QRect expected;
};

class FormGeometry : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormGeometry, FollowsTheScreen)
{
    const FormCase &c = GetParam();
    const QRect designed(10, 10, 800, 600);
    EXPECT_EQ(dav::scaledFormGeometry(designed, c.screen, dav::screenScaleFor(c.screen), c.fullScreen), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FormGeometry,
    ::testing::Values(
        // The designed screen: same size, centred.
        FormCase{{1024, 768}, false, {112, 84, 800, 600}},
        // Wide screen: the height grows by the mean of PW and PH.
        FormCase{{1366, 768}, false, {149, 34, 1067, 700}},
        // Small 3:4 screen below 90 %: the height takes PW + 10.
        FormCase{{800, 600}, false, {87, 35, 625, 529}},
        // Tall screen at or above 90 %: the height takes PW.
        FormCase{{1280, 1024}, false, {140, 137, 1000, 750}},
        FormCase{{1366, 768}, true, {0, 0, 1067, 600}}));

TEST(Scaling, RoundsHalfToEven)
{
    EXPECT_EQ(dav::scaled(5, 50), 2);
    EXPECT_EQ(dav::scaled(7, 50), 4);
    EXPECT_EQ(dav::scaled(3, 50), 2);
    EXPECT_EQ(dav::scaled(-5, 50), -2);
}

TEST(Scaling, FontsFollowTheMeanOfWidthAndHeight)
{
    const dav::ScreenScale wide = dav::screenScaleFor({1366, 768});
    EXPECT_DOUBLE_EQ(wide.PW, 133.3984375);
    EXPECT_DOUBLE_EQ(wide.PH, 100);
    EXPECT_EQ(dav::scaledFontSize(8, wide), 9);
    EXPECT_EQ(dav::scaledFontSize(12, dav::screenScaleFor({1024, 768})), 12);
}

}  // namespace
