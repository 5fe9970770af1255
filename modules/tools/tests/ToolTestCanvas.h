#pragma once
// A white 32-bit canvas with a device context over it, for tests that look at the pixels a tool draws.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ADDeviceContext.h"

class ToolTestCanvas {
public:
    ToolTestCanvas(int32_t width, int32_t height) : width(width), height(height) {
        // The game finds fonts.conf beside the program; the test programs live elsewhere.
        if (const char* bin = std::getenv("VOLLO_BIN_DIR");
            bin != nullptr && std::getenv("VOLLO_FONTS_CONF") == nullptr) {
            setenv("VOLLO_FONTS_CONF", (std::string(bin) + "/fonts.conf").c_str(), 1);
        }
        pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0x00FFFFFFu);
        dc = ADCreateDeviceContext(pixels.data(), width, height, width * 4);
    }

    // The pixel as 0x00BBGGRR, the device context's colour form.
    ADColor At(int32_t x, int32_t y) const {
        const uint32_t rgb =
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
    }
    // How many pixels of the box (right and bottom excluded) have exactly this colour.
    int Count(int32_t left, int32_t top, int32_t right, int32_t bottom, ADColor colour) const {
        int n = 0;
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) {
                n += At(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }
    // Pixels of the box that are neither white nor black (text drawn in a colour, with its smoothing).
    int Coloured(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
        int n = 0;
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) {
                n += At(x, y) != 0xFFFFFF && At(x, y) != 0 ? 1 : 0;
            }
        }
        return n;
    }

    int32_t width;
    int32_t height;
    std::vector<uint32_t> pixels;
    std::unique_ptr<ADDeviceContext> dc;
};
