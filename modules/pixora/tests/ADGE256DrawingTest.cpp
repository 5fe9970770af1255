// Pixel-exact behaviour of the palette picture's copies, stretching, flips and overlap test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "ADGE256.h"
#include "ADGE32.h"
#include "PictureFixtures.h"

namespace {

using Rows = std::vector<std::string>;

struct Picture {
    ADGE256 picture;
    explicit Picture(const Rows& rows) {
        EXPECT_TRUE(picture.Create(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size())));
        PutRows(picture, rows);
    }
};

TEST(ADGE256Create, RoundsTheWidthUpToAMultipleOfFour) {
    const struct { int32_t asked, width; } cases[] = {{5, 8}, {6, 8}, {7, 8}, {8, 8}, {1, 4}, {0, 0}};
    for (const auto& c : cases) {
        ADGE256 p;
        ASSERT_TRUE(p.Create(c.asked, 3));
        EXPECT_EQ(p.Width(), c.width) << c.asked;
        EXPECT_EQ(p.Height(), 3);
        EXPECT_TRUE(p.IsLoaded());
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p.Pixels()) % 8, 0u);
    }
    ADGE256 refused;
    EXPECT_FALSE(refused.Create(-4, 3));
    EXPECT_FALSE(refused.IsLoaded());
    // More than any machine has: refused by the memory check, not by a crash.
    EXPECT_FALSE(refused.Create(1 << 30, 1 << 30));
    // A width whose rounding would pass the int32 limit.
    EXPECT_FALSE(refused.Create(INT32_MAX, 1));
    EXPECT_FALSE(refused.IsLoaded());
    EXPECT_EQ(refused.Free(), 0);
}

// A 2 x 2 source with a transparent pixel, drawn onto a 4 x 4 picture of 1s at every edge.
struct EdgeCase {
    int32_t x, y;
    Rows transparent;
    Rows opaque;
};

TEST(ADGE256Copies, ClipAtAllFourEdges) {
    const EdgeCase cases[] = {
        {1, 1, {"1111", "1231", "1151", "1111"}, {"1111", "1231", "1051", "1111"}},
        {-1, 1, {"1111", "3111", "5111", "1111"}, {"1111", "3111", "5111", "1111"}},
        {3, 1, {"1111", "1112", "1111", "1111"}, {"1111", "1112", "1110", "1111"}},
        {1, -1, {"1151", "1111", "1111", "1111"}, {"1051", "1111", "1111", "1111"}},
        {1, 3, {"1111", "1111", "1111", "1231"}, {"1111", "1111", "1111", "1231"}},
        {-1, -1, {"5111", "1111", "1111", "1111"}, {"5111", "1111", "1111", "1111"}},
        {3, 3, {"1111", "1111", "1111", "1112"}, {"1111", "1111", "1111", "1112"}},
        {-2, 0, {"1111", "1111", "1111", "1111"}, {"1111", "1111", "1111", "1111"}},
        {4, 0, {"1111", "1111", "1111", "1111"}, {"1111", "1111", "1111", "1111"}},
        {0, 4, {"1111", "1111", "1111", "1111"}, {"1111", "1111", "1111", "1111"}},
    };
    Picture source({"2300", "0500"});
    // The opaque part is cut from a taller source, to catch a wrong source row.
    Picture tall({"2399", "0599", "9999"});
    for (const auto& c : cases) {
        Picture t({"1111", "1111", "1111", "1111"});
        Picture o({"1111", "1111", "1111", "1111"});
        EXPECT_TRUE(t.picture.DrawTransparent(&source.picture, c.x, c.y));
        EXPECT_TRUE(o.picture.DrawOpaquePart(c.x, c.y, &tall.picture, 0, 0, 2, 2));
        EXPECT_EQ(RowsOf(t.picture), c.transparent) << c.x << "," << c.y;
        EXPECT_EQ(RowsOf(o.picture), c.opaque) << c.x << "," << c.y;
    }
    // The whole source, opaque: its transparent columns overwrite too.
    Picture whole({"1111", "1111"});
    EXPECT_TRUE(whole.picture.DrawOpaque(&source.picture, 1, 0));
    EXPECT_EQ(RowsOf(whole.picture), (Rows{"1230", "1050"}));
}

TEST(ADGE256Copies, TransparentPartStandsOnTheSourceBottomLine) {
    // Sheet rows counted from the bottom: the part (2, 1, 2, 1) is the "45" of the middle row.
    Picture sheet({"1200", "3045", "6789"});
    Picture target({"aaaa", "aaaa", "aaaa", "aaaa"});
    EXPECT_TRUE(target.picture.DrawTransparentPart(1, 0, &sheet.picture, 2, 1, 2, 1));
    // The part's row lands on target row y + sheet height - 1.
    EXPECT_EQ(RowsOf(target.picture), (Rows{"aaaa", "aaaa", "a45a", "aaaa"}));
    // A part reaching past the sheet is cut to it.
    Picture cut({"aaaa", "aaaa", "aaaa", "aaaa"});
    EXPECT_TRUE(cut.picture.DrawTransparentPart(0, 0, &sheet.picture, 3, 0, 5, 2));
    EXPECT_EQ(RowsOf(cut.picture), (Rows{"aaaa", "5aaa", "9aaa", "aaaa"}));
}

TEST(ADGE256Copies, CopyFromNeedsTheSameSize) {
    Picture a({"1234"});
    Picture b({"5678"});
    Picture other({"1234", "1234"});
    EXPECT_FALSE(a.picture.CopyFrom(&other.picture));
    EXPECT_EQ(RowsOf(a.picture), Rows{"1234"});
    EXPECT_TRUE(a.picture.CopyPixels(&b.picture));
    EXPECT_EQ(RowsOf(a.picture), Rows{"5678"});
}

TEST(ADGE256Stretch, TakesTheNearestPixelInStoredRows) {
    Picture small({"1200", "3400"});
    ADGE256 big;
    ASSERT_TRUE(big.Create(8, 4));
    EXPECT_TRUE(big.StretchFrom(&small.picture));
    EXPECT_EQ(RowsOf(big), (Rows{"11220000", "11220000", "33440000", "33440000"}));

    Picture four({"1234", "5678", "9abc", "defg"});
    ADGE256 half;
    ASSERT_TRUE(half.Create(4, 2));
    EXPECT_TRUE(half.StretchFrom(&four.picture));
    // Destination stored row i takes source stored row 4 * i / 2: source rows 1 and 3 from the top.
    EXPECT_EQ(RowsOf(half), (Rows{"5678", "defg"}));
}

TEST(ADGE256Flips, FlipAndMirror) {
    Picture p({"1234", "5678", "9abc"});
    EXPECT_TRUE(p.picture.FlipVertical());
    EXPECT_EQ(RowsOf(p.picture), (Rows{"9abc", "5678", "1234"}));
    EXPECT_TRUE(p.picture.Mirror());
    EXPECT_EQ(RowsOf(p.picture), (Rows{"cba9", "8765", "4321"}));
    EXPECT_TRUE(p.picture.Mirror());
    EXPECT_EQ(RowsOf(p.picture), (Rows{"9abc", "5678", "1234"}));
}

TEST(ADGE256Mask, MarksTransparentPixels) {
    Picture p({"0120"});
    EXPECT_TRUE(p.picture.BuildMask());
    EXPECT_EQ(std::vector<uint8_t>(p.picture.Mask(), p.picture.Mask() + 4),
              (std::vector<uint8_t>{2, 1, 1, 2}));
    ADGE256 empty;
    EXPECT_FALSE(empty.BuildMask());
}

TEST(ADGE256Collides, IndexElevenIsEmpty) {
    Picture a({"bbbb", "bbbb", "bb5b", "bbbb"});
    Picture b({"7bbb", "bbbb"});
    const struct {
        int32_t x, y;
        bool hit;
    } cases[] = {
        {2, 2, true},    // b's 7 on a's 5
        {1, 2, false},   // b's 7 on 11, a's 5 under b's 11
        {3, 3, false},   // a corner of 11s
        {-1, -1, false}, // only b's lower right 11 overlaps
        {4, 0, false},   // beside it: no overlap
        {0, -2, false},  // above it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(a.picture.Collides(&b.picture, c.x, c.y), c.hit) << c.x << "," << c.y;
    }
    // Both non-empty at the same spot through a negative offset.
    Picture c({"1200", "3400"});
    Picture d({"bbbb", "b9bb"});
    EXPECT_TRUE(c.picture.Collides(&d.picture, -1, -1));
    EXPECT_FALSE(c.picture.Collides(nullptr, 0, 0));
}

TEST(ADGE256Convert, MethodsOneToEightAndTheRest) {
    // Mid grey against a palette of only black (0) and white (1): the nearest colour is white
    // everywhere, error diffusion mixes the two.
    std::array<uint8_t, 1024> palette{};
    palette.fill(0);
    palette[4] = palette[5] = palette[6] = 255;
    ADGE32 grey;
    ASSERT_TRUE(grey.Create(8, 2));
    grey.Fill(128, 128, 128, 255);
    const struct {
        int32_t method;
        bool diffused;
    } cases[] = {{1, false}, {0, false}, {9, false}, {-1, false}, {2, true}, {8, true}};
    for (const auto& c : cases) {
        ADGE256 p;
        ASSERT_TRUE(p.Create(8, 2));
        ASSERT_TRUE(p.ConvertFrom32(&grey, palette.data(), c.method));
        const std::vector<uint8_t> got(p.Pixels(), p.Pixels() + 16);
        const auto whites = std::count(got.begin(), got.end(), 1);
        const auto blacks = std::count(got.begin(), got.end(), 0);
        EXPECT_EQ(whites + blacks, 16) << c.method;
        if (c.diffused) {
            EXPECT_GE(blacks, 6) << c.method;
            EXPECT_GE(whites, 6) << c.method;
        } else {
            EXPECT_EQ(whites, 16) << c.method;
        }
    }
    // A source of another size changes nothing.
    Picture kept({"1234"});
    ADGE32 other;
    ASSERT_TRUE(other.Create(4, 2));
    EXPECT_FALSE(kept.picture.ConvertFrom32(&other, palette.data(), 1));
    EXPECT_EQ(RowsOf(kept.picture), Rows{"1234"});
}

} // namespace

namespace {

// Rows long enough for the eight-byte groups of the copy: whole groups transparent, whole groups
// opaque and mixed groups, with the byte values at the edges of the mask arithmetic.
TEST(ADGE256Copies, TransparentCopyOfLongRowsKeepsExactlyTheZeroBytes) {
    const std::vector<uint8_t> row = {0,    0,    0,    0,    0,    0,    0,    0,  // all transparent
                                      1,    0x7F, 0x80, 0xFF, 0x81, 0xFE, 2,    11, // all opaque
                                      0,    0x80, 0,    0x01, 0xFF, 0,    0x7F, 0,  // mixed
                                      0x80, 0,    0,    0,    0,    0,    0,    0xFF,
                                      0,    3,    0x80}; // mixed, then a tail of three
    const int32_t width = static_cast<int32_t>(row.size());
    ADGE256 source;
    ADGE256 target;
    ASSERT_TRUE(source.Create(width, 1));
    ASSERT_TRUE(target.Create(width, 1));
    const int32_t stored = source.Width(); // rounded up to a multiple of four
    std::fill(source.Pixels(), source.Pixels() + stored, 0);
    std::copy(row.begin(), row.end(), source.Pixels());
    std::fill(target.Pixels(), target.Pixels() + stored, 0x55);
    EXPECT_TRUE(target.DrawTransparent(&source, 0, 0));
    for (int32_t i = 0; i < stored; ++i) {
        const uint8_t expected =
            i < width && row[static_cast<size_t>(i)] != 0 ? row[static_cast<size_t>(i)] : 0x55;
        EXPECT_EQ(target.Pixels()[i], expected) << "column " << i;
    }
}

} // namespace
