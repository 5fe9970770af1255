// The changed rectangle of a frame against the one kept: every changed pixel inside, nothing more.
#include <gtest/gtest.h>

#include <vector>

#include "ADPresentedFrame.h"

namespace {

// A 16 x 8 frame is small enough that every corner and row end can be listed by hand.
constexpr int32_t kW = 16;
constexpr int32_t kH = 8;

// Each case names the change, lists the (x, y) pixels turned white, and gives the expected
// bounding rectangle as x, y, width, height.
struct Change {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> pixels;
    ADFrameRect expected;
};

} // namespace

TEST(PresentedFrameTest, ChangedRectHoldsExactlyTheChangedPixels) {
    const std::vector<uint32_t> before(kW * kH, 0x00102030u);
    // In "two far apart", x runs 3..12 and y runs 1..6, giving {3, 1, 10, 6}. In "widened by a
    // later row", x runs 1..9 and y runs 2..5, giving {1, 2, 9, 4}.
    const std::vector<Change> cases = {
        {"nothing", {}, {}},
        {"top left corner", {{0, 0}}, {0, 0, 1, 1}},
        {"bottom right corner", {{kW - 1, kH - 1}}, {kW - 1, kH - 1, 1, 1}},
        {"two far apart", {{3, 6}, {12, 1}}, {3, 1, 10, 6}},
        {"a row's ends", {{0, 4}, {kW - 1, 4}}, {0, 4, kW, 1}},
        {"widened by a later row", {{5, 2}, {6, 2}, {1, 3}, {9, 5}}, {1, 2, 9, 4}},
    };
    for (const Change& change : cases) {
        ADPresentedFrame kept;
        // The whole of the unchanged frame is kept first, so the only differences are the pixels
        // the case sets.
        kept.Keep(before.data(), kW, kH, {0, 0, kW, kH});
        std::vector<uint32_t> now = before;
        for (const auto& [x, y] : change.pixels) {
            now[static_cast<size_t>(y) * kW + x] = 0x00FFFFFFu;
        }
        const ADFrameRect got = kept.ChangedRect(now.data(), kW, kH);
        EXPECT_EQ(got.x, change.expected.x) << change.what;
        EXPECT_EQ(got.y, change.expected.y) << change.what;
        EXPECT_EQ(got.width, change.expected.width) << change.what;
        EXPECT_EQ(got.height, change.expected.height) << change.what;
        // Once kept, the same frame is no change at all.
        kept.Keep(now.data(), kW, kH, got);
        EXPECT_TRUE(kept.ChangedRect(now.data(), kW, kH).Empty()) << change.what;
    }
}

// With nothing kept, the whole frame counts as changed. A frame of another width also counts as
// changed everywhere, at its own size. Forget returns the object to the nothing-kept state.
TEST(PresentedFrameTest, NothingKeptOrAnotherSizeIsAChangeEverywhere) {
    const std::vector<uint32_t> frame(kW * kH, 7u);
    ADPresentedFrame kept;
    ADFrameRect got = kept.ChangedRect(frame.data(), kW, kH);
    EXPECT_EQ(got.width, kW);
    EXPECT_EQ(got.height, kH);
    kept.Keep(frame.data(), kW, kH, got);
    // Half the width reads only the first half of the same buffer; the size mismatch alone makes
    // the whole frame count as changed.
    got = kept.ChangedRect(frame.data(), kW / 2, kH);
    EXPECT_EQ(got.width, kW / 2);
    EXPECT_EQ(got.height, kH);
    kept.Forget();
    EXPECT_EQ(kept.ChangedRect(frame.data(), kW, kH).width, kW);
}
