/*
 * Implements a list of text lines, with one line selected and at most one marked. SetUpList splits
 * the text into at most kMaxLines lines, selects the first line and clears the mark. The up, down
 * and hit-test methods move the selection only within the lines. Paint draws each line in its
 * colour and records the widest line, which LineAt then uses as the width that catches the
 * pointer.
 */
#include "ADSelectionList.h"

#include <algorithm>

#include "ADDeviceContext.h"
#include "TextLines.h"

ADSelectionList::ADSelectionList() {
    values[0] = 0x00FFFF; // mark colour: yellow
}

void ADSelectionList::SetUpList(int32_t newX, int32_t newY, int32_t newWidth, int32_t newSize,
                                uint32_t newColour, uint32_t newSelectedColour, const std::string& text) {
    x = newX;
    y = newY;
    width = std::max(newWidth, 0);
    // Sizes of 0 or less take the default, and larger sizes are capped at 200.
    size = newSize > 0 ? std::min(newSize, 200) : kDefaultSize;
    colour = newColour & 0x00FFFFFFu;
    selectedColour = newSelectedColour & 0x00FFFFFFu;
    lines = SplitLines(text);
    if (lines.size() > kMaxLines) {
        lines.resize(kMaxLines);
    }
    selected = 0;
    marked = -1;
    measuredWidth = 0;
    Touch();
}

void ADSelectionList::SelectUp() {
    if (selected > 0) {
        --selected;
        Touch();
    }
}

void ADSelectionList::SelectDown() {
    if (selected + 1 < LineCount()) {
        ++selected;
        Touch();
    }
}

void ADSelectionList::SetSelected(int32_t line) {
    if (line >= 0 && line < LineCount()) {
        selected = line;
        Touch();
    }
}

std::string ADSelectionList::LineText(int32_t line) const {
    return line >= 0 && line < LineCount() ? lines[static_cast<size_t>(line)] : std::string();
}

int32_t ADSelectionList::LineAt(int32_t px, int32_t py) const {
    if (!visible || lines.empty()) {
        return -1;
    }
    int32_t hitWidth = std::max(width, measuredWidth);
    if (measuredWidth == 0) {
        // Not drawn yet: about half the text size per character.
        for (const std::string& line : lines) {
            // For example, a 10-character line at size 22 gives 10 × 22 × 11 / 20 = 121 pixels.
            hitWidth = std::max(hitWidth, static_cast<int32_t>(line.size()) * size * 11 / 20);
        }
    }
    // Only the left, right and top edges are checked here; the line count below limits the bottom.
    if (px < x || px >= x + hitWidth || py < y) {
        return -1;
    }
    const int32_t line = (py - y) / LineHeight();
    return line < LineCount() ? line : -1;
}

bool ADSelectionList::HitTest(int32_t px, int32_t py) {
    const int32_t line = LineAt(px, py);
    if (line < 0) {
        return false;
    }
    SetSelected(line);
    return true;
}

void ADSelectionList::MarkLine(int32_t line) {
    marked = line >= 0 && line < LineCount() ? line : -1;
    Touch();
}

void ADSelectionList::MoveBy(int32_t dx, int32_t dy) {
    x += dx;
    y += dy;
    Touch();
}

void ADSelectionList::Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) {
    dc.SetFont(kDrawFont, size, true);
    const int32_t lineHeight = LineHeight();
    const uint32_t markColour = static_cast<uint32_t>(DisplayValue(0)) & 0x00FFFFFFu;
    int32_t widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t line = static_cast<int32_t>(i);
        const int32_t lx = ox + x;
        const int32_t ly = oy + y + line * lineHeight;
        const int32_t w = lines[i].empty() ? 0 : dc.TextExtent(lines[i]).cx;
        widest = std::max(widest, w);
        uint32_t textColour = line == selected ? selectedColour : colour;
        if (line == marked) {
            textColour = markColour;
            // Two nested frames make a two-pixel border around the marked line, at least as wide
            // as the list's set width.
            dc.FrameRect(lx - 4, ly, lx + std::max(w, width) + 4, ly + lineHeight, markColour);
            dc.FrameRect(lx - 3, ly + 1, lx + std::max(w, width) + 3, ly + lineHeight - 1, markColour);
        }
        dc.SetTextColor(textColour);
        dc.TextOut(lx, ly + 1, lines[i]);
    }
    // Kept at 1 or more, so a drawn list whose lines are all empty no longer falls back to the
    // estimate in LineAt.
    measuredWidth = std::max(widest, 1);
}
