/*
 * Checks that ADPlaceInWorkArea moves a frame, given as left, top, width and height, so that all
 * of it lies inside the work area, or only its top when it is too tall. Each case carries its name
 * into the failure message.
 */
#include <gtest/gtest.h>

#include "ADWorkAreaPlacement.h"

namespace {

TEST(WorkAreaPlacement, TheWholeFrameStaysInsideTheWorkArea) {
    // Example for "off to the right and below": x becomes 1280 − 660 = 620 and y becomes 1024 −
    // 560 = 464, so the frame's right and bottom edges touch the area's.
    struct Case {
        const char* what;
        ADScreenRect frame;
        ADScreenRect area;
        int32_t x, y;
    } cases[] = {
        {"inside: unchanged", {100, 80, 660, 560}, {0, 0, 1280, 1024}, 100, 80},
        // A 1024x600 netbook with a 32-pixel panel at the top: the launcher stood centred at y=134.
        {"netbook: up under the panel", {182, 134, 660, 568}, {0, 32, 1024, 568}, 182, 32},
        {"off to the right and below", {900, 700, 660, 560}, {0, 0, 1280, 1024}, 620, 464},
        {"off to the left and above", {-50, -20, 660, 560}, {0, 24, 1280, 1000}, 0, 24},
        {"taller than the area: top kept in view", {10, 300, 660, 700}, {0, 32, 1024, 568}, 10, 32},
        {"second monitor", {1200, 100, 660, 560}, {1280, 0, 1920, 1080}, 1280, 100},
    };
    for (const Case& c : cases) {
        // Both start at −1, which no case expects, so a call that writes nothing fails every case.
        int32_t x = -1;
        int32_t y = -1;
        ADPlaceInWorkArea(c.frame, c.area, x, y);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
}

} // namespace
