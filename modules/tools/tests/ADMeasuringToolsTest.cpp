// Compass, ruler and protractor: zones, modes, read-outs and their limits.
#include <gtest/gtest.h>

#include <cmath>

#include "ADDecimalSeparator.h"
#include "ADGrad.h"
#include "ADLinjal.h"
#include "ADPassare.h"
#include "ADReadout.h"
#include "ADToolGeometry.h"
#include "MemoryFileSystem.h"
#include "ToolTestCanvas.h"

using namespace ADToolGeometry;

namespace {

// A ruler 420 by 40 pixels about a pivot at the zero mark of its top edge: the turning handle right, the
// far one left, the body grip in the middle, the scale of 14 centimetres along the top edge.
const char* kRulerLine =
    "1,000000,FFFFFF,-30,0,390,0,390,40,-30,40@380,30,8,4|-20,30,8,5|180,25,12,1|0,0,1,6|364,0,1,7";
constexpr int32_t kZero = 0; // the zero mark, relative to the pivot
// A half disc of radius 150 above its centre: handles at the right end, left end and top of the arc,
// the drag grip just above the centre.
const char* kProtractorLine =
    "1,000000,FFFFFF,-150,0,0,-150,150,0@0,-40,20,1|150,0,10,4|-150,0,10,5|0,-150,4,6";

class MeasuringTools : public ::testing::Test {
protected:
    void SetUp() override {
        files.files["Linjal.txt"] = kRulerLine;
        files.files["Grad.txt"] = kProtractorLine;
        ADDecimalSeparator::Override('.');
    }
    void TearDown() override { ADDecimalSeparator::Override('\0'); }

    // A ruler lying straight (angle pi/2) with its pivot on the screen at 300, 100.
    void LayRuler(ADLinjal& ruler) {
        ruler.angle = kPi / 2;
        ruler.pivot = {0, 0};
        ruler.x = 300;
        ruler.y = 100;
        ruler.SetFileSystem(&files);
        ASSERT_EQ(ruler.x + ruler.pivot.x, 300);
        ASSERT_EQ(ruler.y + ruler.pivot.y, 100);
    }
    void LayProtractor(ADGrad& grad) {
        grad.pivot = {0, 0};
        grad.x = 200;
        grad.y = 200;
        grad.SetFileSystem(&files);
        ASSERT_EQ(grad.x + grad.pivot.x, 200);
        ASSERT_EQ(grad.y + grad.pivot.y, 200);
    }

    MemoryFileSystem files;
};

TEST_F(MeasuringTools, CompassStartsClosedAbout100Pixels) {
    ADPassare compass;
    EXPECT_EQ(compass.needle, (ADToolPoint{100, 100}));
    EXPECT_EQ(compass.pencil, (ADToolPoint{200, 100}));
    EXPECT_DOUBLE_EQ(compass.radius, 100.5);
    EXPECT_NEAR(Distance(compass.needle, compass.hinge), 140, 1.5);
    EXPECT_NEAR(Distance(compass.pencil, compass.hinge), 140, 1.5);
    EXPECT_LT(compass.hinge.y, 100); // above the legs
}

TEST_F(MeasuringTools, CompassZonesGiveTheirModes) {
    struct Case {
        const char* zone;
        ADToolPoint (*at)(const ADPassare&);
        int32_t mode;
        int32_t answer;
    };
    const Case cases[] = {
        {"handle",
         [](const ADPassare& c) {
             return ADToolPoint{c.hinge.x, c.hinge.y - 30};
         },
         1, 0},
        {"needle",
         [](const ADPassare& c) {
             return ADToolPoint{c.needle.x + 4, c.needle.y - 4};
         },
         1, 0},
        {"pencil", [](const ADPassare& c) { return c.pencil; }, 2, TA_ARC},
        {"hinge",
         [](const ADPassare& c) {
             return ADToolPoint{c.hinge.x + 4, c.hinge.y};
         },
         3, 0},
        {"leg middle",
         [](const ADPassare& c) {
             return ADToolPoint{c.legMiddle.x + 14, c.legMiddle.y};
         },
         ADPassare::MODE_LEG, 0},
        {"pencil leg",
         [](const ADPassare& c) {
             return ADToolPoint{(c.pencil.x * 3 + c.hinge.x) / 4, (c.pencil.y * 3 + c.hinge.y) / 4};
         },
         ADPassare::MODE_LEG, 0},
        {"needle edge",
         [](const ADPassare& c) {
             return ADToolPoint{c.needle.x + 5, c.needle.y};
         },
         0, 0},
    };
    for (const Case& c : cases) {
        ADPassare compass;
        compass.x = 10;
        compass.y = 20;
        const ADToolPoint p = c.at(compass);
        EXPECT_EQ(compass.MouseMove(p.x + 10, p.y + 20), c.mode != 0 ? TA_GRAB : TA_NONE) << c.zone;
        EXPECT_EQ(compass.MouseDown(p.x + 10, p.y + 20), c.answer) << c.zone;
        EXPECT_EQ(compass.mode, c.mode) << c.zone;
        EXPECT_EQ(compass.active, c.mode != 0) << c.zone;
        // The radius shows while the pencil leg is held: to open the compass or to draw.
        EXPECT_EQ(compass.showRadius, c.mode == ADPassare::MODE_LEG || c.mode == ADPassare::MODE_DRAW)
            << c.zone;
        compass.MouseUp(0, 0);
        EXPECT_FALSE(compass.active);
        EXPECT_FALSE(compass.showRadius);
    }
}

TEST_F(MeasuringTools, CompassDrawsOnItsCircle) {
    ADPassare compass;
    const double radius = compass.radius;
    ASSERT_EQ(compass.MouseDown(200, 100), TA_ARC);
    EXPECT_EQ(compass.tip, (ADToolPoint{200, 100}));
    const ADToolPoint pointers[] = {{100, 250}, {20, 90}, {101, 30}, {180, 180}};
    for (const ADToolPoint& p : pointers) {
        EXPECT_EQ(compass.MouseMove(p.x, p.y), TA_ARC);
        EXPECT_EQ(compass.tip, compass.pencil); // the tool sits at 0, 0
        EXPECT_NEAR(Distance(compass.needle, compass.pencil), radius, 1.5);
        EXPECT_NEAR(Distance(compass.needle, compass.hinge), 140, 1.5);
    }
    EXPECT_EQ(compass.needle, (ADToolPoint{100, 100}));
}

TEST_F(MeasuringTools, CompassOpensToAtMost280Pixels) {
    ADPassare compass;
    const ADToolPoint middle = compass.legMiddle;
    ASSERT_EQ(compass.MouseDown(middle.x, middle.y), 0);
    ASSERT_EQ(compass.mode, ADPassare::MODE_LEG);
    // Pulled away from the needle: the compass opens.
    EXPECT_EQ(compass.MouseMove(900, 100), TA_FREEHAND);
    ASSERT_EQ(compass.mode, ADPassare::MODE_OPEN);
    EXPECT_LE(compass.radius, 282.0);
    EXPECT_GT(compass.radius, 150.0);
    EXPECT_NEAR(Distance(compass.hinge, compass.pencil), 140, 1.5);
    // Turning about the needle keeps the opening.
    compass.MouseUp(0, 0);
    const double opened = compass.radius;
    compass.MouseDown(compass.hinge.x, compass.hinge.y);
    ASSERT_EQ(compass.mode, ADPassare::MODE_TURN);
    compass.MouseMove(100, 400);
    EXPECT_NEAR(Distance(compass.needle, compass.pencil), opened, 2.0);
    EXPECT_GT(compass.pencil.y, 100); // swung downwards
}

TEST_F(MeasuringTools, CompassLegSwungAroundTheNeedleDraws) {
    ADPassare compass;
    compass.x = 50;
    compass.y = 60;
    const double radius = compass.radius;
    const ADToolPoint held{compass.legMiddle.x + 50, compass.legMiddle.y + 60};
    ASSERT_EQ(compass.MouseDown(held.x, held.y), TA_NONE);
    // A small wobble decides nothing yet.
    EXPECT_EQ(compass.MouseMove(held.x + 1, held.y + 2), TA_FREEHAND);
    EXPECT_EQ(compass.mode, ADPassare::MODE_LEG);
    // Across the needle-pencil line (the legs lie left to right): the pencil goes round and draws.
    const ADToolPoint before = compass.pencil;
    EXPECT_EQ(compass.MouseMove(held.x - 10, held.y + 40), TA_ARC);
    EXPECT_EQ(compass.mode, ADPassare::MODE_DRAW);
    EXPECT_NE(compass.pencil, before);
    EXPECT_NEAR(Distance(compass.needle, compass.pencil), radius, 1.5);
    EXPECT_EQ(compass.tip, (ADToolPoint{compass.pencil.x + 50, compass.pencil.y + 60}));
    EXPECT_EQ(compass.centre, (ADToolPoint{compass.needle.x + 50, compass.needle.y + 60}));
    EXPECT_TRUE(compass.showRadius);
    for (const ADToolPoint& p : {ADToolPoint{0, 300}, ADToolPoint{-100, 100}, ADToolPoint{150, -50}}) {
        EXPECT_EQ(compass.MouseMove(p.x, p.y), TA_ARC);
        EXPECT_NEAR(Distance(compass.needle, compass.pencil), radius, 1.5);
    }
    EXPECT_EQ(compass.needle, (ADToolPoint{100, 100}));
    compass.MouseUp(0, 0);
    EXPECT_FALSE(compass.showRadius);
}

TEST_F(MeasuringTools, CompassRadiusReadsInCentimetres) {
    ADPassare compass;
    compass.radius = 52;
    EXPECT_EQ(compass.RadiusText(), ADReadout::OneDecimal(2.0) + " cm");
    compass.radius = 91;
    EXPECT_EQ(compass.RadiusText(), ADReadout::OneDecimal(3.5) + " cm");
}

TEST_F(MeasuringTools, CompassMovesAsAWholeAndShowsItsRadius) {
    ADPassare compass;
    compass.y = 150;               // the hinge stands above the legs
    compass.SetFileSystem(&files); // no compass shapes: it still works from its points
    const ADToolPoint handle{compass.hinge.x, compass.hinge.y - 30 + 150};
    compass.MouseDown(handle.x, handle.y);
    EXPECT_EQ(compass.MouseMove(handle.x + 50, handle.y + 20), TA_FREEHAND);
    EXPECT_EQ(compass.needle, (ADToolPoint{150, 120}));
    EXPECT_EQ(compass.pencil, (ADToolPoint{250, 120}));
    compass.MouseUp(0, 0);

    compass.MouseDown(compass.legMiddle.x, compass.legMiddle.y + 150);
    ToolTestCanvas canvas(500, 400);
    compass.Draw(canvas.dc.get());
    const int32_t hx = compass.hinge.x;
    const int32_t hy = compass.hinge.y + 150;
    ASSERT_GT(hy, 50);
    EXPECT_EQ(canvas.At(hx, hy - 30), 0x000000u);                       // the handle
    EXPECT_EQ(canvas.At(hx + 15, hy), 0xC0C0C0u);                       // silver ring
    EXPECT_EQ(canvas.At(hx, hy), 0xFFFFFFu);                            // white centre
    EXPECT_EQ(canvas.At(hx + 12, hy - 42), 0x000000u);                  // read-out box corner
    EXPECT_GT(canvas.Coloured(hx + 13, hy - 41, hx + 60, hy - 25), 10); // navy text
}

TEST_F(MeasuringTools, RulerReadOuts) {
    struct Case {
        ADToolPoint pointer; // relative to the ruler's pivot
        int32_t answer;
        const char* text; // nullptr: no read-out
    };
    // Widened differences add half a pixel to every length.
    const Case cases[] = {
        {{kZero + 26, 10}, TA_NOTHING, "1"},      // 26 pixels along
        {{kZero + 13, -20}, TA_NOTHING, "0.5"},   // 13 along, above the edge
        {{kZero + 52, 29}, TA_NOTHING, "2"},      // 29 from the scale line still reads
        {{kZero + 52, 32}, TA_HANDLED, nullptr},  // too far from the scale line
        {{kZero - 8, 20}, TA_NOTHING, nullptr},   // behind the zero mark
        {{kZero + 375, 10}, TA_NOTHING, nullptr}, // beyond the end of the scale
        {{-20, 30}, TA_GRAB, nullptr},            // over a handle: no read-out
    };
    for (const Case& c : cases) {
        ADLinjal ruler;
        LayRuler(ruler);
        EXPECT_EQ(ruler.MouseMove(300 + c.pointer.x, 100 + c.pointer.y), c.answer) << c.pointer.x;
        if (c.text == nullptr) {
            EXPECT_LT(ruler.length, 0) << c.pointer.x;
        } else {
            ASSERT_GE(ruler.length, 0) << c.pointer.x;
            EXPECT_EQ(ADReadout::OneDecimal(ruler.length / 26.0), c.text);
        }
    }
}

TEST_F(MeasuringTools, RulerShowsTheSystemSeparator) {
    ADDecimalSeparator::Override(',');
    ADLinjal ruler;
    LayRuler(ruler);
    ruler.MouseMove(300 + kZero + 13, 100 + 10);
    EXPECT_EQ(ADReadout::OneDecimal(ruler.length / 26.0), "0,5");
}

TEST_F(MeasuringTools, RulerDragsAndTurns) {
    ADLinjal ruler;
    LayRuler(ruler);
    EXPECT_EQ(ruler.MouseDown(300 + 185, 100 + 25), TA_GRAB); // body
    EXPECT_EQ(ruler.x + ruler.pivot.x, 485);                  // the pivot jumps under the pointer
    EXPECT_EQ(ruler.MouseMove(320, 140), TA_GRAB);
    EXPECT_EQ(ruler.x + ruler.pivot.x, 320);
    EXPECT_EQ(ruler.y + ruler.pivot.y, 140);
    ruler.MouseUp(320, 140);
    EXPECT_EQ(ruler.MouseDown(0, 0), TA_NONE); // off the ruler

    // Turning by the far handle: the scale follows the pointer, the pivot stays.
    const ADToolPoint far{320 - 20, 140 + 30};
    EXPECT_EQ(ruler.MouseDown(far.x, far.y), TA_FREEHAND);
    EXPECT_EQ(ruler.MouseMove(320, 140 + 400), TA_GRAB); // far end straight down
    ruler.MouseUp(320, 540);
    EXPECT_EQ(ruler.x + ruler.pivot.x, 320);
    EXPECT_EQ(ruler.y + ruler.pivot.y, 140);
    const ADHotSpot* end = ruler.outline.HotSpotById(ADLinjal::kScaleEnd);
    ASSERT_NE(end, nullptr);
    // The far end followed the pointer down, so the scale now runs upwards.
    EXPECT_NEAR(end->centre.x, 0, 3);
    EXPECT_NEAR(end->centre.y, -364, 3);
    EXPECT_NEAR(ruler.canvas.height, 421, 3);
}

TEST_F(MeasuringTools, AFreshRulerIsTurnedByItsStartingAngle) {
    ADLinjal ruler;
    ruler.SetFileSystem(&files);
    const double turn = Direction(ADToolPoint{80, 60}, PolarPoint({80, 60}, 90.0, 100)) - kPi / 2;
    EXPECT_NEAR(ruler.outline.Turn(), turn, 0.02);
    EXPECT_NEAR(std::fabs(ruler.outline.Turn()), 0.46, 0.05);
}

TEST_F(MeasuringTools, RulerDrawsItsTickAndReadOut) {
    ADLinjal ruler;
    LayRuler(ruler);
    ruler.MouseMove(300 + kZero + 52, 100 - 25); // two centimetres, the pointer above the ruler
    ToolTestCanvas canvas(640, 200);
    ruler.Draw(canvas.dc.get());
    // The tick: two pixels wide, from 5 above the edge to 20 below it, 52.5 along the scale.
    const int32_t tickX = 300 + kZero + 52;
    EXPECT_EQ(canvas.Count(tickX - 1, 96, tickX + 2, 97, 0x000000u), 2);
    EXPECT_EQ(canvas.Count(tickX - 1, 110, tickX + 2, 111, 0x000000u), 2);
    EXPECT_EQ(canvas.Count(tickX - 1, 125, tickX + 2, 126, 0x000000u), 0); // ends at 20
    // The read-out box: top-left at the measuring point, black border, navy text inside.
    EXPECT_EQ(canvas.At(tickX, 75), 0x000000u);
    EXPECT_EQ(canvas.At(tickX + 8, 75), 0x000000u);
    EXPECT_EQ(canvas.At(tickX, 85), 0x000000u);
    EXPECT_GT(canvas.Coloured(tickX + 1, 76, tickX + 18, 93), 5);
    EXPECT_GT(canvas.Count(tickX + 1, 76, tickX + 18, 93, 0xFFFFFFu), 20); // white inside
    // Without a read-out only the outline is drawn.
    ToolTestCanvas plain(640, 200);
    ruler.MouseMove(300 + kZero + 52, 100 + 60);
    ruler.Draw(plain.dc.get());
    EXPECT_EQ(plain.Count(tickX - 5, 105, tickX + 40, 140, 0x000000u), 0);
}

TEST_F(MeasuringTools, ProtractorReadings) {
    struct Case {
        ADToolPoint pointer; // relative to the centre
        int32_t answer;
        int32_t reading; // -1: none
    };
    const Case cases[] = {
        {{100, 0}, TA_NOTHING, 0},
        {{0, -100}, TA_NOTHING, 90},
        {{-100, 0}, TA_NOTHING, 180},
        {{70, -70}, TA_NOTHING, 45},
        {{0, -155}, TA_NOTHING, 90},
        {{0, -156}, TA_NOTHING, -1}, // 156 or more from the centre: no reading
        {{0, -40}, TA_HANDLED, -1},  // over the grip: the first move hides the reading
        // Below the straight edge: the line through the pointer meets the scale on the far side.
        {{-100, 30}, TA_NOTHING, 16},
        {{100, 100}, TA_NOTHING, 135},
    };
    for (const Case& c : cases) {
        ADGrad grad;
        LayProtractor(grad);
        grad.pointerPoint = {1, 1};
        EXPECT_EQ(grad.MouseMove(200 + c.pointer.x, 200 + c.pointer.y), c.answer)
            << c.pointer.x << "," << c.pointer.y;
        const std::optional<int32_t> reading = grad.Reading();
        EXPECT_EQ(reading.value_or(-1), c.reading) << c.pointer.x << "," << c.pointer.y;
    }
}

TEST_F(MeasuringTools, ProtractorHidesItsReadingOverItsHotSpots) {
    ADGrad grad;
    LayProtractor(grad);
    EXPECT_EQ(grad.MouseMove(250, 180), TA_NOTHING);
    EXPECT_EQ(grad.MouseMove(200, 160), TA_HANDLED); // onto the grip
    EXPECT_EQ(grad.MouseMove(201, 160), TA_GRAB);
    EXPECT_EQ(grad.MouseMove(202, 161), TA_GRAB);
}

TEST_F(MeasuringTools, ProtractorTurnsByItsHandles) {
    ADGrad grad;
    LayProtractor(grad);
    // The top handle turned a quarter to the right: what was up now points right.
    EXPECT_EQ(grad.MouseDown(200, 50), TA_FREEHAND);
    EXPECT_EQ(grad.MouseMove(350, 200), TA_GRAB);
    grad.MouseUp(350, 200);
    EXPECT_EQ(grad.x + grad.pivot.x, 200);
    EXPECT_EQ(grad.y + grad.pivot.y, 200);
    EXPECT_NEAR(grad.angle, 0.0, 0.02);
    grad.MouseMove(300, 200);
    EXPECT_NEAR(grad.Reading().value_or(-1), 90, 1);

    // Dragging puts the grip under the pointer.
    ADGrad dragged;
    LayProtractor(dragged);
    EXPECT_EQ(dragged.MouseDown(205, 170), TA_GRAB);
    // The grip 40 above the centre, turned by 0, lies 41 above it: truncation after widening.
    EXPECT_EQ(dragged.x + dragged.pivot.x, 205);
    EXPECT_EQ(dragged.y + dragged.pivot.y, 211);
    EXPECT_EQ(dragged.MouseMove(305, 270), TA_GRAB);
    EXPECT_EQ(dragged.x + dragged.pivot.x, 305);
    EXPECT_EQ(dragged.y + dragged.pivot.y, 311);
    EXPECT_EQ(dragged.MouseDown(0, 0), TA_NONE);
}

TEST_F(MeasuringTools, WithoutOutlinesRulerAndProtractorFindNothing) {
    MemoryFileSystem empty;
    ADLinjal ruler;
    ruler.SetFileSystem(&empty);
    EXPECT_EQ(ruler.MouseDown(120, 90), TA_NONE);
    EXPECT_EQ(ruler.MouseMove(120, 90), TA_NONE);
    ADGrad grad;
    grad.SetFileSystem(&empty);
    EXPECT_EQ(grad.MouseDown(120, 90), TA_NONE);
    grad.MouseMove(120, 90);
    EXPECT_FALSE(grad.Reading().has_value());
    ToolTestCanvas canvas(200, 200);
    ruler.Draw(canvas.dc.get());
    grad.Draw(canvas.dc.get());
    EXPECT_EQ(canvas.Count(0, 0, 200, 200, 0xFFFFFFu), 200 * 200);
}

} // namespace
