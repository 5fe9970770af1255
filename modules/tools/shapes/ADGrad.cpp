#include "ADGrad.h"

#include <cmath>

#include "ADDeviceContext.h"
#include "ADReadout.h"
#include "ADToolCatalogue.h"
#include "ADToolGeometry.h"

using namespace ADToolGeometry;

namespace {
// Where the half line from the centre towards `toward` meets one of the scale's two segments. The
// other half of the line meets them on the far side of the centre, which reads the opposite angle.
bool EdgeOnHalfLine(const ADToolPoint (&segments)[2][2], ADToolPoint toward, ADToolPoint& edge) {
    const ADToolPoint origin{0, 0};
    for (const auto& segment : segments) {
        ADToolPoint crossing = origin;
        if (!LineCrossing(segment[0], segment[1], origin, toward, crossing) ||
            static_cast<int64_t>(crossing.x) * toward.x + static_cast<int64_t>(crossing.y) * toward.y < 0) {
            crossing = origin;
        }
        if (OnSegment(segment[0], segment[1], crossing)) {
            edge = crossing;
            return true;
        }
    }
    return false;
}
} // namespace

ADGrad::ADGrad() {
    SetCanvasSize(641, 77);
}

void ADGrad::SetFileSystem(ADBaseFileSystem* fileSystem) {
    files = fileSystem;
    if (files == nullptr) {
        return;
    }
    outline.LoadShapeFile(files, kProtractorShapeFile);
    outline.pivot = pivot;
    outline.SetAngle(angle);
    outline.Refit(*this, pivot, angle);
}

ADToolPoint ADGrad::GripCentre() {
    const ADHotSpot* spot = outline.HotSpotById(kGrip);
    return spot != nullptr ? spot->centre : ADToolPoint{0, 0};
}

int32_t ADGrad::MouseDown(int32_t px, int32_t py) {
    const ADToolPoint q{px - x - pivot.x, py - y - pivot.y};
    pointerPoint.x = kNoPointer;
    const ADHotSpot* spot = outline.HotSpotAt(q);
    if (spot == nullptr) {
        return TA_NONE;
    }
    active = true;
    if (spot->id == kRightHandle || spot->id == kLeftHandle || spot->id == kTopHandle) {
        grip = spot->centre;
        turningKind = spot->id == kRightHandle ? 0 : (spot->id == kLeftHandle ? 1 : 2);
        turning = true;
        return TA_FREEHAND;
    }
    const ADToolPoint g = GripCentre();
    x = px - g.x - pivot.x;
    y = py - g.y - pivot.y;
    turning = false;
    return TA_GRAB;
}

int32_t ADGrad::MouseMove(int32_t px, int32_t py) {
    const ADToolPoint d{px - x, py - y};
    if (active) {
        pointerPoint.x = kNoPointer;
        if (turning) {
            static const double kOffsets[] = {0.0, kPi, -kPi / 2};
            grip = {d.x - pivot.x, d.y - pivot.y};
            angle = Direction(pivot, {pivot.x + grip.x, pivot.y + grip.y}) + kOffsets[turningKind];
            outline.SetAngle(angle);
            outline.Refit(*this, pivot, angle);
        } else {
            const ADToolPoint g = GripCentre();
            x = px - g.x - pivot.x;
            y = py - g.y - pivot.y;
        }
        return TA_GRAB;
    }
    const ADToolPoint p{d.x - pivot.x, d.y - pivot.y};
    if (outline.HotSpotAt(p) != nullptr) {
        if (pointerPoint.x == kNoPointer) {
            return TA_GRAB;
        }
        pointerPoint.x = kNoPointer;
        return TA_HANDLED;
    }
    pointerPoint = p;
    return TA_NOTHING;
}

void ADGrad::MouseUp(int32_t, int32_t) {
    if (turning) {
        outline.Refit(*this, pivot, angle);
    }
    active = false;
    turning = false;
}

bool ADGrad::EdgePoint(ADToolPoint pointer, ADToolPoint& edge) {
    const ADHotSpot* spot = outline.HotSpotById(kLeftHandle);
    if (spot == nullptr) {
        return false;
    }
    const ADToolPoint left = spot->centre;
    spot = outline.HotSpotById(kTopHandle);
    if (spot == nullptr) {
        return false;
    }
    const ADToolPoint top = spot->centre;
    spot = outline.HotSpotById(kRightHandle);
    if (spot == nullptr) {
        return false;
    }
    const ADToolPoint right = spot->centre;
    const ADToolPoint segments[2][2] = {{left, top}, {top, right}};
    // The half of the line through the centre on the pointer's side first. Below the straight edge that
    // half meets no scale; the other half does, as a line drawn through a real protractor's centre.
    const ADToolPoint opposite{-pointer.x, -pointer.y};
    return EdgeOnHalfLine(segments, pointer, edge) || EdgeOnHalfLine(segments, opposite, edge);
}

std::optional<int32_t> ADGrad::Reading(ADToolPoint* edgeOut) {
    if (pointerPoint.x == kNoPointer) {
        return std::nullopt;
    }
    ADToolPoint edge;
    if (!EdgePoint(pointerPoint, edge) || Truncate(Distance({0, 0}, pointerPoint)) >= 156) {
        return std::nullopt;
    }
    // Turned far enough, the difference of the two angles leaves the range one added 360 repairs;
    // the reading is kept within 0 to 359 so that it never shows a negative angle.
    double reading = std::fmod(ToDegrees(Direction({0, 0}, edge) - angle) + 90.0, 360.0);
    if (reading < 0) {
        reading += 360.0;
    }
    if (edgeOut != nullptr) {
        *edgeOut = edge;
    }
    return Truncate(reading);
}

void ADGrad::Draw(ADDeviceContext* dc) {
    if (dc == nullptr) {
        return;
    }
    outline.DrawShape(*dc, x, y);
    ADToolPoint edge;
    const std::optional<int32_t> reading = Reading(&edge);
    if (!reading) {
        return;
    }
    const int32_t ox = x + pivot.x;
    const int32_t oy = y + pivot.y;
    dc->SetPen(0x000000, 2);
    dc->MoveTo(ox, oy);
    dc->LineTo(ox + edge.x, oy + edge.y);
    const ADToolPoint box = PolarPoint({0, 0}, Direction({0, 0}, edge), 70);
    ADReadout::DrawBox(*dc, ox + box.x, oy + box.y, std::to_string(*reading));
}
