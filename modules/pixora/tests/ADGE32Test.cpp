// The true-colour and grey pictures: blending, keys and the copies the palette picture relies on.
#include <gtest/gtest.h>

#include <filesystem>

#include "ADGE32.h"
#include "ADGE8.h"

namespace {

// Pictures are stored bottom row first with four bytes per pixel and no row padding, so a row
// counted from the top is turned into stored row Height - 1 - topRow; in a 3x2 picture, top row 0
// is stored row 1, which starts at byte 12.
std::array<uint8_t, 4> PixelAt(const ADGE32& p, int32_t column, int32_t topRow) {
    const uint8_t* at = p.Pixels() + ((p.Height() - 1 - topRow) * p.Width() + column) * 4;
    return {at[0], at[1], at[2], at[3]};
}

TEST(ADGE32, DrawOpaqueKeepsSizeAndClips) {
    ADGE32 target;
    ADGE32 source;
    ASSERT_TRUE(target.Create(3, 2));
    ASSERT_TRUE(source.Create(2, 2));
    // The expectations show Fill's channels stored in reverse order, so Fill(255, 0, 0, 0) reads
    // back as {0, 0, 255, 0}.
    target.Fill(255, 0, 0, 0);
    source.Fill(1, 2, 3, 4);
    EXPECT_EQ(target.Width(), 3); // no rounding for 32 bits
    // As the expectations show, the offset counts from the top: the 2x2 source covers columns 2
    // and 3 and top rows -1 and 0, so only column 2 of top row 0 is inside the target and the rest
    // is clipped.
    EXPECT_TRUE(target.DrawOpaque(&source, 2, -1));
    EXPECT_EQ(PixelAt(target, 2, 0), (std::array<uint8_t, 4>{3, 2, 1, 4}));
    EXPECT_EQ(PixelAt(target, 1, 0), (std::array<uint8_t, 4>{0, 0, 255, 0}));
    EXPECT_EQ(PixelAt(target, 2, 1), (std::array<uint8_t, 4>{0, 0, 255, 0}));
}

TEST(ADGE32, BlendMixesBySourceAlpha) {
    ADGE32 target;
    ADGE32 source;
    ASSERT_TRUE(target.Create(3, 1));
    ASSERT_TRUE(source.Create(3, 1));
    target.Fill(100, 100, 100, 7);
    source.Fill(200, 0, 50, 255);
    // Alphas 255, 0 and 64 along the row.
    source.Pixels()[7] = 255;
    source.Pixels()[11] = 0;
    // Byte 3 of each pixel is its alpha, so bytes 3, 7 and 11 set the three alphas along the row.
    source.Pixels()[3] = 255;
    source.Pixels()[4 + 3] = 0;
    source.Pixels()[8 + 3] = 64;
    // With alpha 64 the third pixel works out to (3200 + 19200) / 256 = 87, 19200 / 256 = 75 and
    // (12800 + 19200) / 256 = 125.
    EXPECT_TRUE(target.BlendFrom(&source, 0, 0));
    // Full source alpha takes the source colour, yet the target keeps its own alpha of 7.
    EXPECT_EQ(PixelAt(target, 0, 0), (std::array<uint8_t, 4>{50, 0, 200, 7}));
    // Alpha 0 leaves the target pixel as it was.
    EXPECT_EQ(PixelAt(target, 1, 0), (std::array<uint8_t, 4>{100, 100, 100, 7}));
    // (source * 64 + own * 192) / 256 per channel.
    EXPECT_EQ(PixelAt(target, 2, 0),
              (std::array<uint8_t, 4>{(50 * 64 + 100 * 192) / 256, (0 * 64 + 100 * 192) / 256,
                                      (200 * 64 + 100 * 192) / 256, 7}));
}

TEST(ADGE32, StretchPicksStoredRowsLikeThePalettePicture) {
    // Four rows of one grey each, 1 at the top to 4 at the bottom; 3 columns 10, 20, 30 in blue.
    ADGE32 four;
    ASSERT_TRUE(four.Create(3, 4));
    four.Fill(0, 0, 0, 0);
    for (int32_t top = 0; top < 4; ++top) {
        for (int32_t column = 0; column < 3; ++column) {
            // (3 - top) turns a row counted from the top into its stored row; byte 0 gets the
            // column's blue and byte 1 the row's grey.
            uint8_t* at = four.Pixels() + ((3 - top) * 3 + column) * 4;
            at[0] = static_cast<uint8_t>(10 * (column + 1));
            at[1] = static_cast<uint8_t>(top + 1);
        }
    }
    ADGE32 half;
    ASSERT_TRUE(half.Create(2, 2));
    // For half's stored row 1 the source row is 4 * 1 / 2 = 2, which is top row 1 (grey 2); stored
    // row 0 takes stored row 0, the bottom row (grey 4).
    EXPECT_TRUE(half.StretchFrom(&four));
    // Stored row i takes stored row 4 * i / 2: the second and the fourth row from the top, and
    // column j takes column 3 * j / 2.
    EXPECT_EQ(PixelAt(half, 0, 0), (std::array<uint8_t, 4>{10, 2, 0, 0}));
    EXPECT_EQ(PixelAt(half, 1, 0), (std::array<uint8_t, 4>{20, 2, 0, 0}));
    EXPECT_EQ(PixelAt(half, 0, 1), (std::array<uint8_t, 4>{10, 4, 0, 0}));
    EXPECT_EQ(PixelAt(half, 1, 1), (std::array<uint8_t, 4>{20, 4, 0, 0}));
    // A null source is refused.
    EXPECT_FALSE(half.StretchFrom(nullptr));
}

TEST(ADGE32, KeyFromFirstPixelAndMirror) {
    ADGE32 p;
    ASSERT_TRUE(p.Create(3, 1));
    p.Fill(9, 9, 9, 255);
    p.Pixels()[4] = 1; // the middle pixel differs
    // Pixels with the first pixel's colour get alpha 0 and the others 255, as the three checks
    // below expect.
    EXPECT_TRUE(p.KeyFromFirstPixel());
    EXPECT_EQ(PixelAt(p, 0, 0)[3], 0);
    EXPECT_EQ(PixelAt(p, 1, 0)[3], 255);
    EXPECT_EQ(PixelAt(p, 2, 0)[3], 0);
    // Byte 0 of the leftmost pixel is marked so the left-to-right swap can be seen at column 2.
    p.Pixels()[0] = 77;
    EXPECT_TRUE(p.Mirror());
    EXPECT_EQ(PixelAt(p, 2, 0)[0], 77);
}

TEST(ADGE32, AlphaGoesToAndFromTheGreyPicture) {
    ADGE32 colour;
    ADGE8 alpha;
    ASSERT_TRUE(colour.Create(5, 2));
    ASSERT_TRUE(alpha.Create(5, 2));
    // The grey picture pads each row to a multiple of four bytes, so width 5 becomes 8.
    EXPECT_EQ(alpha.RowLength(), 8);
    colour.Fill(1, 2, 3, 200);
    EXPECT_TRUE(colour.ExtractAlpha(&alpha));
    // Index 8 + 4 is column 4 of the second stored row.
    EXPECT_EQ(alpha.Pixels()[8 + 4], 200);
    alpha.Pixels()[0] = 5;
    ADGE32 paired;
    ASSERT_TRUE(paired.Create(5, 2));
    // Alpha comes from the grey picture and colour from the true-colour one: byte 3 takes grey 5
    // and byte 2 keeps red 1.
    EXPECT_TRUE(paired.SetAlphaPair(&alpha, &colour));
    EXPECT_EQ(paired.Pixels()[3], 5);
    EXPECT_EQ(paired.Pixels()[2], 1);
    ADGE8 other;
    ASSERT_TRUE(other.Create(4, 2));
    // A grey picture of another width is refused.
    EXPECT_FALSE(colour.ExtractAlpha(&other));
}

TEST(ADGE8, CollidesWhereBothHoldZero) {
    ADGE8 a;
    ADGE8 b;
    ASSERT_TRUE(a.Create(4, 4));
    ASSERT_TRUE(b.Create(2, 2));
    a.Fill(255);
    b.Fill(255);
    a.Pixels()[0] = 0;             // bottom-left of a
    b.Pixels()[b.RowLength()] = 0; // top-left of b
    // At top offset 3, b's top row lands on a's top row 3, where both hold zero; at offset 2 it
    // meets a 255 in a.
    EXPECT_TRUE(a.Collides(&b, 0, 3));
    EXPECT_FALSE(a.Collides(&b, 0, 2));
    EXPECT_TRUE(a.InvertRect(0, 3, 1, 1));
    EXPECT_EQ(a.Pixels()[0], 255);
    // The inverted pixel, now 255, is expected to read 10 afterwards.
    EXPECT_TRUE(a.Darken(10));
    EXPECT_EQ(a.Pixels()[0], 10);
}

TEST(ADGE32, SaveWritesOnlyKnownFormats) {
    const auto folder = std::filesystem::temp_directory_path() / "pixora-ge32-save";
    std::filesystem::create_directories(folder);
    ADGE32 p;
    ASSERT_TRUE(p.Create(4, 3));
    p.Fill(10, 20, 30, 255);
    p.Pixels()[0] = 99;
    ASSERT_TRUE(p.Save((folder / "p.bmp").string()));
    ADGE32 back;
    ASSERT_TRUE(back.Load((folder / "p.bmp").string(), nullptr));
    // 48 bytes is 4 x 3 pixels of four bytes each.
    EXPECT_EQ(std::vector<uint8_t>(back.Pixels(), back.Pixels() + 48),
              std::vector<uint8_t>(p.Pixels(), p.Pixels() + 48));
    // An unsupported extension fails without leaving a file behind.
    EXPECT_FALSE(p.Save((folder / "p.png").string()));
    EXPECT_FALSE(std::filesystem::exists(folder / "p.png"));
    std::filesystem::remove_all(folder);
}

} // namespace
