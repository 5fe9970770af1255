/*
 * Keeps the line's text split at the cursor into before and after. Edit keys move characters
 * between the two halves, so the cursor position is just the length of before. DrawTexts draws
 * before and then after, 10 pixels in from the left, and puts the caret where they meet.
 */
#include "ADExcelInput.h"

#include "ADBaseGE256.h"
#include "ADDeviceContext.h"
#include "ADKeyState.h"

bool ADExcelInput::EditKey(int32_t virtualKey) {
    switch (virtualKey) {
    case VK_BACK:
        if (!before.empty()) {
            before.pop_back();
        }
        return true;
    case VK_PRIOR:
    case VK_HOME:
        // Moving all of before into after places the cursor at the start without changing the
        // text.
        after = before + after;
        before.clear();
        return true;
    case VK_NEXT:
    case VK_END:
        before += after;
        after.clear();
        return true;
    case VK_LEFT:
        if (!before.empty()) {
            // Left moves the last character of before to the front of after.
            after.insert(after.begin(), before.back());
            before.pop_back();
        }
        return true;
    case VK_RIGHT:
        if (!after.empty()) {
            before += after.front();
            after.erase(after.begin());
        }
        return true;
    case VK_DELETE:
        if (!after.empty()) {
            after.erase(after.begin());
        }
        return true;
    default:
        return false;
    }
}

int32_t ADExcelInput::Height() const {
    const ADBaseGE256* picture = Picture();
    return picture != nullptr ? picture->Height() : 0;
}

void ADExcelInput::DrawTexts(ADDeviceContext& dc, int32_t left, int32_t top) const {
    dc.SetFont("Comic Sans MS", 13, false);
    dc.SetTextColor(editing ? 0x800000 : 0xFFFFFF);
    const int32_t height = Height();
    // An empty before is measured as "A", so the text height, and with it the vertical centring,
    // stays the same while the width used for placing after stays 0.
    const ADSize beforeSize = dc.TextExtent(before.empty() ? std::string("A") : before);
    const int32_t beforeWidth = before.empty() ? 0 : beforeSize.cx;
    const int32_t textTop = top + (height - beforeSize.cy) / 2;
    dc.TextOut(left + 10, textTop, before);
    dc.TextOut(left + 10 + beforeWidth, textTop, after);
    if (editing) {
        const int32_t caret = left + 10 + beforeWidth;
        // The caret is a one-pixel-wide bar inset 7 pixels from the picture's top and bottom.
        dc.FillRect(caret, top + 7, caret + 1, top + height - 7, 0x800000);
    }
}
