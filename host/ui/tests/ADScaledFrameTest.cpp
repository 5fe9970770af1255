// The panel's scaled picture: nearest pixel with the proportions kept, and a picture updated part by
// part that ends up the same as one made from the whole frame at once.
#include <gtest/gtest.h>

#include <vector>

#include "ADScaledFrame.h"

namespace {

// A small frame keeps the pixel-by-pixel comparisons quick, and scaling it by 2 or 3 stays exact.
constexpr int32_t kW = 32;
constexpr int32_t kH = 24;

Cairo::RefPtr<Cairo::Surface> MemorySurface(int32_t width, int32_t height) {
    return Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
}

// Each pixel comes from its index and the seed. It is masked to 24 bits so the unused top byte is
// zero and the pixel compares directly with what At reads back.
std::vector<uint32_t> Frame(uint32_t seed) {
    std::vector<uint32_t> pixels(kW * kH);
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = (static_cast<uint32_t>(i) * 2654435761u + seed) & 0x00FFFFFFu;
    }
    return pixels;
}

// The panel as GTK would draw it where part needs drawing.
Cairo::RefPtr<Cairo::ImageSurface> Paint(ADScaledFrame& panel, int32_t width, int32_t height,
                                         Cairo::RefPtr<Cairo::ImageSurface> window, const ADFrameRect& part) {
    // With an empty window a fresh surface is made. Passing the previous window keeps what was
    // drawn outside part, which the part-by-part test relies on.
    if (!window) {
        window = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
    }
    auto cr = Cairo::Context::create(window);
    // Clipping to part mimics GTK drawing only the damaged region, so pixels outside it stay as an
    // earlier Paint left them.
    cr->rectangle(part.x, part.y, part.width, part.height);
    cr->clip();
    panel.Paint(cr, width, height);
    // The flush makes cairo finish drawing before At reads the raw data.
    window->flush();
    return window;
}

uint32_t At(const Cairo::RefPtr<Cairo::ImageSurface>& surface, int32_t x, int32_t y) {
    const auto* row = surface->get_data() + static_cast<size_t>(y) * surface->get_stride();
    // The top byte is masked off because RGB24 leaves it undefined.
    return reinterpret_cast<const uint32_t*>(row)[x] & 0x00FFFFFFu;
}

} // namespace

// The panel is 84 x 48, so the height limits the scale to 2. The picture is then 64 wide, leaving
// (84 - 64) / 2 = 10 black columns on each side, and part.x reports that offset.
TEST(ScaledFrameTest, ScaledWithNearestPixelsCentredWithABlackBorder) {
    const std::vector<uint32_t> frame = Frame(1);
    ADScaledFrame panel(MemorySurface);
    // Twice as large, with 10 panel pixels left over on each side.
    const int32_t width = 2 * kW + 20;
    const int32_t height = 2 * kH;
    const ADFrameRect part = panel.Take(frame.data(), kW, kH, kW * 4, {0, 0, kW, kH}, width, height);
    EXPECT_EQ(part.x, 10);
    EXPECT_EQ(part.width, 2 * kW);
    const auto window = Paint(panel, width, height, {}, {0, 0, width, height});
    for (int32_t y = 0; y < height; ++y) {
        EXPECT_EQ(At(window, 0, y), 0u);
        EXPECT_EQ(At(window, width - 1, y), 0u);
        for (int32_t x = 0; x < 2 * kW; ++x) {
            ASSERT_EQ(At(window, 10 + x, y), frame[static_cast<size_t>(y / 2) * kW + x / 2]) << x << "," << y;
        }
    }
}

TEST(ScaledFrameTest, APictureUpdatedPartByPartIsTheWholeNewFrame) {
    const int32_t width = 3 * kW;
    const int32_t height = 3 * kH;
    ADScaledFrame panel(MemorySurface);
    std::vector<uint32_t> frame = Frame(1);
    panel.Take(frame.data(), kW, kH, kW * 4, {0, 0, kW, kH}, width, height);
    auto window = Paint(panel, width, height, {}, {0, 0, width, height});
    // Two changes before the panel is drawn again, then one more.
    const ADFrameRect changes[] = {{3, 4, 5, 2}, {20, 10, 7, 9}, {kW - 1, kH - 1, 1, 1}};
    for (const ADFrameRect& change : changes) {
        for (int32_t y = change.y; y < change.y + change.height; ++y) {
            for (int32_t x = change.x; x < change.x + change.width; ++x) {
                frame[static_cast<size_t>(y) * kW + x] ^= 0x00A5A5A5u;
            }
        }
        const ADFrameRect part = panel.Take(frame.data(), kW, kH, kW * 4, change, width, height);
        // At scale 3 with no border, a change maps to panel coordinates by multiplying by 3: x 20
        // becomes 60 and width 7 becomes 21.
        EXPECT_EQ(part.x, 3 * change.x);
        EXPECT_EQ(part.width, 3 * change.width);
        if (&change != &changes[0]) {
            window = Paint(panel, width, height, window, part);
        }
    }
    window = Paint(panel, width, height, window, {3 * 3, 3 * 4, 3 * 5, 3 * 2}); // the first change's part

    // The reference is a new panel given the final frame whole, and every panel pixel must match
    // it.
    ADScaledFrame fresh(MemorySurface);
    fresh.Take(frame.data(), kW, kH, kW * 4, {0, 0, kW, kH}, width, height);
    const auto expected = Paint(fresh, width, height, {}, {0, 0, width, height});
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            ASSERT_EQ(At(window, x, y), At(expected, x, y)) << x << "," << y;
        }
    }
}
