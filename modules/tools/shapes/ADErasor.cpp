/*
 * Keeps the eraser's tip on the pointer and reports erasing while the button is held. The drawn
 * square marks the area that is erased.
 */
#include "ADErasor.h"

#include "ADDeviceContext.h"
#include "ADReadout.h"
#include "ADToolCatalogue.h"

ADErasor::ADErasor() {
    SetCanvasSize(641, 77);
}

// The shape turns about the tip, which is set as its pivot.
void ADErasor::SetFileSystem(ADBaseFileSystem* fileSystem) {
    files = fileSystem;
    if (files == nullptr) {
        return;
    }
    outline.LoadShapeFile(files, kEraserShapeFile);
    outline.pivot = tip;
    outline.SetAngle(angle);
    outline.Refit(*this, tip, angle);
}

void ADErasor::Draw(ADDeviceContext* dc) {
    if (dc == nullptr) {
        return;
    }
    const int32_t tx = x + tip.x;
    const int32_t ty = y + tip.y;
    dc->SetPen(ADReadout::kNavy, 1);
    dc->SetBrush(0xFFFFFF);
    // The square ends at the tip, and it is drawn before the outline so the outline lies on top.
    dc->Rectangle(tx - 15, ty - 15, tx, ty);
    outline.DrawShape(*dc, x, y);
}

int32_t ADErasor::MouseDown(int32_t px, int32_t py) {
    x = px - tip.x;
    y = py - tip.y;
    pressed = true;
    return TA_ERASE;
}

int32_t ADErasor::MouseMove(int32_t px, int32_t py) {
    x = px - tip.x;
    y = py - tip.y;
    // Moving without a press only makes the eraser follow the pointer.
    return pressed ? TA_ERASE : TA_NOTHING;
}

void ADErasor::MouseUp(int32_t, int32_t) {
    pressed = false;
}
