/*
 * Keeps the display's rows and animation state and paints them through a device context. The brain
 * changes rows through PushRow, ReplaceRow and ClearRows. The host paints either one frame per
 * call with DrawFrame, which advances bootStep and squeezeStep, or everything at once with
 * DrawBlocking, which sleeps between steps. SwitchOn and SwitchOff only set the pending flags that
 * both drawing paths use up.
 */
#include "ADCalcDisplay.h"

#include <cstring>
#include <utility>
#include <vector>

#include "ADDeviceContext.h"
#include "ADTicks.h"

namespace {
constexpr ADColor kWhite = 0xFFFFFF;
// This is the display area in pixels that Squeeze reads and rewrites, starting 8 right of and 9
// below the calculator's position.
constexpr int32_t kAreaWidth = 136;
constexpr int32_t kAreaHeight = 108;

void SelectRowFont(ADDeviceContext& dc) {
    dc.SetFont("Comic Sans MS", 13, true);
    dc.SetTextColor(kWhite);
}
} // namespace

void ADCalcDisplay::PushRow(const std::string& text) {
    if (!on) {
        return;
    }
    // Row 0 is left alone, so the history scrolls only through rows 1 to 5.
    for (int i = 1; i < 5; ++i) {
        rows[i] = rows[i + 1];
    }
    rows[5] = ADCalcDispRow();
    ReplaceRow(text);
}

void ADCalcDisplay::ReplaceRow(const std::string& text) {
    const size_t bar = text.find('|');
    ADCalcDispRow row;
    // The text is split at its first '|': "=|5" gives "=" and "5", "+|" leaves the number column
    // empty, and "|0" leaves the operator column empty.
    if (bar == std::string::npos) {
        row.right = text;
    } else {
        row.left.assign(text, 0, bar);
        row.right.assign(text, bar + 1, std::string::npos);
    }
    rows[5] = std::move(row);
}

void ADCalcDisplay::ClearRows() {
    for (ADCalcDispRow& row : rows) {
        row = ADCalcDispRow();
    }
}

void ADCalcDisplay::SwitchOn() {
    // Only a change from off starts the animation, so ON while already on does not replay it.
    if (!on) {
        bootPending = true;
        bootStep = 0;
    }
    on = true;
}

void ADCalcDisplay::SwitchOff() {
    if (on) {
        offPending = true;
        squeezeStep = 0;
    }
    on = false;
}

void ADCalcDisplay::DrawRows(ADDeviceContext& dc, int32_t x, int32_t y) {
    SelectRowFont(dc);
    int32_t top = y;
    for (const ADCalcDispRow& row : rows) {
        const ADSize left = dc.TextExtent(row.left);
        std::string right = row.right;
        ADSize rightSize = dc.TextExtent(right);
        // Long numbers lose their leading digits on screen.
        while (rightSize.cx > 120 && !right.empty()) {
            right.erase(right.begin());
            rightSize = dc.TextExtent(right);
        }
        dc.TextOut(x + 10, top, row.left);
        dc.TextOut(x + 140 - rightSize.cx, top, right);
        top += left.cy > rightSize.cy ? left.cy : rightSize.cy;
    }
}

void ADCalcDisplay::DrawBootLines(ADDeviceContext& dc, int32_t x, int32_t y, size_t shown1, size_t shown2) {
    SelectRowFont(dc);
    const int32_t height = dc.TextExtent("A").cy;
    dc.TextOut(x + 10, y + 10, std::string(kBootLine1).substr(0, shown1));
    if (shown2 > 0) {
        dc.TextOut(x + 10, y + 10 + height, std::string(kBootLine2).substr(0, shown2));
    }
}

void ADCalcDisplay::Squeeze(ADDeviceContext& dc, int32_t x, int32_t y, int32_t firstStep, int32_t endStep) {
    const int32_t left = x + 8;
    const int32_t top = y + 9;
    // One row more than the area: the lower black strip reaches one line below it.
    const int32_t rowsHeld = kAreaHeight + 1;
    // Pixels are copied out once, squeezed in memory and written back once; the pixel at row r,
    // column c sits at r * 136 + c.
    std::vector<ADColor> area(static_cast<size_t>(kAreaWidth * rowsHeld));
    auto at = [&area](int32_t column, int32_t row) -> ADColor& {
        return area[static_cast<size_t>(row * kAreaWidth + column)];
    };
    for (int32_t row = 0; row < rowsHeld; ++row) {
        for (int32_t column = 0; column < kAreaWidth; ++column) {
            at(column, row) = dc.GetPixel(left + column, top + row);
        }
    }
    std::vector<ADColor> copy;
    // Each step scales the current 108 rows into a height of 108 - 2i starting at row i, using the
    // nearest source row: at i = 1 the 106 rows take source row row * 108 / 106. Steps stop once
    // the height would reach 0, at i = 54.
    for (int32_t i = firstStep; i < endStep; ++i) {
        const int32_t height = kAreaHeight - 2 * i;
        if (height <= 0) {
            break;
        }
        copy.assign(area.begin(), area.begin() + kAreaWidth * kAreaHeight);
        for (int32_t row = 0; row < height; ++row) {
            const int32_t from = row * kAreaHeight / height;
            std::memcpy(&at(0, i + row), &copy[static_cast<size_t>(from * kAreaWidth)],
                        sizeof(ADColor) * kAreaWidth);
        }
        // Rows 0, 1, 107 and 108 are set to 0 on every step, the colour the switched-off fill
        // uses.
        for (int32_t column = 0; column < kAreaWidth; ++column) {
            at(column, 0) = at(column, 1) = 0;
            at(column, kAreaHeight - 1) = at(column, kAreaHeight) = 0;
        }
    }
    for (int32_t row = 0; row < rowsHeld; ++row) {
        for (int32_t column = 0; column < kAreaWidth; ++column) {
            dc.SetPixel(left + column, top + row, at(column, row));
        }
    }
}

void ADCalcDisplay::DrawFrame(ADDeviceContext& dc, int32_t x, int32_t y) {
    const size_t length1 = std::strlen(kBootLine1);
    const size_t length2 = std::strlen(kBootLine2);
    if (bootPending) {
        const size_t step = static_cast<size_t>(bootStep);
        if (step < length1) {
            DrawBootLines(dc, x, y, step + 1, 0);
        } else if (step < length1 + length2) {
            DrawBootLines(dc, x, y, length1, step - length1 + 1);
        } else {
            DrawBootLines(dc, x, y, length1, length2);
        }
        ++bootStep;
        if (static_cast<size_t>(bootStep) >= length1 + length2 + kBootHoldFrames) {
            bootPending = false;
        }
        return;
    }
    if (offPending) {
        DrawRows(dc, x, y);
        // Each frame redraws the rows and replays steps 0 to squeezeStep - 1, so frame n shows n
        // steps. squeezeStep reaches 23 before the flag drops.
        Squeeze(dc, x, y, 0, squeezeStep);
        if (squeezeStep >= kSqueezeFrames) {
            offPending = false;
        }
        ++squeezeStep;
        return;
    }
    if (on) {
        DrawRows(dc, x, y);
        if (memoryMark) {
            SelectRowFont(dc);
            dc.TextOut(x + 10, y, "m");
        }
        return;
    }
    // When off with nothing pending, the display area is painted black.
    dc.FillRect(x + 8, y + 10, x + 8 + 136, y + 10 + 107, 0x000000);
}

void ADCalcDisplay::DrawBlocking(ADDeviceContext& dc, int32_t x, int32_t y) {
    if (bootPending) {
        const size_t length1 = std::strlen(kBootLine1);
        const size_t length2 = std::strlen(kBootLine2);
        // 33 characters at 30 ms each plus a 500 ms hold take about 1.5 s.
        for (size_t i = 1; i <= length1 + length2; ++i) {
            DrawBootLines(dc, x, y, i < length1 ? i : length1, i > length1 ? i - length1 : 0);
            ADSleep(30);
        }
        ADSleep(500);
        bootPending = false;
    }
    if (on || offPending) {
        DrawRows(dc, x, y);
        if (memoryMark) {
            SelectRowFont(dc);
            dc.TextOut(x + 10, y, "m");
        }
    }
    if (offPending) {
        // Each Squeeze reads what the step before left on the device context, so the 54 single
        // steps add up, down to a height of 2.
        for (int32_t step = 0; step < 54; ++step) {
            Squeeze(dc, x, y, step, step + 1);
            ADSleep(30);
        }
        offPending = false;
    }
}
