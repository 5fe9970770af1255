#pragma once
// Unsigned integers stored in a byte string, as file headers keep them (BMP, TIFF, RIFF): `size`
// bytes (1 to 4) from `at`, least significant first unless bigEndian. The caller checks that the
// bytes are there.
#include <cstddef>
#include <cstdint>
#include <string>

inline uint32_t ADReadUnsigned(const std::string& bytes, size_t at, size_t size, bool bigEndian = false) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        const uint32_t byte = static_cast<unsigned char>(bytes[at + i]);
        value |= bigEndian ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
    }
    return value;
}
