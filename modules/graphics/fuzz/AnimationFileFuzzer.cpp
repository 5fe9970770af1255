// libFuzzer target for the animation file reader, through to the templates of an animation set.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ADAnimation.h"
#include "ADAnimationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const ADAnimationEntry& entry : ADParseAnimationFile(bytes)) {
        if (entry.id == -1) {
            __builtin_trap();
        }
        // Build and run the template as a user would: every frame must be reachable and printable.
        ADAnimation animation;
        animation.Bind(nullptr, entry.id);
        for (const auto& f : entry.frames) {
            animation.AddFrame(f[0], f[1], f[2], f[3], f[4], f[5]);
        }
        for (int step = 0; step < 16; ++step) {
            animation.Advance();
            animation.DrawToDC(nullptr, 0, 0, true);
            if (animation.FrameCount() > 0 && animation.CurrentFrame() >= animation.FrameCount()) {
                __builtin_trap();
            }
        }
        animation.FrameText(animation.CurrentFrame());
    }
    return 0;
}
