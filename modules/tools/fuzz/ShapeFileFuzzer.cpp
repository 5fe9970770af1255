// libFuzzer target for the tool shape file reader: whatever the line holds, the outline parses, turns,
// measures and answers hot-spot questions without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ADRotateShape.h"
#include "ADToolGeometry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ADRotateShape shape;
    shape.ParseLine(std::string(reinterpret_cast<const char*>(data), size));
    for (const double angle : {ADToolGeometry::kPi / 2, 1.0, 90.0}) {
        shape.SetAngle(angle);
        const ADToolBounds bounds = shape.ShapeBounds();
        if (shape.HasPoints() && (bounds.minX > bounds.maxX || bounds.minY > bounds.maxY)) {
            __builtin_trap();
        }
        const ADHotSpot* spot = shape.HotSpotAt({3, -7});
        if (spot != nullptr && spot->id != shape.HotSpotById(spot->id)->id) {
            __builtin_trap();
        }
    }
    return 0;
}
