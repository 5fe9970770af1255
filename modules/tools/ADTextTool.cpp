/*
 * Implements a one-line text tool. The line is held as two strings, with the cursor standing
 * between beforeCursor and afterCursor. While the tool is not typing, it follows the pointer 20
 * pixels above it, unless SetPlacement fixed it. A press starts typing, KeyPress and KeyDown edit
 * the two strings, and Draw prints them with a cursor box at the join. Return ends typing, records
 * stampPosition and, when the tool is not fixed, jumps back to the last pointer position seen
 * while typing.
 */
#include "ADTextTool.h"

#include "ADDeviceContext.h"
#include "ADKeyState.h"
#include "ADTypedCharacter.h"

ADTextTool::ADTextTool() {
    SetCanvasSize(10, 10);
}

void ADTextTool::Draw(ADDeviceContext* dc) {
    if (dc == nullptr) {
        return;
    }
    dc->SetFont("Comic Sans MS", 15, true);
    dc->SetTextColor(0x000000);
    const int32_t h = dc->TextExtent("A").cy;
    int32_t c = x;
    if (typing) {
        dc->TextOut(x, y, beforeCursor);
        // The cursor's x is the pixel width of the text before it; the empty case skips the extent
        // call.
        const int32_t width = beforeCursor.empty() ? 0 : dc->TextExtent(beforeCursor).cx;
        dc->TextOut(x + width, y, afterCursor);
        c = x + width;
    }
    dc->SetPen(0x000000, 2);
    // The cursor is a closed box 2 pixels wide and one text height tall.
    const ADPoint cursor[] = {{c - 1, y}, {c + 1, y}, {c + 1, y + h}, {c - 1, y + h}, {c - 1, y}};
    dc->Polyline(cursor, 5);
}

int32_t ADTextTool::MouseDown(int32_t px, int32_t py) {
    if (!fixed) {
        x = px;
        y = py - 20;
    }
    // A press while already typing keeps the text. When the tool is not fixed, the line still
    // moves with the press.
    if (!typing) {
        beforeCursor.clear();
        afterCursor.clear();
        typing = true;
    }
    return TA_GRAB;
}

int32_t ADTextTool::MouseMove(int32_t px, int32_t py) {
    if (typing) {
        // While typing, the line stays put; the pointer is only remembered for the jump after
        // Return.
        lastPointer = {px, py - 20};
        return TA_NONE;
    }
    if (fixed) {
        return TA_NONE;
    }
    x = px;
    y = py - 20;
    return TA_TEXT_CURSOR;
}

void ADTextTool::MouseUp(int32_t, int32_t) {}

int32_t ADTextTool::KeyPress(int32_t character) {
    if (character == 13) {
        beforeCursor += afterCursor;
        afterCursor.clear();
        typing = false;
        // stampPosition takes the position before the jump, so it is where the text was typed.
        stampPosition = {x, y};
        if (!fixed) {
            x = lastPointer.x;
            y = lastPointer.y;
        }
        return TA_TEXT_CURSOR;
    }
    if (ADTypedCharacter::Accepted(character)) {
        beforeCursor += static_cast<char>(character);
        typing = true;
    }
    // Rejected characters also return 1.
    return 1;
}

int32_t ADTextTool::KeyDown(int32_t virtualKey) {
    switch (virtualKey) {
    case VK_BACK:
        if (beforeCursor.empty()) {
            return 0;
        }
        beforeCursor.pop_back();
        return 1;
    case VK_PRIOR:
    case VK_HOME:
        // Home and PageUp put the cursor at the start, and End and PageDown put it at the end, by
        // moving all text to one side.
        afterCursor = beforeCursor + afterCursor;
        beforeCursor.clear();
        return 1;
    case VK_NEXT:
    case VK_END:
        beforeCursor += afterCursor;
        afterCursor.clear();
        return 1;
    case VK_LEFT:
        if (beforeCursor.empty()) {
            return 0;
        }
        afterCursor.insert(afterCursor.begin(), beforeCursor.back());
        beforeCursor.pop_back();
        return 1;
    case VK_RIGHT:
        if (afterCursor.empty()) {
            return 0;
        }
        beforeCursor += afterCursor.front();
        afterCursor.erase(afterCursor.begin());
        return 1;
    case VK_DELETE:
        if (afterCursor.empty()) {
            return 0;
        }
        afterCursor.erase(afterCursor.begin());
        return 1;
    default:
        return 0;
    }
}

std::string ADTextTool::GetText() {
    return beforeCursor + afterCursor;
}

void ADTextTool::SetPlacement(bool fixedPlace, int32_t px, int32_t py) {
    fixed = fixedPlace;
    x = px;
    y = py;
}

void ADTextTool::SetText(const std::string& text) {
    // The cursor ends up after the new text.
    beforeCursor = text;
    afterCursor.clear();
}

void ADTextTool::BeginTyping() {
    typing = true;
}
