/*
 * Keeps the tool's position 20 pixels below and right of the pointer while the pointer is over the
 * grid, and parks it at -50, -50 when the pointer leaves. Draw recovers the pointer position from
 * that offset, snaps it to the grid and draws the label box and the cross.
 */
#include "ADDiagram.h"

#include "ADBaseDiagramGrid.h"
#include "ADDeviceContext.h"
#include "ADReadout.h"

ADDiagram::ADDiagram() {
    SetCanvasSize(5, 5);
}

bool ADDiagram::OverGrid(int32_t px, int32_t py) const {
    const int32_t cell = ADBaseDiagramGrid::kCell;
    // The grid bounds are in cells and are scaled by kCell; points on either edge count as over
    // the grid.
    return px >= cell * grid->Left() && px <= cell * (grid->Left() + grid->Width()) &&
           py >= cell * grid->Top() && py <= cell * (grid->Top() + grid->Height());
}

void ADDiagram::Draw(ADDeviceContext* dc) {
    if (dc == nullptr || grid == nullptr) {
        return;
    }
    int32_t sx = x - 20;
    int32_t sy = y - 20;
    grid->Snap(sx, sy);
    ADReadout::DrawBox(*dc, x, y, grid->Label(sx, sy));
    dc->SetPen(ADReadout::kNavy, 3);
    dc->MoveTo(sx - 5, sy - 5);
    dc->LineTo(sx + 5, sy + 5);
    dc->MoveTo(sx - 5, sy + 5);
    dc->LineTo(sx + 5, sy - 5);
}

int32_t ADDiagram::MouseMove(int32_t px, int32_t py) {
    if (grid == nullptr) {
        return TA_NONE;
    }
    if (OverGrid(px, py)) {
        x = px + 20;
        y = py + 20;
        return TA_NOTHING;
    }
    // Already parked, so it reports TA_NONE and nothing is redrawn while the pointer stays off the
    // grid.
    if (x == -50 && y == -50) {
        return TA_NONE;
    }
    x = -50;
    y = -50;
    return TA_NOTHING;
}

int32_t ADDiagram::MouseDown(int32_t px, int32_t py) {
    if (grid == nullptr || !OverGrid(px, py)) {
        return TA_NONE;
    }
    // The click point is snapped first, so Act receives the grid point under the cross rather than
    // the raw pointer position.
    grid->Snap(px, py);
    grid->Act(px, py);
    return TA_GRAB;
}

void ADDiagram::MouseUp(int32_t, int32_t) {}
