#pragma once
// The pixel copies of the screen engine: palette pictures and surfaces (one index per pixel) mapped
// through a colour table onto 32-bit pixels, or copied index by index, with one colour-key index left out.
#include <array>
#include <cstddef>
#include <cstdint>

#include "ADColourTable.h"

class ADBaseGE256;

// A view of index pixels, top line first; rowStep is negative for pictures stored bottom-up.
struct ADIndexView {
    const uint8_t* top = nullptr;
    ptrdiff_t rowStep = 0;
    int32_t width = 0;
    int32_t height = 0;

    const uint8_t* Line(int32_t y) const { return top + rowStep * y; }
};

// A palette picture seen top-down (empty view when it holds no pixels).
ADIndexView ADViewOf(ADBaseGE256* picture);

template <class Pixel> struct ADPixelTarget {
    Pixel* pixels = nullptr;
    ptrdiff_t rowStep = 0; // in pixels
    int32_t width = 0;
    int32_t height = 0;

    Pixel* Line(int32_t y) const { return pixels + rowStep * y; }
};

// The part of a copy that lies inside both the source and the target, or an empty part.
struct ADBlitPart {
    int32_t x = 0, y = 0, sx = 0, sy = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};
ADBlitPart ADClipPart(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t width, int32_t height,
                      int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth, int32_t targetHeight);

// Draws source part (sx, sy, width, height) at (x, y); pixels of index key (-1: none) are skipped.
// Each copy answers the part of the target it covered.
ADBlitPart ADMapIndices(const ADIndexView& source, int32_t sx, int32_t sy, int32_t width, int32_t height,
                        const ADPixelTarget<uint32_t>& target, int32_t x, int32_t y,
                        const ADColourTable& colours, int32_t key);
ADBlitPart ADCopyIndices(const ADIndexView& source, int32_t sx, int32_t sy, int32_t width, int32_t height,
                         const ADPixelTarget<uint8_t>& target, int32_t x, int32_t y, int32_t key);
ADBlitPart ADCopyPixels(const ADPixelTarget<uint32_t>& source, const ADPixelTarget<uint32_t>& target,
                        int32_t x, int32_t y);
