/*
 * Holds an 8-bit picture as one row-major byte per pixel and converts it to and from other forms.
 * FromSurface reduces a Cairo surface through the palette's Nearest, with an optional ordered
 * dither. EncodeBmp and EncodeTiff serialise the pixels together with the full 256-entry colour
 * table. The TIFF encoder writes through memory callbacks, so libtiff never touches a file.
 */
#include "ADIndexedPicture.h"

#include "ADLittleEndian.h"

#include "ADGamePalette.h"

#include <algorithm>
#include <cstring>

#include <tiffio.h>

namespace {

// Threshold ranks 0 ... 15 of a 4 x 4 Bayer matrix, indexed by the low two bits of y and x.
constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Cairo stores premultiplied channels; this rounds to the nearest straight value and caps the
// result at 255. Callers pass only an alpha of at least 128, so the division never sees zero.
// Example: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
    return static_cast<uint8_t>(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

// libtiff writes through these into a growing memory buffer.
struct MemoryTiff {
    std::vector<uint8_t> bytes;
    toff_t position = 0;
};

// The buffer is only ever written, so reads report nothing.
tsize_t TiffRead(thandle_t, tdata_t, tsize_t) {
    return 0;
}

// Writes at the current position and grows the buffer when needed, so a seek back followed by a
// write overwrites bytes that were already written.
tsize_t TiffWrite(thandle_t handle, tdata_t data, tsize_t size) {
    auto* m = static_cast<MemoryTiff*>(handle);
    const size_t end = static_cast<size_t>(m->position) + static_cast<size_t>(size);
    if (m->bytes.size() < end) {
        m->bytes.resize(end);
    }
    std::memcpy(m->bytes.data() + m->position, data, static_cast<size_t>(size));
    m->position = end;
    return size;
}

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence) {
    auto* m = static_cast<MemoryTiff*>(handle);
    switch (whence) {
    case SEEK_SET:
        m->position = offset;
        break;
    case SEEK_CUR:
        m->position += offset;
        break;
    case SEEK_END:
        m->position = m->bytes.size() + offset;
        break;
    default:
        break;
    }
    return m->position;
}

int TiffClose(thandle_t) {
    return 0;
}
toff_t TiffSize(thandle_t handle) {
    return static_cast<MemoryTiff*>(handle)->bytes.size();
}
// Returning 0 declines memory mapping, so libtiff goes through the read and write callbacks
// instead.
int TiffMap(thandle_t, tdata_t*, toff_t*) {
    return 0;
}
void TiffUnmap(thandle_t, tdata_t, toff_t) {}

} // namespace

ADIndexedPicture::ADIndexedPicture(int w, int h, uint8_t fill)
    : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

ADIndexedPicture ADIndexedPicture::FromSurface(cairo_surface_t* surface, const ADGamePalette& palette,
                                               bool dither, uint8_t seeThrough) {
    // Flushing first makes any pending drawing visible in the pixel data read below.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The top byte of an RGB24 surface is unused, so every pixel counts as opaque; at alpha 255
    // Unpremultiply returns each channel unchanged.
    const bool hasAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    ADIndexedPicture picture(w, h);
    for (int y = 0; y < h; ++y) {
        // Rows start stride bytes apart, and the stride can exceed 4 * width.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = hasAlpha ? (p >> 24) : 255;
            if (a < 128) {
                picture.Set(x, y, seeThrough);
                continue;
            }
            int r = Unpremultiply((p >> 16) & 0xFF, a);
            int g = Unpremultiply((p >> 8) & 0xFF, a);
            int b = Unpremultiply(p & 0xFF, a);
            if (dither) {
                // Spread over about one step of the colour cube.
                const int offset = (kBayer4[y & 3][x & 3] - 8) * 3;
                r = std::clamp(r + offset, 0, 255);
                g = std::clamp(g + offset, 0, 255);
                b = std::clamp(b + offset, 0, 255);
            }
            picture.Set(x, y,
                        static_cast<uint8_t>(palette.Nearest(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                                             static_cast<uint8_t>(b))));
        }
    }
    return picture;
}

std::vector<uint8_t> ADIndexedPicture::EncodeBmp(const ADGamePalette& palette) const {
    // BMP rows are padded to a multiple of 4 bytes: a width of 90 gives 92, with 2 zero bytes at
    // the end of each row.
    const uint32_t rowLength = (static_cast<uint32_t>(width) + 3u) & ~3u;
    const uint32_t imageSize = rowLength * static_cast<uint32_t>(height);
    // Pixel data starts after the 14-byte file header, the 40-byte info header and the 1024-byte
    // colour table, at byte 1078.
    const uint32_t offset = 14 + 40 + 256 * 4;
    std::vector<uint8_t> out;
    out.reserve(offset + imageSize);
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, offset + imageSize);
    PutLe32(out, 0);
    PutLe32(out, offset);
    PutLe32(out, 40);
    PutLe32(out, static_cast<uint32_t>(width));
    PutLe32(out, static_cast<uint32_t>(height)); // positive: rows bottom-up
    PutLe16(out, 1);
    PutLe16(out, 8);
    PutLe32(out, 0); // no compression
    PutLe32(out, imageSize);
    PutLe32(out, 2835); // 72 dots per inch
    PutLe32(out, 2835);
    PutLe32(out, 256);
    PutLe32(out, 0);
    for (const ADRgb& c : palette.Colours()) {
        // BMP colour-table entries are stored blue, green, red, then a reserved byte.
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
    // Rows are stored from the bottom of the picture upwards, as the positive height requires.
    for (int y = height - 1; y >= 0; --y) {
        const auto* row = pixels.data() + static_cast<size_t>(y) * width;
        out.insert(out.end(), row, row + width);
        out.insert(out.end(), rowLength - static_cast<uint32_t>(width), 0);
    }
    return out;
}

std::vector<uint8_t> ADIndexedPicture::EncodeTiff(const ADGamePalette& palette) const {
    MemoryTiff memory;
    TIFF* tiff = TIFFClientOpen("glyphs", "w", &memory, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                                TiffMap, TiffUnmap);
    if (tiff == nullptr) {
        return {};
    }
    std::vector<uint16_t> red(256);
    std::vector<uint16_t> green(256);
    std::vector<uint16_t> blue(256);
    for (size_t i = 0; i < 256; ++i) {
        // TIFF colour maps are 16 bits per channel: 0xAB becomes 0xABAB.
        red[i] = static_cast<uint16_t>(palette.Colours()[i].r * 257);
        green[i] = static_cast<uint16_t>(palette.Colours()[i].g * 257);
        blue[i] = static_cast<uint16_t>(palette.Colours()[i].b * 257);
    }
    // Each tag is set in turn and the chain stops at the first failure; one strip of height rows
    // holds the whole picture.
    bool ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width)) &&
              TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height)) &&
              TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) &&
              TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1) &&
              TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE) &&
              TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE) &&
              TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
              TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
              TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(height)) &&
              TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
    // A separate row buffer is used because TIFFWriteScanline takes a non-const pointer and the
    // pixels are const here.
    std::vector<uint8_t> row(static_cast<size_t>(width));
    for (int y = 0; ok && y < height; ++y) {
        std::copy_n(pixels.data() + static_cast<size_t>(y) * width, width, row.begin());
        ok = TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) == 1;
    }
    ok = ok && TIFFWriteDirectory(tiff);
    // The handle is closed whether or not writing succeeded, and a failure at any step returns an
    // empty vector.
    TIFFClose(tiff);
    if (!ok) {
        return {};
    }
    return memory.bytes;
}
