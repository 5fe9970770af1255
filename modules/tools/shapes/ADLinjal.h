#pragma once
// The ruler (type 5502): dragged by its body, turned by the handles at either end; when the pointer
// rests near its scale it shows the length from the zero mark (hot spot 6) to the pointer's foot on
// the scale, in centimetres of 26 pixels, up to the end of the scale (hot spot 7).
#include <cstdint>

#include "ADBaseLinjal.h"
#include "ADRotateShape.h"

class ADLinjal : public ADBaseLinjal {
public:
    static constexpr const char* kObjectName = "Linjal tool";
    static constexpr int32_t kTurnHandle = 4;
    static constexpr int32_t kFarTurnHandle = 5;
    static constexpr int32_t kZeroMark = 6;
    static constexpr int32_t kScaleEnd = 7;
    static constexpr double kPixelsPerCentimetre = 26.0;

    ADLinjal();

    void SetFileSystem(ADBaseFileSystem* fileSystem) override;
    void Draw(ADDeviceContext* dc) override;
    int32_t MouseDown(int32_t px, int32_t py) override;
    int32_t MouseMove(int32_t px, int32_t py) override;
    void MouseUp(int32_t px, int32_t py) override;

    ADRotateShape outline;
    bool active = false;
    bool turning = false;
    bool turningFromFarEnd = false;
    // The number 90 taken as radians like every angle here: a fresh ruler is drawn turned a little.
    double angle = 90.0;
    ADToolPoint pivot{80, 60};
    // In pixels; negative: no read-out.
    double length = 25.0;
    ADToolPoint grip;           // pivot-relative
    ADToolPoint measuringPoint; // pivot-relative
};
