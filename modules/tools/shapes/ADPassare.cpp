#include "ADPassare.h"

#include <cmath>
#include <cstdlib>

#include "ADDeviceContext.h"
#include "ADReadout.h"
#include "ADToolCatalogue.h"
#include "ADToolGeometry.h"

using namespace ADToolGeometry;

namespace {
bool Within(ADToolPoint p, ADToolPoint c, int32_t d) {
    return std::abs(p.x - c.x) < d && std::abs(p.y - c.y) < d;
}
} // namespace

ADPassare::ADPassare() {
    PlaceHinge(true);
    radius = Distance(needle, pencil);
}

void ADPassare::SetFileSystem(ADBaseFileSystem* fileSystem) {
    files = fileSystem;
    if (files != nullptr) {
        body.LoadShapeFile(files, kCompassShapeFile);
        leg.LoadShapeFile(files, kCompassLegShapeFile);
    }
}

void ADPassare::UpdateLegMiddle() {
    legMiddle = PolarPoint(pencil, Direction(pencil, hinge), Distance(pencil, hinge) * 0.5);
}

void ADPassare::PlaceHinge(bool fromNeedle) {
    const ADToolPoint from = fromNeedle ? needle : pencil;
    ADToolPoint& to = fromNeedle ? pencil : needle;
    if (Distance(from, to) > kMaxOpening) {
        to = PolarPoint(from, Direction(from, to), kMaxOpening);
        hinge = PolarPoint(from, Direction(from, to), kLegLength);
    } else {
        const double half = Distance(from, to) * 0.5;
        if (half > 0 && half / kLegLength < 1) {
            const double t = std::acos(half / kLegLength);
            hinge = PolarPoint(from, Direction(from, to) + (fromNeedle ? t : -t), kLegLength);
        }
    }
    UpdateLegMiddle();
}

int32_t ADPassare::ZoneAt(ADToolPoint p) const {
    if (hinge.x - 8 < p.x && p.x < hinge.x + 8 && hinge.y - 47 < p.y && p.y < hinge.y - 17) {
        return 1;
    }
    if (Within(p, needle, 5)) {
        return 2;
    }
    if (Within(p, pencil, 5)) {
        return 3;
    }
    if (Within(p, hinge, 5)) {
        return 4;
    }
    if (Within(p, legMiddle, 15)) {
        return 5;
    }
    return 0;
}

void ADPassare::SetTipToPencil() {
    tip = {x + pencil.x, y + pencil.y};
}

int32_t ADPassare::MouseDown(int32_t px, int32_t py) {
    const ADToolPoint p{px - x, py - y};
    showRadius = false;
    int32_t answer = TA_NONE;
    switch (ZoneAt(p)) {
    case 1:
    case 2:
        mode = MODE_MOVE;
        savedNeedle = needle;
        savedPencil = pencil;
        savedHinge = hinge;
        pressPoint = p;
        break;
    case 3:
        mode = MODE_DRAW;
        SetTipToPencil();
        answer = TA_ARC;
        break;
    case 4:
        mode = MODE_TURN;
        pencilAngle = Direction(needle, pencil);
        hingeAngle = Direction(needle, hinge);
        break;
    case 5:
        mode = MODE_OPEN;
        showRadius = true;
        break;
    default:
        return TA_NONE;
    }
    active = true;
    return answer;
}

int32_t ADPassare::MouseMove(int32_t px, int32_t py) {
    const ADToolPoint p{px - x, py - y};
    if (!active) {
        return ZoneAt(p) != 0 ? TA_GRAB : TA_NONE;
    }
    switch (mode) {
    case MODE_MOVE: {
        const int32_t dx = p.x - pressPoint.x;
        const int32_t dy = p.y - pressPoint.y;
        needle = {savedNeedle.x + dx, savedNeedle.y + dy};
        pencil = {savedPencil.x + dx, savedPencil.y + dy};
        hinge = {savedHinge.x + dx, savedHinge.y + dy};
        UpdateLegMiddle();
        return TA_FREEHAND;
    }
    case MODE_DRAW:
        pencil = PolarPoint(needle, Direction(needle, p), radius);
        PlaceHinge(false);
        SetTipToPencil();
        return TA_ARC;
    case MODE_TURN:
        pencil = PolarPoint(needle, Direction(needle, p) - hingeAngle + pencilAngle, radius);
        PlaceHinge(true);
        return TA_FREEHAND;
    case MODE_OPEN:
        pencil = PolarPoint(hinge, Direction(hinge, p), kLegLength);
        UpdateLegMiddle();
        radius = Distance(needle, pencil);
        return TA_FREEHAND;
    default:
        return TA_NONE;
    }
}

void ADPassare::MouseUp(int32_t, int32_t) {
    mode = MODE_NONE;
    active = false;
    showRadius = false;
}

void ADPassare::Draw(ADDeviceContext* dc) {
    if (dc == nullptr) {
        return;
    }
    body.pivot = needle;
    body.SetAngle(Direction(hinge, needle));
    body.DrawShape(*dc, x, y);
    leg.pivot = pencil;
    leg.SetAngle(Direction(hinge, pencil));
    leg.DrawShape(*dc, x, y);

    const int32_t hx = x + hinge.x;
    const int32_t hy = y + hinge.y;
    dc->SetPen(0x000000, 1);
    dc->SetBrush(0xC0C0C0);
    dc->Ellipse(hx - 20, hy - 20, hx + 20, hy + 20);
    dc->SetBrush(0xFFFFFF);
    dc->Ellipse(hx - 10, hy - 10, hx + 10, hy + 10);
    dc->SetBrush(0x000000);
    dc->Rectangle(hx - 8, hy - 47, hx + 8, hy - 17);

    if (showRadius) {
        ADReadout::DrawBoxAt(*dc, hx + 12, hy - 42, hx + 15, hy - 42, ADReadout::OneDecimal(radius / 26.0));
    }
}
