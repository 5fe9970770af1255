#pragma once
// A white frame with the real device context over it, for pixel checks of what the engine draws.
#include <cstdint>
#include <memory>
#include <vector>

#include "ADDeviceContext.h"

struct TestFrame {
    static constexpr uint32_t kWhite = 0xFFFFFF;
    int32_t width;
    int32_t height;
    std::vector<uint32_t> pixels;
    std::unique_ptr<ADDeviceContext> dc;

    explicit TestFrame(int32_t w = 640, int32_t h = 480)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), kWhite),
          dc(ADCreateDeviceContext(pixels.data(), w, h, w * 4)) {}

    uint32_t At(int32_t x, int32_t y) const { return dc->GetPixel(x, y); }
    // Pixels in [left, right) x [top, bottom) that are not white.
    int32_t Inked(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
        int32_t count = 0;
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) {
                count += At(x, y) != kWhite ? 1 : 0;
            }
        }
        return count;
    }
};
