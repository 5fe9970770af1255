/*
 * Keeps the one module-wide palette record and fills its header as a 40-byte 8-bit bitmap header.
 */
#include "ADSharedPalette.h"

#include <cstring>

namespace {
ADSharedPalette modulePalette{};

// Writes in host byte order, at any alignment.
void Put32(uint8_t* at, int32_t value) {
    std::memcpy(at, &value, 4);
}
} // namespace

ADSharedPalette& ADModulePalette() {
    return modulePalette;
}

void ADFillBitmapHeader(uint8_t* header, int32_t width, int32_t height) {
    std::memset(header, 0, 40);
    Put32(header, 40);
    Put32(header + 4, width);
    Put32(header + 8, height);
    header[12] = 1; // planes
    header[14] = 8; // bits per pixel
}
