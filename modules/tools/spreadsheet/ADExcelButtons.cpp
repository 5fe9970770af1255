/*
 * Lays the two buttons out side by side: sum at the given x, sort starting at the sum picture's
 * width, with both width and height taken from the released pictures. DrawToDC draws the current
 * pictures straight onto a device context. DrawToScreen goes through one cached surface per
 * picture index, passing ADDrawDisplayCopy a factory that makes the surface from the picture.
 * DropSurfaces releases all four.
 */
#include "ADExcelButtons.h"

#include "ADBaseGE256.h"
#include "ADDisplayCopy.h"

int32_t ADExcelButtons::SumWidth() const {
    return pictures[0] != nullptr ? pictures[0]->Width() : 0;
}

int32_t ADExcelButtons::Width() const {
    return SumWidth() + (pictures[2] != nullptr ? pictures[2]->Width() : 0);
}

int32_t ADExcelButtons::Height() const {
    return pictures[0] != nullptr ? pictures[0]->Height() : 0;
}

void ADExcelButtons::DrawToDC(ADDeviceContext& dc, int32_t x, int32_t y) {
    if (ADBaseGE256* sum = SumPicture()) {
        sum->DrawToDC(&dc, x, y, false);
    }
    if (ADBaseGE256* sort = SortPicture()) {
        sort->DrawToDC(&dc, x + SumWidth(), y, false);
    }
}

void ADExcelButtons::DrawToScreen(ADBaseScreen& screen, int32_t x, int32_t y) {
    // The pressed flags pick the picture: sum uses 0 or 1, sort uses 2 or 3, and the same index
    // selects the surface slot.
    const int index[2] = {sumPressed ? 1 : 0, sortPressed ? 3 : 2};
    const int32_t left[2] = {x, x + SumWidth()};
    for (int i = 0; i < 2; ++i) {
        ADBaseGE256* picture = pictures[index[i]];
        if (picture == nullptr) {
            continue;
        }
        ADDrawDisplayCopy(screen, surfaces[index[i]], left[i], y,
                          [&] { return screen.CreateSurfaceFromPicture(picture); });
    }
}

void ADExcelButtons::DropSurfaces() {
    for (ADSurfacePtr& surface : surfaces) {
        surface.reset();
    }
}
