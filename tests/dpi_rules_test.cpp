// Pixel sizes and picture sizes of the Windows program at the screen's DPI.
#include "shell/dpi_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rw {
namespace {

TEST(DpiRules, PixelLengthsScaleFromTheDesignRoundedToTheNearestPixel)
{
    struct Case {
        int pixels, dpi, expected;
    };
    const Case cases[] = {
        {16, 96, 16},  {16, 120, 20}, {16, 144, 24},  {16, 192, 32},  {7, 144, 11},  // 10.5 up
        {5, 144, 8},   {1, 120, 1},   {-7, 144, -11}, {0, 192, 0},    {23, 168, 40},
        {400, 288, 1200}, {13, 72, 10},  // 9.75 below the design DPI
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels << " px at " << c.dpi << " DPI");
        EXPECT_EQ(ScaleForDpi(c.pixels, c.dpi), c.expected);
    }
}

TEST(DpiRules, PictureSizeIsTheLargestDrawnSizeThatFitsTheText)
{
    struct Case {
        int dpi, toolbar, tree;  // toolbar pictures drawn for 16 px, tree pictures for 12
    };
    const Case cases[] = {
        {72, 16, 12},  {96, 16, 12},  {120, 16, 12},  // 125 %: 24 would outgrow the text
        {143, 16, 12}, {144, 24, 18}, {168, 24, 18},  {191, 24, 18},
        {192, 32, 24}, {288, 32, 24},                 // nothing larger is drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " DPI");
        EXPECT_EQ(ImageSizeForDpi(16, c.dpi), c.toolbar);
        EXPECT_EQ(ImageSizeForDpi(12, c.dpi), c.tree);
        EXPECT_LE(ImageSizeForDpi(16, c.dpi), std::max(16, ScaleForDpi(16, c.dpi)));
    }
}

TEST(DpiRules, StepsOutsideTheDrawnOnesKeepToTheNearest)
{
    EXPECT_EQ(ImageSizeAtStep(16, -1), 16);
    EXPECT_EQ(ImageSizeAtStep(16, 3), 32);
    EXPECT_EQ(ImageSizeAtStep(12, 1), 18);
}

}  // namespace
}  // namespace rw
