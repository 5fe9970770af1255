#include <gtest/gtest.h>

#include "ADPlayPlacement.h"

namespace {

TEST(PlayPlacement, FrameFillsTheScreenWithItsProportionsAndPointersMapBack) {
    const struct {
        int32_t panelW, panelH, playW, playH;
        double scale, offsetX, offsetY;
        double px, py;
        int32_t x, y;
    } cases[] = {
        // Windowed: the panel is the play size.
        {640, 480, 640, 480, 1.0, 0, 0, 639.9, 479.2, 639, 479},
        // 640 x 480 on a 1280 x 1024 screen: twice the size, black bands above and below.
        {1280, 1024, 640, 480, 2.0, 0, 32, 0, 32, 0, 0},
        {1280, 1024, 640, 480, 2.0, 0, 32, 1279, 991, 639, 479},
        {1280, 1024, 640, 480, 2.0, 0, 32, 100, 31, 50, -1}, // in the upper band
        // 800 x 600 on 1920 x 1080: bands left and right.
        {1920, 1080, 800, 600, 1.8, 240, 0, 240, 0, 0, 0},
        {1920, 1080, 800, 600, 1.8, 240, 0, 239, 540, -1, 300},
        {1920, 1080, 800, 600, 1.8, 240, 0, 1679, 1079, 799, 599},
        // 640 x 480 on 1024 x 768: exactly 1.6, no bands.
        {1024, 768, 640, 480, 1.6, 0, 0, 512, 384, 320, 240},
    };
    for (const auto& c : cases) {
        const ADPlayPlacement p = ADPlayPlacement::Fit(c.panelW, c.panelH, c.playW, c.playH);
        EXPECT_DOUBLE_EQ(p.scale, c.scale) << c.panelW << "x" << c.panelH;
        EXPECT_DOUBLE_EQ(p.offsetX, c.offsetX) << c.panelW << "x" << c.panelH;
        EXPECT_DOUBLE_EQ(p.offsetY, c.offsetY) << c.panelW << "x" << c.panelH;
        int32_t x = 0;
        int32_t y = 0;
        p.ToPlay(c.px, c.py, x, y);
        EXPECT_EQ(x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(y, c.y) << c.px << "," << c.py;
    }
}

TEST(PlayPlacement, AnEmptyPanelDoesNotDivideByZero) {
    const ADPlayPlacement p = ADPlayPlacement::Fit(0, 0, 640, 480);
    EXPECT_GT(p.scale, 0);
    int32_t x = 5;
    int32_t y = 5;
    p.ToPlay(0, 0, x, y);
    EXPECT_LE(x, 0);
}

} // namespace
