// The palette picture drawn onto the platform's device context: colours through the shared table,
// index 0 left out when transparent, the stored bottom-up rows landing the right way up.
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "ADDeviceContext.h"
#include "ADGE256.h"
#include "PictureFixtures.h"

namespace {

constexpr uint32_t kBackground = 0x00102030;

struct Target {
    static constexpr int32_t kWidth = 8;
    static constexpr int32_t kHeight = 4;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(kWidth * kHeight, kBackground);
    std::unique_ptr<ADDeviceContext> dc = ADCreateDeviceContext(pixels.data(), kWidth, kHeight, kWidth * 4);
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * kWidth + x]; }
};

// Index i shows as 0x00RRGGBB with red = i * 10, green = 1, blue = 2.
void SetTestPalette(ADGE256& picture) {
    uint8_t table[1024] = {};
    for (int i = 0; i < 256; ++i) {
        table[i * 4 + 0] = 2;
        table[i * 4 + 1] = 1;
        table[i * 4 + 2] = static_cast<uint8_t>(i * 10);
    }
    picture.SetPalette(table);
}

uint32_t Shown(int index) {
    return (static_cast<uint32_t>(index * 10) << 16) | 0x0102;
}

TEST(ADGE256DeviceContext, OpaqueTransparentAndStretchedDraws) {
    ADGE256 picture;
    ASSERT_TRUE(picture.Create(4, 2));
    SetTestPalette(picture);
    PutRows(picture, {"1203", "4560"});
    picture.BuildMask();

    Target opaque;
    ASSERT_TRUE(opaque.dc);
    EXPECT_EQ(picture.DrawToDC(opaque.dc.get(), 1, 1, false), 0);
    EXPECT_EQ(opaque.At(1, 1), Shown(1));
    EXPECT_EQ(opaque.At(3, 1), Shown(0)); // index 0 drawn in its colour
    EXPECT_EQ(opaque.At(4, 1), Shown(3));
    EXPECT_EQ(opaque.At(1, 2), Shown(4)); // top row first: the stored rows are bottom-up
    EXPECT_EQ(opaque.At(0, 0), kBackground);
    EXPECT_EQ(opaque.At(5, 1), kBackground);

    Target transparent;
    EXPECT_EQ(picture.DrawToDC(transparent.dc.get(), 0, 0, true), 0);
    EXPECT_EQ(transparent.At(0, 0), Shown(1));
    EXPECT_EQ(transparent.At(2, 0), kBackground);
    EXPECT_EQ(transparent.At(3, 1), kBackground);
    EXPECT_EQ(transparent.At(2, 1), Shown(6));

    Target stretched;
    EXPECT_EQ(picture.DrawToDCStretched(stretched.dc.get(), 0, 0, 8, 4, false), 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::string row = y < 2 ? "1203" : "4560";
            const char digit = row[static_cast<size_t>(x / 2)];
            EXPECT_EQ(stretched.At(x, y), Shown(digit - '0')) << x << "," << y;
        }
    }

    // A part counted from the top: the two right pixels of the bottom line.
    Target part;
    EXPECT_EQ(picture.DrawPartToDC(part.dc.get(), 0, 0, 2, 1, 2, 1, 2, 1, false), 0);
    EXPECT_EQ(part.At(0, 0), Shown(6));
    EXPECT_EQ(part.At(1, 0), Shown(0));
    EXPECT_EQ(part.At(2, 0), kBackground);
    EXPECT_EQ(part.At(0, 1), kBackground);
}

TEST(ADGE256DeviceContext, NothingToDrawOrNowhereToDrawIsAnError) {
    ADGE256 empty;
    Target target;
    EXPECT_NE(empty.DrawToDC(target.dc.get(), 0, 0, false), 0);
    ADGE256 picture;
    ASSERT_TRUE(picture.Create(4, 1));
    EXPECT_NE(picture.DrawToDC(nullptr, 0, 0, false), 0);
    EXPECT_EQ(target.At(0, 0), kBackground);
}

} // namespace
