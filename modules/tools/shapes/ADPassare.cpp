/*
 * Keeps the compass as three points, needle, pencil and hinge, relative to x, y, with legMiddle
 * and radius derived from them. MouseDown picks a mode from the zone hit, MouseMove applies it,
 * and PlaceHinge rebuilds the two 140-pixel legs after an end moves. Arc drawing hands the pencil
 * and needle out through tip and centre.
 */
#include "ADPassare.h"

#include <algorithm>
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
    // With needle (100,100) and pencil (200,100), half is 50, so the hinge sits acos(50/140) ≈
    // 1.21 radians off the needle-pencil line, 140 pixels from the needle; radius starts at 100.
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
    // The midpoint of the pencil leg is the centre of its 15-pixel grab square.
    legMiddle = PolarPoint(pencil, Direction(pencil, hinge), Distance(pencil, hinge) * 0.5);
}

void ADPassare::PlaceHinge(bool fromNeedle) {
    const ADToolPoint from = fromNeedle ? needle : pencil;
    ADToolPoint& to = fromNeedle ? pencil : needle;
    if (Distance(from, to) > kMaxOpening) {
        // Beyond 280 pixels the legs cannot reach, so the moving end is pulled in along the line
        // and the hinge is set straight between the ends, 140 pixels from each.
        to = PolarPoint(from, Direction(from, to), kMaxOpening);
        hinge = PolarPoint(from, Direction(from, to), kLegLength);
    } else {
        const double half = Distance(from, to) * 0.5;
        if (half > 0 && half / kLegLength < 1) {
            const double t = std::acos(half / kLegLength);
            // Turning +t from the needle and -t from the pencil give the same apex, so the hinge
            // stays on one side of the line whichever end stays. Coinciding ends keep the old
            // hinge.
            hinge = PolarPoint(from, Direction(from, to) + (fromNeedle ? t : -t), kLegLength);
        }
    }
    UpdateLegMiddle();
}

ADPassare::Zone ADPassare::ZoneAt(ADToolPoint p) const {
    // The handle box matches the black rectangle Draw paints above the hinge; it is tested first,
    // so it wins where zones overlap.
    if (hinge.x - 8 < p.x && p.x < hinge.x + 8 && hinge.y - 47 < p.y && p.y < hinge.y - 17) {
        return ZONE_HANDLE;
    }
    if (Within(p, needle, 5)) {
        return ZONE_NEEDLE;
    }
    if (Within(p, pencil, 5)) {
        return ZONE_PENCIL;
    }
    if (Within(p, hinge, 5)) {
        return ZONE_HINGE;
    }
    if (Within(p, legMiddle, 15)) {
        return ZONE_LEG_MIDDLE;
    }
    return OnPencilLeg(p) ? ZONE_LEG : ZONE_NONE;
}

// Within reach of the straight pencil leg between the pencil and the hinge.
bool ADPassare::OnPencilLeg(ADToolPoint p) const {
    const double lx = hinge.x - pencil.x;
    const double ly = hinge.y - pencil.y;
    const double length = std::hypot(lx, ly);
    if (length < 1) {
        return false;
    }
    // along is p projected onto the leg from the pencil; across is the cross product divided by
    // the length, which is p's distance from the leg's line.
    const double along = ((p.x - pencil.x) * lx + (p.y - pencil.y) * ly) / length;
    const double across = std::fabs((p.x - pencil.x) * ly - (p.y - pencil.y) * lx) / length;
    return along >= 0 && along <= length && across <= kLegReach;
}

void ADPassare::SetTipToPencil() {
    tip = {x + pencil.x, y + pencil.y};
    centre = {x + needle.x, y + needle.y};
}

int32_t ADPassare::MouseDown(int32_t px, int32_t py) {
    const ADToolPoint p{px - x, py - y};
    showRadius = false;
    int32_t answer = TA_NONE;
    switch (ZoneAt(p)) {
    case ZONE_HANDLE:
    case ZONE_NEEDLE:
        mode = MODE_MOVE;
        // Each move adds the total offset from the press to these saved positions.
        savedNeedle = needle;
        savedPencil = pencil;
        savedHinge = hinge;
        pressPoint = p;
        break;
    case ZONE_PENCIL:
        mode = MODE_DRAW;
        drawTurn = 0;
        showRadius = true;
        SetTipToPencil();
        answer = TA_ARC;
        break;
    case ZONE_HINGE:
        mode = MODE_TURN;
        pencilAngle = Direction(needle, pencil);
        hingeAngle = Direction(needle, hinge);
        break;
    case ZONE_LEG_MIDDLE:
    case ZONE_LEG:
        mode = MODE_LEG;
        pressPoint = p;
        showRadius = true;
        break;
    default:
        return TA_NONE;
    }
    // Every press except one on the pencil answers TA_NONE, yet still makes the tool active.
    active = true;
    return answer;
}

int32_t ADPassare::MouseMove(int32_t px, int32_t py) {
    const ADToolPoint p{px - x, py - y};
    if (!active) {
        return ZoneAt(p) != ZONE_NONE ? TA_GRAB : TA_NONE;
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
        return MoveDraw(p);
    case MODE_TURN:
        // The pointer stands in for the hinge: the pencil keeps its angle to the hinge, seen from
        // the needle, at the current radius.
        pencil = PolarPoint(needle, Direction(needle, p) - hingeAngle + pencilAngle, radius);
        PlaceHinge(true);
        return TA_FREEHAND;
    case MODE_OPEN:
        return MoveOpen(p);
    case MODE_LEG:
        return DecideLegMove(p);
    default:
        return TA_NONE;
    }
}

int32_t ADPassare::DecideLegMove(ADToolPoint p) {
    const double dx = p.x - pressPoint.x;
    const double dy = p.y - pressPoint.y;
    // Until the pointer has moved 4 pixels, the held leg does nothing.
    if (std::hypot(dx, dy) < kDecideDistance) {
        return TA_FREEHAND;
    }
    const double rx = pencil.x - needle.x;
    const double ry = pencil.y - needle.y;
    const double length = std::max(1.0, std::hypot(rx, ry));
    const double radial = std::fabs(dx * rx + dy * ry) / length;
    const double around = std::fabs(dx * ry - dy * rx) / length;
    // radial and around split the move along and across the needle-pencil line, and a tie opens.
    // For example, with the pencil due right of the needle, a move of (3,3) makes both 3, so the
    // compass opens.
    if (radial >= around) {
        mode = MODE_OPEN;
        return MoveOpen(p);
    }
    // Swung around the needle: the pencil keeps its place relative to where the leg was held.
    mode = MODE_DRAW;
    drawTurn = Direction(needle, pencil) - Direction(needle, pressPoint);
    return MoveDraw(p);
}

int32_t ADPassare::MoveOpen(ADToolPoint p) {
    // Opening keeps the hinge and needle in place; the pencil swings on its 140-pixel leg toward
    // the pointer, and the radius follows.
    pencil = PolarPoint(hinge, Direction(hinge, p), kLegLength);
    UpdateLegMiddle();
    radius = Distance(needle, pencil);
    return TA_FREEHAND;
}

int32_t ADPassare::MoveDraw(ADToolPoint p) {
    pencil = PolarPoint(needle, Direction(needle, p) + drawTurn, radius);
    // Once the pencil is placed at radius around the needle, the hinge is rebuilt from the
    // pencil's side.
    PlaceHinge(false);
    SetTipToPencil();
    return TA_ARC;
}

void ADPassare::MouseUp(int32_t, int32_t) {
    mode = MODE_NONE;
    active = false;
    showRadius = false;
}

std::string ADPassare::RadiusText() const {
    // For example, 100 pixels give 100 / 26 ≈ 3.85 centimetres before OneDecimal formats the
    // value.
    return ADReadout::OneDecimal(radius / kPixelsPerCm) + " cm";
}

void ADPassare::Draw(ADDeviceContext* dc) {
    if (dc == nullptr) {
        return;
    }
    body.pivot = needle;
    // Each outline turns about its own end, aimed at the hinge.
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
        ADReadout::DrawBoxAt(*dc, hx + 12, hy - 42, hx + 15, hy - 42, RadiusText());
    }
}
