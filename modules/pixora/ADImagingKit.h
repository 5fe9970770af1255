#pragma once
// The one door to the imaging library: everything the pictures of this module need from it, and
// nothing else. No library type or exception leaves this file pair; every call reports failure by
// its result.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ADBaseFileSystem.h"

// Where a picture file comes from: its bytes when memory is set, else the file of that name.
struct ADKitSource {
    std::string name;
    const std::string* memory = nullptr;
};

struct ADKitInfo {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
};

// A decoded picture: 8 bits per pixel (palette indices) or 32 (blue, green, red, alpha), rows
// tightly packed, top row first unless bottomUp.
struct ADKitBitmap {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
    bool bottomUp = false;
    std::vector<uint8_t> bits;
    // 256 entries of blue, green, red, reserved; zero past the file's own colours.
    std::array<uint8_t, 1024> palette{};

    int32_t BytesPerLine() const { return width * (bitsPerPixel / 8); }
    const uint8_t* Row(int32_t i) const { return bits.data() + static_cast<size_t>(i) * BytesPerLine(); }
};

enum class ADKitFormat { JPEG, BMP, TIFF };

namespace ADImagingKit {

// No picture file larger than this is read, from disk or through the game's file system: it is more
// than the largest picture the kit accepts (64 mega-pixels of 4 bytes) needs.
constexpr int64_t kMaxFileBytes = kMaxGameFileBytes;

// Width, height and depth from the file's header, without decoding the pixels. The depth is the one
// the file stores (an 8-bit palette file 8, a 4-bit one 4, a true-colour file 24 or 32) where the
// header says; otherwise palette files report 8 and true-colour files 24, or 32 with alpha.
bool FileInfo(const ADKitSource& source, ADKitInfo& info);

// Palette files keep their indices and their palette in the file's order. A true-colour file is
// mapped onto mapOnto (1024 bytes; nearest colour) and gets that palette, so a caller can keep a
// palette that other pictures already use; without mapOnto it is reduced to at most 256 colours of
// its own (no dithering) and gets the reduced palette.
bool Load8(const ADKitSource& source, ADKitBitmap& out, const uint8_t* mapOnto = nullptr);

// Blue, green, red, alpha; files without alpha read as opaque.
bool Load32(const ADKitSource& source, ADKitBitmap& out);

// Nearest-pixel resize to width x height (both at least 1).
bool Resize(ADKitBitmap& bitmap, int32_t width, int32_t height);

void SetRowOrder(ADKitBitmap& bitmap, bool bottomUp);

// Colour-resolution conversion of caller memory: 32-bit pixels (blue, green, red, alpha; stride32
// bytes per row) to indices of the given 1024-byte palette (stride8 bytes per row), both in the same
// row order. The option's high word selects the method: 2 to 8 error diffusion (Floyd-Steinberg,
// rows walked in memory order), anything else the nearest colour. Ties and duplicate palette
// entries go to the lowest index.
void ReduceTo8(const uint8_t* bgra, int32_t stride32, int32_t width, int32_t height, const uint8_t* palette,
               int32_t option, uint8_t* indices, int32_t stride8);

// Writes caller memory as a picture file: 8 bits with the palette or 32-bit colour (alpha dropped).
// The format a picture is saved in, by the name's extension without regard to case: ".jpg", ".bmp",
// ".tif". Any other extension (or none) gives false: nothing is written.
bool FormatForName(const std::string& name, ADKitFormat& format);

bool Save8(const std::string& name, ADKitFormat format, const uint8_t* indices, int32_t stride, int32_t width,
           int32_t height, bool bottomUp, const uint8_t* palette);
bool Save32(const std::string& name, ADKitFormat format, const uint8_t* bgra, int32_t stride, int32_t width,
            int32_t height, bool bottomUp);

} // namespace ADImagingKit
