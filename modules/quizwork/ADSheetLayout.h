#pragma once
// Where things stand on a problem screen's sheet: the question on the left, written large enough for a
// child to read, and the column on its right where the calculator opens, so that the calculator never
// covers the question.
#include <cstdint>

namespace ADSheetLayout {
inline constexpr int32_t kQuestionSize = 20;
// A long question gets smaller, down to this, before the answer form below it would leave the sheet.
inline constexpr int32_t kMinQuestionSize = 18;
inline constexpr int32_t kSheetBottom = 440;
// The answer form stands at least this far under the question.
inline constexpr int32_t kFormGap = 16;
// The question wraps before this x (but is never narrower than kMinQuestionWidth).
inline constexpr int32_t kQuestionRight = 455;
inline constexpr int32_t kMinQuestionWidth = 200;
// The calculator's top-left corner when it first opens: its face (156 pixels wide) ends 12 pixels
// before the sheet's right edge, under the screen's buttons and above the tool buttons.
inline constexpr int32_t kCalculatorX = 472;
inline constexpr int32_t kCalculatorY = 100;
} // namespace ADSheetLayout
