#pragma once
// A picture palette as pixel values: 256 entries of 0x00RRGGBB, made from the palette's stored
// entries of blue, green, red and a reserved byte (as BMP files and the pictures keep them).
#include <array>
#include <cstddef>
#include <cstdint>

using ADColourTable = std::array<uint32_t, 256>;

inline ADColourTable ADColourTableFromBgrx(const uint8_t* entries) {
    ADColourTable table{};
    for (size_t i = 0; i < table.size(); ++i) {
        const uint8_t* e = entries + 4 * i;
        table[i] = (static_cast<uint32_t>(e[2]) << 16) | (static_cast<uint32_t>(e[1]) << 8) | e[0];
    }
    return table;
}
