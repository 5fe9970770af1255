/*
 * Moves the pen picture with the pointer and reports a drawing action on every press and on each
 * move while pressed: TA_LINE in line mode 1, otherwise TA_FREEHAND.
 */
#include "ADPen.h"

#include "ADDeviceContext.h"
#include "ADToolCatalogue.h"

ADPen::ADPen() {
    SetCanvasSize(641, 77);
}

void ADPen::SetFileSystem(ADBaseFileSystem* fileSystem) {
    files = fileSystem;
    if (files == nullptr) {
        return;
    }
    outline.LoadShapeFile(files, kPenShapeFile);
    outline.pivot = pivot;
    outline.SetAngle(angle);
    outline.Refit(*this, pivot, angle);
}

void ADPen::Draw(ADDeviceContext* dc) {
    if (dc != nullptr) {
        outline.DrawShape(*dc, x, y);
    }
}

int32_t ADPen::MouseDown(int32_t, int32_t) {
    pressed = true;
    return DrawAction();
}

int32_t ADPen::MouseMove(int32_t px, int32_t py) {
    x = px - 10;
    y = py - 10;
    return pressed ? DrawAction() : TA_HANDLED;
}

void ADPen::MouseUp(int32_t, int32_t) {
    pressed = false;
}
