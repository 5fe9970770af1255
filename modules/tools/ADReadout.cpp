/*
 * Formats the measuring tools' numbers and draws them as boxed read-outs. OneDecimal rounds a
 * value to tenths and joins the parts with the system's separator. SelectFont sets up the device
 * context for the read-out text. DrawBoxAt and DrawBox first call SelectFont, because the box is
 * sized from the extent of the text in that font.
 */
#include "ADReadout.h"

#include <cmath>
#include <cstdio>

#include "ADDecimalSeparator.h"
#include "ADDeviceContext.h"

namespace ADReadout {

std::string OneDecimal(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // For 3.84 this gives 38, so whole is 3 and decimal is 8, which yields "3" + separator + "8".
    // For 2.96 it gives 30, so decimal is 0 and the result is just "3". For -0.04 it gives -0,
    // which is not below 0, so no minus sign appears and the result is "0".
    const double tenths = std::round(value * 10.0);
    const bool negative = tenths < 0;
    const double magnitude = std::fabs(tenths);
    const long long whole = static_cast<long long>(magnitude / 10.0);
    const int decimal = static_cast<int>(std::fmod(magnitude, 10.0));
    std::string text = (negative ? "-" : "") + std::to_string(whole);
    if (decimal != 0) {
        text += ADDecimalSeparator::Get();
        text += static_cast<char>('0' + decimal);
    }
    return text;
}

void SelectFont(ADDeviceContext& dc) {
    dc.SetFont("Comic Sans MS", 15, true);
    dc.SetTextColor(kNavy);
}

void DrawBoxAt(ADDeviceContext& dc, int32_t boxLeft, int32_t boxTop, int32_t textLeft, int32_t textTop,
               const std::string& text) {
    SelectFont(dc);
    const ADSize size = dc.TextExtent(text);
    dc.SetPen(0x000000, 1);
    dc.SetBrush(0xFFFFFF);
    // The rectangle is 6 wider than the text. DrawBox puts the text 3 to the right of the box's
    // left edge, which leaves 3 pixels on each side.
    dc.Rectangle(boxLeft, boxTop, boxLeft + size.cx + 6, boxTop + size.cy);
    dc.TextOut(textLeft, textTop, text);
}

void DrawBox(ADDeviceContext& dc, int32_t left, int32_t top, const std::string& text) {
    DrawBoxAt(dc, left, top, left + 3, top, text);
}

} // namespace ADReadout
