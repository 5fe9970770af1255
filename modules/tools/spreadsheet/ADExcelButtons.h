#pragma once
// The spreadsheet's sum and sort buttons: a released and a pressed picture each, and the screen
// surfaces made from them for the layered drawing.
#include <cstdint>

class ADBaseDirectDrawSurface;
class ADBaseGE256;
class ADBaseScreen;
class ADDeviceContext;

class ADExcelButtons {
public:
    ~ADExcelButtons() { DropSurfaces(); }

    int32_t Width() const;
    int32_t Height() const;
    int32_t SumWidth() const;
    void DrawToDC(ADDeviceContext& dc, int32_t x, int32_t y);
    // Through surfaces of the screen engine, rebuilt when missing or lost.
    void DrawToScreen(ADBaseScreen& screen, int32_t x, int32_t y);
    void DropSurfaces();

    // Sum, sum pressed, sort, sort pressed.
    ADBaseGE256* pictures[4] = {nullptr, nullptr, nullptr, nullptr};
    ADBaseDirectDrawSurface* surfaces[4] = {nullptr, nullptr, nullptr, nullptr};
    bool sumPressed = false;
    bool sortPressed = false;

private:
    ADBaseGE256* SumPicture() const { return pictures[sumPressed ? 1 : 0]; }
    ADBaseGE256* SortPicture() const { return pictures[sortPressed ? 3 : 2]; }
};
