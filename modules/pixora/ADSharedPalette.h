#pragma once
// The module-wide drawing header (40 bytes) and the colour table that directly follows it (256
// entries of blue, green, red, reserved). All zero when the module is loaded; every palette
// picture draws and converts with it, and loading an 8-bit file replaces it.
#include <cstdint>

struct ADSharedPalette {
    uint8_t header[40];
    uint8_t table[1024];
};

ADSharedPalette& ADModulePalette();

// The header as a device-independent bitmap header of an 8-bit picture of that size.
void ADFillBitmapHeader(uint8_t* header, int32_t width, int32_t height);
