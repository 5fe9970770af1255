/*
 * Turns the '|'-separated values of a screen's item keys into item structs, and works out where a
 * picture's coordinate stands in a given frame. Each reader picks fields by index through FieldOf
 * and ParseInt, so a missing or non-numeric field takes the default passed with it.
 * ADScreenAxis::Parse reads the position fields of pictures, while animations use a narrower rule
 * that accepts no movement.
 */
#include "ADScreenItems.h"

#include "ADQuizText.h"
#include "ADTextColours.h"
#include "Encoding.h"
#include "FieldOf.h"
#include "ParseInt.h"

#include <cmath>

namespace {
// Field `index` (0-based) of a '|'-separated value as a number, or def when it is not one.
int32_t Field(const std::string& value, int index, int32_t def) {
    return ParseInt(FieldOf(value, index, '|'), def);
}
} // namespace

ADScreenAxis ADScreenAxis::Parse(const std::string& text) {
    ADScreenAxis axis;
    if (Cp1252ToUpper(ADTrim(text)) == "CENTER") {
        axis.centred = true;
        return axis;
    }
    // The prefix is compared untrimmed, so text with leading spaces falls through to the
    // plain-number case below.
    if (Cp1252ToUpper(text.substr(0, 5)) == "MOVE:") {
        const std::string rest = text.substr(5);
        axis.start = ParseInt(FieldOf(rest, 0, ':'), 0);
        axis.end = ParseInt(FieldOf(rest, 1, ':'), -1);
        const int32_t speed = ParseInt(FieldOf(rest, 2, ':'), -1);
        // Speed is in hundredths of a pixel per frame: 250 gives a step of 2.5.
        axis.step = speed > 0 ? speed / 100.0 : -1.0;
        return axis;
    }
    axis.start = ParseInt(text, 0);
    return axis;
}

int32_t ADScreenAxis::At(int32_t frame, int32_t size, int32_t screenSize) const {
    if (centred) {
        // A 200-wide picture on a 640-wide screen gives 320 - 100 = 220. Without a known size the
        // stored start is used, which is 0 after CENTER.
        return size > 0 ? screenSize / 2 - size / 2 : start;
    }
    // A fixed coordinate, and the first frame of any move, stands at start.
    if (end == -1 || frame == 0) {
        return start;
    }
    if (start < end) {
        // Moving up, truncated and clamped at end: start 10, end 100, step 2.5 gives 20 at frame 4
        // and 100 from frame 36 on.
        const double at = std::trunc(start + frame * step);
        return at > end ? end : static_cast<int32_t>(at);
    }
    // Moving down mirrors this, clamped so the value never goes below end.
    const double at = std::trunc(start - frame * step);
    return at < end ? end : static_cast<int32_t>(at);
}

namespace ADScreenItemReader {

ADScreenImage Image(const std::string& value) {
    ADScreenImage image;
    image.imageId = Field(value, 0, 0);
    image.x = ADScreenAxis::Parse(FieldOf(value, 1, '|'));
    image.y = ADScreenAxis::Parse(FieldOf(value, 2, '|'));
    return image;
}

ADScreenAnim Anim(const std::string& value) {
    ADScreenAnim anim;
    anim.animationId = Field(value, 0, 0);
    // Animations stand still: only a number or CENTER.
    const auto axis = [](const std::string& text) {
        ADScreenAxis a;
        if (Cp1252ToUpper(ADTrim(text)) == "CENTER") {
            a.centred = true;
        } else {
            a.start = ParseInt(text, 0);
        }
        return a;
    };
    anim.x = axis(FieldOf(value, 1, '|'));
    anim.y = axis(FieldOf(value, 2, '|'));
    return anim;
}

ADScreenText Text(const std::string& value) {
    ADScreenText text;
    text.text = FieldOf(value, 0, '|');
    text.x = Field(value, 1, 0);
    text.y = Field(value, 2, 0);
    text.size = Field(value, 3, 15);
    // Only 1 in the fifth field gives white text; any other value, or none, gives black.
    text.colour = Field(value, 4, 0) == 1 ? kTextWhite : kTextBlack;
    return text;
}

ADScreenMouse Mouse(const std::string& value) {
    ADScreenMouse area;
    area.left = Field(value, 0, 0);
    area.top = Field(value, 1, 0);
    area.right = Field(value, 2, 0);
    area.bottom = Field(value, 3, 0);
    area.target = FieldOf(value, 4, '|');
    return area;
}

ADScreenImageMenuItem ImageMenuItem(const std::string& value, bool& current) {
    ADScreenImageMenuItem item;
    item.imageId = Field(value, 0, 0);
    item.x = Field(value, 1, 0);
    item.y = Field(value, 2, 0);
    item.target = FieldOf(value, 3, '|');
    // current is overwritten on each call, so it is false unless this entry carries the mark.
    current = Cp1252ToUpper(FieldOf(value, 4, '|')) == "CURRENT";
    return item;
}

} // namespace ADScreenItemReader
