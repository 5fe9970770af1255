#pragma once
// The pen (type 5505): follows the pointer with its picture 10 pixels up and left of it; a press starts
// a freehand stroke (line mode 0) or a straight line (line mode 1) wherever the pointer is.
#include "ADBasePen.h"
#include "ADRotateShape.h"

class ADPen : public ADBasePen {
public:
    static constexpr const char* kObjectName = "Penna tool";

    ADPen();

    void SetFileSystem(ADBaseFileSystem* fileSystem) override;
    void Draw(ADDeviceContext* dc) override;
    int32_t MouseDown(int32_t px, int32_t py) override;
    int32_t MouseMove(int32_t px, int32_t py) override;
    void MouseUp(int32_t px, int32_t py) override;

    ADRotateShape outline;
    bool pressed = false;
    double angle = 1.5707963267948966;
    ADToolPoint pivot{80, 60};

private:
    int32_t DrawAction() const { return lineMode == 1 ? TA_LINE : TA_FREEHAND; }
};
