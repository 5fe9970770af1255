// Stored depths read from picture headers, and what a 4-bit file does to the shared colour table.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ADGE256.h"
#include "ADPictureHeader.h"
#include "MemoryFileSystem.h"
#include "PictureFixtures.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) {
        s += static_cast<char>(v);
    }
    return s;
}

std::string Bmp(int infoSize, int bits) {
    std::string b(64, '\0');
    b[0] = 'B';
    b[1] = 'M';
    b[14] = static_cast<char>(infoSize);
    b[infoSize == 12 ? 24 : 28] = static_cast<char>(bits);
    return b;
}

std::string Png(int depth, int colourType) {
    return "\x89PNG\r\n\x1a\n" + Bytes({0, 0, 0, 13}) + "IHDR" +
           Bytes({0, 0, 0, 8, 0, 0, 0, 8, depth, colourType});
}

// Little-endian TIFF with BitsPerSample (one SHORT in the entry) and SamplesPerPixel.
std::string TiffLittle(int bits, int samples) {
    return Bytes({'I', 'I', 42, 0, 8, 0, 0, 0, 2,       0,         //
                  2,   1,   3,  0, 1, 0, 0, 0, bits,    0, 0, 0,   // 258 BitsPerSample
                  21,  1,   3,  0, 1, 0, 0, 0, samples, 0, 0, 0}); // 277 SamplesPerPixel
}

// Big-endian RGB TIFF whose three BitsPerSample values stand elsewhere in the file.
std::string TiffBigRgb() {
    return Bytes({'M', 'M', 0, 42, 0, 0, 0, 8, 0, 2,        //
                  1,   2,   0, 3,  0, 0, 0, 3, 0, 0, 0, 38, // 258, 3 SHORTs at 38
                  1,   21,  0, 3,  0, 0, 0, 1, 0, 3, 0, 0,  // 277 = 3
                  0,   0,   0, 0,  0, 8, 0, 8, 0, 8});
}

TEST(PictureHeader, StoredDepthOfEachFormat) {
    const struct {
        const char* what;
        std::string bytes;
        int32_t bits;
    } cases[] = {
        {"BMP 8", Bmp(40, 8), 8},
        {"BMP 4", Bmp(40, 4), 4},
        {"BMP 24", Bmp(40, 24), 24},
        {"BMP core header 1", Bmp(12, 1), 1},
        {"PNG palette 4", Png(4, 3), 4},
        {"PNG palette 8", Png(8, 3), 8},
        {"PNG grey 8", Png(8, 0), 8},
        {"PNG RGB", Png(8, 2), 24},
        {"PNG RGBA", Png(8, 6), 32},
        {"TIFF 4", TiffLittle(4, 1), 4},
        {"TIFF 8", TiffLittle(8, 1), 8},
        {"TIFF big-endian RGB", TiffBigRgb(), 24},
        {"TIFF cut in its directory", TiffLittle(8, 1).substr(0, 14), 0},
        {"BMP cut short", Bmp(40, 8).substr(0, 20), 0},
        {"JPEG", Bytes({0xFF, 0xD8, 0xFF, 0xE0}), 0},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ADStoredBitsPerPixel(c.bytes), c.bits) << c.what;
    }
}

TEST(PictureHeader, FourBitFileIsMappedOntoTheGamePaletteInsteadOfReplacingIt) {
    // The game palette: entry i is grey level 10 * i, entry 200 pure green.
    std::array<uint8_t, 1024> game{};
    for (int i = 0; i < 256; ++i) {
        game[static_cast<size_t>(i) * 4] = game[static_cast<size_t>(i) * 4 + 1] =
            game[static_cast<size_t>(i) * 4 + 2] = static_cast<uint8_t>(i < 26 ? i * 10 : 0);
    }
    game[200 * 4 + 1] = 255;
    ADGE256 any;
    any.SetPalette(game.data());

    // The file's colour 0 is grey 50 (game entry 5), colour 1 pure green (game entry 200).
    std::array<uint8_t, 1024> filePalette{};
    filePalette[0] = filePalette[1] = filePalette[2] = 50;
    filePalette[4 + 1] = 255;
    MemoryFileSystem files;
    files.files["four.bmp"] = BmpFile(4, 2, 4, {0, 1, 1, 0, 1, 0, 0, 1}, filePalette);

    ADGE256 picture;
    int32_t w = 0, h = 0, bits = 0;
    ASSERT_TRUE(picture.GetFileInfo("four.bmp", w, h, bits, &files));
    EXPECT_EQ(bits, 4);
    ASSERT_TRUE(picture.Load("four.bmp", &files));
    ASSERT_EQ(picture.Width(), 4);
    ASSERT_EQ(picture.Height(), 2);
    const uint8_t* p = picture.Pixels();
    // Stored bottom-up: the file's second line first.
    EXPECT_EQ(std::vector<uint8_t>(p, p + 8), (std::vector<uint8_t>{200, 5, 5, 200, 5, 200, 200, 5}));

    std::array<uint8_t, 1024> after{};
    picture.GetPalette(after.data());
    EXPECT_EQ(after, game);
}

} // namespace
