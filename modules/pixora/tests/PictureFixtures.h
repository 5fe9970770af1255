#pragma once
// Small pictures for the tests: rows written top-down as text, one base-36 digit per pixel, and
// picture files written byte by byte.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ADBaseGE256.h"

inline uint8_t DigitValue(char c) {
    return static_cast<uint8_t>(c >= 'a' ? c - 'a' + 10 : c - '0');
}

inline char DigitOf(uint8_t v) {
    return static_cast<char>(v < 10 ? '0' + v : 'a' + (v - 10));
}

// Fills the picture from rows given top-down; the picture must already have that size.
inline void PutRows(ADBaseGE256& picture, const std::vector<std::string>& rows) {
    const int32_t h = picture.Height();
    for (int32_t r = 0; r < h; ++r) {
        for (int32_t c = 0; c < picture.Width(); ++c) {
            picture.Pixels()[(h - 1 - r) * picture.Width() + c] = DigitValue(rows[r][c]);
        }
    }
}

// The picture's rows top-down, as text.
inline std::vector<std::string> RowsOf(const ADBaseGE256& picture) {
    std::vector<std::string> rows;
    const int32_t h = picture.Height();
    for (int32_t r = 0; r < h; ++r) {
        std::string row;
        for (int32_t c = 0; c < picture.Width(); ++c) {
            row += DigitOf(picture.Pixels()[(h - 1 - r) * picture.Width() + c]);
        }
        rows.push_back(row);
    }
    return rows;
}

// A palette in no particular order, with duplicate entries (5 = 9, 3 = 200).
inline std::array<uint8_t, 1024> ScrambledPalette() {
    std::array<uint8_t, 1024> p{};
    for (int i = 0; i < 256; ++i) {
        p[i * 4] = static_cast<uint8_t>((i * 91 + 17) % 256);
        p[i * 4 + 1] = static_cast<uint8_t>(255 - i);
        p[i * 4 + 2] = static_cast<uint8_t>((i * 37 + 200) % 256);
    }
    std::memcpy(&p[9 * 4], &p[5 * 4], 4);
    std::memcpy(&p[200 * 4], &p[3 * 4], 4);
    return p;
}

// A Windows bitmap file: 4 or 8 bits with palette (the first 16 or 256 entries of palette), or 24
// bits. pixels are top-down: one value per pixel for 4 and 8 bits, blue, green, red for 24 bits.
inline std::string BmpFile(int32_t width, int32_t height, int bits, const std::vector<uint8_t>& pixels,
                           const std::array<uint8_t, 1024>& palette = {}) {
    const int32_t colours = bits == 4 ? 16 : bits == 8 ? 256 : 0;
    const int32_t stride = ((width * bits + 7) / 8 + 3) & ~3;
    const int32_t offset = 54 + colours * 4;
    std::string file(static_cast<size_t>(offset + stride * height), '\0');
    auto put32 = [&](size_t at, int32_t v) { std::memcpy(&file[at], &v, 4); };
    auto put16 = [&](size_t at, int16_t v) { std::memcpy(&file[at], &v, 2); };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<int32_t>(file.size()));
    put32(10, offset);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    put16(26, 1);
    put16(28, static_cast<int16_t>(bits));
    put32(34, stride * height);
    put32(46, colours);
    std::memcpy(&file[54], palette.data(), static_cast<size_t>(colours) * 4);
    for (int32_t r = 0; r < height; ++r) {
        // Files store the bottom row first.
        char* row = &file[static_cast<size_t>(offset + (height - 1 - r) * stride)];
        if (bits == 4) {
            for (int32_t c = 0; c < width; ++c) {
                const uint8_t v = pixels[static_cast<size_t>(r * width + c)] & 0x0F;
                row[c / 2] = static_cast<char>(row[c / 2] | (c % 2 == 0 ? v << 4 : v));
            }
        } else {
            const int32_t bytesPerPixel = bits / 8;
            std::memcpy(row, &pixels[static_cast<size_t>(r * width * bytesPerPixel)],
                        static_cast<size_t>(width * bytesPerPixel));
        }
    }
    return file;
}
