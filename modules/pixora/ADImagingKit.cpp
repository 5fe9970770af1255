/*
 * Wraps Magick++ to read picture files into plain bitmaps and to write bitmaps back. Input bytes
 * come from the caller's memory or from a size-capped read of the file, and the format is chosen
 * from the leading signature. Decode either pings for the size or reads the whole picture, under
 * fixed size limits. FileInfo, Load8 and Load32 build on Decode, Resize and SetRowOrder reshape
 * the results, and ReduceTo8 maps colour onto a palette. Save8 and Save32 encode to memory before
 * any file is written.
 */
#include "ADImagingKit.h"

#include "ADPictureHeader.h"

#include <Magick++.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <mutex>

using MagickLib::Quantum;

namespace {

// Pictures larger than this are refused before the library allocates anything for them.
constexpr int64_t kMaxSide = 16384;
// 64 * 1024 * 1024 is 67,108,864 pixels, so a 16384 by 16384 picture is refused even though both
// of its sides are allowed.
constexpr int64_t kMaxPixels = 64 * 1024 * 1024;

void EnsureInitialised() {
    // call_once runs the setup exactly once, even when pictures load from several threads, and
    // later calls return at once.
    static std::once_flag once;
    std::call_once(once, [] {
        // Without the library's own signal handlers: SIGTERM and SIGINT belong to the program, which
        // closes the game properly on them; the library's handler would end the process on the spot.
        MagickLib::ExceptionInfo exception;
        MagickLib::GetExceptionInfo(&exception);
        MagickLib::InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, &exception);
        MagickLib::DestroyExceptionInfo(&exception);
        MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, kMaxSide);
        MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, kMaxSide);
        MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, kMaxPixels);
    });
}

// Reads at most the size the file had when it was opened, and nothing when that is beyond the limit:
// a name that is a device or an enormous file never fills the memory.
bool ReadWholeFile(const std::string& name, std::string& bytes) {
    // Opening at the end lets tellg give the size. A failed tellg gives -1, which is refused along
    // with oversized files.
    std::ifstream in(name, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || size > ADImagingKit::kMaxFileBytes) {
        return false;
    }
    in.seekg(0);
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), size);
    // If the file shrank after opening, the read comes up short and the string is cut to what
    // arrived. Only a hard stream error fails.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return !in.bad();
}

// Only the coders of the picture formats the game uses ever see a file: the format comes from the
// file's signature, never from its name, so a name cannot select a coder or a command.
const char* FormatOf(const std::string& bytes) {
    // The first matching signature wins. Input shorter than a signature, or an unknown one, yields
    // no format, which Decode refuses.
    auto starts = [&](const char* magic, size_t length) {
        return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
    };
    if (starts("BM", 2)) {
        return "BMP";
    }
    if (starts("II*\0", 4) || starts("MM\0*", 4)) {
        return "TIFF";
    }
    if (starts("\x89PNG\r\n\x1a\n", 8)) {
        return "PNG";
    }
    if (starts("\xff\xd8\xff", 3)) {
        return "JPEG";
    }
    if (starts("GIF87a", 6) || starts("GIF89a", 6)) {
        return "GIF";
    }
    return nullptr;
}

// The file's bytes: the source's memory, or the file read into own.
const std::string* BytesOf(const ADKitSource& source, std::string& own) {
    // Source memory is used in place. Otherwise own must outlive the returned pointer, so callers
    // keep it in their own scope.
    if (source.memory != nullptr) {
        return source.memory;
    }
    return ReadWholeFile(source.name, own) ? &own : nullptr;
}

bool Decode(const std::string& bytes, Magick::Image& image, bool pingOnly) {
    EnsureInitialised();
    const char* format = FormatOf(bytes);
    if (format == nullptr) {
        return false;
    }
    try {
        image.quiet(true);
        // Setting the coder before reading makes the library decode the blob as that format.
        image.magick(format);
        const Magick::Blob blob(bytes.data(), bytes.size());
        try {
            if (pingOnly) {
                image.ping(blob);
            } else {
                image.read(blob);
            }
        } catch (const Magick::Warning&) {
            // A damaged but readable file (for example a truncated one) keeps what could be read.
        }
        // Repeats the side limits, so a picture with zero or oversized sides never reaches the
        // exporters.
        return image.isValid() && image.columns() > 0 && image.rows() > 0 &&
               static_cast<int64_t>(image.columns()) <= kMaxSide &&
               static_cast<int64_t>(image.rows()) <= kMaxSide;
    } catch (const std::exception&) {
        // Magick++ errors derive from std::exception, and each one becomes a plain failure.
        return false;
    }
}

bool Decode(const ADKitSource& source, Magick::Image& image, bool pingOnly) {
    std::string own;
    const std::string* bytes = BytesOf(source, own);
    return bytes != nullptr && Decode(*bytes, image, pingOnly);
}

bool WriteWholeFile(const std::string& name, const Magick::Blob& blob) {
    // Truncates any earlier file. Closing before the check lets a failed flush show in the stream
    // state.
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(static_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.length()));
    out.close();
    return static_cast<bool>(out);
}

const char* CoderOf(ADKitFormat format) {
    switch (format) {
    case ADKitFormat::JPEG:
        return "JPEG";
    case ADKitFormat::BMP:
        return "BMP3";
    case ADKitFormat::TIFF:
        return "TIFF";
    }
    return "BMP3";
}

bool Encode(const std::string& name, ADKitFormat format, Magick::Image& image) {
    try {
        image.magick(CoderOf(format));
        Magick::Blob blob;
        // Encoding into a blob first means the file is opened only after encoding succeeds, and an
        // empty result leaves it untouched.
        image.write(&blob);
        return blob.length() > 0 && WriteWholeFile(name, blob);
    } catch (const std::exception&) {
        return false;
    }
}

// Exact nearest-colour search with a small direct-mapped cache: pictures hold few distinct colours.
class NearestColour {
public:
    // The empty marker never matches a real key, because packed keys keep their top byte zero for
    // components 0 to 255.
    explicit NearestColour(const uint8_t* palette) : palette(palette) { keys.fill(kEmpty); }

    uint8_t Find(int32_t blue, int32_t green, int32_t red) {
        const uint32_t key = static_cast<uint32_t>(blue) | static_cast<uint32_t>(green) << 8 |
                             static_cast<uint32_t>(red) << 16;
        // The product's top 12 bits pick one of 4096 slots. A colour landing on a taken slot
        // replaces the entry there.
        const uint32_t slot = (key * 2654435761u) >> (32 - kCacheBits);
        if (keys[slot] == key) {
            return values[slot];
        }
        int32_t best = 0;
        int32_t bestDistance = INT32_MAX;
        // Squared distance over all 256 four-byte entries in blue, green, red order. The strict
        // comparison keeps the lowest index on ties, and an exact match ends the search.
        for (int32_t i = 0; i < 256; ++i) {
            const int32_t db = palette[i * 4] - blue;
            const int32_t dg = palette[i * 4 + 1] - green;
            const int32_t dr = palette[i * 4 + 2] - red;
            const int32_t distance = db * db + dg * dg + dr * dr;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
                if (distance == 0) {
                    break;
                }
            }
        }
        keys[slot] = key;
        values[slot] = static_cast<uint8_t>(best);
        return values[slot];
    }

private:
    static constexpr int kCacheBits = 12;
    static constexpr uint32_t kEmpty = 0xffffffffu;
    const uint8_t* palette;
    std::array<uint32_t, 1u << kCacheBits> keys{};
    std::array<uint8_t, 1u << kCacheBits> values{};
};

void CopyPalette(const Magick::Image& image, std::array<uint8_t, 1024>& palette) {
    // Clearing first leaves entries past the colour count black and every fourth byte zero.
    palette.fill(0);
    const unsigned count = std::min(image.colorMapSize(), 256u);
    const MagickLib::PixelPacket* map = image.constImage()->colormap;
    for (unsigned i = 0; map != nullptr && i < count; ++i) {
        palette[i * 4] = ScaleQuantumToChar(map[i].blue);
        palette[i * 4 + 1] = ScaleQuantumToChar(map[i].green);
        palette[i * 4 + 2] = ScaleQuantumToChar(map[i].red);
    }
}

// The decoded picture as blue, green, red, alpha; pictures without alpha read as opaque.
bool ExportBgra(Magick::Image& image, ADKitBitmap& out) {
    try {
        out.width = static_cast<int32_t>(image.columns());
        out.height = static_cast<int32_t>(image.rows());
        out.bitsPerPixel = 32;
        out.bottomUp = false;
        // Rows are packed top-down at width * 4 bytes, so a 3 by 2 picture gives 24 bytes.
        out.bits.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
        image.write(0, 0, image.columns(), image.rows(), "BGRA", Magick::CharPixel, out.bits.data());
        // Without an alpha channel, every exported fourth byte is set to 255.
        if (!image.matte()) {
            for (size_t i = 3; i < out.bits.size(); i += 4) {
                out.bits[i] = 255;
            }
        }
        out.palette.fill(0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

namespace ADImagingKit {

bool FormatForName(const std::string& name, ADKitFormat& format) {
    // The extension runs from the last dot and is lowercased in ASCII only. 'Shot.JPG' gives
    // '.jpg' and JPEG, while '.jpeg', '.png' or a name without a dot give false.
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string extension = name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    static const struct {
        const char* extension;
        ADKitFormat format;
    } kFormats[] = {{".jpg", ADKitFormat::JPEG}, {".bmp", ADKitFormat::BMP}, {".tif", ADKitFormat::TIFF}};
    for (const auto& f : kFormats) {
        if (extension == f.extension) {
            format = f.format;
            return true;
        }
    }
    return false;
}

bool FileInfo(const ADKitSource& source, ADKitInfo& info) {
    EnsureInitialised();
    std::string own;
    const std::string* bytes = BytesOf(source, own);
    Magick::Image image;
    if (bytes == nullptr || !Decode(*bytes, image, true)) {
        return false;
    }
    info.width = static_cast<int32_t>(image.columns());
    info.height = static_cast<int32_t>(image.rows());
    // The header's own depth where the format states one: the library reports 1- and 4-bit palette
    // files as 8 bits deep.
    if (const int32_t stored = ADStoredBitsPerPixel(*bytes); stored > 0) {
        info.bitsPerPixel = stored;
    } else if (image.classType() == Magick::PseudoClass) {
        info.bitsPerPixel = 8;
    } else {
        // Direct-colour pictures count as 32 bits when they have an alpha channel and 24 bits
        // without one.
        info.bitsPerPixel = image.matte() ? 32 : 24;
    }
    return true;
}

bool Load8(const ADKitSource& source, ADKitBitmap& out, const uint8_t* mapOnto) {
    EnsureInitialised();
    Magick::Image image;
    if (!Decode(source, image, false)) {
        return false;
    }
    try {
        // A colour-mapped picture with more than 256 colours is treated like direct colour.
        const bool trueColour = image.classType() != Magick::PseudoClass || image.colorMapSize() > 256;
        // Option 16 shifted right by 16 is 0, which is outside 2 to 8, so each pixel maps to its
        // nearest entry without diffusion. mapOnto must hold out.palette.size() bytes, because
        // that many are copied.
        if (trueColour && mapOnto != nullptr) {
            ADKitBitmap colour;
            if (!ExportBgra(image, colour)) {
                return false;
            }
            out.width = colour.width;
            out.height = colour.height;
            out.bitsPerPixel = 8;
            out.bottomUp = false;
            out.bits.resize(static_cast<size_t>(out.width) * out.height);
            ReduceTo8(colour.bits.data(), colour.BytesPerLine(), out.width, out.height, mapOnto, 16,
                      out.bits.data(), out.width);
            std::copy_n(mapOnto, out.palette.size(), out.palette.begin());
            return true;
        }
        if (trueColour) {
            // Without a target palette, the library reduces the picture to at most 256 colours,
            // undithered, and its colour map becomes the palette.
            image.quantizeColors(256);
            image.quantizeDither(false);
            image.quantize();
        }
        const int32_t width = static_cast<int32_t>(image.columns());
        const int32_t height = static_cast<int32_t>(image.rows());
        const unsigned colours = image.colorMapSize();
        // Loading the pixel area first is what lets getConstIndexes give each pixel's index, row
        // by row from the top.
        image.getConstPixels(0, 0, image.columns(), image.rows());
        const MagickLib::IndexPacket* indexes = image.getConstIndexes();
        if (indexes == nullptr || colours == 0 || colours > 256) {
            return false;
        }
        out.width = width;
        out.height = height;
        out.bitsPerPixel = 8;
        out.bottomUp = false;
        out.bits.resize(static_cast<size_t>(width) * height);
        for (size_t i = 0; i < out.bits.size(); ++i) {
            // A damaged file may carry indices past its colour count; they keep their value.
            out.bits[i] = static_cast<uint8_t>(indexes[i]);
        }
        CopyPalette(image, out.palette);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Load32(const ADKitSource& source, ADKitBitmap& out) {
    EnsureInitialised();
    Magick::Image image;
    return Decode(source, image, false) && ExportBgra(image, out);
}

bool Resize(ADKitBitmap& bitmap, int32_t width, int32_t height) {
    // Nearest-neighbour scaling: target row y reads source row y * sourceHeight / height. So 4
    // rows shrunk to 2 keep rows 0 and 2, and 2 rows grown to 4 read 0, 0, 1, 1, with columns
    // handled alike. Result rows are packed at width * bytes.
    if (width <= 0 || height <= 0 || bitmap.width <= 0 || bitmap.height <= 0) {
        return false;
    }
    if (width == bitmap.width && height == bitmap.height) {
        return true;
    }
    const int32_t bytes = bitmap.bitsPerPixel / 8;
    std::vector<uint8_t> resized(static_cast<size_t>(width) * height * bytes);
    for (int32_t y = 0; y < height; ++y) {
        const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(y) * bitmap.height / height);
        const uint8_t* from = bitmap.Row(sy);
        uint8_t* to = resized.data() + static_cast<size_t>(y) * width * bytes;
        for (int32_t x = 0; x < width; ++x) {
            const int32_t sx = static_cast<int32_t>(static_cast<int64_t>(x) * bitmap.width / width);
            std::memcpy(to + static_cast<size_t>(x) * bytes, from + static_cast<size_t>(sx) * bytes, bytes);
        }
    }
    bitmap.bits.swap(resized);
    bitmap.width = width;
    bitmap.height = height;
    return true;
}

void SetRowOrder(ADKitBitmap& bitmap, bool bottomUp) {
    if (bitmap.bottomUp == bottomUp) {
        return;
    }
    const size_t line = static_cast<size_t>(bitmap.BytesPerLine());
    // Swaps row i with row height - 1 - i over the first half. With 5 rows, 0 swaps with 4 and 1
    // with 3, and the middle row stays.
    for (int32_t i = 0; i < bitmap.height / 2; ++i) {
        std::swap_ranges(bitmap.bits.begin() + static_cast<ptrdiff_t>(i * line),
                         bitmap.bits.begin() + static_cast<ptrdiff_t>((i + 1) * line),
                         bitmap.bits.begin() + static_cast<ptrdiff_t>((bitmap.height - 1 - i) * line));
    }
    bitmap.bottomUp = bottomUp;
}

void ReduceTo8(const uint8_t* bgra, int32_t stride32, int32_t width, int32_t height, const uint8_t* palette,
               int32_t option, uint8_t* indices, int32_t stride8) {
    NearestColour nearest(palette);
    // Values outside 2 to 8 select plain nearest matching.
    const int32_t method = option >> 16;
    if (method < 2 || method > 8) {
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* from = bgra + static_cast<ptrdiff_t>(y) * stride32;
            uint8_t* to = indices + static_cast<ptrdiff_t>(y) * stride8;
            for (int32_t x = 0; x < width; ++x) {
                to[x] = nearest.Find(from[x * 4], from[x * 4 + 1], from[x * 4 + 2]);
            }
        }
        return;
    }
    // Error diffusion: the error of each pixel goes 7/16 right, 3/16, 5/16, 1/16 to the next row.
    std::vector<int32_t> current(static_cast<size_t>(width + 2) * 3, 0);
    // Errors are kept in sixteenths per channel, with a spare slot on each side. Pixel x sits at
    // index x + 1, so its neighbours never leave the buffer.
    std::vector<int32_t> next(current.size(), 0);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* from = bgra + static_cast<ptrdiff_t>(y) * stride32;
        uint8_t* to = indices + static_cast<ptrdiff_t>(y) * stride8;
        std::fill(next.begin(), next.end(), 0);
        for (int32_t x = 0; x < width; ++x) {
            int32_t wanted[3];
            for (int c = 0; c < 3; ++c) {
                // Only blue, green and red carry error; alpha is ignored.
                wanted[c] = std::clamp(from[x * 4 + c] + current[(x + 1) * 3 + c] / 16, 0, 255);
            }
            const uint8_t index = nearest.Find(wanted[0], wanted[1], wanted[2]);
            to[x] = index;
            for (int c = 0; c < 3; ++c) {
                // Wanted 100 matched to 96 leaves error 4. The right neighbour gets 28 sixteenths,
                // an added 1, and the row below gets 12, 20 and 4 sixteenths.
                const int32_t error = wanted[c] - palette[index * 4 + c];
                current[(x + 2) * 3 + c] += error * 7;
                next[x * 3 + c] += error * 3;
                next[(x + 1) * 3 + c] += error * 5;
                next[(x + 2) * 3 + c] += error;
            }
        }
        // The next row's errors become current, and the old buffer is cleared at the start of the
        // following row.
        current.swap(next);
    }
}

bool Save8(const std::string& name, ADKitFormat format, const uint8_t* indices, int32_t stride, int32_t width,
           int32_t height, bool bottomUp, const uint8_t* palette) {
    if (indices == nullptr || palette == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    EnsureInitialised();
    try {
        // A black image of the requested size gets a 256-entry colour map from the palette.
        // Opacity 0 is opaque in the library.
        Magick::Image image(Magick::Geometry(static_cast<unsigned>(width), static_cast<unsigned>(height)),
                            Magick::Color(0, 0, 0));
        // Makes sure this Image does not share its data before the raw image is changed in place.
        image.modifyImage();
        MagickLib::Image* raw = image.image();
        if (MagickLib::AllocateImageColormap(raw, 256) == MagickFail) {
            return false;
        }
        for (int i = 0; i < 256; ++i) {
            raw->colormap[i].blue = ScaleCharToQuantum(palette[i * 4]);
            raw->colormap[i].green = ScaleCharToQuantum(palette[i * 4 + 1]);
            raw->colormap[i].red = ScaleCharToQuantum(palette[i * 4 + 2]);
            raw->colormap[i].opacity = 0;
        }
        MagickLib::PixelPacket* pixels = image.setPixels(0, 0, width, height);
        MagickLib::IndexPacket* indexes = image.getIndexes();
        if (pixels == nullptr || indexes == nullptr) {
            return false;
        }
        for (int32_t y = 0; y < height; ++y) {
            // With bottomUp, the caller's last row becomes the file's top row.
            const uint8_t* row = indices + static_cast<ptrdiff_t>(bottomUp ? height - 1 - y : y) * stride;
            for (int32_t x = 0; x < width; ++x) {
                const size_t at = static_cast<size_t>(y) * width + x;
                indexes[at] = row[x];
                // Each pixel stores its index and the matching colour, so both views agree.
                pixels[at] = raw->colormap[row[x]];
            }
        }
        image.syncPixels();
        return Encode(name, format, image);
    } catch (const std::exception&) {
        return false;
    }
}

bool Save32(const std::string& name, ADKitFormat format, const uint8_t* bgra, int32_t stride, int32_t width,
            int32_t height, bool bottomUp) {
    if (bgra == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    EnsureInitialised();
    // The library reads packed rows, so each stride-spaced row is copied into a top-down buffer of
    // width * 4 bytes, flipping the order when bottomUp is set.
    std::vector<uint8_t> topDown(static_cast<size_t>(width) * height * 4);
    for (int32_t y = 0; y < height; ++y) {
        std::memcpy(topDown.data() + static_cast<size_t>(y) * width * 4,
                    bgra + static_cast<ptrdiff_t>(bottomUp ? height - 1 - y : y) * stride,
                    static_cast<size_t>(width) * 4);
    }
    try {
        Magick::Image image;
        image.read(static_cast<unsigned>(width), static_cast<unsigned>(height), "BGRA", Magick::CharPixel,
                   topDown.data());
        return Encode(name, format, image);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace ADImagingKit
