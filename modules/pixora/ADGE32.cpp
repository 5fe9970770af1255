/*
 * Keeps a 32-bit picture with four bytes per pixel in blue, green, red, alpha order, stored
 * bottom-up in one block allocated by Create. Loading reads the file's size, creates the buffer
 * and copies the decoded bitmap into it. Positioned draws take top-down coordinates and go through
 * ForPart for a clipped rectangle or ForStretched for nearest-neighbour scaling. Each hands every
 * pixel pair to a small lambda that copies, blends by a weight or skips a key colour. Alpha moves
 * to and from an 8-bit picture of the same size, and screen output goes pixel by pixel through the
 * device context.
 */
#include "ADGE32.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ADBaseGE8.h"
#include "ADDeviceContext.h"
#include "ADImagingKit.h"
#include "ADPictureSource.h"
#include "ADRectClip.h"

namespace {
// DrawPartToDC returns this when it has no context or no buffer.
constexpr int32_t kDrawFailed = -1;

// Mixes blue, green and red of source into target by the weight a (1 to 254): 255 copies, 0 keeps.
inline void Mix(uint8_t* target, const uint8_t* source, uint32_t a) {
    if (a == 255) {
        std::memcpy(target, source, 3);
    } else if (a != 0) {
        for (int c = 0; c < 3; ++c) {
            // Each channel is weighted a/256 against (256 - a)/256, so a 128, source 200 and
            // target 100 give (25600 + 12800) / 256 = 150. The alpha byte is never touched.
            target[c] = static_cast<uint8_t>((source[c] * a + target[c] * (256 - a)) / 256);
        }
    }
}

// The key holds the first stored byte (blue) in bits 16 to 23 and the third (red) in the low byte,
// so 0x0000FF matches pure red.
inline bool SameColour(const uint8_t* pixel, uint32_t key) {
    return pixel[0] == ((key >> 16) & 0xff) && pixel[1] == ((key >> 8) & 0xff) && pixel[2] == (key & 0xff);
}

// Also fails for a null 8-bit picture or one without a buffer, while a's own buffer is left for
// the callers to check.
bool SameSize(const ADBaseGE32* a, const ADBaseGE8* b) {
    return b != nullptr && a->Width() == b->Width() && a->Height() == b->Height() && b->Pixels() != nullptr;
}

} // namespace

// There is no row padding here: the size is width * 4 * height, computed in 64 bits, and Free runs
// first so a failure leaves the picture empty.
bool ADGE32::Create(int32_t newWidth, int32_t newHeight) {
    Free();
    if (newWidth < 0 || newHeight < 0) {
        return false;
    }
    const uint64_t bytes = static_cast<uint64_t>(newWidth) * 4 * static_cast<uint64_t>(newHeight);
    if (!ADEnoughMemoryFor(bytes) || !block.Allocate(bytes)) {
        return false;
    }
    pixels = block.Data();
    width = newWidth;
    height = newHeight;
    loaded = true;
    return true;
}

int32_t ADGE32::Free() {
    block.Release();
    pixels = nullptr;
    width = 0;
    height = 0;
    loaded = false;
    return 0;
}

// The size comes from the file itself, so the picture matches the file one to one.
bool ADGE32::Load(const std::string& name, ADBaseFileSystem* files) {
    ADKitInfo info;
    if (!ADPictureFileInfo(name, files, info)) {
        return false;
    }
    return LoadSized(name, info.width, info.height, files);
}

// A failed read frees the fresh buffer so the picture is not left marked as loaded.
bool ADGE32::LoadSized(const std::string& name, int32_t newWidth, int32_t newHeight,
                       ADBaseFileSystem* files) {
    if (!Create(newWidth, newHeight)) {
        return false;
    }
    if (!LoadPicture32(name, files)) {
        Free();
        return false;
    }
    return true;
}

bool ADGE32::LoadPicture32(const std::string& name, ADBaseFileSystem* files) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    std::string storage;
    ADKitSource source;
    ADKitBitmap bitmap;
    // The decoded bitmap is resized to the buffer, which lets LoadSized scale a file to any
    // requested size.
    if (!ADPictureSourceOf(name, files, storage, source) || !ADImagingKit::Load32(source, bitmap) ||
        !ADImagingKit::Resize(bitmap, width, height)) {
        return false;
    }
    ADImagingKit::SetRowOrder(bitmap, true);
    std::memcpy(pixels, bitmap.bits.data(), bitmap.bits.size());
    return true;
}

// Writes the same four bytes into every pixel, stored as blue, green, red, alpha.
bool ADGE32::Fill(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    const uint8_t pixel[4] = {blue, green, red, alpha};
    const size_t count = static_cast<size_t>(width) * height;
    for (size_t i = 0; pixels != nullptr && i < count; ++i) {
        std::memcpy(pixels + i * 4, pixel, 4);
    }
    return true;
}

// Colour bytes come from colour and alpha bytes from the 8-bit picture, whose rows are stepped by
// its RowLength rather than by width. All three pictures must have the same size.
bool ADGE32::SetAlphaPair(ADBaseGE8* alpha, ADBaseGE32* colour) {
    if (colour == nullptr || !SameSize(this, alpha) || colour->Width() != width ||
        colour->Height() != height || pixels == nullptr || colour->Pixels() == nullptr) {
        return false;
    }
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* a = alpha->Pixels() + static_cast<size_t>(row) * alpha->RowLength();
        const uint8_t* c = colour->Pixels() + static_cast<size_t>(row) * width * 4;
        uint8_t* to = At(0, row);
        for (int32_t i = 0; i < width; ++i) {
            std::memcpy(to + i * 4, c + i * 4, 3);
            to[i * 4 + 3] = a[i];
        }
    }
    return true;
}

// Writes each pixel's fourth byte into the 8-bit picture, stepping its rows by RowLength.
bool ADGE32::ExtractAlpha(ADBaseGE8* target) {
    if (!SameSize(this, target) || pixels == nullptr) {
        return false;
    }
    for (int32_t row = 0; row < height; ++row) {
        uint8_t* to = target->Pixels() + static_cast<size_t>(row) * target->RowLength();
        const uint8_t* from = At(0, row);
        for (int32_t i = 0; i < width; ++i) {
            to[i] = from[i * 4 + 3];
        }
    }
    return true;
}

// Shared by the rectangle draws: it clips once, then calls visit(target pixel, source pixel) for
// each pixel that remains. A null source returns false, and an empty or clipped-away part returns
// true.
template <class Visit>
bool ADGE32::ForPart(int32_t x, int32_t y, ADBaseGE32* source, int32_t sx, int32_t sy, int32_t w, int32_t h,
                     Visit visit) {
    if (source == nullptr) {
        return false;
    }
    // y and sy count from the top and become stored rows. With a height of 10, y 2 and h 3, r.y is
    // 5, so stored rows 5 to 7 receive the part, which are top-down rows 4 down to 2.
    ADCopyRect r{x, height - y - h, sx, source->Height() - sy - h, w, h};
    if (pixels == nullptr || source->Pixels() == nullptr ||
        !ADClipCopy(r, width, height, source->Width(), source->Height())) {
        return true;
    }
    for (int32_t row = 0; row < r.h; ++row) {
        const uint8_t* from =
            source->Pixels() + (static_cast<size_t>(r.sy + row) * source->Width() + r.sx) * 4;
        uint8_t* to = At(r.x, r.y + row);
        for (int32_t i = 0; i < r.w; ++i) {
            visit(to + i * 4, from + i * 4);
        }
    }
    return true;
}

// Scales the whole source to w by h at x, y without a clip rectangle, skipping rows and columns
// outside this picture one at a time.
template <class Visit>
bool ADGE32::ForStretched(int32_t x, int32_t y, int32_t w, int32_t h, ADBaseGE32* source, Visit visit) {
    if (source == nullptr) {
        return false;
    }
    const int32_t sourceWidth = source->Width();
    const int32_t sourceHeight = source->Height();
    if (pixels == nullptr || source->Pixels() == nullptr || w <= 0 || h <= 0 || sourceWidth <= 0 ||
        sourceHeight <= 0) {
        return true;
    }
    // The loop starts at -y when y is negative, and the 64-bit sum keeps y + j from overflowing
    // near the int32 limit.
    for (int32_t j = std::max(0, -y); j < h && static_cast<int64_t>(y) + j < height; ++j) {
        // Output row j takes source top-down row sourceHeight * j / h, read from stored row
        // sourceHeight - 1 minus that value.
        const int32_t sourceTop = static_cast<int32_t>(static_cast<int64_t>(sourceHeight) * j / h);
        const uint8_t* line =
            source->Pixels() + static_cast<size_t>(sourceHeight - 1 - sourceTop) * sourceWidth * 4;
        uint8_t* to = At(0, height - 1 - (y + j));
        for (int32_t i = std::max(0, -x); i < w && static_cast<int64_t>(x) + i < width; ++i) {
            const int32_t column = static_cast<int32_t>(static_cast<int64_t>(sourceWidth) * i / w);
            visit(to + static_cast<size_t>(x + i) * 4, line + static_cast<size_t>(column) * 4);
        }
    }
    return true;
}

bool ADGE32::BlendFrom(ADBaseGE32* source, int32_t x, int32_t y) {
    if (source == nullptr) {
        return false;
    }
    // Blends the whole source at x, y, weighted by its own alpha.
    return BlendPart(x, y, source, 0, 0, source->Width(), source->Height());
}

bool ADGE32::BlendPart(int32_t x, int32_t y, ADBaseGE32* source, int32_t sx, int32_t sy, int32_t w,
                       int32_t h) {
    // Source alpha is the weight, so 255 copies the colour and 0 leaves the target as it was.
    return ForPart(x, y, source, sx, sy, w, h,
                   [](uint8_t* to, const uint8_t* from) { Mix(to, from, from[3]); });
}

// The weight for each pixel comes from the 8-bit picture instead of from colour's alpha, and all
// three pictures must have the same size.
bool ADGE32::BlendWithMask(ADBaseGE32* colour, ADBaseGE8* alpha) {
    if (colour == nullptr || !SameSize(this, alpha) || colour->Width() != width ||
        colour->Height() != height || pixels == nullptr || colour->Pixels() == nullptr) {
        return false;
    }
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* e = alpha->Pixels() + static_cast<size_t>(row) * alpha->RowLength();
        const uint8_t* c = colour->Pixels() + static_cast<size_t>(row) * width * 4;
        uint8_t* to = At(0, row);
        for (int32_t i = 0; i < width; ++i) {
            Mix(to + i * 4, c + i * 4, e[i]);
        }
    }
    return true;
}

bool ADGE32::BlendPartOpacity(int32_t x, int32_t y, ADBaseGE32* source, int32_t sx, int32_t sy, int32_t w,
                              int32_t h, uint8_t opacity) {
    // Opacity scales the source alpha, so alpha 200 at opacity 128 gives 25600 / 255 = 100.
    return ForPart(x, y, source, sx, sy, w, h,
                   [opacity](uint8_t* to, const uint8_t* from) { Mix(to, from, from[3] * opacity / 255u); });
}

bool ADGE32::BlendStretched(int32_t x, int32_t y, int32_t w, int32_t h, ADBaseGE32* source, uint8_t opacity) {
    return ForStretched(x, y, w, h, source, [opacity](uint8_t* to, const uint8_t* from) {
        Mix(to, from, from[3] * opacity / 255u);
    });
}

// Copies all four bytes of each source pixel whose colour differs from key, and alpha plays no
// part in the match.
bool ADGE32::DrawKeyed(ADBaseGE32* source, int32_t x, int32_t y, uint32_t key) {
    if (source == nullptr) {
        return false;
    }
    return ForPart(x, y, source, 0, 0, source->Width(), source->Height(),
                   [key](uint8_t* to, const uint8_t* from) {
                       if (!SameColour(from, key)) {
                           std::memcpy(to, from, 4);
                       }
                   });
}

bool ADGE32::DrawKeyedStretched(int32_t x, int32_t y, int32_t w, int32_t h, ADBaseGE32* source,
                                uint32_t key) {
    return ForStretched(x, y, w, h, source, [key](uint8_t* to, const uint8_t* from) {
        if (!SameColour(from, key)) {
            std::memcpy(to, from, 4);
        }
    });
}

// The sizes must match, and a copy onto itself is skipped because nothing would change.
bool ADGE32::CopyFrom(ADBaseGE32* source) {
    if (source == nullptr || source->Width() != width || source->Height() != height) {
        return false;
    }
    if (pixels != nullptr && source->Pixels() != nullptr && source != this) {
        std::memcpy(pixels, source->Pixels(), static_cast<size_t>(width) * height * 4);
    }
    return true;
}

bool ADGE32::DrawOpaque(ADBaseGE32* source, int32_t x, int32_t y) {
    if (source == nullptr) {
        return false;
    }
    // DrawPart takes the size before the source, unlike DrawOpaquePart in the palette picture.
    return DrawPart(x, y, source->Width(), source->Height(), source, 0, 0);
}

bool ADGE32::DrawPart(int32_t x, int32_t y, int32_t w, int32_t h, ADBaseGE32* source, int32_t sx,
                      int32_t sy) {
    return ForPart(x, y, source, sx, sy, w, h,
                   [](uint8_t* to, const uint8_t* from) { std::memcpy(to, from, 4); });
}

// A picture stretched from itself is left as it is and still reports success.
bool ADGE32::StretchFrom(ADBaseGE32* source) {
    if (source == nullptr) {
        return false;
    }
    const int32_t sourceWidth = source->Width();
    const int32_t sourceHeight = source->Height();
    if (source == this || pixels == nullptr || source->Pixels() == nullptr || sourceWidth <= 0 ||
        sourceHeight <= 0) {
        return true;
    }
    // Rows are picked in stored order, as the palette picture does, so both kinds of picture stretch
    // to the same rows.
    for (int32_t i = 0; i < height; ++i) {
        const int32_t sourceRow = static_cast<int32_t>(static_cast<int64_t>(sourceHeight) * i / height);
        const uint8_t* line = source->Pixels() + static_cast<size_t>(sourceRow) * sourceWidth * 4;
        uint8_t* to = At(0, i);
        for (int32_t j = 0; j < width; ++j) {
            const int32_t column = static_cast<int32_t>(static_cast<int64_t>(sourceWidth) * j / width);
            std::memcpy(to + static_cast<size_t>(j) * 4, line + static_cast<size_t>(column) * 4, 4);
        }
    }
    return true;
}

bool ADGE32::FlipVertical() {
    const size_t line = static_cast<size_t>(width) * 4;
    for (int32_t i = 0; pixels != nullptr && i < height / 2; ++i) {
        std::swap_ranges(At(0, i), At(0, i) + line, At(0, height - 1 - i));
    }
    return true;
}

bool ADGE32::Mirror() {
    for (int32_t row = 0; pixels != nullptr && row < height; ++row) {
        // Each row is reversed as 32-bit units, so the four bytes of each pixel stay together.
        uint32_t* line = reinterpret_cast<uint32_t*>(At(0, row));
        std::reverse(line, line + width);
    }
    return true;
}

// Alpha becomes 0 wherever the colour equals that of the first stored pixel, that pixel included,
// and 255 everywhere else.
bool ADGE32::KeyFromFirstPixel() {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    uint8_t first[3];
    std::memcpy(first, pixels, 3);
    const size_t count = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < count; ++i) {
        pixels[i * 4 + 3] = std::memcmp(pixels + i * 4, first, 3) == 0 ? 0 : 255;
    }
    return true;
}

int32_t ADGE32::DrawToDC(ADDeviceContext* dc, int32_t x, int32_t y) {
    return DrawPartToDC(dc, x, y, 0, 0, width, height, width, height);
}

int32_t ADGE32::DrawToDCStretched(ADDeviceContext* dc, int32_t x, int32_t y, int32_t w, int32_t h) {
    return DrawPartToDC(dc, x, y, 0, 0, width, height, w, h);
}

int32_t ADGE32::DrawPartToDC(ADDeviceContext* dc, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t sw,
                             int32_t sh, int32_t dw, int32_t dh) {
    if (dc == nullptr || pixels == nullptr) {
        return kDrawFailed;
    }
    // A zero or negative size on either side draws nothing and returns 0.
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) {
        return 0;
    }
    // The device context takes palette pictures only, so true colour goes pixel by pixel; nothing in
    // the game draws these pictures on screen.
    for (int32_t j = std::max(0, -dy); j < dh && dy + j < dc->Height(); ++j) {
        // This is a nearest-neighbour scale: with sh 4 and dh 8, j 3 reads row sy + 1, and rows
        // outside the picture are skipped.
        const int32_t row = sy + static_cast<int32_t>(static_cast<int64_t>(sh) * j / dh);
        if (row < 0 || row >= height) {
            continue;
        }
        for (int32_t i = std::max(0, -dx); i < dw && dx + i < dc->Width(); ++i) {
            const int32_t column = sx + static_cast<int32_t>(static_cast<int64_t>(sw) * i / dw);
            if (column < 0 || column >= width) {
                continue;
            }
            // The top-down row is turned into the stored row, and bytes 2, 1 and 0 are passed as
            // red, green and blue.
            const uint8_t* p = At(column, height - 1 - row);
            dc->SetPixel(dx + i, dy + j, ADRgb(p[2], p[1], p[0]));
        }
    }
    return 0;
}

// Saves with a stride of width * 4, passing true for the row order just as the palette picture's
// Save does.
bool ADGE32::Save(const std::string& name) {
    ADKitFormat format;
    if (pixels == nullptr || !ADImagingKit::FormatForName(name, format)) {
        return false;
    }
    return ADImagingKit::Save32(name, format, pixels, width * 4, width, height, true);
}
