/*
 * Runs the ruler over its turnable outline. MouseDown chooses between dragging and turning,
 * MouseMove drags, turns or measures, and Draw paints the outline and, while length is not
 * negative, a tick and a centimetre read-out. Hot spot and pointer positions are pivot-relative,
 * and screen points are rebuilt as x, y plus pivot plus the point.
 */
#include "ADLinjal.h"

#include <cmath>

#include "ADDeviceContext.h"
#include "ADReadout.h"
#include "ADToolCatalogue.h"
#include "ADToolGeometry.h"

using namespace ADToolGeometry;

ADLinjal::ADLinjal() {
    SetCanvasSize(641, 77);
}

void ADLinjal::SetFileSystem(ADBaseFileSystem* fileSystem) {
    files = fileSystem;
    if (files == nullptr) {
        return;
    }
    // The outline needs the pivot and angle before Refit sizes the canvas to the turned shape and
    // shifts x, y so the pivot keeps its screen place.
    outline.LoadShapeFile(files, kRulerShapeFile);
    outline.pivot = pivot;
    outline.SetAngle(angle);
    outline.Refit(*this, pivot, angle);
}

int32_t ADLinjal::MouseDown(int32_t px, int32_t py) {
    const ADToolPoint q{px - x - pivot.x, py - y - pivot.y};
    const ADHotSpot* spot = outline.HotSpotAt(q);
    if (spot == nullptr) {
        return TA_NONE;
    }
    active = true;
    // A held ruler shows no read-out.
    length = -10;
    if (spot->id == kTurnHandle || spot->id == kFarTurnHandle) {
        grip = spot->centre;
        turning = true;
        turningFromFarEnd = spot->id == kFarTurnHandle;
        return TA_FREEHAND;
    }
    x = px - pivot.x;
    y = py - pivot.y;
    turning = false;
    return TA_GRAB;
}

int32_t ADLinjal::MouseMove(int32_t px, int32_t py) {
    const ADToolPoint d{px - x, py - y};
    if (active && turning) {
        grip = {d.x - pivot.x, d.y - pivot.y};
        // The ruler turns about the pivot toward the pointer; a grip on handle 5 adds pi to that
        // direction.
        angle = Direction(pivot, {pivot.x + grip.x, pivot.y + grip.y}) + (turningFromFarEnd ? kPi : 0.0);
        outline.SetAngle(angle);
        outline.Refit(*this, pivot, angle);
        return TA_GRAB;
    }
    if (active) {
        // While dragged, x, y are placed so that the pivot lies under the pointer.
        x = px - pivot.x;
        y = py - pivot.y;
        return TA_GRAB;
    }
    const ADToolPoint p{d.x - pivot.x, d.y - pivot.y};
    if (outline.HotSpotAt(p) != nullptr) {
        length = -10;
        return TA_GRAB;
    }
    const ADHotSpot* zeroSpot = outline.HotSpotById(kZeroMark);
    if (zeroSpot == nullptr) {
        return TA_NONE;
    }
    const ADToolPoint zero = zeroSpot->centre;
    const ADHotSpot* endSpot = outline.HotSpotById(kScaleEnd);
    if (endSpot == nullptr) {
        return TA_NONE;
    }
    const ADToolPoint end = endSpot->centre;
    measuringPoint = p;
    const double scale = Direction(zero, end);
    // foot is p projected onto the line through the zero mark and the scale end. For example, zero
    // at (0,0), end at (100,0) and p at (40,20) give a foot at (40,0), 20 pixels away and so
    // within the 30-pixel reach, and length becomes 40.
    const ADToolPoint foot =
        PolarPoint(zero, scale, std::cos(scale - Direction(zero, p)) * Distance(zero, p));
    if (Truncate(Distance(p, foot)) <= 30) {
        // A foot before the zero mark or past the scale end hides the read-out.
        length = OnSegment(zero, end, foot) ? Distance(zero, foot) : -10;
        return TA_NOTHING;
    }
    length = -10;
    return TA_HANDLED;
}

void ADLinjal::MouseUp(int32_t, int32_t) {
    if (turning) {
        outline.Refit(*this, pivot, angle);
    }
    active = false;
    turning = false;
}

void ADLinjal::Draw(ADDeviceContext* dc) {
    if (dc == nullptr) {
        return;
    }
    outline.DrawShape(*dc, x, y);
    if (length < 0) {
        return;
    }
    const ADHotSpot* zeroSpot = outline.HotSpotById(kZeroMark);
    if (zeroSpot == nullptr) {
        return;
    }
    const ADToolPoint zero = zeroSpot->centre;
    const ADHotSpot* endSpot = outline.HotSpotById(kScaleEnd);
    if (endSpot == nullptr) {
        return;
    }
    const double a = Direction(zero, endSpot->centre);
    const ADToolPoint t = PolarPoint(zero, a, length);
    // The tick crosses the scale through the measured point, from 5 pixels on one side to 20 on
    // the other.
    const ADToolPoint from = PolarPoint(t, a - kPi / 2, -5);
    const ADToolPoint to = PolarPoint(t, a - kPi / 2, 20);
    const int32_t ox = x + pivot.x;
    const int32_t oy = y + pivot.y;
    dc->SetPen(0x000000, 2);
    dc->MoveTo(ox + from.x, oy + from.y);
    dc->LineTo(ox + to.x, oy + to.y);
    ADReadout::DrawBox(*dc, ox + measuringPoint.x, oy + measuringPoint.y,
                       ADReadout::OneDecimal(length / kPixelsPerCentimetre));
}
