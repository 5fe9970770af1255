#pragma once
// The fields every picture kind has right after the plug-in object's own: the loaded flag (an
// object's first own field, which the probe messages read), the size and the pixel buffer. Rows are
// stored bottom-up: stored row 0 is the bottom line.
#include <cstdint>

class ADPictureData {
public:
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    const uint8_t* Pixels() const { return pixels; }
    uint8_t* Pixels() { return pixels; }

protected:
    ~ADPictureData() = default;

    bool loaded = false;
    int32_t width = 0;
    int32_t height = 0;
    uint8_t* pixels = nullptr;
};
