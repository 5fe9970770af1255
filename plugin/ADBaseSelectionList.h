#pragma once
// Kind 6508: a selection list (screen menus, the answers of a quick problem): lines of text one
// under the other, one of them selected and drawn in the selected colour.
#include <cstdint>
#include <string>

#include "ADBaseDrawObject.h"

class ADBaseSelectionList : public ADBaseDrawObject {
public:
    // (x, y) top-left of the first line. width: the least width of a line's hit area in pixels (the
    // widest line counts when it is wider). size: text height in pixels (0 or less: 22). colour:
    // the lines; selectedColour: the selected line. lines: the entries joined with CR LF. The first
    // line is selected, no line is marked.
    virtual void SetUpList(int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*size*/,
                           uint32_t /*colour*/, uint32_t /*selectedColour*/, const std::string& /*lines*/) {}
    // Move the selection one line; it stops at the first and the last line.
    virtual void SelectUp() {}
    virtual void SelectDown() {}
    virtual void SetSelected(int32_t /*line*/) {}
    // The selected line from 0, or -1 when the list has no lines.
    virtual int32_t Selected() const { return -1; }
    virtual int32_t LineCount() const { return 0; }
    virtual std::string LineText(int32_t /*line*/) const { return {}; }
    // Points are drawing coordinates, where the pupil sees the lines.
    // A point on a line selects that line and answers true; elsewhere false and nothing changes.
    virtual bool HitTest(int32_t /*x*/, int32_t /*y*/) { return false; }
    // The pointer over a line selects it (answers true); elsewhere false.
    virtual bool Hover(int32_t /*x*/, int32_t /*y*/) { return false; }
    // Marks a line (-1: none): drawn in the mark colour with a frame of it, whatever is selected.
    virtual void MarkLine(int32_t /*line*/) {}
    virtual int32_t MarkedLine() const { return -1; }

    // Slot 0: the mark colour of MarkLine (0x00BBGGRR; 0x00FFFF yellow at first).
    void SetMarkColour(uint32_t colour) { SetDisplayValue(0, static_cast<int32_t>(colour)); }
};
