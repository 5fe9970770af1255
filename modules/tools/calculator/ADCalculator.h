#pragma once
// The pocket calculator (type 5507): a picture of a calculator with a five by five keypad and a six-row
// display. Keys are pressed with the mouse or the keyboard; elsewhere on its face it is dragged.
#include <cstdint>
#include <memory>

#include "ADBaseCalculator.h"
#include "ADBaseScreen.h"
#include "ADCalcBrain.h"
#include "ADCalcDisplay.h"

class ADBaseGE256;

class ADCalculator : public ADBaseCalculator {
public:
    static constexpr const char* kObjectName = "Calculator tool";
    static constexpr int32_t kKeypadLeft = 9;
    static constexpr int32_t kKeypadTop = 135;
    static constexpr int32_t kKeySize = 27;
    static constexpr int32_t kKeypadSize = 5 * kKeySize;

    ADCalculator() = default;
    ~ADCalculator() override;

    void SetFileSystem(ADBaseFileSystem* fileSystem) override;
    void Draw(ADDeviceContext* dc) override;
    // While it switches on or off, its display changes every frame.
    bool Animating() override { return display && (display->bootPending || display->offPending); }
    int32_t MouseDown(int32_t px, int32_t py) override;
    int32_t MouseMove(int32_t px, int32_t py) override;
    void MouseUp(int32_t px, int32_t py) override;
    int32_t KeyDown(int32_t virtualKey) override;
    void DrawLayered(ADBaseScreen* screen, ADDeviceContext* dc) override;

    // The key code of the keypad cell (on/off depends on the display).
    int32_t KeyAt(int32_t column, int32_t row) const;
    // The key code for a virtual key code, -1 for keys the calculator does not use.
    static int32_t KeyForVirtualKey(int32_t virtualKey, bool shift);

    ADBaseGE256* face = nullptr;
    ADBaseGE256* keysDown = nullptr;
    ADBaseGE256* keysUp = nullptr;
    // Made by the screen engine for the face, destroyed here.
    ADSurfacePtr faceSurface;
    std::unique_ptr<ADCalcBrain> brain;
    std::unique_ptr<ADCalcDisplay> display;
    bool dragging = false;
    ADToolPoint pressPoint;
    ADToolPoint startPosition;

private:
    void DropFaceSurface();
};
