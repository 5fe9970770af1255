#include "ADRotateShape.h"

#include <gtest/gtest.h>

#include "ADToolGeometry.h"
#include "MemoryFileSystem.h"
#include "ToolTestCanvas.h"

using namespace ADToolGeometry;

namespace {

TEST(ShapeFile, ParsesPolygonsAndHotSpots) {
    ADRotateShape shape;
    shape.ParseLine("0,FF0000,FFFFFF,0,0,10,0,10,10@5,5,3,1");
    ASSERT_EQ(shape.polygons.size(), 1u);
    const ADPoly2& p = shape.polygons[0];
    EXPECT_FALSE(p.filled);
    EXPECT_EQ(p.penColour, 0x000000FFu); // red as 0x00BBGGRR
    EXPECT_EQ(p.fillColour, 0x00FFFFFFu);
    ASSERT_EQ(p.points.size(), 3u);
    EXPECT_EQ(p.points[2], (ADToolPoint{10, 10}));
    ASSERT_EQ(shape.hotSpots.size(), 1u);
    EXPECT_EQ(shape.hotSpots[0].id, 1);
    EXPECT_EQ(shape.hotSpots[0].radius, 3);
    EXPECT_EQ(shape.hotSpots[0].centre, (ADToolPoint{5, 5}));
}

TEST(ShapeFile, EdgeCasesOfTheLine) {
    struct Case {
        const char* line;
        size_t polygons;
        size_t points; // of the first polygon
        size_t hotSpots;
    };
    const Case cases[] = {
        {"1,00ff00,0000Ff,1,2,3,4", 1, 2, 0},               // no part separator: polygons only
        {"@1,2,3,4|5,6,7,8", 0, 0, 2},                      // starts with it: hot spots only
        {"0,0,0,1,1||0,0,0,2,2@1,1,1,1||2,2,2,2", 1, 1, 1}, // a list ends at its first empty entry
        {"0,0,0,1,1,,5,6,7", 1, 1, 0},                      // the points end at the first empty x
        {"0,0,0,1", 1, 1, 0},                               // a lone x: y counts as 0
        {"", 0, 0, 0},
        {"@", 0, 0, 0},
        {"garbage", 1, 0, 0},
    };
    for (const Case& c : cases) {
        ADRotateShape shape;
        shape.ParseLine(c.line);
        EXPECT_EQ(shape.polygons.size(), c.polygons) << c.line;
        if (!shape.polygons.empty()) {
            EXPECT_EQ(shape.polygons[0].points.size(), c.points) << c.line;
        }
        EXPECT_EQ(shape.hotSpots.size(), c.hotSpots) << c.line;
    }
}

TEST(ShapeFile, FieldsThatAreNotNumbersCountAsZero) {
    ADRotateShape shape;
    shape.ParseLine("x,GG12zz,12,a,7@q,3,r,9");
    ASSERT_EQ(shape.polygons.size(), 1u);
    EXPECT_FALSE(shape.polygons[0].filled);
    EXPECT_EQ(shape.polygons[0].penColour, 0x00000000u | (0x12u << 8)); // GG -> 00, 12 green, zz -> 00
    EXPECT_EQ(shape.polygons[0].fillColour, 0x12u);                     // a short colour: the rest is 0
    EXPECT_EQ(shape.polygons[0].points[0], (ADToolPoint{0, 7}));
    EXPECT_EQ(shape.hotSpots[0].centre, (ADToolPoint{0, 3}));
    EXPECT_EQ(shape.hotSpots[0].radius, 0);
    EXPECT_EQ(shape.hotSpots[0].id, 9);
}

TEST(ShapeFile, OnlyTheFirstLineOfTheFileCounts) {
    MemoryFileSystem files;
    files.files["Linjal.txt"] = "0,000000,FFFFFF,0,0,5,5\r\n1,000000,FFFFFF,0,0,5,5,9,9,1,1\r\n";
    ADRotateShape shape;
    EXPECT_TRUE(shape.LoadShapeFile(&files, "Linjal.txt"));
    ASSERT_EQ(shape.polygons.size(), 1u);
    EXPECT_EQ(shape.polygons[0].points.size(), 2u);
    // A missing file leaves the outline empty.
    ADRotateShape missing;
    EXPECT_FALSE(missing.LoadShapeFile(&files, "Grad.txt"));
    EXPECT_TRUE(missing.polygons.empty());
    EXPECT_FALSE(missing.LoadShapeFile(nullptr, "Linjal.txt"));
}

TEST(RotateShape, HotSpotsTurnWithTheOutline) {
    ADRotateShape shape;
    shape.ParseLine("@10,0,0,4|0,0,3,1|30,0,3,2");
    shape.pivot = {50, 50};
    shape.SetAngle(kPi / 2);
    // Exactly at the radius counts: the centre itself for radius 0, 2.5 away for radius 3.
    ASSERT_NE(shape.HotSpotAt({10, 0}), nullptr);
    EXPECT_EQ(shape.HotSpotAt({10, 0})->id, 4);
    EXPECT_EQ(shape.HotSpotAt({2, 0})->id, 1);
    EXPECT_EQ(shape.HotSpotAt({3, 0}), nullptr); // widened: 3.5 > 3
    EXPECT_EQ(shape.HotSpotById(7), nullptr);

    shape.SetAngle(kPi); // a quarter turn counter-clockwise
    const ADHotSpot* far = shape.HotSpotById(2);
    ASSERT_NE(far, nullptr);
    EXPECT_NEAR(far->centre.x, 0, 1);
    EXPECT_NEAR(far->centre.y, -30, 1);
    ASSERT_NE(shape.HotSpotAt(far->centre), nullptr);
    EXPECT_EQ(shape.HotSpotAt(far->centre)->id, 2);
    EXPECT_EQ(shape.hotSpots[2].centre, (ADToolPoint{30, 0})); // the list itself stays unturned
}

TEST(RotateShape, DrawsUnturnedAsTheFileAndTurnedAboutThePivot) {
    ADRotateShape shape;
    shape.ParseLine("0,FF0000,FFFFFF,0,0,10,0,10,10|0,0000FF,000000,0,-20,0,-30");
    shape.pivot = {20, 40};
    shape.SetAngle(kPi / 2);
    EXPECT_NEAR(shape.Turn(), 0.0, 1e-12);
    ToolTestCanvas canvas(100, 100);
    shape.DrawShape(*canvas.dc, 10, 10);
    // Pivot on the screen: (30, 50). The triangle's top edge runs to the right, its closing edge back.
    EXPECT_EQ(canvas.At(35, 50), 0x0000FFu);
    EXPECT_EQ(canvas.At(40, 55), 0x0000FFu);
    EXPECT_EQ(canvas.At(35, 55), 0x0000FFu); // the closing diagonal
    EXPECT_EQ(canvas.At(38, 53), 0xFFFFFFu); // unfilled inside
    EXPECT_EQ(canvas.At(30, 25), 0xFF0000u); // the two-point line, blue

    ToolTestCanvas turned(100, 100);
    shape.SetAngle(kPi);
    shape.DrawShape(*turned.dc, 10, 10);
    // The point 10 to the right of the pivot is drawn about 10 above it.
    EXPECT_GT(turned.Count(29, 39, 32, 42, 0x0000FFu), 0);
    EXPECT_EQ(turned.At(40, 50), 0xFFFFFFu);
}

TEST(RotateShape, RefitKeepsThePivotOnItsScreenPoint) {
    struct Probe : ADBaseTool {};
    Probe tool;
    tool.x = 100;
    tool.y = 100;
    ADRotateShape shape;
    shape.ParseLine("1,000000,FFFFFF,-10,-5,30,-5,30,5,-10,5");
    ADToolPoint pivot{80, 60};
    shape.pivot = pivot;
    shape.SetAngle(kPi / 2);
    shape.Refit(tool, pivot, kPi / 2);
    EXPECT_EQ(tool.x + pivot.x, 180);
    EXPECT_EQ(tool.y + pivot.y, 160);
    // Widened differences and truncation may move a corner by a pixel.
    EXPECT_NEAR(pivot.x, 10, 1);
    EXPECT_NEAR(pivot.y, 5, 1);
    EXPECT_NEAR(tool.canvas.width, 41, 2);
    EXPECT_NEAR(tool.canvas.height, 11, 2);

    shape.SetAngle(kPi);
    shape.Refit(tool, pivot, kPi);
    EXPECT_EQ(tool.x + pivot.x, 180);
    EXPECT_EQ(tool.y + pivot.y, 160);
    const ADToolBounds b = shape.ShapeBounds();
    EXPECT_EQ(b.minX, 0);
    EXPECT_EQ(b.minY, 0);
    EXPECT_NEAR(tool.canvas.height, 41, 2); // standing upright now

    // An outline without points leaves the tool where it is.
    ADRotateShape empty;
    ADToolPoint emptyPivot{80, 60};
    empty.Refit(tool, emptyPivot, kPi);
    EXPECT_EQ(emptyPivot, (ADToolPoint{80, 60}));
    EXPECT_EQ(tool.x + pivot.x, 180);
}

} // namespace
