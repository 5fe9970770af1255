// Eraser, pens and text tool: action codes, placement and the text tool's editing keys.
#include <gtest/gtest.h>

#include <string>

#include "ADErasor.h"
#include "ADPen.h"
#include "ADTextTool.h"
#include "ADToolGeometry.h"
#include "MemoryFileSystem.h"
#include "ToolTestCanvas.h"

namespace {

// The three tools are driven through hover, press, drag and release, and each move or press must
// return the code for the tool's current state. The pen answers TA_HANDLED while hovering and
// TA_FREEHAND or TA_LINE while pressed. The eraser answers TA_NOTHING while hovering and TA_ERASE
// while pressed.
TEST(MarkingTools, PenAndEraserActionCodes) {
    ADPen freehand;
    ADPen straight;
    // A lineMode of 1 makes the pen answer TA_LINE instead of TA_FREEHAND while pressed.
    straight.lineMode = 1;
    ADErasor eraser;
    struct Step {
        const char* what;
        ADBaseTool* tool;
        int event; // 0 move, 1 press, 2 release
        int32_t answer;
    };
    const Step steps[] = {
        {"freehand hover", &freehand, 0, TA_HANDLED},
        {"freehand press", &freehand, 1, TA_FREEHAND},
        {"freehand drag", &freehand, 0, TA_FREEHAND},
        {"freehand release", &freehand, 2, 0},
        {"freehand hover again", &freehand, 0, TA_HANDLED},
        {"line hover", &straight, 0, TA_HANDLED},
        {"line press", &straight, 1, TA_LINE},
        {"line drag", &straight, 0, TA_LINE},
        {"line release", &straight, 2, 0},
        {"eraser hover", &eraser, 0, TA_NOTHING},
        {"eraser press", &eraser, 1, TA_ERASE},
        {"eraser drag", &eraser, 0, TA_ERASE},
        {"eraser release", &eraser, 2, 0},
        {"eraser hover again", &eraser, 0, TA_NOTHING},
    };
    // The steps share the three tools and run in order, so each answer depends on the presses and
    // releases before it. Releases are not checked, so their answer of 0 is never compared.
    for (const Step& s : steps) {
        if (s.event == 0) {
            EXPECT_EQ(s.tool->MouseMove(300, 200), s.answer) << s.what;
        } else if (s.event == 1) {
            // The press point is far from the move point, which shows that the press answer does
            // not depend on where the pointer is.
            EXPECT_EQ(s.tool->MouseDown(-40, 900), s.answer) << s.what; // wherever the pointer is
        } else {
            s.tool->MouseUp(300, 200);
        }
    }
}

// The shape lines are served from memory. The eraser is placed so that its tip lands on the
// pointer, on a move and on a press alike. The pen sits 10 left of and 10 above the pointer, so
// 200, 150 gives 190, 140.
TEST(MarkingTools, EraserTipAndPenPictureFollowThePointer) {
    MemoryFileSystem files;
    files.files["Erasor.txt"] = "1,000000,FF8080,0,0,30,-30,40,-20,10,10";
    files.files["Pen.txt"] = "1,000000,2060C0,0,0,40,-10,50,0";
    ADErasor eraser;
    eraser.SetFileSystem(&files);
    ADPen pen;
    pen.SetFileSystem(&files);

    eraser.MouseMove(200, 150);
    EXPECT_EQ(eraser.x + eraser.tip.x, 200);
    EXPECT_EQ(eraser.y + eraser.tip.y, 150);
    eraser.MouseDown(210, 160);
    EXPECT_EQ(eraser.x + eraser.tip.x, 210);
    pen.MouseMove(200, 150);
    EXPECT_EQ(pen.x, 190);
    EXPECT_EQ(pen.y, 140);

    // The eraser's square ends at the tip, drawn with a navy pen.
    ToolTestCanvas canvas(400, 300);
    eraser.Draw(canvas.dc.get());
    // The first two points lie on the square's outline just before the tip at 210, 160, while 203,
    // 152 falls inside the square and stays background white.
    EXPECT_EQ(canvas.At(195, 145), 0x800000u);
    EXPECT_EQ(canvas.At(203, 145), 0x800000u);
    EXPECT_EQ(canvas.At(203, 152), 0xFFFFFFu);
}

// Each case uses a fresh tool and a press that starts typing, then replays its keys. Only the
// final text and the last key's answer are checked. The answer is 1 when the key acted and 0 when
// there was nothing to delete or move past. For "ab<c", typing a and b leaves the cursor after b,
// Left moves it between them, and c goes in there, giving "acb".
TEST(MarkingTools, TextToolEditingKeys) {
    struct Case {
        const char* keys; // letters are typed, < > are Left/Right, B Backspace, D Delete, H Home, E End
        const char* text;
        int32_t lastAnswer;
    };
    const Case cases[] = {
        {"ab<c", "acb", 1},   {"abc<<D", "ac", 1},    {"abcH", "abc", 1},
        {"abcHx", "xabc", 1}, {"abc<<Ey", "abcy", 1}, {"B", "", 0}, // nothing before the cursor
        {"ab>", "ab", 0},                                           // nothing after it
        {"abD", "ab", 0},     {"ab<B", "b", 1},       {"<", "", 0},
    };
    for (const Case& c : cases) {
        ADTextTool tool;
        tool.MouseDown(100, 100);
        int32_t answer = 0;
        for (const char* k = c.keys; *k != '\0'; ++k) {
            switch (*k) {
            case '<':
                answer = tool.KeyDown(37);
                break;
            case '>':
                answer = tool.KeyDown(39);
                break;
            case 'B':
                answer = tool.KeyDown(8);
                break;
            case 'D':
                answer = tool.KeyDown(46);
                break;
            case 'H':
                answer = tool.KeyDown(36);
                break;
            case 'E':
                answer = tool.KeyDown(35);
                break;
            default:
                // Every other character is typed through KeyPress, so 'B', 'D', 'H' and 'E' can
                // never be typed as letters in these cases.
                answer = tool.KeyPress(*k);
                break;
            }
        }
        EXPECT_EQ(tool.GetText(), c.text) << c.keys;
        EXPECT_EQ(answer, c.lastAnswer) << c.keys;
    }
}

// The tool floats 20 above the pointer until a press fixes it and starts typing. Return then hands
// the text over, stamped 20 above the press point (120, 130 becomes 120, 110). After that the tool
// jumps back to the last pointer, also raised by 20: 300, 300 becomes 300, 280.
TEST(MarkingTools, TextToolHandsOverItsTextWithReturn) {
    ADTextTool tool;
    EXPECT_EQ(tool.MouseMove(100, 100), TA_TEXT_CURSOR); // floats 20 above the pointer
    EXPECT_EQ(tool.y, 80);
    EXPECT_EQ(tool.MouseDown(120, 130), TA_GRAB);
    EXPECT_TRUE(tool.typing);
    EXPECT_EQ(tool.MouseMove(300, 300), TA_NONE); // typing: the tool stays
    EXPECT_EQ(tool.x, 120);
    tool.KeyPress('a');
    tool.KeyPress('b');
    tool.KeyDown(37);
    tool.KeyPress('c');
    EXPECT_EQ(tool.KeyPress('\t'), 1); // ignored, still answered
    // A byte above the ASCII range is inserted like a letter.
    EXPECT_EQ(tool.KeyPress(0xE5), 1); // å
    EXPECT_EQ(tool.KeyPress(13), TA_TEXT_CURSOR);
    // a and b, then Left, then c give "acb" with the cursor after c. The byte 0xE5 then goes in
    // after c, which gives this text.
    EXPECT_EQ(tool.GetText(), "ac\xE5"
                              "b");
    EXPECT_EQ(tool.stampPosition, (ADToolPoint{120, 110}));
    EXPECT_FALSE(tool.typing);
    EXPECT_EQ(tool.x, 300); // back to the last pointer
    EXPECT_EQ(tool.y, 280);

    // A fixed tool stays where it was placed.
    tool.SetPlacement(true, 50, 60);
    EXPECT_EQ(tool.MouseMove(200, 200), TA_NONE);
    tool.MouseDown(200, 200);
    EXPECT_EQ(tool.x, 50);
    EXPECT_EQ(tool.GetText(), ""); // a new press starts a new text
    // SetText replaces the text, and the next key is appended after it.
    tool.SetText("12");
    tool.KeyPress('3');
    EXPECT_EQ(tool.GetText(), "123");
}

TEST(MarkingTools, TextToolDrawsTextAndCursor) {
    ADTextTool tool;
    tool.MouseDown(20, 40);
    tool.KeyPress('W');
    tool.KeyPress('W');
    ToolTestCanvas canvas(200, 100);
    tool.Draw(canvas.dc.get());
    // The text is drawn above the press point, which is why the box spans y 20 to 40.
    EXPECT_GT(canvas.Count(20, 20, 60, 40, 0x000000u), 20); // two letters and the cursor
    int cursorColumn = -1;
    // The loop keeps the last match, so cursorColumn ends at the rightmost column that is black at
    // all three rows.
    for (int32_t x = 30; x < 80; ++x) {
        if (canvas.At(x, 21) == 0 && canvas.At(x, 30) == 0 && canvas.At(x, 34) == 0) {
            cursorColumn = x;
        }
    }
    EXPECT_GT(cursorColumn, 30); // right of the text
}

} // namespace
