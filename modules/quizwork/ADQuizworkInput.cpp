// Pointer and key input of the problem-screen object: the quick problem first, then the screen, then
// the tools the screen has switched on, each kind of event in its own order.
#include "ADQuizwork.h"

#include "ADBaseCalculator.h"
#include "ADBaseDiagram.h"
#include "ADBaseDrawEngine.h"
#include "ADBaseErasor.h"
#include "ADBaseExcel.h"
#include "ADBasePassare.h"
#include "ADBaseTable.h"
#include "ADBaseTextTool.h"

namespace {
// The eraser clears a square this many pixels on a side whose bottom-right corner is the eraser's
// tip on screen (see EraseAtTip).
constexpr int32_t kEraseSize = 15;
// Pen points are drawn this far up and left of the pointer: MoveAction and the line's first point
// in PressAction subtract it, and KeyPress lifts a stamped text by it.
constexpr int32_t kPenOffset = 10;
} // namespace

// Any press marks the frame touched, even with no screen. A waiting quick problem takes the press
// alone, so neither the screen nor any tool sees it.
int32_t ADQuizwork::MouseDown(int32_t x, int32_t y) {
    frameTouched = true;
    if (current == nullptr) {
        return 0;
    }
    if (quick.Waiting()) {
        quick.MouseDown(x, y);
        return 0;
    }
    current->ScreenMouseDown(x, y);
    // The screen's own handler may have ended the game, so current is checked again before its
    // tools are read.
    if (current == nullptr || current->Tools().ToolsOn() == 0) {
        return 0;
    }
    // The kinds in the order they are offered the press. For a stopping kind, a nonzero answer
    // ends the round: a compass that took the press keeps the ruler and protractor from taking it
    // too. After a non-stopping kind, later tools still see the same press.
    struct Route {
        int32_t kind;
        bool stops;
    };
    static constexpr Route kOrder[] = {
        {TOOL_CALCULATOR, false}, {TOOL_ERASER, false}, {TOOL_PEN, false},       {TOOL_LINE_PEN, false},
        {TOOL_COMPASS, true},     {TOOL_RULER, true},   {TOOL_PROTRACTOR, true}, {TOOL_SPREADSHEET, false},
        {TOOL_DIAGRAM, true},     {TOOL_TEXT, false},   {TOOL_TABLE, true},
    };
    for (const Route& route : kOrder) {
        // A tool is asked only when the screen has switched its kind on and SetTools gave one.
        ADBaseTool* tool = ToolOn(route.kind) ? ToolOf(route.kind) : nullptr;
        if (tool == nullptr) {
            continue;
        }
        const int32_t result = tool->MouseDown(x, y);
        if (route.kind == TOOL_CALCULATOR) {
            // The calculator holds the key focus only while its last press hit it; a press
            // elsewhere (result 0) sends keys back to the spreadsheet, text or table tool.
            calculatorFocus = result != 0;
        }
        if (result != 0) {
            // Every nonzero answer starts its action, so one press can start both a pen stroke and
            // a compass arc; that is why the arc is held apart from strokeInProgress.
            PressAction(result, x, y);
            if (route.stops) {
                break;
            }
        }
    }
    return 0;
}

// toolBusy is set for every code, even without a draw engine; only TA_NOTHING clears it here,
// otherwise MouseUp does.
void ADQuizwork::PressAction(int32_t code, int32_t x, int32_t y) {
    toolBusy = true;
    if (drawEngine == nullptr) {
        return;
    }
    switch (code) {
    case TA_FREEHAND:
        // The stroke starts with no point; MoveAction's TA_FREEHAND adds them.
        if (ADBaseDrawStroke* stroke = drawEngine->MakeStroke()) {
            drawEngine->Add(stroke);
            strokeInProgress = stroke;
        }
        break;
    case TA_LINE:
        if (ADBaseDrawLine* line = drawEngine->MakeLine()) {
            // A line starts as one point, offset like every pen point; MoveAction then moves only
            // its end.
            line->SetLine(x - kPenOffset, y - kPenOffset, x - kPenOffset, y - kPenOffset);
            drawEngine->Add(line);
            lineInProgress = line;
        }
        break;
    case TA_NOTHING:
        toolBusy = false;
        break;
    case TA_ARC:
        StartArc();
        break;
    case TA_ERASE:
        EraseAtTip();
        break;
    default:
        break;
    }
}

// The compass's pencil starts an arc around its needle at the pencil's tip.
void ADQuizwork::StartArc() {
    // The arc's first point is the compass tip, not the pointer; without a compass the stroke is
    // still added, empty, and becomes the arc in progress.
    if (ADBaseDrawStroke* stroke = drawEngine != nullptr ? drawEngine->MakeStroke() : nullptr) {
        if (compassTool != nullptr) {
            stroke->SetCentre(compassTool->centre.x, compassTool->centre.y);
            stroke->AddPoint(compassTool->tip.x, compassTool->tip.y);
        }
        drawEngine->Add(stroke);
        arcInProgress = stroke;
    }
}

void ADQuizwork::EraseAtTip() {
    if (eraserTool == nullptr || drawEngine == nullptr) {
        return;
    }
    // The tip is relative to the eraser's position: an eraser at (100,200) with its tip at (40,30)
    // gives right 140 and bottom 230, so the square from (125,215) to (140,230) is erased.
    const int32_t right = eraserTool->x + eraserTool->tip.x;
    const int32_t bottom = eraserTool->y + eraserTool->tip.y;
    drawEngine->EraseRect(right - kEraseSize, bottom - kEraseSize, kEraseSize, kEraseSize);
}

// Unlike a press, a move is not offered to a waiting quick problem; the screen sees it first, then
// the switched-on tools.
int32_t ADQuizwork::MouseMove(int32_t x, int32_t y) {
    frameTouched = true;
    if (current == nullptr) {
        return 0;
    }
    current->ScreenMouseMove(x, y);
    if (current->Tools().ToolsOn() == 0) {
        return 0;
    }
    const auto ask = [&](int32_t kind) -> int32_t {
        ADBaseTool* tool = ToolOn(kind) ? ToolOf(kind) : nullptr;
        return tool != nullptr ? tool->MouseMove(x, y) : 0;
    };
    // Eraser, pen and line pen are all asked, whatever each answers.
    for (int32_t kind : {TOOL_ERASER, TOOL_PEN, TOOL_LINE_PEN}) {
        if (const int32_t r = ask(kind)) {
            MoveAction(r, x, y);
        }
    }
    // Any nonzero compass answer ends the move, so no later tool sees it.
    if (const int32_t r = ask(TOOL_COMPASS)) {
        MoveAction(r, x, y);
        return 0;
    }
    // TA_HANDLED from the ruler counts as 0 here: no action, and the move goes on to the next
    // tools.
    if (const int32_t r = ask(TOOL_RULER); r != 0 && r != TA_HANDLED) {
        MoveAction(r, x, y);
        return 0;
    }
    // A protractor answering TA_NOTHING sets the cross cursor but still lets the calculator and
    // the later tools see the move.
    if (const int32_t r = ask(TOOL_PROTRACTOR); r != 0 && r != TA_HANDLED) {
        MoveAction(r, x, y);
        if (r != TA_NOTHING) {
            return 0;
        }
    }
    if (const int32_t r = ask(TOOL_CALCULATOR)) {
        MoveAction(r, x, y);
        return 0;
    }
    // Once past the calculator, spreadsheet, diagram, text and then table are each asked in turn.
    for (int32_t kind : {TOOL_SPREADSHEET, TOOL_DIAGRAM, TOOL_TEXT}) {
        if (const int32_t r = ask(kind)) {
            MoveAction(r, x, y);
        }
    }
    if (const int32_t r = ask(TOOL_TABLE)) {
        MoveAction(r, x, y);
    }
    return 0;
}

// The offset serves the pen and line points; an arc takes its points from the compass tip instead.
void ADQuizwork::MoveAction(int32_t code, int32_t x, int32_t y) {
    x -= kPenOffset;
    y -= kPenOffset;
    switch (code) {
    case TA_GRAB:
        SetCursor(CURSOR_SIZE_ALL);
        break;
    case TA_FREEHAND:
        if (strokeInProgress != nullptr) {
            strokeInProgress->AddPoint(x, y);
        }
        break;
    case TA_LINE:
        if (lineInProgress != nullptr) {
            lineInProgress->SetEnd(x, y);
        }
        break;
    case TA_NOTHING:
        SetCursor(CURSOR_CROSS);
        break;
    case TA_ARC:
        // A compass held by its leg starts drawing only once it is swung around the needle.
        if (arcInProgress == nullptr) {
            StartArc();
        } else if (compassTool != nullptr) {
            arcInProgress->AddPoint(compassTool->tip.x, compassTool->tip.y);
        }
        break;
    case TA_TEXT_CURSOR:
        SetCursor(CURSOR_IBEAM);
        break;
    case TA_ERASE:
        EraseAtTip();
        break;
    default:
        // Any code not handled above, TA_HANDLED included, puts the default cursor back.
        SetCursor(CURSOR_DEFAULT);
        break;
    }
}

void ADQuizwork::MouseUp(int32_t x, int32_t y) {
    frameTouched = true;
    if (current == nullptr) {
        return;
    }
    if (current->Tools().ToolsOn() > 0) {
        // Every switched-on tool gets the release, in this fixed order, whatever it answered to
        // the press.
        for (int32_t kind : {TOOL_ERASER, TOOL_PEN, TOOL_LINE_PEN, TOOL_COMPASS, TOOL_RULER, TOOL_PROTRACTOR,
                             TOOL_CALCULATOR, TOOL_SPREADSHEET, TOOL_TEXT, TOOL_DIAGRAM, TOOL_TABLE}) {
            if (ADBaseTool* tool = ToolOn(kind) ? ToolOf(kind) : nullptr) {
                tool->MouseUp(x, y);
            }
        }
        SetCursor(CURSOR_DEFAULT);
    }
    // The strokes stay in the draw engine; only the references to them are dropped, so the next
    // press starts new ones.
    strokeInProgress = nullptr;
    arcInProgress = nullptr;
    // A line is committed only when a press started one and an engine is there to take it.
    if (lineInProgress != nullptr && drawEngine != nullptr) {
        drawEngine->CommitLine();
    }
    lineInProgress = nullptr;
    toolBusy = false;
}

// A waiting quick problem takes the key alone. Otherwise the calculator gets it while it has
// focus, else only the first of spreadsheet, text and table that is on; the screen gets the key
// after either of these.
void ADQuizwork::KeyDown(int32_t virtualKey) {
    frameTouched = true;
    if (current == nullptr) {
        return;
    }
    if (quick.Waiting()) {
        quick.KeyDown(virtualKey);
        return;
    }
    if (calculatorFocus && ToolOn(TOOL_CALCULATOR) && calculatorTool != nullptr) {
        calculatorTool->KeyDown(virtualKey);
    } else {
        for (int32_t kind : {TOOL_SPREADSHEET, TOOL_TEXT, TOOL_TABLE}) {
            if (ADBaseTool* tool = ToolOn(kind) ? ToolOf(kind) : nullptr) {
                tool->KeyDown(virtualKey);
                break;
            }
        }
    }
    current->ScreenKeyDown(virtualKey);
}

int32_t ADQuizwork::KeyPress(int32_t character) {
    frameTouched = true;
    if (current == nullptr) {
        return 0;
    }
    // While the calculator has focus, a character goes to no tool and 0 is returned; the screen
    // never gets characters from here.
    if (ToolOn(TOOL_CALCULATOR) && calculatorFocus) {
        return 0;
    }
    int32_t result = 0;
    for (int32_t kind : {TOOL_SPREADSHEET, TOOL_TEXT, TOOL_TABLE}) {
        if (ADBaseTool* tool = ToolOn(kind) ? ToolOf(kind) : nullptr) {
            result = tool->KeyPress(character);
            break;
        }
    }
    // A TA_TEXT_CURSOR answer means the text tool has finished a text: it is stamped into the
    // drawing at the tool's stamp position, lifted by kPenOffset, and made erasable so the eraser
    // can remove it.
    if (result == TA_TEXT_CURSOR && textTool != nullptr && drawEngine != nullptr) {
        if (ADBaseDrawText* text = drawEngine->MakeText()) {
            text->SetText(textTool->stampPosition.x, textTool->stampPosition.y - kPenOffset, files,
                          textTool->GetText());
            text->SetErasable(true);
            drawEngine->Add(text);
        }
    }
    return result;
}

// Returns 1 when one of the three key-taking tools got the release, else 0; the calculator and the
// screen never get key releases.
int32_t ADQuizwork::KeyUp(int32_t virtualKey) {
    frameTouched = true;
    if (current == nullptr) {
        return 0;
    }
    for (int32_t kind : {TOOL_SPREADSHEET, TOOL_TEXT, TOOL_TABLE}) {
        if (ADBaseTool* tool = ToolOn(kind) ? ToolOf(kind) : nullptr) {
            tool->KeyUp(virtualKey);
            return 1;
        }
    }
    return 0;
}
