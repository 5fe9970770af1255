/*
 * Clips rectangle copies against both their source and their target, then copies them row by row.
 * ADClipPart trims a requested part to what lies inside both buffers. Each copy function then
 * walks the clipped rows through Line, so bottom-up pictures (a negative rowStep from ADViewOf)
 * and top-down buffers go through the same loop. Index sources are either mapped through a colour
 * table or copied index by index, with the key left out. True-colour sources are copied a line at
 * a time. Every copy returns the clipped part, so its caller can note what was written.
 */
#include "ADScreenBlit.h"

#include <algorithm>
#include <cstring>

#include "ADBaseGE256.h"
#include "ADIndexRow.h"

ADIndexView ADViewOf(ADBaseGE256* picture) {
    if (picture == nullptr || picture->Pixels() == nullptr || picture->Width() <= 0 ||
        picture->Height() <= 0) {
        return {};
    }
    const int32_t w = picture->Width();
    // top points at the last stored row and each step goes back one row: for w = 4 and h = 3, top
    // is Pixels() + 8 and Line(1) is Pixels() + 4.
    const int32_t h = picture->Height();
    // Stored row 0 is the bottom line.
    return {picture->Pixels() + static_cast<ptrdiff_t>(h - 1) * w, -static_cast<ptrdiff_t>(w), w, h};
}

ADBlitPart ADClipPart(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t width, int32_t height,
                      int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth, int32_t targetHeight) {
    // 64-bit arithmetic: callers pass whatever the game data says.
    int64_t dx = x, dy = y, fx = sx, fy = sy, w = width, h = height;
    auto clipStart = [](int64_t& a, int64_t& b, int64_t& size) {
        // The cut is how far the target start or the source start lies below zero. Both starts
        // move by the same cut, so source and target stay aligned, and the size shrinks to match:
        // x = -5, sx = 2, width = 10 gives dx = 0, fx = 7, w = 5.
        const int64_t cut = std::max<int64_t>({0, -a, -b});
        a += cut;
        b += cut;
        size -= cut;
    };
    clipStart(dx, fx, w);
    clipStart(dy, fy, h);
    // The far edge is trimmed to what is left in the target and in the source: targetWidth 640, dx
    // 600, w 96 gives w = 40.
    w = std::min({w, targetWidth - dx, sourceWidth - fx});
    h = std::min({h, targetHeight - dy, sourceHeight - fy});
    // A part wholly outside either buffer ends with a size of zero or less and comes back as the
    // all-zero part, which Empty reports.
    if (w <= 0 || h <= 0) {
        return {};
    }
    // Here dx and fx are at least zero and end inside their 32-bit widths, so the narrowing keeps
    // every value.
    return {static_cast<int32_t>(dx), static_cast<int32_t>(dy), static_cast<int32_t>(fx),
            static_cast<int32_t>(fy), static_cast<int32_t>(w),  static_cast<int32_t>(h)};
}

ADBlitPart ADMapIndices(const ADIndexView& source, int32_t sx, int32_t sy, int32_t width, int32_t height,
                        const ADPixelTarget<uint32_t>& target, int32_t x, int32_t y,
                        const ADColourTable& colours, int32_t key) {
    // A missing source or target draws nothing and returns an empty part, so nothing is noted.
    if (source.top == nullptr || target.pixels == nullptr) {
        return {};
    }
    const ADBlitPart part =
        ADClipPart(x, y, sx, sy, width, height, source.width, source.height, target.width, target.height);
    for (int32_t row = 0; row < part.height; ++row) {
        ADMapIndexRow(source.Line(part.sy + row) + part.sx, target.Line(part.y + row) + part.x, part.width,
                      colours, key);
    }
    return part;
}

ADBlitPart ADCopyIndices(const ADIndexView& source, int32_t sx, int32_t sy, int32_t width, int32_t height,
                         const ADPixelTarget<uint8_t>& target, int32_t x, int32_t y, int32_t key) {
    if (source.top == nullptr || target.pixels == nullptr) {
        return {};
    }
    const ADBlitPart part =
        ADClipPart(x, y, sx, sy, width, height, source.width, source.height, target.width, target.height);
    for (int32_t row = 0; row < part.height; ++row) {
        const uint8_t* in = source.Line(part.sy + row) + part.sx;
        uint8_t* out = target.Line(part.y + row) + part.x;
        for (int32_t i = 0; i < part.width; ++i) {
            // key is an int32_t, so -1 never equals an 8-bit index and every pixel is copied.
            if (in[i] != key) {
                out[i] = in[i];
            }
        }
    }
    return part;
}

ADBlitPart ADCopyPixels(const ADPixelTarget<uint32_t>& source, const ADPixelTarget<uint32_t>& target,
                        int32_t x, int32_t y) {
    if (source.pixels == nullptr || target.pixels == nullptr) {
        return {};
    }
    // The whole source is placed at (x, y). A negative x or y still moves the source start inward
    // through the cut.
    const ADBlitPart part = ADClipPart(x, y, 0, 0, source.width, source.height, source.width, source.height,
                                       target.width, target.height);
    for (int32_t row = 0; row < part.height; ++row) {
        std::memcpy(target.Line(part.y + row) + part.x, source.Line(part.sy + row) + part.sx,
                    static_cast<size_t>(part.width) * sizeof(uint32_t));
    }
    return part;
}
