#include "ADIndexRow.h"

#include <cstring>

namespace {

constexpr uint64_t kEveryByte = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;
constexpr int32_t kChunk = 8;

// Whether one of the eight bytes of v is zero (the classic bit trick: exact, no false hits).
bool HasZeroByte(uint64_t v) {
    return ((v - kEveryByte) & ~v & kHighBits) != 0;
}

// Eight pixels at a time: a chunk without the key is mapped without a test per pixel, a chunk of
// nothing but the key is skipped whole, and only mixed chunks (a sprite's edge) go pixel by pixel.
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

void ADMapIndexRow(const uint8_t* in, uint32_t* out, int32_t count, const ADColourTable& colours,
                   int32_t key) {
    if (key < 0 || key > 255) {
        for (int32_t i = 0; i < count; ++i) {
            out[i] = colours[in[i]];
        }
        return;
    }
    MapRowSkippingKey(in, out, count, colours, static_cast<uint8_t>(key));
}
