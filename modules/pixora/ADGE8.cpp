/*
 * Implements the 8-bit grey or alpha picture, whose rows are stored bottom-up and padded to
 * rowLength bytes. Create allocates the rows from block, Attach adopts a caller's buffer, and both
 * end in Shape, which fixes the size and builds the drawing header with its reversed grey table.
 * Loading scales a file into a picture that already exists, so Create must run before LoadPicture8
 * or LoadAlphaOf32. Byte-wise operations go through ForEachByte or Pairwise, placement operations
 * go through ForOverlap, and all drawing ends in DrawPartToDC.
 */
#include "ADGE8.h"

#include <algorithm>
#include <cstring>

#include "ADDeviceContext.h"
#include "ADImagingKit.h"
#include "ADPictureSource.h"
#include "ADSharedPalette.h"

namespace {
constexpr int32_t kDrawFailed = -1;
// What the original grey pictures reserve beyond their rows: the header, the table and slack.
constexpr uint64_t kExtraBytes = 8448;

bool SameShape(const ADBaseGE8* a, const ADBaseGE8* b) {
    return a != nullptr && b != nullptr && a->Pixels() != nullptr && b->Pixels() != nullptr &&
           a->Width() == b->Width() && a->Height() == b->Height();
}

// Applies fn to every byte of the rows of b (and the matching bytes of a).
template <class Fn> void Pairwise(const ADBaseGE8* a, ADBaseGE8* b, Fn fn) {
    // Walks b's size, which SameShape has made equal to a's. Each row starts at its own picture's
    // RowLength, so padding bytes are never touched.
    for (int32_t row = 0; row < b->Height(); ++row) {
        const uint8_t* from = a->Pixels() + static_cast<size_t>(row) * a->RowLength();
        uint8_t* to = b->Pixels() + static_cast<size_t>(row) * b->RowLength();
        for (int32_t i = 0; i < b->Width(); ++i) {
            to[i] = fn(from[i], to[i]);
        }
    }
}
} // namespace

// Row length is the width rounded down to a multiple of four, plus four. Width 10 gives 12, width
// 11 gives 12 and width 8 also gives 12, so every row has at least one padding byte.
bool ADGE8::Shape(int32_t newWidth, int32_t newHeight) {
    width = newWidth;
    height = newHeight;
    rowLength = (newWidth & ~3) + 4;
    // The header is rebuilt for the new stride and height. The 256 table entries after its 40
    // bytes then get grey 255 - i in blue, green and red and a zero fourth byte, so value 0 draws
    // white and 255 draws black.
    ADFillBitmapHeader(drawingHeader.data(), rowLength, newHeight);
    for (int i = 0; i < 256; ++i) {
        const auto grey = static_cast<uint8_t>(255 - i);
        uint8_t* entry = drawingHeader.data() + 40 + i * 4;
        entry[0] = entry[1] = entry[2] = grey;
        entry[3] = 0;
    }
    loaded = true;
    return true;
}

bool ADGE8::Create(int32_t newWidth, int32_t newHeight) {
    Free();
    if (newWidth < 0 || newHeight < 0) {
        return false;
    }
    const uint64_t rowBytes = static_cast<uint64_t>((newWidth & ~3) + 4);
    const uint64_t bytes = rowBytes * static_cast<uint64_t>(newHeight);
    // Allocates the rows plus kExtraBytes minus 256. On failure the picture stays in the empty
    // state the first Free left it in.
    if (!ADEnoughMemoryFor(bytes) || !block.Allocate(bytes + kExtraBytes - 256)) {
        return false;
    }
    pixels = block.Data();
    return Shape(newWidth, newHeight);
}

// block is left empty here, so the buffer stays the caller's. It must hold height rows of the
// padded row length that Shape computes.
bool ADGE8::Attach(int32_t newWidth, int32_t newHeight, uint8_t* buffer) {
    Free();
    if (buffer == nullptr || newWidth < 0 || newHeight < 0) {
        return false;
    }
    pixels = buffer;
    return Shape(newWidth, newHeight);
}

int32_t ADGE8::Free() {
    block.Release();
    pixels = nullptr;
    width = 0;
    height = 0;
    rowLength = 0;
    loaded = false;
    return 0;
}

bool ADGE8::Load(const std::string& name, ADBaseFileSystem* files) {
    ADKitInfo info;
    if (!ADPictureFileInfo(name, files, info)) {
        return false;
    }
    return LoadSized(name, info.width, info.height, files);
}

bool ADGE8::LoadSized(const std::string& name, int32_t newWidth, int32_t newHeight, ADBaseFileSystem* files) {
    if (!Create(newWidth, newHeight)) {
        return false;
    }
    if (!LoadPicture8(name, files)) {
        Free();
        return false;
    }
    return true;
}

bool ADGE8::LoadPicture8(const std::string& name, ADBaseFileSystem* files) {
    std::string storage;
    ADKitSource source;
    ADKitBitmap bitmap;
    // Refuses an empty picture, because the file is scaled to this picture's size rather than the
    // picture to the file's.
    if (pixels == nullptr || width <= 0 || height <= 0 || !ADPictureSourceOf(name, files, storage, source) ||
        !ADImagingKit::Load8(source, bitmap) || !ADImagingKit::Resize(bitmap, width, height)) {
        return false;
    }
    // Turning the bitmap bottom-up makes its row r the picture's stored row r. Each copy is width
    // bytes, so padding is left as it was.
    ADImagingKit::SetRowOrder(bitmap, true);
    for (int32_t row = 0; row < height; ++row) {
        std::memcpy(pixels + static_cast<size_t>(row) * rowLength, bitmap.Row(row),
                    static_cast<size_t>(width));
    }
    return true;
}

bool ADGE8::LoadAlphaOf32(const std::string& name, ADBaseFileSystem* files) {
    std::string storage;
    ADKitSource source;
    ADKitInfo info;
    ADKitBitmap bitmap;
    // Only 32-bit files are accepted, because the alpha is taken from index 3 of each blue, green,
    // red, alpha pixel.
    if (pixels == nullptr || width <= 0 || height <= 0 || !ADPictureSourceOf(name, files, storage, source) ||
        !ADImagingKit::FileInfo(source, info) || info.bitsPerPixel != 32 ||
        !ADImagingKit::Load32(source, bitmap) || !ADImagingKit::Resize(bitmap, width, height)) {
        return false;
    }
    ADImagingKit::SetRowOrder(bitmap, true);
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* from = bitmap.Row(row);
        uint8_t* to = pixels + static_cast<size_t>(row) * rowLength;
        for (int32_t i = 0; i < width; ++i) {
            to[i] = from[i * 4 + 3];
        }
    }
    return true;
}

template <class Visit> bool ADGE8::ForEachByte(Visit visit) {
    // Works in place on stored rows. An empty picture skips the loop but still reports true.
    for (int32_t row = 0; pixels != nullptr && row < height; ++row) {
        uint8_t* line = pixels + static_cast<size_t>(row) * rowLength;
        for (int32_t i = 0; i < width; ++i) {
            line[i] = visit(line[i]);
        }
    }
    return true;
}

bool ADGE8::Fill(uint8_t value) {
    return ForEachByte([value](uint8_t) { return value; });
}

bool ADGE8::CopyFrom(ADBaseGE8* source) {
    if (!SameShape(this, source)) {
        return false;
    }
    Pairwise(source, this, [](uint8_t s, uint8_t) { return s; });
    return true;
}

bool ADGE8::InvertAll() {
    return ForEachByte([](uint8_t b) { return static_cast<uint8_t>(~b); });
}

bool ADGE8::InvertRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    // The rectangle is given top-down and cut to the picture.
    const int32_t left = std::max(0, x);
    // The 64-bit sums keep x + w from overflowing. A rectangle wholly outside the picture leaves
    // right <= left or bottom <= top, and nothing changes.
    const int32_t right = static_cast<int32_t>(std::min<int64_t>(width, static_cast<int64_t>(x) + w));
    const int32_t top = std::max(0, y);
    const int32_t bottom = static_cast<int32_t>(std::min<int64_t>(height, static_cast<int64_t>(y) + h));
    for (int32_t row = top; pixels != nullptr && row < bottom; ++row) {
        // Top-down row 0 is the last stored row, so in a 10-row picture rows 2 to 4 are stored
        // rows 7 to 5.
        uint8_t* line = pixels + static_cast<size_t>(height - 1 - row) * rowLength;
        for (int32_t i = left; i < right; ++i) {
            line[i] = static_cast<uint8_t>(~line[i]);
        }
    }
    return true;
}

bool ADGE8::QuarterSum(ADBaseGE8* a, ADBaseGE8* b) {
    if (!SameShape(a, b)) {
        return false;
    }
    // Writes into b, not this picture. For example 200 and 100 give 75, and the result never
    // exceeds 127.
    Pairwise(a, b, [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y) / 4); });
    return true;
}

bool ADGE8::Multiply(ADBaseGE8* source, ADBaseGE8* target) {
    // Writes into target. 128 and 128 give 16384 / 255 = 64, and 255 leaves the other value
    // unchanged.
    if (!SameShape(source, target)) {
        return false;
    }
    // A product of two coverage values, scaled back into a byte.
    Pairwise(source, target, [](uint8_t s, uint8_t t) { return static_cast<uint8_t>(s * t / 255); });
    return true;
}

template <class Visit> bool ADGE8::ForOverlap(ADBaseGE8* other, int32_t x, int32_t y, Visit visit) {
    if (other == nullptr || pixels == nullptr || other->Pixels() == nullptr) {
        return false;
    }
    const int64_t left = std::max<int64_t>(0, x);
    const int64_t right = std::min<int64_t>(width, static_cast<int64_t>(x) + other->Width());
    const int64_t top = std::max<int64_t>(0, y);
    const int64_t bottom = std::min<int64_t>(height, static_cast<int64_t>(y) + other->Height());
    // Both pictures are addressed top-down. Row r here pairs with row r - y of other and column c
    // with c - x, and each row is turned into its stored row.
    for (int64_t row = top; row < bottom; ++row) {
        uint8_t* mine = pixels + static_cast<size_t>(height - 1 - row) * rowLength;
        uint8_t* theirs =
            other->Pixels() + static_cast<size_t>(other->Height() - 1 - (row - y)) * other->RowLength();
        for (int64_t column = left; column < right; ++column) {
            if (visit(mine[column], theirs[column - x])) {
                return true;
            }
        }
    }
    return false;
}

bool ADGE8::OrInverted(ADBaseGE8* source, int32_t x, int32_t y) {
    if (source == nullptr) {
        return false;
    }
    // The visit never stops the walk, so the whole overlap changes. True is reported even when a
    // picture has no pixels.
    ForOverlap(source, x, y, [](uint8_t& mine, uint8_t theirs) {
        mine = static_cast<uint8_t>(mine | static_cast<uint8_t>(~theirs));
        return false;
    });
    return true;
}

bool ADGE8::Collides(ADBaseGE8* other, int32_t x, int32_t y) {
    // True as soon as one overlapping position is zero in both pictures; no overlap gives false.
    return ForOverlap(other, x, y, [](uint8_t mine, uint8_t theirs) { return mine == 0 && theirs == 0; });
}

bool ADGE8::AddConstant(uint8_t value) {
    // Wraps around, so 250 plus 10 gives 4.
    return ForEachByte([value](uint8_t b) { return static_cast<uint8_t>(b + value); });
}

bool ADGE8::Darken(int32_t value) {
    // Value 255 keeps each byte, and smaller values subtract 255 - value down to 0. With value
    // 200, byte 100 becomes 45.
    return ForEachByte(
        [value](uint8_t b) { return static_cast<uint8_t>(std::clamp(b + value - 255, 0, 255)); });
}

int32_t ADGE8::DrawToDC(ADDeviceContext* dc, int32_t x, int32_t y) {
    return DrawPartToDC(dc, x, y, 0, 0, width, height, width, height);
}

int32_t ADGE8::DrawToDCStretched(ADDeviceContext* dc, int32_t x, int32_t y, int32_t w, int32_t h) {
    return DrawPartToDC(dc, x, y, 0, 0, width, height, w, h);
}

int32_t ADGE8::DrawPartToDC(ADDeviceContext* dc, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t sw,
                            int32_t sh, int32_t dw, int32_t dh) {
    if (dc == nullptr || pixels == nullptr) {
        return kDrawFailed;
    }
    // The table after the 40 header bytes goes with the pixels, so values draw through the
    // reversed grey ramp built by Shape.
    return dc->DrawPicture8(dx, dy, dw, dh, pixels, width, height, rowLength, true, sx, sy, sw, sh,
                            drawingHeader.data() + 40, false);
}
