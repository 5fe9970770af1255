// The engine: erase order, objects and ownership, copies to and from a second engine, drawing
// texts and scripts on the game clock.
#include <gtest/gtest.h>

#include <cmath>

#include "ADDrawEngine.h"
#include "ADDrawingReader.h"
#include "ADTicks.h"
#include "DrawTestSupport.h"
#include "MemoryFileSystem.h"

namespace {

constexpr uint32_t kNavyPixel = 0x800000;

class DrawEngineTest : public ::testing::Test {
protected:
    void SetUp() override { ADUseVirtualClock(true, 100000); }
    void TearDown() override { ADUseVirtualClock(false); }

    ADBaseDrawStroke* Stroke(std::initializer_list<ADPoint> points) {
        ADBaseDrawStroke* stroke = engine.MakeStroke();
        stroke->SetPenWidth(3);
        for (const ADPoint& p : points) {
            stroke->AddPoint(p.x, p.y);
        }
        engine.Add(stroke);
        return stroke;
    }

    ADDrawEngine engine;
    TestFrame frame;
    MemoryFileSystem files;
};

TEST_F(DrawEngineTest, EraseRemovesEarlierMarksButNotLaterOnes) {
    ADBaseDrawStroke* first = Stroke({{10, 50}, {100, 50}}); // across the erased square
    engine.EraseRect(40, 40, 20, 20);
    Stroke({{50, 20}, {50, 80}}); // drawn after the erasure, through it
    engine.Draw(frame.dc.get(), 0, 0);

    EXPECT_EQ(frame.At(30, 50), kNavyPixel);        // first stroke outside the square
    EXPECT_EQ(frame.At(45, 50), TestFrame::kWhite); // first stroke inside: rubbed out
    EXPECT_EQ(frame.At(75, 50), kNavyPixel);        // first stroke beyond the square
    EXPECT_EQ(frame.At(50, 45), kNavyPixel);        // later stroke inside the square stays
    EXPECT_EQ(frame.At(50, 30), kNavyPixel);

    // An erasure after the next frame takes effect on the frame after it.
    engine.EraseRect(45, 25, 10, 10);
    TestFrame again;
    engine.Draw(again.dc.get(), 0, 0);
    EXPECT_EQ(again.At(50, 30), TestFrame::kWhite);
    EXPECT_EQ(again.At(50, 45), kNavyPixel);
    // The new erasure was laid over what was painted; nothing else was painted again.
    EXPECT_EQ(engine.Layer().Paints(), 1u);
    EXPECT_EQ(engine.Layer().StepsPainted(), 4u);
    engine.Draw(again.dc.get(), 0, 0);
    EXPECT_EQ(engine.Layer().StepsPainted(), 4u);

    // Taking the first stroke away paints the rest from scratch, erasures in their places.
    engine.Remove(first);
    TestFrame third;
    engine.Draw(third.dc.get(), 0, 0);
    EXPECT_EQ(engine.Layer().Paints(), 2u);
    EXPECT_EQ(third.At(30, 50), TestFrame::kWhite);
    EXPECT_EQ(third.At(50, 45), kNavyPixel);
    EXPECT_EQ(third.At(50, 30), TestFrame::kWhite);
}

TEST_F(DrawEngineTest, AStrokeBeingDrawnIsPaintedOnTopOfWhatIsThere) {
    ADBaseDrawStroke* stroke = Stroke({{10, 100}, {40, 100}});
    engine.Draw(frame.dc.get(), 0, 0);
    stroke->AddPoint(80, 100);
    TestFrame next;
    engine.Draw(next.dc.get(), 0, 0);
    EXPECT_EQ(engine.Layer().Paints(), 1u);
    EXPECT_EQ(next.At(20, 100), kNavyPixel);
    EXPECT_EQ(next.At(60, 100), kNavyPixel);
    stroke->MoveBy(0, 50); // not growth: painted from scratch
    TestFrame moved;
    engine.Draw(moved.dc.get(), 0, 0);
    EXPECT_EQ(engine.Layer().Paints(), 2u);
    EXPECT_EQ(moved.At(20, 100), TestFrame::kWhite);
    EXPECT_EQ(moved.At(20, 150), kNavyPixel);
}

TEST_F(DrawEngineTest, ANewStrokeIsNeverTakenForAClearedOne) {
    // The same steps make the same versions; the new stroke may well get the old one's address.
    Stroke({{10, 10}, {100, 10}});
    engine.Draw(frame.dc.get(), 0, 0);
    engine.Clear();
    Stroke({{10, 60}, {100, 60}});
    TestFrame next;
    engine.Draw(next.dc.get(), 0, 0);
    EXPECT_EQ(next.At(50, 60), kNavyPixel);
    EXPECT_EQ(next.At(50, 10), TestFrame::kWhite);
}

TEST_F(DrawEngineTest, ErasingLeavesPlainObjectsAlone) {
    ADBaseInputGrid* grid = engine.MakeGrid();
    grid->SetUpGrid(100, 100, 100, 40, 1, 1, 0);
    engine.Add(grid);
    engine.EraseRect(90, 90, 200, 100);
    engine.Draw(frame.dc.get(), 0, 0);
    EXPECT_EQ(frame.At(100, 100), kNavyPixel); // the grid's border
}

TEST_F(DrawEngineTest, AddRemoveDiscardAndForeignObjects) {
    ADBaseDrawText* text = engine.MakeText();
    EXPECT_EQ(engine.ObjectCount(), 0);
    EXPECT_TRUE(engine.Add(text));
    EXPECT_FALSE(engine.Add(text)); // already in
    EXPECT_EQ(engine.ObjectCount(), 1);
    EXPECT_EQ(engine.ObjectAt(0), text);
    EXPECT_EQ(engine.ObjectAt(1), nullptr);
    EXPECT_TRUE(engine.Remove(text));
    EXPECT_FALSE(engine.Remove(text));
    EXPECT_TRUE(engine.Add(text)); // still alive until Clear
    engine.Discard(text);
    EXPECT_EQ(engine.ObjectCount(), 0);

    ADDrawEngine other;
    ADBaseDrawObject* foreign = other.MakeObject(DK_TEXT);
    EXPECT_FALSE(engine.Add(foreign));
    EXPECT_FALSE(engine.Add(nullptr));
    EXPECT_EQ(engine.MakeObject(6504), nullptr); // made only by drawing texts
    EXPECT_EQ(engine.MakeObject(1), nullptr);
}

TEST_F(DrawEngineTest, CommitLineFixesLinesAndDropsDots) {
    ADBaseDrawLine* dot = engine.MakeLine();
    dot->SetLine(5, 5, 5, 5);
    engine.Add(dot);
    engine.CommitLine();
    EXPECT_EQ(engine.ObjectCount(), 0);

    ADBaseDrawLine* line = engine.MakeLine();
    line->SetLine(10, 10, 10, 10);
    engine.Add(line);
    line->SetEnd(60, 10);
    engine.CommitLine();
    line->SetEnd(60, 90); // ignored once committed
    EXPECT_TRUE(line->Committed());
    engine.Draw(frame.dc.get(), 0, 0);
    EXPECT_EQ(frame.At(35, 10), kNavyPixel);
    EXPECT_EQ(frame.At(60, 50), TestFrame::kWhite);
}

TEST_F(DrawEngineTest, SecondEngineMovedAndCopied) {
    ADDrawEngine second;
    ASSERT_TRUE(second.RunDrawing(&files, "pen 3; line 0 0 20 0; table 0 30 100 20 2 1; cell 1 0 7"));
    for (int32_t i = 0; i < second.ObjectCount(); ++i) {
        second.ObjectAt(i)->MoveBy(100, 50);
    }
    ASSERT_TRUE(engine.CopyDrawing(&second));
    second.Clear(); // the copy does not depend on the original
    EXPECT_EQ(engine.ObjectCount(), 2);
    ADBaseInputGrid* grid = engine.GridAt(160, 85);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->CellText(1, 0), "7");
    EXPECT_EQ(engine.GridAt(60, 35), nullptr);
    engine.Draw(frame.dc.get(), 0, 0);
    EXPECT_EQ(frame.At(110, 50), 0x000000u);
    EXPECT_EQ(frame.At(10, 0), TestFrame::kWhite);
    EXPECT_FALSE(engine.CopyDrawing(&engine));
    EXPECT_FALSE(engine.CopyDrawing(nullptr));
}

TEST_F(DrawEngineTest, CopiesKeepErasuresAndTheDiagram) {
    Stroke({{10, 50}, {100, 50}});
    engine.EraseRect(40, 40, 20, 20);
    ASSERT_TRUE(engine.RunDrawing(&files, "diagram 10 10 20 10 5 5"));
    ADDrawEngine saved;
    ASSERT_TRUE(saved.CopyDrawing(&engine));
    engine.Clear();
    EXPECT_EQ(engine.DiagramGrid(), nullptr);
    ASSERT_TRUE(engine.CopyDrawing(&saved));
    ASSERT_NE(engine.DiagramGrid(), nullptr);
    EXPECT_EQ(engine.DiagramGrid()->Width(), 20);
    engine.Draw(frame.dc.get(), 0, 0);
    EXPECT_EQ(frame.At(45, 50), TestFrame::kWhite);
    EXPECT_EQ(frame.At(30, 50), kNavyPixel);
}

TEST_F(DrawEngineTest, DiagramGridSnapsLabelsAndMarks) {
    ASSERT_TRUE(engine.RunDrawing(&files, "diagram 2 3 20 10 5 5 2"));
    ADBaseDiagramGrid* grid = engine.DiagramGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Left(), 2);
    EXPECT_EQ(grid->Top(), 3);
    EXPECT_EQ(grid->Height(), 10);
    int32_t x = 13 * (2 + 8) + 5; // nearer column 8 than 9
    int32_t y = 13 * (3 + 2) - 6;
    grid->Snap(x, y);
    EXPECT_EQ(x, 13 * 10);
    EXPECT_EQ(y, 13 * 5);
    EXPECT_EQ(grid->Label(x, y), "(6, 6)"); // 3 columns right, 3 rows up, 2 per cell
    int32_t far = 5000;
    int32_t farY = -5000;
    grid->Snap(far, farY); // kept inside the grid
    EXPECT_EQ(far, 13 * 22);
    EXPECT_EQ(farY, 13 * 3);
    grid->Act(x, y);
    EXPECT_EQ(grid->MarkedPoints(), (std::vector<int32_t>{6, 6}));
    engine.Draw(frame.dc.get(), 0, 0);
    const int32_t originX = 13 * (2 + 5);
    const int32_t originY = 13 * (3 + 5);
    EXPECT_EQ(frame.At(originX + 30, originY), 0x000000u);          // x axis
    EXPECT_EQ(frame.At(originX, originY - 40), 0x000000u);          // y axis
    EXPECT_EQ(frame.At(13 * 4, 13 * 4 + 5), 0xE8D0B0u);             // a grid line
    EXPECT_EQ(frame.At(13 * 4 + 5, 13 * 4 + 5), TestFrame::kWhite); // inside a cell
    EXPECT_EQ(frame.At(x, y), 0x800000u);                           // the marked point
    EXPECT_EQ(frame.At(13 * 23, 13 * 4), TestFrame::kWhite);        // right of the grid
    grid->Act(x + 2, y - 1);                                        // the same grid point again unmarks it
    EXPECT_TRUE(grid->MarkedPoints().empty());
    // The tool may keep the pointer across Clear: the grid is then empty.
    engine.Clear();
    EXPECT_EQ(engine.DiagramGrid(), nullptr);
    EXPECT_EQ(grid->Width(), 0);
    EXPECT_EQ(grid->Label(10, 10), "");
}

TEST_F(DrawEngineTest, RunDrawingFromTextOrFileAndBadInput) {
    files.files["Drawings\\tri.txt"] = "polygon 10 10 50 10 30 40\nlabel 30 50 \"A; B\"\n";
    EXPECT_TRUE(engine.RunDrawing(&files, "Drawings\\tri.txt"));
    EXPECT_EQ(engine.ObjectCount(), 2);
    auto* label = static_cast<ADBaseDrawText*>(engine.ObjectAt(1));
    EXPECT_EQ(label->Text(), "A; B");

    engine.Clear();
    EXPECT_TRUE(engine.RunDrawing(&files, "line 0 0 5 5; bogus 1"));
    EXPECT_EQ(engine.ObjectCount(), 1);
    EXPECT_FALSE(engine.RunDrawing(&files, "bogus 1; line 1 2"));
    EXPECT_FALSE(engine.RunDrawing(&files, "   "));
    EXPECT_FALSE(engine.RunDrawing(nullptr, ""));
    EXPECT_EQ(engine.ObjectCount(), 1);

    files.files["huge.txt"] = std::string(kMaxDrawingBytes + 1, '#');
    EXPECT_FALSE(engine.RunDrawing(&files, "huge.txt"));
}

TEST_F(DrawEngineTest, ScriptEndsWhenItsTickerHasTyped) {
    files.files["Scripts\\intro.txt"] = "colour navy\ntext 10 10 Title\nwait 500\nticker 10 40 100 Hello\n";
    ASSERT_TRUE(engine.PlayScript(&files, "Scripts\\intro.txt"));
    ADBaseDrawScript* script = engine.ScriptObject();
    ASSERT_NE(script, nullptr);
    auto step = [&](uint32_t ms) {
        ADAdvanceVirtualClock(ms);
        engine.Draw(frame.dc.get(), 0, 0);
    };
    step(0);
    EXPECT_EQ(engine.ObjectCount(), 1); // the title; the ticker waits
    EXPECT_FALSE(script->Done());
    step(499);
    EXPECT_EQ(engine.ObjectCount(), 1);
    step(1);
    ASSERT_EQ(engine.ObjectCount(), 2);
    step(200);
    EXPECT_FALSE(script->Done());
    step(299); // 5 characters x 100 ms after the ticker began, less 1
    EXPECT_FALSE(script->Done());
    EXPECT_TRUE(engine.Animating()); // time alone still changes the frame
    step(1);
    EXPECT_TRUE(script->Done());
    EXPECT_FALSE(engine.Animating());
    EXPECT_GT(frame.Inked(10, 40, 100, 70), 10); // the typed text shows

    EXPECT_FALSE(engine.PlayScript(&files, "missing.txt"));
    EXPECT_EQ(engine.ScriptObject(), nullptr);
}

TEST_F(DrawEngineTest, ScriptWithoutTickerIsDoneAtOnceAndClearStopsIt) {
    files.files["s.txt"] = "line 0 0 10 10";
    ASSERT_TRUE(engine.PlayScript(&files, "s.txt"));
    EXPECT_TRUE(engine.Animating()); // not played yet
    engine.Draw(frame.dc.get(), 0, 0);
    ASSERT_NE(engine.ScriptObject(), nullptr);
    EXPECT_TRUE(engine.ScriptObject()->Done());
    EXPECT_FALSE(engine.Animating()); // a line stays as it is
    engine.Clear();
    EXPECT_EQ(engine.ScriptObject(), nullptr);
}

} // namespace

namespace {

// A compass arc around (cx, cy) from one angle to another (degrees, y down), a point every step
// degrees: the stroke joins them along the circle.
ADBaseDrawStroke* CompassArc(ADDrawEngine& engine, int32_t cx, int32_t cy, int32_t r, int from, int to,
                             int step = 30) {
    ADBaseDrawStroke* arc = engine.MakeStroke();
    arc->SetCentre(cx, cy);
    for (int a = from; a <= to; a += step) {
        const double rad = a * 3.14159265358979323846 / 180.0;
        arc->AddPoint(cx + static_cast<int32_t>(std::lround(r * std::cos(rad))),
                      cy + static_cast<int32_t>(std::lround(r * std::sin(rad))));
    }
    engine.Add(arc);
    return arc;
}

std::vector<ADPupilFigure> OfKind(const std::vector<ADPupilFigure>& all, ADPupilFigureKind kind) {
    std::vector<ADPupilFigure> out;
    for (const ADPupilFigure& f : all) {
        if (f.kind == kind) {
            out.push_back(f);
        }
    }
    return out;
}

} // namespace

TEST_F(DrawEngineTest, ReportsCompassArcsJoinedByCentreAndRadius) {
    // A circle in four quarters, as a pupil swings the compass four times, and an arc of another size.
    for (int q = 0; q < 4; ++q) {
        CompassArc(engine, 300, 240, 52, q * 90, q * 90 + 90, 90);
    }
    CompassArc(engine, 300, 240, 100, 0, 60);
    Stroke({{10, 10}, {60, 60}}); // freehand: not reported
    const std::vector<ADPupilFigure> arcs = OfKind(engine.PupilFigures(), ADPupilFigureKind::ARC);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_DOUBLE_EQ(arcs[0].x1, 300);
    EXPECT_DOUBLE_EQ(arcs[0].y1, 240);
    EXPECT_NEAR(arcs[0].radius, 52, 0.7);
    EXPECT_DOUBLE_EQ(arcs[0].degrees, 360);
    EXPECT_NEAR(arcs[1].degrees, 61, 1);
    // A quarter given by its two ends is joined along the circle, not by a chord: at 45 degrees the
    // ink is on the circle (37 pixels right and down), none where the chord would pass (26).
    engine.Draw(frame.dc.get(), 0, 0);
    EXPECT_EQ(frame.Inked(323, 263, 330, 270), 0) << "no chord inside the circle";
    EXPECT_GT(frame.Inked(334, 274, 341, 281), 0);
}

TEST_F(DrawEngineTest, ReportsWhatTheEraserLeft) {
    for (int q = 0; q < 4; ++q) {
        CompassArc(engine, 300, 240, 52, q * 90, q * 90 + 90);
    }
    ADBaseDrawLine* line = engine.MakeLine();
    line->SetLine(100, 400, 230, 400);
    engine.Add(line);
    engine.CommitLine();
    ADBaseDrawLine* kept = engine.MakeLine();
    kept->SetLine(100, 420, 230, 420);
    engine.Add(kept);
    engine.CommitLine();
    engine.EraseRect(345, 230, 15, 20); // a piece of the circle on the right
    engine.EraseRect(150, 395, 15, 10); // the middle of the first line
    const std::vector<ADPupilFigure> all = engine.PupilFigures();
    const std::vector<ADPupilFigure> arcs = OfKind(all, ADPupilFigureKind::ARC);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_LT(arcs[0].degrees, 345);
    EXPECT_GT(arcs[0].degrees, 300);
    const std::vector<ADPupilFigure> lines = OfKind(all, ADPupilFigureKind::SEGMENT);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].y1, 420);
    EXPECT_DOUBLE_EQ(lines[0].x2, 230);
    // An arc drawn after the erasure is whole again.
    CompassArc(engine, 300, 240, 52, -30, 30);
    EXPECT_DOUBLE_EQ(OfKind(engine.PupilFigures(), ADPupilFigureKind::ARC)[0].degrees, 360);
}

TEST_F(DrawEngineTest, ReportsMarkedGridPointsAndKeepsThemInACopy) {
    ASSERT_TRUE(engine.RunDrawing(&files, "diagram 2 3 20 10 5 5 1"));
    ADBaseDiagramGrid* grid = engine.DiagramGrid();
    int32_t x = 13 * 9;
    int32_t y = 13 * 6;
    grid->Snap(x, y);
    grid->Act(x, y);
    ADDrawEngine copy;
    copy.CopyDrawing(&engine);
    const std::vector<ADPupilFigure> points = OfKind(copy.PupilFigures(), ADPupilFigureKind::GRID_POINT);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_DOUBLE_EQ(points[0].x1, 2);
    EXPECT_DOUBLE_EQ(points[0].y1, 2);
}
