#pragma once
// The read-outs of the measuring tools: a number in "Comic Sans MS" 15 pixels bold, navy, inside a
// white box with a one-pixel black border.
#include <cstdint>
#include <string>

class ADDeviceContext;

namespace ADReadout {

constexpr uint32_t kNavy = 0x800000;

// value with at most one decimal, rounded, a trailing 0 decimal left out, with the system's decimal
// separator ("1", "0,5", "3.8").
std::string OneDecimal(double value);

// Selects the read-out font and colour.
void SelectFont(ADDeviceContext& dc);
// The box at left, top, text width + 6 wide and one text height high, the text 3 pixels right of the
// box's left edge.
void DrawBox(ADDeviceContext& dc, int32_t left, int32_t top, const std::string& text);
// As DrawBox, with the box and the text at their own positions (the compass places them apart).
void DrawBoxAt(ADDeviceContext& dc, int32_t boxLeft, int32_t boxTop, int32_t textLeft, int32_t textTop,
               const std::string& text);

} // namespace ADReadout
