#pragma once
// The base of the on-screen tools (types 5501 to 5510). A tool draws itself onto the screen's
// device context and answers pointer events with tool action codes; the problem-screen object does
// the drawing those codes ask for.
#include <cstdint>
#include <vector>

#include "ADPluginObject.h"

class ADBaseFileSystem;
class ADDeviceContext;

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

// The tool's off-screen bitmap (0x00RRGGBB pixels).
struct ADToolCanvas {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

class ADBaseTool : public ADPluginObject {
public:
    ADBaseTool() = default;
    // Tools are deleted through this destructor by their module.
    virtual ~ADBaseTool() = default;

    virtual void SetFileSystem(ADBaseFileSystem* fileSystem) { files = fileSystem; }
    virtual void SetCanvasSize(int32_t width, int32_t height) {
        canvas.width = width > 0 ? width : 0;
        canvas.height = height > 0 ? height : 0;
        canvas.pixels.assign(static_cast<size_t>(canvas.width) * static_cast<size_t>(canvas.height),
                             0xFFFFFFu);
    }
    virtual void Draw(ADDeviceContext* /*dc*/) {}
    virtual void Clear() { canvas.pixels.assign(canvas.pixels.size(), 0xFFFFFFu); }
    virtual int32_t MouseDown(int32_t /*x*/, int32_t /*y*/) { return TA_NONE; }
    virtual int32_t MouseMove(int32_t /*x*/, int32_t /*y*/) { return TA_NONE; }
    virtual void MouseUp(int32_t /*x*/, int32_t /*y*/) {}
    virtual int32_t KeyPress(int32_t /*character*/) { return 0; }
    virtual int32_t KeyDown(int32_t /*virtualKey*/) { return 0; }
    virtual void KeyUp(int32_t /*virtualKey*/) {}

    ADToolCanvas canvas;
    // Screen position of the tool's top-left corner; the host and the problem screens write these.
    int32_t x = 0;
    int32_t y = 0;
    ADBaseFileSystem* files = nullptr;
};
