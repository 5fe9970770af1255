/*
 * These tests pin down the geometry helpers. Angles count from straight down the screen, so 0 is
 * down, pi/2 is right and pi is up. Differences are widened by half a pixel away from zero before
 * atan or sqrt, and results are truncated toward zero. The tests also cover rotation, the mapping
 * to degrees, the 30-degree segment test and the line crossing.
 */
#include "ADToolGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ADToolGeometry;

namespace {

TEST(ToolGeometry, DirectionUsesWidenedDifferences) {
    struct Case {
        ADToolPoint from, to;
        double expected;
    };
    // Pure left comes out at -pi/2, while up-left comes out at 5pi/4 rather than a negative angle.
    // Equal points give pi/2.
    const Case cases[] = {
        {{0, 0}, {0, -10}, kPi},
        {{0, 0}, {10, 0}, kPi / 2},
        {{0, 0}, {-10, 0}, -kPi / 2},
        {{5, 5}, {5, 5}, kPi / 2},                // equal points
        {{0, 0}, {0, 10}, 0.0},                   // down the screen
        {{0, 0}, {3, 3}, std::atan(3.5 / 3.5)},   // both widened
        {{0, 0}, {3, -3}, std::atan(-1.0) + kPi}, // up-right lies past pi/2
        {{0, 0}, {-3, -3}, std::atan(1.0) + kPi}, // up-left: toward 3pi/2
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Direction(c.from, c.to), c.expected, 1e-12) << c.to.x << "," << c.to.y;
    }
}

TEST(ToolGeometry, DistanceUsesWidenedDifferences) {
    // Each nonzero difference grows by half a pixel in magnitude: 1 becomes 1.5 and -10 becomes
    // 10.5, while a zero difference stays 0.
    EXPECT_DOUBLE_EQ(Distance({0, 0}, {3, 4}), std::sqrt(3.5 * 3.5 + 4.5 * 4.5));
    EXPECT_DOUBLE_EQ(Distance({7, -2}, {7, -2}), 0.0);
    EXPECT_DOUBLE_EQ(Distance({7, -2}, {8, -2}), 1.5);
    EXPECT_DOUBLE_EQ(Distance({0, 0}, {-10, 0}), 10.5);
}

TEST(ToolGeometry, PolarPointTruncatesTowardZero) {
    struct Case {
        ADToolPoint centre;
        double angle, r;
        ADToolPoint expected;
    };
    // x follows the sine and y the cosine of the angle. Truncation toward zero turns -10.9 into
    // -10. A NaN radius returns the centre.
    const Case cases[] = {
        {{0, 0}, kPi / 2, 100, {100, 0}}, // cos about 6e-17 truncates to 0
        {{0, 0}, 0, 10.9, {0, 10}},        {{0, 0}, -kPi / 2, 10.9, {-10, 0}}, // not -11
        {{0, 0}, kPi, 10.9, {0, -10}},     {{100, 100}, kPi / 2, 10.5, {110, 100}},
        {{0, 0}, 0, std::nan(""), {0, 0}}, // a broken real gives no wild point
    };
    for (const Case& c : cases) {
        const ADToolPoint p = PolarPoint(c.centre, c.angle, c.r);
        EXPECT_EQ(p.x, c.expected.x) << c.angle << " " << c.r;
        EXPECT_EQ(p.y, c.expected.y) << c.angle << " " << c.r;
    }
}

TEST(ToolGeometry, RotateAboutAndToDegrees) {
    // A point 10 to the right, turned by pi/2, lies about 10 above.
    const ADToolPoint p = RotateAbout({10, 0}, {0, 0}, kPi / 2);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, -10);
    // Degrees read 0 to the right and 90 up, wrapped into 0 to 360, so angle 0 (down) gives 270.
    EXPECT_DOUBLE_EQ(ToDegrees(kPi / 2), 0.0);
    EXPECT_NEAR(ToDegrees(kPi), 90.0, 1e-12);
    EXPECT_NEAR(ToDegrees(0.0), 270.0, 1e-12);
    EXPECT_NEAR(ToDegrees(-kPi / 2), 180.0, 1e-12);
}

TEST(ToolGeometry, OnSegment) {
    EXPECT_TRUE(OnSegment({0, 0}, {100, 0}, {50, 0}));
    EXPECT_TRUE(OnSegment({0, 0}, {100, 0}, {100, 0}));  // the end itself
    EXPECT_FALSE(OnSegment({0, 0}, {100, 0}, {120, 0})); // beyond the end
    EXPECT_FALSE(OnSegment({0, 0}, {100, 0}, {-20, 0})); // behind the start
    // The point counts when its direction from the start is within 30 degrees of the segment's and
    // it is not past the end.
    EXPECT_TRUE(OnSegment({0, 0}, {100, 0}, {50, 20}));  // within 30 degrees
    EXPECT_FALSE(OnSegment({0, 0}, {100, 0}, {20, 50}));
    EXPECT_TRUE(OnSegment({0, 0}, {100, 0}, {0, 0}));   // the start itself
    // The two directions straddle 0 and 360 degrees and still compare as close.
    EXPECT_TRUE(OnSegment({0, 0}, {100, -3}, {50, 5})); // 350 against 5 degrees: across the wrap
    EXPECT_TRUE(OnSegment({0, 0}, {100, 3}, {50, -5}));
}

TEST(ToolGeometry, LineCrossing) {
    struct Case {
        ADToolPoint p1, p2, p3, p4;
        bool crosses;
        ADToolPoint expected;
    };
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, true, {5, 0}},  // second line vertical
        {{5, -5}, {5, 5}, {0, 0}, {10, 0}, true, {5, 0}},  // first line vertical
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}, false, {0, 0}}, // parallel
        {{0, 0}, {0, 10}, {5, 0}, {5, 10}, false, {0, 0}}, // both vertical
        {{-150, 0}, {0, -150}, {0, 0}, {-100, 0}, true, {-150, 0}},
    };
    for (const Case& c : cases) {
        // The -1, -1 preset makes it visible when a crossing is written. It is checked only when a
        // crossing is reported.
        ADToolPoint x{-1, -1};
        EXPECT_EQ(LineCrossing(c.p1, c.p2, c.p3, c.p4, x), c.crosses);
        if (c.crosses) {
            EXPECT_EQ(x.x, c.expected.x);
            EXPECT_EQ(x.y, c.expected.y);
        }
    }
}

} // namespace
