/*
 * Keeps an 8-bit palette picture whose rows are rounded up to a multiple of four bytes, with a
 * mask of the same size beside the pixels and one colour table shared through ADModulePalette.
 * Create sets up both buffers and stores the rounded row length as width, so every later method
 * treats the padding columns as part of the picture. Loading always goes through Create first. An
 * 8-bit file then goes through LoadPicture, and any other depth takes a 32-bit detour through
 * ADGE32 and ConvertFrom32. Drawing between pictures clips with ADClipCopy and copies rows,
 * leaving index 0 out for transparent draws, while DrawPartToDC hands the pixels and the shared
 * table to a device context. Most drawing and transform methods do nothing and still return true
 * while pixels is null.
 */
#include "ADGE256.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ADDeviceContext.h"
#include "ADGE32.h"
#include "ADImagingKit.h"
#include "ADPictureSource.h"
#include "ADRectClip.h"
#include "ADSharedPalette.h"

namespace {
// Index 0 is the value that transparent draws leave out and that BuildMask marks with 2.
constexpr uint8_t kTransparent = 0;
// Collides counts a pixel as empty only when it holds this index.
constexpr uint8_t kEmpty = 11;
// DrawPartToDC returns this when it has no device context or no pixel buffer.
constexpr int32_t kDrawFailed = -1;

// Copies count bytes except the transparent ones, eight at a time: whole groups are skipped or
// copied as they are, mixed groups are blended through a mask of their opaque bytes.
void CopySkippingZero(uint8_t* to, const uint8_t* from, int32_t count) {
    static_assert(kTransparent == 0, "the mask below finds non-zero bytes");
    // For a byte b, (b & 0x7F) + 0x7F is at most 0xFE, so bit 7 is set exactly when the low seven
    // bits are not all zero, and the OR with b covers b's own bit 7. For 0x80 this gives 0x7F |
    // 0x80 = 0xFF, which is kept, while 0x00 gives 0x7F, which kHigh drops.
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t word;
        std::memcpy(&word, from + i, 8);
        // A group that is fully transparent leaves the eight target bytes untouched.
        if (word == 0) {
            continue;
        }
        // Bit 7 of each byte set where that byte is not 0 (no carry crosses a byte).
        const uint64_t opaque = (((word & kLow7) + kLow7) | word) & kHigh;
        // When all eight bytes are opaque the target is not read at all, only overwritten.
        if (opaque == kHigh) {
            std::memcpy(to + i, &word, 8);
            continue;
        }
        // The shift moves each marker to bit 0, and multiplying by 0xFF turns every 0x01 byte into
        // 0xFF without a carry. For example, markers at bytes 0 and 2 give the mask
        // 0x0000000000FF00FF.
        const uint64_t mask = (opaque >> 7) * 0xFF;
        uint64_t under;
        std::memcpy(&under, to + i, 8);
        under = (under & ~mask) | (word & mask);
        std::memcpy(to + i, &under, 8);
    }
    // The count % 8 bytes left over go one at a time, and a count of 0 or less copies nothing.
    for (; i < count; ++i) {
        if (from[i] != kTransparent) {
            to[i] = from[i];
        }
    }
}

// Option values of the colour-resolution conversion: the method in the high word.
int32_t ConversionOption(int32_t method) {
    // Methods 1 to 8 give method * 65536 + 16, so 3 gives 196624, and any other value, such as 0
    // or 9, falls back to 16 alone.
    return (method >= 1 && method <= 8) ? method * 65536 + 16 : 16;
}
} // namespace

// Free runs first, so a failed Create leaves the picture empty rather than still holding the old
// buffers.
bool ADGE256::Create(int32_t newWidth, int32_t newHeight) {
    Free();
    if (newWidth < 0 || newHeight < 0) {
        return false;
    }
    // Widened first: the rounding of a width near the int32 limit must not wrap.
    int64_t rowLength = newWidth;
    // These steps round up to a multiple of four: 5 becomes 6 and then 8, 6 and 7 become 8, and 4
    // stays 4.
    if (rowLength % 2 != 0) {
        ++rowLength;
    }
    if (rowLength % 4 != 0) {
        rowLength += 2;
    }
    // Only the top three int32 widths round past the limit, and they are refused.
    if (rowLength > INT32_MAX) {
        return false;
    }
    // Both factors are non-negative here, so the product of row length and height fits in 64 bits.
    const uint64_t bytes = static_cast<uint64_t>(rowLength) * static_cast<uint64_t>(newHeight);
    if (!ADEnoughMemoryFor(bytes) || !pixelBlock.Allocate(bytes)) {
        return false;
    }
    // The mask gets as many bytes as the pixels, and if its allocation fails the pixel block is
    // released too, so neither block is ever held alone.
    if (!maskBlock.Allocate(bytes)) {
        pixelBlock.Release();
        return false;
    }
    pixels = pixelBlock.Data();
    mask = maskBlock.Data();
    // width keeps the padded row length rather than newWidth, so every stride, clip and size
    // comparison below uses the rounded value.
    width = static_cast<int32_t>(rowLength);
    height = newHeight;
    loaded = true;
    return true;
}

// Clears both blocks and every field, so a second call changes nothing, and it always returns 0.
int32_t ADGE256::Free() {
    pixelBlock.Release();
    maskBlock.Release();
    pixels = nullptr;
    mask = nullptr;
    width = 0;
    height = 0;
    loaded = false;
    return 0;
}

// Reads only the size and depth through ADPictureFileInfo, and the outputs are written only when
// that call succeeds.
bool ADGE256::GetFileInfo(const std::string& name, int32_t& outWidth, int32_t& outHeight,
                          int32_t& bitsPerPixel, ADBaseFileSystem* files) {
    ADKitInfo info;
    if (!ADPictureFileInfo(name, files, info)) {
        return false;
    }
    outWidth = info.width;
    outHeight = info.height;
    bitsPerPixel = info.bitsPerPixel;
    return true;
}

// An 8-bit file keeps its own indices through LoadSized, and any other depth is reduced to the
// shared palette through LoadTrueColour.
bool ADGE256::Load(const std::string& name, ADBaseFileSystem* files) {
    int32_t fileWidth = 0;
    int32_t fileHeight = 0;
    int32_t bits = 0;
    if (!GetFileInfo(name, fileWidth, fileHeight, bits, files)) {
        return false;
    }
    if (bits == 8) {
        return LoadSized(name, fileWidth, fileHeight, files);
    }
    return LoadTrueColour(name, fileWidth, fileHeight, files);
}

bool ADGE256::LoadTrueColour(const std::string& name, int32_t fileWidth, int32_t fileHeight,
                             ADBaseFileSystem* files) {
    // The file is read at its own size and laid onto a pure red picture of the row length, so the
    // padding columns come out as whatever the palette offers nearest to red.
    ADGE32 file;
    ADGE32 padded;
    // Each step runs only if the one before returned true. Create comes first, so width and height
    // already hold the padded size that padded is created at and that ConvertFrom32 checks
    // against.
    const bool done = Create(fileWidth, fileHeight) && file.Load(name, files) &&
                      padded.Create(width, height) && padded.Fill(255, 0, 0, 0) &&
                      padded.DrawOpaque(&file, 0, 0) && ConvertFrom32(&padded, ADModulePalette().table, 1);
    // Any failing step, a failed Create included, ends in Free, so no half-built picture is left
    // marked as loaded.
    if (!done) {
        Free();
    }
    return done;
}

bool ADGE256::LoadSized(const std::string& name, int32_t newWidth, int32_t newHeight,
                        ADBaseFileSystem* files) {
    if (!Create(newWidth, newHeight)) {
        return false;
    }
    // The module table is passed as paletteTarget, so loading an 8-bit file replaces the palette
    // that every ADGE256 draws with.
    if (!LoadPicture(name, ADModulePalette().table, files)) {
        Free();
        return false;
    }
    return true;
}

bool ADGE256::LoadPicture(const std::string& name, uint8_t* paletteTarget, ADBaseFileSystem* files) {
    // The buffer from Create must already exist, because the file is fitted to the buffer and not
    // the buffer to the file.
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    std::string storage;
    ADKitSource source;
    ADKitBitmap bitmap;
    // A true-colour file is mapped onto the module's table, which then stays as it is: only an 8-bit
    // file brings a palette of its own.
    if (!ADPictureSourceOf(name, files, storage, source) ||
        !ADImagingKit::Load8(source, bitmap, ADModulePalette().table)) {
        return false;
    }
    // The bitmap is sized to width and height as Create left them, and width is the padded row
    // length (8 for a file 5 pixels wide), so each bitmap row matches one stored row.
    if (!ADImagingKit::Resize(bitmap, width, height)) {
        return false;
    }
    if (paletteTarget != nullptr) {
        std::memcpy(paletteTarget, bitmap.palette.data(), bitmap.palette.size());
    }
    ADImagingKit::SetRowOrder(bitmap, true);
    // After SetRowOrder, bitmap row i is copied into stored row i, width bytes each.
    for (int32_t i = 0; i < height; ++i) {
        std::memcpy(pixels + static_cast<size_t>(i) * width, bitmap.Row(i), static_cast<size_t>(width));
    }
    return true;
}

// Every stored byte is set, padding columns included, and the call returns true even without a
// buffer.
bool ADGE256::Fill(uint8_t index) {
    if (pixels != nullptr) {
        std::memset(pixels, index, PixelCount());
    }
    return true;
}

bool ADGE256::DrawTransparent(ADBaseGE256* source, int32_t x, int32_t y) {
    if (source == nullptr) {
        return false;
    }
    return DrawTransparentPart(x, y, source, 0, 0, source->Width(), source->Height());
}

bool ADGE256::DrawTransparentPart(int32_t x, int32_t y, ADBaseGE256* source, int32_t sx, int32_t sy,
                                  int32_t partWidth, int32_t partHeight) {
    if (source == nullptr) {
        return false;
    }
    // The part's bottom row lands where the bottom row of the whole source would: every glyph of a
    // sheet stands on the same line.
    ADCopyRect r{x, height - y - source->Height(), sx, sy, partWidth, partHeight};
    // With no buffer on either side, or when ADClipCopy returns false, nothing is drawn and the
    // call still returns true; only a null source returns false.
    if (pixels == nullptr || source->Pixels() == nullptr ||
        !ADClipCopy(r, width, height, source->Width(), source->Height())) {
        return true;
    }
    const int32_t sourceWidth = source->Width();
    for (int32_t row = 0; row < r.h; ++row) {
        // Source rows start at r.sy and are taken in stored order, while the target row comes from
        // the flipped y above.
        const uint8_t* from = source->Pixels() + static_cast<size_t>(r.sy + row) * sourceWidth + r.sx;
        uint8_t* to = pixels + static_cast<size_t>(r.y + row) * width + r.x;
        CopySkippingZero(to, from, r.w);
    }
    return true;
}

// The sizes must match exactly, padded widths included, and copying a picture onto itself is
// skipped because nothing would change.
bool ADGE256::CopyFrom(ADBaseGE256* source) {
    if (source == nullptr || source->Width() != width || source->Height() != height) {
        return false;
    }
    if (pixels != nullptr && source->Pixels() != nullptr && source != this) {
        std::memcpy(pixels, source->Pixels(), PixelCount());
    }
    return true;
}

// Behaves exactly like CopyFrom, same-size rule included.
bool ADGE256::CopyPixels(ADBaseGE256* source) {
    return CopyFrom(source);
}

bool ADGE256::DrawOpaque(ADBaseGE256* source, int32_t x, int32_t y) {
    if (source == nullptr) {
        return false;
    }
    return DrawOpaquePart(x, y, source, 0, 0, source->Width(), source->Height());
}

bool ADGE256::DrawOpaquePart(int32_t x, int32_t y, ADBaseGE256* source, int32_t sx, int32_t sy,
                             int32_t partWidth, int32_t partHeight) {
    if (source == nullptr) {
        return false;
    }
    // Both y and sy count from the top and are turned into stored rows. With a height of 4, y 0
    // and a part 2 rows high, r.y is 2, so stored rows 2 and 3 receive it.
    ADCopyRect r{x, height - y - partHeight, sx, source->Height() - sy - partHeight, partWidth, partHeight};
    if (pixels == nullptr || source->Pixels() == nullptr ||
        !ADClipCopy(r, width, height, source->Width(), source->Height())) {
        return true;
    }
    const int32_t sourceWidth = source->Width();
    for (int32_t row = 0; row < r.h; ++row) {
        // memmove allows source to be this picture, where the rows read and written may overlap.
        std::memmove(pixels + static_cast<size_t>(r.y + row) * width + r.x,
                     source->Pixels() + static_cast<size_t>(r.sy + row) * sourceWidth + r.sx,
                     static_cast<size_t>(r.w));
    }
    return true;
}

bool ADGE256::StretchFrom(ADBaseGE256* source) {
    if (source == nullptr) {
        return false;
    }
    const int32_t sourceWidth = source->Width();
    const int32_t sourceHeight = source->Height();
    if (pixels == nullptr || source->Pixels() == nullptr || sourceWidth <= 0 || sourceHeight <= 0 ||
        width <= 0 || height <= 0) {
        // An empty picture on either side leaves the target as it was and still reports success.
        return true;
    }
    // This is a nearest-neighbour stretch: target column j reads source column sourceWidth * j /
    // width, so 10 columns into 4 read columns 0, 2, 5 and 7. The table is built once for all
    // rows, and the 64-bit product cannot overflow.
    std::vector<int32_t> columns(static_cast<size_t>(width));
    for (int32_t j = 0; j < width; ++j) {
        columns[j] = static_cast<int32_t>(static_cast<int64_t>(sourceWidth) * j / width);
    }
    // Reading from a copy keeps a picture stretched from itself intact.
    std::vector<uint8_t> own;
    const uint8_t* from = source->Pixels();
    if (source == this) {
        own.assign(from, from + PixelCount());
        from = own.data();
    }
    for (int32_t i = 0; i < height; ++i) {
        // Source rows are picked the same way, counted in stored order.
        const int32_t sourceRow = static_cast<int32_t>(static_cast<int64_t>(sourceHeight) * i / height);
        const uint8_t* line = from + static_cast<size_t>(sourceRow) * sourceWidth;
        uint8_t* to = pixels + static_cast<size_t>(i) * width;
        for (int32_t j = 0; j < width; ++j) {
            to[j] = line[columns[j]];
        }
    }
    return true;
}

bool ADGE256::FlipVertical() {
    // Row i is swapped with row height - 1 - i, and the middle row of an odd height stays where it
    // is.
    for (int32_t i = 0; pixels != nullptr && i < height / 2; ++i) {
        std::swap_ranges(pixels + static_cast<size_t>(i) * width, pixels + static_cast<size_t>(i + 1) * width,
                         pixels + static_cast<size_t>(height - 1 - i) * width);
    }
    return true;
}

bool ADGE256::Mirror() {
    // Each whole stored row is reversed, so the padding columns move to the left edge.
    for (int32_t i = 0; pixels != nullptr && i < height; ++i) {
        std::reverse(pixels + static_cast<size_t>(i) * width, pixels + static_cast<size_t>(i + 1) * width);
    }
    return true;
}

int32_t ADGE256::DrawToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) {
    // Draws the whole stored picture, padding columns included, at its own size.
    return DrawPartToDC(dc, x, y, 0, 0, width, height, width, height, transparent);
}

int32_t ADGE256::DrawToDCStretched(ADDeviceContext* dc, int32_t x, int32_t y, int32_t w, int32_t h,
                                   bool transparent) {
    // An unscaled request takes the DrawToDC path, and any other size scales the whole picture to
    // w by h.
    if (w == width && h == height) {
        return DrawToDC(dc, x, y, transparent);
    }
    return DrawPartToDC(dc, x, y, 0, 0, width, height, w, h, transparent);
}

int32_t ADGE256::DrawPartToDC(ADDeviceContext* dc, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t sw,
                              int32_t sh, int32_t dw, int32_t dh, bool transparent) {
    // Without a context or a buffer the result is kDrawFailed; otherwise it is whatever
    // DrawPicture8 returns.
    if (dc == nullptr || pixels == nullptr) {
        return kDrawFailed;
    }
    ADSharedPalette& shared = ADModulePalette();
    // The header lives in the shared palette object, so it is filled with this picture's size
    // again before every draw.
    ADFillBitmapHeader(shared.header, width, height);
    // The device context takes the source row from the top and skips index 0 itself, which is what
    // the mask holds once BuildMask has run.
    return dc->DrawPicture8(dx, dy, dw, dh, pixels, width, height, width, true, sx, sy, sw, sh, shared.table,
                            transparent);
}

bool ADGE256::Save(const std::string& name, const uint8_t* palette) {
    ADKitFormat format;
    // Needs pixels, a palette and a format that FormatForName finds from the name, and the row
    // stride passed is width.
    if (pixels == nullptr || palette == nullptr || !ADImagingKit::FormatForName(name, format)) {
        return false;
    }
    return ADImagingKit::Save8(name, format, pixels, width, width, height, true, palette);
}

bool ADGE256::ConvertFrom32(ADBaseGE32* source, const uint8_t* palette, int32_t method) {
    // The 32-bit source must match the padded width and the height exactly.
    if (source == nullptr || palette == nullptr || source->Width() != width || source->Height() != height) {
        return false;
    }
    if (pixels == nullptr || source->Pixels() == nullptr) {
        // With a missing buffer the call counts as a success only when the picture holds no pixels
        // at all.
        return PixelCount() == 0;
    }
    // Both pictures are stored bottom-up, so the rows map one to one.
    ADImagingKit::ReduceTo8(source->Pixels(), width * 4, width, height, palette, ConversionOption(method),
                            pixels, width);
    return true;
}

// Overwrites the table of the whole module, so every ADGE256 draws with the new colours
// afterwards. The byte count is the size of that table, and a null pointer changes nothing.
void ADGE256::SetPalette(const uint8_t* table1024) {
    if (table1024 != nullptr) {
        std::memcpy(ADModulePalette().table, table1024, sizeof ADModulePalette().table);
    }
}

// The caller's buffer receives sizeof the module table bytes, and a null pointer is ignored.
void ADGE256::GetPalette(uint8_t* table1024) {
    if (table1024 != nullptr) {
        std::memcpy(table1024, ADModulePalette().table, sizeof ADModulePalette().table);
    }
}

// Each pixel is marked 1 where its index is not 0 and 2 where it is, and both buffers from Create
// are required.
bool ADGE256::BuildMask() {
    if (pixels == nullptr || mask == nullptr) {
        return false;
    }
    const size_t count = PixelCount();
    for (size_t i = 0; i < count; ++i) {
        mask[i] = pixels[i] != kTransparent ? 1 : 2;
    }
    return true;
}

// x and y place the top-left corner of other in this picture's top-down coordinates. The result is
// true as soon as one overlapping pair has neither pixel equal to kEmpty.
bool ADGE256::Collides(ADBaseGE256* other, int32_t x, int32_t y) {
    if (other == nullptr || pixels == nullptr || other->Pixels() == nullptr) {
        return false;
    }
    const int32_t otherWidth = other->Width();
    const int32_t otherHeight = other->Height();
    // Overlap in this picture's top-down coordinates.
    const int64_t left = std::max<int64_t>(0, x);
    const int64_t right = std::min<int64_t>(width, static_cast<int64_t>(x) + otherWidth);
    const int64_t top = std::max<int64_t>(0, y);
    const int64_t bottom = std::min<int64_t>(height, static_cast<int64_t>(y) + otherHeight);
    if (left >= right || top >= bottom) {
        return false;
    }
    // Take this picture at 8 by 4 and other at 4 by 4 placed at x 6, y 2: left is 6, right 8, top
    // 2 and bottom 4, so two columns are tested, starting at other's column 0.
    const int32_t columns = static_cast<int32_t>(right - left);
    const int32_t otherLeft = static_cast<int32_t>(left - x);
    for (int64_t row = top; row < bottom; ++row) {
        // Top-down rows are flipped to stored rows, so row 2 of a picture 4 rows high is stored at
        // index 1, and other's row row - y is read from otherHeight - 1 - (row - y).
        const uint8_t* mine = pixels + static_cast<size_t>(height - 1 - row) * width + left;
        const uint8_t* theirs =
            other->Pixels() + static_cast<size_t>(otherHeight - 1 - (row - y)) * otherWidth + otherLeft;
        for (int32_t i = 0; i < columns; ++i) {
            if (mine[i] != kEmpty && theirs[i] != kEmpty) {
                return true;
            }
        }
    }
    return false;
}
