#pragma once
// The spreadsheet's sum and sort buttons: a released and a pressed picture each, and the screen
// surfaces made from them for the layered drawing.
#include <cstdint>

#include "ADBaseScreen.h"

class ADBaseGE256;
class ADDeviceContext;

class ADExcelButtons {
public:
    int32_t Width() const;
    int32_t Height() const;
    int32_t SumWidth() const;
    void DrawToDC(ADDeviceContext& dc, int32_t x, int32_t y);
    // Through surfaces of the screen engine, rebuilt when missing or lost.
    void DrawToScreen(ADBaseScreen& screen, int32_t x, int32_t y);
    void DropSurfaces();

    // Sum, sum pressed, sort, sort pressed.
    ADBaseGE256* pictures[4] = {nullptr, nullptr, nullptr, nullptr};
    // Made by the screen engine for the buttons, destroyed here.
    ADSurfacePtr surfaces[4];
    bool sumPressed = false;
    bool sortPressed = false;

private:
    ADBaseGE256* SumPicture() const { return pictures[sumPressed ? 1 : 0]; }
    ADBaseGE256* SortPicture() const { return pictures[sortPressed ? 3 : 2]; }
};
