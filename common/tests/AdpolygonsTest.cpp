/*
 * Tests the Adpolygons geometry helpers on screen coordinates where y grows downwards. It covers
 * bearings and sides, box and segment crossings, polylines with their edges and first hits,
 * merging of nearby points, and comma-separated coordinate lists.
 */
#include <gtest/gtest.h>

#include "Adpolygons.h"

using namespace Adpolygons;

TEST(Adpolygons, BearingsOfTheFourDirectionsAndOfAPoint) {
    // Segments are x1, y1, x2, y2. The bearing turns clockwise from negative y, so (0,0)-(5,0) is
    // 90, and a zero-length segment gives 0.
    const struct {
        Segment s;
        double bearing;
    } cases[] = {
        {{0, 0, 0, -5}, 0},   {{0, 0, 0, 5}, 180},  {{0, 0, 5, 0}, 90},
        {{0, 0, -5, 0}, 270}, {{3, 3, 3, 3}, 0},    {{0, 0, 5, -5}, 45},
        {{0, 0, 5, 5}, 135},  {{0, 0, -5, 5}, 225}, {{0, 0, -5, -5}, 315},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Bearing(c.s), c.bearing, 1e-9) << c.s.x2 << "," << c.s.y2;
    }
}

TEST(Adpolygons, SideAcrossTheSeam) {
    // Side compares the segment's bearing with the reference by the shorter turn, so the 0/360
    // seam does not matter. It gives 1 when the bearing lies anticlockwise of the reference, -1
    // when clockwise, and 0 when equal.
    const struct {
        Segment s;
        double reference;
        int side;
    } cases[] = {
        {{0, 0, 5, 0}, 90, 0},    // same bearing
        {{0, 0, 5, 5}, 90, -1},   // 135 lies clockwise of 90
        {{0, 0, 5, -5}, 90, 1},   // 45 lies anticlockwise
        {{0, 0, -5, -5}, 10, 1},  // 315 seen from 10 is -45
        {{0, 0, 5, -5}, 350, -1}, // 45 seen from 350 is 405
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Side(c.s, c.reference), c.side) << c.reference;
    }
}

TEST(Adpolygons, BoxesAndLines) {
    // In the last case the two bounding boxes meet but the line misses the corner, so a box check
    // alone would not decide.
    const struct {
        Segment box;
        Segment line;
        bool crosses;
    } cases[] = {
        {{0, 0, 10, 10}, {-5, 5, 15, 5}, true},     // straight through
        {{10, 10, 0, 0}, {-5, 5, 15, 5}, true},     // box given the wrong way round
        {{0, 0, 10, 10}, {-5, 20, 15, 20}, false},  // boxes apart
        {{0, 0, 10, 10}, {-5, 10, 15, 10}, true},   // along the bottom edge
        {{0, 0, 10, 10}, {-10, 9, 30, -30}, false}, // boxes meet, the line passes the corner
    };
    for (const auto& c : cases) {
        // The box is copied because a box argument can be put in corner order in place, as
        // BoxesOverlap is seen doing to a below.
        Segment box = c.box;
        EXPECT_EQ(LineCrossesBox(box, c.line), c.crosses) << c.line.x1 << "," << c.line.y1;
    }
    Segment a{10, 10, 0, 0};
    Segment b{10, 0, 20, 5};
    // Boxes touching only along an edge overlap, and a is left in min-to-max corner order.
    EXPECT_TRUE(BoxesOverlap(a, b)); // touching at x 10
    EXPECT_EQ(a, (Segment{0, 0, 10, 10}));
}

TEST(Adpolygons, SegmentsIntersect) {
    // Touching counts as a hit, whether an edge ends on the probe or the probe ends on the edge's
    // line; a probe stopping one pixel earlier misses.
    const struct {
        Segment probe;
        Segment edge;
        bool hit;
    } cases[] = {
        {{10, 100, 20, 100}, {0, 90, 30, 110}, true},
        {{0, 50, 10, 50}, {0, 0, 10, 20}, false}, // probe below the edge
        {{0, 10, 20, 10}, {0, 0, 10, 10}, true},  // the edge ends on the probe
        {{0, 10, 5, 10}, {10, 0, 0, 20}, true},   // the probe's end lies on the edge's line
        {{0, 10, 4, 10}, {10, 0, 0, 20}, false},  // one pixel short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SegmentsIntersect(c.probe, c.edge), c.hit) << c.probe.x1 << "," << c.probe.y1;
    }
}

TEST(Adpolygons, FirstHitIsClippedAndTakesTheLowestEdge) {
    // The expected results match the probe cut to the x and y range of the edge it hits. Edge 0 of
    // the zigzag spans x 0 to 10, so {0,10,20,10} becomes {0,10,10,10}. The first probe lies
    // inside its edge's range and comes back unchanged.
    ADPolygon p;
    p.AddPoint(0, 90);
    p.AddPoint(30, 110);
    auto hit = p.FirstHit({10, 100, 20, 100});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(*hit, (Segment{10, 100, 20, 100}));

    ADPolygon zigzag; // edges 0 and 1 both cross the probe
    zigzag.AddPoint(0, 0);
    zigzag.AddPoint(10, 20);
    zigzag.AddPoint(20, 0);
    hit = zigzag.FirstHit({0, 10, 20, 10});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(*hit, (Segment{0, 10, 10, 10}));

    // A probe at y 30 lies past every edge and gives no hit.
    EXPECT_FALSE(zigzag.FirstHit({0, 30, 20, 30}).has_value());
}

TEST(Adpolygons, EdgesOfOpenAndClosedPolylines) {
    // An open polyline of n points has n - 1 edges, and closing it adds the edge from the last
    // point back to the first. Indexes outside the edges give an empty Segment or a null point.
    ADPolygon p;
    EXPECT_EQ(p.EdgeCount(), 0);
    p.AddPoint(0, 0);
    EXPECT_EQ(p.EdgeCount(), 0);
    EXPECT_FALSE(p.FirstHit({-5, 0, 5, 0}).has_value());
    p.AddPoint(10, 0);
    p.AddPoint(10, 10);
    EXPECT_EQ(p.EdgeCount(), 2);
    EXPECT_EQ(p.Edge(2), Segment{});
    p.closed = true;
    EXPECT_EQ(p.EdgeCount(), 3);
    EXPECT_EQ(p.Edge(2), (Segment{10, 10, 0, 0}));
    EXPECT_EQ(p.Edge(-1), Segment{});
    EXPECT_EQ(p.PointAt(3), nullptr);
    // The box {8,4,12,6} straddles the vertical edge from (10,0) to (10,10).
    EXPECT_TRUE(p.AnyEdgeCrossesBox({8, 4, 12, 6}));
    EXPECT_FALSE(p.AnyEdgeCrossesBox({20, 20, 30, 30}));
}

TEST(Adpolygons, PointsMergeWithinThreePixels) {
    // AddPointMerged returns the index of an existing point close enough, otherwise that of the
    // new point. (102,101) reuses 0, (103,100) is 3 away in x and becomes 1, and (98,98) reuses 0
    // again.
    std::vector<ADPolyPoint> points;
    EXPECT_EQ(AddPointMerged(points, 100, 100), 0u);
    EXPECT_EQ(AddPointMerged(points, 102, 101), 0u);
    EXPECT_EQ(AddPointMerged(points, 103, 100), 1u);
    EXPECT_EQ(AddPointMerged(points, 98, 98), 0u);
    EXPECT_EQ(points.size(), 2u);
}

TEST(Adpolygons, CoordinateListsKeepEmptyFieldsAsZero) {
    // Empty, non-numeric and missing fields all read as 0. Blanks around a number and a trailing
    // comma are allowed.
    const struct {
        const char* list;
        int index;
        int32_t value;
    } cases[] = {{"5,,7", 0, 5},  {"5,,7", 1, 0},    {"5,,7", 2, 7},       {"5,,7", 3, 0},
                 {"5,x,7", 1, 0}, {" 12 ,3", 0, 12}, {"10,20,35,", 2, 35}, {"", 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CoordinateAt(c.list, c.index), c.value) << c.list << " " << c.index;
    }
    // CoordinateList ends every number with a comma, and an empty list gives an empty string.
    EXPECT_EQ(CoordinateList({10, 20, 35}), "10,20,35,");
    EXPECT_EQ(CoordinateList({}), "");
}
