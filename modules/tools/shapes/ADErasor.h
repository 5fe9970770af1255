#pragma once
// The eraser (type 5504): follows the pointer with its tip; while pressed it asks the problem-screen
// object to erase the 15 by 15 square that ends at its tip.
#include "ADBaseErasor.h"
#include "ADRotateShape.h"

class ADErasor : public ADBaseErasor {
public:
    static constexpr const char* kObjectName = "Suddgummi tool";

    ADErasor();

    void SetFileSystem(ADBaseFileSystem* fileSystem) override;
    void Draw(ADDeviceContext* dc) override;
    int32_t MouseDown(int32_t px, int32_t py) override;
    int32_t MouseMove(int32_t px, int32_t py) override;
    void MouseUp(int32_t px, int32_t py) override;

    ADRotateShape outline;
    bool pressed = false;
    double angle = 1.5707963267948966;
};
