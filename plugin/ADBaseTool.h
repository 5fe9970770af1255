#pragma once
// The base of the on-screen tools (types 5501 to 5510). A tool knows its position on the game screen,
// draws itself onto the screen's device context and answers pointer events with tool action codes;
// the problem-screen object makes the drawings those codes ask for and sets the cursor.
#include <cstdint>

#include "ADPluginObject.h"
#include "HostMessages.h"

class ADBaseFileSystem;
class ADDeviceContext;

// The kind of a tool as the data files name it ("passare", "linjal", ...): the type id of its object;
// the straight-line pen, which is the pen object drawing straight lines, has a number of its own.
enum ToolKind : int32_t {
    TOOL_NONE = 0,
    TOOL_COMPASS = TYPE_TOOL_COMPASS,
    TOOL_RULER = TYPE_TOOL_RULER,
    TOOL_PROTRACTOR = TYPE_TOOL_PROTRACTOR,
    TOOL_ERASER = TYPE_TOOL_ERASER,
    TOOL_PEN = TYPE_TOOL_PEN,
    TOOL_TEXT = TYPE_TOOL_TEXT,
    TOOL_CALCULATOR = TYPE_TOOL_CALCULATOR,
    TOOL_DIAGRAM = TYPE_TOOL_DIAGRAM,
    TOOL_SPREADSHEET = TYPE_TOOL_SPREADSHEET,
    TOOL_TABLE = TYPE_TOOL_TABLE,
    TOOL_LINE_PEN = 6505,
};

// The pictures of the tools' buttons on an answer sheet: their ids in the game data's image cache.
enum ToolButtonImage : int32_t {
    IMAGE_NO_BUTTON = 0,
    IMAGE_PROTRACTOR_BUTTON = 210,
    IMAGE_PEN_BUTTON = 211,
    IMAGE_RULER_BUTTON = 212,
    IMAGE_COMPASS_BUTTON = 213,
    IMAGE_ERASER_BUTTON = 214,
    IMAGE_LINE_PEN_BUTTON = 215,
    IMAGE_CALCULATOR_BUTTON = 216,
    IMAGE_TEXT_BUTTON = 217,
};

// The result of a tool's MouseDown and MouseMove. For a press: 0 not hit (ask the next tool), 1 taken,
// 2 start a freehand stroke, 3 start a straight line, 4 nothing to draw, 5 start a compass arc at the
// compass tip, 7 erase the 15 by 15 square ending at the eraser tip, 10 handled. For a move: 0 not
// claimed, 1 size-all cursor, 2 continue the stroke, 3 move the line's end, 4 cross cursor, 5 continue
// the arc to the compass tip, 6 I-beam cursor, 7 erase, 10 default cursor.
enum ToolAction : int32_t {
    TA_NONE = 0,
    TA_GRAB = 1,
    TA_FREEHAND = 2,
    TA_LINE = 3,
    TA_NOTHING = 4,
    TA_ARC = 5,
    TA_TEXT_CURSOR = 6,
    TA_ERASE = 7,
    TA_HANDLED = 10,
};

// A point in pixels of the game screen (x to the right, y downwards), or relative to a tool.
struct ADToolPoint {
    int32_t x = 0;
    int32_t y = 0;
};

inline bool operator==(ADToolPoint a, ADToolPoint b) {
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(ADToolPoint a, ADToolPoint b) {
    return !(a == b);
}

// The tool's off-screen canvas. Nothing draws through it; shaped tools keep its size equal to their
// turned outline's bounding box, so only the size is kept.
struct ADToolCanvas {
    int32_t width = 0;
    int32_t height = 0;
};

class ADBaseTool : public ADPluginObject {
public:
    ADBaseTool() = default;
    // Tools are deleted through this destructor by the module that made them.
    virtual ~ADBaseTool() = default;

    virtual void SetFileSystem(ADBaseFileSystem* fileSystem) { files = fileSystem; }
    virtual void SetCanvasSize(int32_t width, int32_t height) {
        canvas.width = width > 0 ? width : 0;
        canvas.height = height > 0 ? height : 0;
    }
    virtual void Draw(ADDeviceContext* /*dc*/) {}
    // True while the tool's picture changes from one frame to the next without any input (an animation
    // that advances with every Draw). The problem screens compose no new frame of a screen on which
    // nothing moves and nothing was touched.
    virtual bool Animating() { return false; }
    // Paints the canvas white; a canvas that holds no pixels has nothing to paint.
    virtual void Clear() {}
    // Screen coordinates in; a ToolAction out.
    virtual int32_t MouseDown(int32_t /*x*/, int32_t /*y*/) { return TA_NONE; }
    virtual int32_t MouseMove(int32_t /*x*/, int32_t /*y*/) { return TA_NONE; }
    virtual void MouseUp(int32_t /*x*/, int32_t /*y*/) {}
    // character: a Windows-1252 character code.
    virtual int32_t KeyPress(int32_t /*character*/) { return 0; }
    // virtualKey: the classic virtual key code (8 Backspace, 13 Return, 37..40 arrows, 46 Delete, ...).
    virtual int32_t KeyDown(int32_t /*virtualKey*/) { return 0; }
    virtual void KeyUp(int32_t /*virtualKey*/) {}

    ADToolCanvas canvas;
    // Screen position of the tool's top-left corner. The host and the problem-screen object write these
    // directly; -100, -100 (-50, -50 for the diagram and table tools) keeps a tool off the screen.
    int32_t x = 0;
    int32_t y = 0;
    // Borrowed; null until SetFileSystem.
    ADBaseFileSystem* files = nullptr;
};
