#pragma once
// The protractor (type 5503): a half circle dragged by its body and turned by three handles (hot spots
// 4, 5 and 6 at the right end, the left end and the top of its arc). While the pointer rests over it,
// it shows the angle of the pointer's direction seen from its centre, in whole degrees.
#include <cstdint>
#include <optional>

#include "ADBaseGrad.h"
#include "ADRotateShape.h"

class ADGrad : public ADBaseGrad {
public:
    static constexpr const char* kObjectName = "Gradskiva tool";
    static constexpr int32_t kGrip = 1;
    static constexpr int32_t kRightHandle = 4;
    static constexpr int32_t kLeftHandle = 5;
    static constexpr int32_t kTopHandle = 6;
    static constexpr int32_t kNoPointer = -90000;

    ADGrad();

    void SetFileSystem(ADBaseFileSystem* fileSystem) override;
    void Draw(ADDeviceContext* dc) override;
    int32_t MouseDown(int32_t px, int32_t py) override;
    int32_t MouseMove(int32_t px, int32_t py) override;
    void MouseUp(int32_t px, int32_t py) override;

    // Where the line from the centre to the pointer point crosses the edge (hot spots 5 to 6, then 6 to
    // 4), relative to the pivot: on the pointer's side, or for a pointer below the straight edge on the
    // other side of the centre; false when it crosses neither or a hot spot is missing.
    bool EdgePoint(ADToolPoint pointer, ADToolPoint& edge);
    // The reading in whole degrees for the pointer point, none when no read-out is shown.
    std::optional<int32_t> Reading(ADToolPoint* edgeOut = nullptr);

    ADRotateShape outline;
    bool active = false;
    bool turning = false;
    int32_t turningKind = 0; // 0, 1 or 2: the angle offsets 0, pi, -pi/2
    double angle = 1.5707963267948966;
    ADToolPoint pivot{80, 60};
    ADToolPoint grip;                        // pivot-relative
    ADToolPoint pointerPoint{kNoPointer, 0}; // pivot-relative; x = kNoPointer: no read-out

private:
    ADToolPoint GripCentre();
};
