#include "ADScreenBlit.h"

#include <algorithm>
#include <cstring>

#include "ADBaseGE256.h"

ADIndexView ADViewOf(ADBaseGE256* picture) {
    if (picture == nullptr || picture->Pixels() == nullptr || picture->Width() <= 0 ||
        picture->Height() <= 0) {
        return {};
    }
    const int32_t w = picture->Width();
    const int32_t h = picture->Height();
    // Stored row 0 is the bottom line.
    return {picture->Pixels() + static_cast<ptrdiff_t>(h - 1) * w, -static_cast<ptrdiff_t>(w), w, h};
}

ADBlitPart ADClipPart(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t width, int32_t height,
                      int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth, int32_t targetHeight) {
    // 64-bit arithmetic: callers pass whatever the game data says.
    int64_t dx = x, dy = y, fx = sx, fy = sy, w = width, h = height;
    auto clipStart = [](int64_t& a, int64_t& b, int64_t& size) {
        const int64_t cut = std::max<int64_t>({0, -a, -b});
        a += cut;
        b += cut;
        size -= cut;
    };
    clipStart(dx, fx, w);
    clipStart(dy, fy, h);
    w = std::min({w, targetWidth - dx, sourceWidth - fx});
    h = std::min({h, targetHeight - dy, sourceHeight - fy});
    if (w <= 0 || h <= 0) {
        return {};
    }
    return {static_cast<int32_t>(dx), static_cast<int32_t>(dy), static_cast<int32_t>(fx),
            static_cast<int32_t>(fy), static_cast<int32_t>(w),  static_cast<int32_t>(h)};
}

namespace {

constexpr uint64_t kEveryByte = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;
constexpr int32_t kChunk = 8;

// Whether one of the eight bytes of v is zero (the classic bit trick: exact, no false hits).
bool HasZeroByte(uint64_t v) {
    return ((v - kEveryByte) & ~v & kHighBits) != 0;
}

// One row of the transparent copy, eight pixels at a time: a chunk without the key is mapped without
// a test per pixel, a chunk of nothing but the key is skipped whole, and only mixed chunks (a sprite's
// edge) go pixel by pixel.
void MapRowSkippingKey(const uint8_t* in, uint32_t* out, int32_t width, const ADColourTable& colours,
                       uint8_t key) {
    const uint64_t keys = kEveryByte * key;
    int32_t i = 0;
    for (; i + kChunk <= width; i += kChunk) {
        uint64_t chunk = 0;
        std::memcpy(&chunk, in + i, sizeof chunk);
        if (chunk == keys) {
            continue;
        }
        if (!HasZeroByte(chunk ^ keys)) {
            for (int32_t k = 0; k < kChunk; ++k) {
                out[i + k] = colours[in[i + k]];
            }
            continue;
        }
        for (int32_t k = 0; k < kChunk; ++k) {
            if (in[i + k] != key) {
                out[i + k] = colours[in[i + k]];
            }
        }
    }
    for (; i < width; ++i) {
        if (in[i] != key) {
            out[i] = colours[in[i]];
        }
    }
}

} // namespace

ADBlitPart ADMapIndices(const ADIndexView& source, int32_t sx, int32_t sy, int32_t width, int32_t height,
                        const ADPixelTarget<uint32_t>& target, int32_t x, int32_t y,
                        const ADColourTable& colours, int32_t key) {
    if (source.top == nullptr || target.pixels == nullptr) {
        return {};
    }
    const ADBlitPart part =
        ADClipPart(x, y, sx, sy, width, height, source.width, source.height, target.width, target.height);
    for (int32_t row = 0; row < part.height; ++row) {
        const uint8_t* in = source.Line(part.sy + row) + part.sx;
        uint32_t* out = target.Line(part.y + row) + part.x;
        if (key < 0 || key > 255) {
            for (int32_t i = 0; i < part.width; ++i) {
                out[i] = colours[in[i]];
            }
        } else {
            MapRowSkippingKey(in, out, part.width, colours, static_cast<uint8_t>(key));
        }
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
    const ADBlitPart part = ADClipPart(x, y, 0, 0, source.width, source.height, source.width, source.height,
                                       target.width, target.height);
    for (int32_t row = 0; row < part.height; ++row) {
        std::memcpy(target.Line(part.y + row) + part.x, source.Line(part.sy + row) + part.sx,
                    static_cast<size_t>(part.width) * sizeof(uint32_t));
    }
    return part;
}
