#pragma once
// The pocket calculator (type 5507). The problem-screen object draws it with DrawLayered twice per frame
// and gives it the keyboard (KeyDown) after a press on it answered non-zero.
#include "ADBaseTool.h"

class ADBaseScreen;

class ADBaseCalculator : public ADBaseTool {
public:
    // First call with the screen engine only: the calculator's face goes onto the back surface. Second
    // call, after taking the back surface's device context, with that context only: the display texts
    // and its animations (one step per frame).
    virtual void DrawLayered(ADBaseScreen* /*screen*/, ADDeviceContext* /*dc*/) {}
    // Keeps the operation order of the interface; nothing calls it.
    virtual void Unused() {}
};
