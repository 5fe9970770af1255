#pragma once
// The diagram tool (type 5508): follows the pointer over the draw engine's diagram grid, marks the
// nearest grid point with a cross and shows its coordinates 20 pixels below and right of the pointer;
// a click on the grid passes the grid point to the grid.
#include <cstdint>

#include "ADBaseDiagram.h"

class ADDiagram : public ADBaseDiagram {
public:
    static constexpr const char* kObjectName = "Diagram tool";

    ADDiagram();

    void Draw(ADDeviceContext* dc) override;
    int32_t MouseDown(int32_t px, int32_t py) override;
    int32_t MouseMove(int32_t px, int32_t py) override;
    void MouseUp(int32_t px, int32_t py) override;

private:
    bool OverGrid(int32_t px, int32_t py) const;
};
