#pragma once
// An 8-bit picture in the game palette, rows top-down, and its encodings.
#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

class ADGamePalette;

class ADIndexedPicture {
public:
    ADIndexedPicture() = default;
    ADIndexedPicture(int width, int height, uint8_t fill = 0);

    int Width() const { return width; }
    int Height() const { return height; }
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void Set(int x, int y, uint8_t index) { pixels[static_cast<size_t>(y) * width + x] = index; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }

    // Reduces a Cairo ARGB32 or RGB24 surface to the palette. Pixels with less than half alpha become
    // seeThrough: index 11 for pictures shown on the screen (the screen engine's transparent index),
    // index 0 for pictures copied into other pictures (glyph sheets). With dither, a 4 x 4 ordered
    // dither smooths gradients.
    static ADIndexedPicture FromSurface(cairo_surface_t* surface, const ADGamePalette& palette, bool dither,
                                        uint8_t seeThrough);

    // Windows BMP, 8 bits per pixel, 256-entry colour table, rows bottom-up.
    std::vector<uint8_t> EncodeBmp(const ADGamePalette& palette) const;

    // Baseline TIFF, one strip, 8-bit palette colour, uncompressed. Empty on failure.
    std::vector<uint8_t> EncodeTiff(const ADGamePalette& palette) const;

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};
