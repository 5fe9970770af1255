/*
 * Implements the scoreboard item. Lines of points are added after SetUpBoard, and Start records
 * the tick count. Advance, given the current time, moves elapsed forward until every line has had
 * its counting time, then marks the board finished. Paint draws the lines counted so far, with the
 * line being counted showing only a share of its points. Once the board is finished, Paint also
 * draws a rule and the total under the lines.
 */
#include "ADScoreboard.h"

#include <algorithm>
#include <limits>

#include "ADDeviceContext.h"
#include "ADTicks.h"

namespace {
// Clamps a 64-bit sum into the int32 range. For example, two lines of 2^31 − 1 points give
// INT32_MAX instead of a wrapped negative total.
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
} // namespace

ADScoreboard::ADScoreboard() {
    colour = 0xFFFFFF;
    // Display values, as read by Paint and LineMs: text colour, text size, extra line spacing, and
    // counting time per line in tens of milliseconds.
    values = {0xFFFFFF, 20, 0, 0};
}

void ADScoreboard::SetUpBoard(int32_t newX, int32_t newY, ADBaseFileSystem* fileSystem) {
    x = newX;
    y = newY;
    files = fileSystem;
    lines.clear();
    state = SB_SET_UP;
    elapsed = 0;
    Touch();
}

void ADScoreboard::AddValue(int32_t value, const std::string& label) {
    if (lines.size() < kMaxLines) {
        lines.push_back({label, false, value, 1});
        Touch();
    }
}

void ADScoreboard::AddPair(int32_t count, int32_t factor, const std::string& label) {
    if (lines.size() < kMaxLines) {
        lines.push_back({label, true, count, factor});
        Touch();
    }
}

int32_t ADScoreboard::Total() const {
    int64_t sum = 0;
    for (const Line& line : lines) {
        sum += line.Points();
    }
    return Saturate(sum);
}

uint32_t ADScoreboard::LineMs() const {
    const int32_t tens = values[3];
    // For example, a value of 30 gives 300 ms per line. Values above 100000 count as 100000, which
    // is 1000 s.
    return tens > 0 ? static_cast<uint32_t>(std::min(tens, 100000)) * 10u : kDefaultLineMs;
}

void ADScoreboard::Start() {
    startTime = ADGetTickCount();
    elapsed = 0;
    state = SB_COUNTING;
    Touch();
}

void ADScoreboard::Advance(uint32_t now) {
    if (state != SB_COUNTING) {
        return;
    }
    const uint32_t since = now - startTime;
    // Unsigned subtraction copes with the tick counter wrapping. A difference above 2^31 is taken
    // as a time before the start and counts as 0.
    elapsed = since > 0x80000000u ? 0 : since;
    // The board finishes once elapsed reaches lines × line time, for example 1500 ms for 3 lines
    // at 500 ms. With no lines, the first Advance finishes it.
    if (static_cast<uint64_t>(elapsed) >= static_cast<uint64_t>(LineMs()) * lines.size()) {
        state = SB_FINISHED;
    }
    Touch();
}

void ADScoreboard::MoveBy(int32_t dx, int32_t dy) {
    x += dx;
    y += dy;
    Touch();
}

void ADScoreboard::Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) {
    if (state == SB_SET_UP) {
        return;
    }
    const uint32_t textColour = static_cast<uint32_t>(values[0]) & 0x00FFFFFFu;
    const int32_t size = values[1] > 0 ? std::min(values[1], 100) : 20;
    // The line pitch is the size plus a third of it plus the extra spacing. For example, size 20
    // with spacing 0 gives 26.
    const int32_t step = size + size / 3 + std::clamp(values[2], 0, 200);
    // Labels at the left; the count and factor in the middle; the points right-aligned.
    const int32_t pairColumn = ox + x + 12 * size;
    const int32_t pointsRight = ox + x + 20 * size;
    dc.SetFont(kDrawFont, size, true);
    dc.SetTextColor(textColour);
    auto rightAligned = [&](int32_t top, const std::string& text) {
        dc.TextOut(pointsRight - dc.TextExtent(text).cx, top, text);
    };
    const uint32_t lineMs = LineMs();
    const size_t full = state == SB_FINISHED ? lines.size() : elapsed / lineMs;
    for (size_t i = 0; i < lines.size() && i <= full; ++i) {
        const Line& line = lines[i];
        const int32_t top = oy + y + static_cast<int32_t>(i) * step;
        int64_t points = line.Points();
        if (i == full) {
            // The line being counted shows its share of the points so far.
            points = points * static_cast<int64_t>(elapsed % lineMs) / lineMs;
        }
        if (!line.label.empty()) {
            dc.TextOut(ox + x, top, line.label);
        }
        if (line.pair) {
            dc.TextOut(pairColumn, top, std::to_string(line.count) + " \xD7 " + std::to_string(line.factor));
        }
        rightAligned(top, std::to_string(points));
    }
    if (state == SB_FINISHED) {
        const int32_t top = oy + y + static_cast<int32_t>(lines.size()) * step;
        dc.SetPen(textColour, 2);
        dc.MoveTo(pointsRight - 6 * size, top + 2);
        dc.LineTo(pointsRight, top + 2);
        rightAligned(top + 6, std::to_string(Total()));
    }
}
