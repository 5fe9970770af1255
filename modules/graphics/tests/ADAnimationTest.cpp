/*
 * Checks ADAnimation, first on its own and then against a real ADImageCache. The standalone tests
 * cover Advance stepping through per-frame durations, SetFrame clamping, the frame text and point,
 * and CopyFrom/Reset. The fixture wires a fake host, file system and screen to a cache whose id
 * file knows only ids 12 and 13. It gives the animation three frames: 12, the unknown 99 and 13.
 * Every draw path needs a current frame whose picture was fetched by ResolveImages; until then it
 * returns -1.
 */
#include "ADAnimation.h"

#include <gtest/gtest.h>

#include "ADImageCache.h"
#include "GraphicsFakes.h"

namespace {

TEST(AnimationTest, AdvanceFollowsTheDurations) {
    ADAnimation animation;
    animation.AddFrame(1, 0, 0, 0, 0, 2);
    animation.AddFrame(2, 0, 0, 0, 0, 1);
    animation.AddFrame(3, 0, 0, 0, 0, 3);
    // Durations 2, 1, 3: the first call moves from -1 to frame 0, frame 0 then lasts one more
    // call, frame 2 lasts three, and the seventh call wraps back to frame 0. That wrap is the only
    // call that returns false.
    const int32_t frames[] = {0, 0, 1, 2, 2, 2, 0, 0, 1};
    const bool results[] = {true, true, true, true, true, true, false, true, true};
    for (size_t i = 0; i < std::size(frames); ++i) {
        EXPECT_EQ(animation.Advance(), results[i]) << "call " << i;
        EXPECT_EQ(animation.CurrentFrame(), frames[i]) << "call " << i;
    }
}

TEST(AnimationTest, ShortAndHeldDurations) {
    ADAnimation animation;
    animation.AddFrame(1, 0, 0, 0, 0, 0);
    animation.AddFrame(2, 0, 0, 0, 0, -9);
    animation.AddFrame(3, 0, 0, 0, 0, -4);
    // Duration 0 lasts a single call: the first Advance lands on frame 0 and the second already
    // leaves it.
    animation.Advance();
    EXPECT_EQ(animation.CurrentFrame(), 0);
    animation.Advance();
    EXPECT_EQ(animation.CurrentFrame(), 1);
    // A negative duration such as -9 holds the frame: Advance keeps returning true without moving
    // on.
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(animation.Advance());
    }
    EXPECT_EQ(animation.CurrentFrame(), 1);
    EXPECT_EQ(animation.SetFrame(2), 2);
    EXPECT_EQ(animation.CurrentFrame(), 2);
    EXPECT_EQ(animation.Countdown(), kFrameHold); // SetFrame leaves the countdown alone

    // Unlike -9, INT32_MIN does not hold: the second call already moves to frame 1, and frame 1 at
    // INT32_MAX then keeps counting with Advance still true.
    ADAnimation extreme;
    extreme.AddFrame(1, 0, 0, 0, 0, INT32_MIN);
    extreme.AddFrame(2, 0, 0, 0, 0, INT32_MAX);
    extreme.Advance();
    extreme.Advance();
    EXPECT_EQ(extreme.CurrentFrame(), 1);
    EXPECT_TRUE(extreme.Advance());
}

TEST(AnimationTest, AdvanceWithoutFramesStaysPut) {
    ADAnimation animation;
    EXPECT_FALSE(animation.Advance());
    EXPECT_EQ(animation.CurrentFrame(), -1);
}

TEST(AnimationTest, SetFrameIsLimitedToTheFrameList) {
    ADAnimation empty;
    // Without frames there is no valid index, so every request leaves the animation at -1.
    for (int32_t index : {-7, -1, 0, 5}) {
        EXPECT_EQ(empty.SetFrame(index), -1);
    }
    ADAnimation animation;
    for (int i = 0; i < 3; ++i) {
        animation.AddFrame(i, 0, 0, 0, 0, 1);
    }
    // Indexes past the end clamp to the last frame, 2. Any negative index, down to INT32_MIN,
    // clears the current frame to -1.
    const std::pair<int32_t, int32_t> cases[] = {{5, 2},   {3, 2},   {2, 2},         {0, 0},
                                                 {-1, -1}, {-7, -1}, {INT32_MIN, -1}};
    for (const auto& [index, stored] : cases) {
        EXPECT_EQ(animation.SetFrame(index), stored) << index;
        EXPECT_EQ(animation.CurrentFrame(), stored) << index;
    }
}

TEST(AnimationTest, FrameTextAndCurrentPoint) {
    ADAnimation animation;
    EXPECT_EQ(animation.AddFrame(12, 3, -4, 0, 0, 5), 0);
    EXPECT_EQ(animation.AddFrame(13, 0, 0, 7, -8, -9), 1);
    // The text is the frame index followed by the six AddFrame arguments in order; an index
    // outside the list gives nullptr.
    EXPECT_STREQ(animation.FrameText(0), "0,12,3,-4,0,0,5");
    EXPECT_STREQ(animation.FrameText(1), "1,13,0,0,7,-8,-9");
    EXPECT_EQ(animation.FrameText(2), nullptr);
    EXPECT_EQ(animation.FrameText(-1), nullptr);

    int32_t x = 99, y = 99;
    // With no current frame the outputs are zeroed and false is returned. With frame 1 current
    // they take its fourth and fifth arguments, 7 and -8.
    EXPECT_FALSE(animation.CurrentPoint(x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    animation.SetFrame(1);
    EXPECT_TRUE(animation.CurrentPoint(x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, -8);
}

TEST(AnimationTest, CopyFromAppendsFramesAndKeepsOwnPosition) {
    ADImageCache cache;
    ADAnimation source;
    source.Bind(&cache, 7);
    source.SetName("walk");
    source.AddFrame(12, 1, 2, 3, 4, 5);
    source.AddFrame(13, 0, 0, 0, 0, 1);

    ADAnimation copy;
    // Each CopyFrom appends the source's frames and takes its id and name, but not its position: 2
    // + 2 frames, still at -1 with countdown 0.
    copy.CopyFrom(&source);
    copy.CopyFrom(&source);
    EXPECT_EQ(copy.animationId, 7);
    EXPECT_EQ(copy.Name(), "walk");
    EXPECT_EQ(copy.FrameCount(), 4);
    EXPECT_STREQ(copy.FrameText(2), "2,12,1,2,3,4,5");
    EXPECT_EQ(copy.CurrentFrame(), -1);
    EXPECT_EQ(copy.Countdown(), 0);

    copy.CopyFrom(&copy); // from itself: doubles the frames
    EXPECT_EQ(copy.FrameCount(), 8);

    // Reset empties the frames and returns the id to -1; Bind then sets a new id without choosing
    // a frame.
    copy.Reset();
    EXPECT_EQ(copy.FrameCount(), 0);
    EXPECT_EQ(copy.animationId, -1);
    copy.Bind(&cache, 3);
    EXPECT_EQ(copy.animationId, 3);
    EXPECT_EQ(copy.CurrentFrame(), -1);
}

class AnimationDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.Attach(cache);
        files.files["ids.txt"] = "12,a.bmp\n13,b.bmp\n";
        files.files["a.bmp"] = "1000\n0000";
        files.files["b.bmp"] = "00000000";
        ASSERT_EQ(cache.LoadIdFile("ids.txt", &files), 1);
        animation.Bind(&cache, 1);
        animation.AddFrame(12, 3, -4, 0, 0, 1);
        animation.AddFrame(99, 0, 0, 0, 0, 1); // unknown id: no picture
        animation.AddFrame(13, 10, 20, 0, 0, 1);
    }

    FakeScreen screen; // outlives the cache, whose images keep display copies made by it
    FakeHost host;
    FakeFileSystem files;
    ADImageCache cache;
    ADAnimation animation;
};

TEST_F(AnimationDrawTest, EveryPathNeedsACurrentFrameWithAPicture) {
    FakeSurface surface;
    // One result per draw path, in a fixed order, so whole rows can be compared against expected
    // vectors.
    auto allPaths = [&] {
        return std::vector<int32_t>{
            animation.DrawToDC(nullptr, 0, 0, true),    animation.DrawAltToDC(nullptr, 0, 0, true),
            animation.DrawToBackSurface(&screen, 0, 0), animation.DrawAltToSurface(&surface, 0, 0),
            animation.DrawToSurface(&surface, 0, 0),    animation.DrawCached(&screen, 0, 0, 0),
            animation.DrawAltCached(&screen, 0, 0, 0),  animation.CheckPicture(1, 0, 0)};
    };
    const std::vector<int32_t> nothing(8, -1);
    EXPECT_EQ(allPaths(), nothing); // no current frame
    animation.SetFrame(0);
    EXPECT_EQ(allPaths(), nothing); // not resolved yet
    EXPECT_EQ(animation.Width(), 0);
    EXPECT_EQ(animation.HitTest({0, 0, 9, 9}), 0);

    animation.ResolveImages();
    // DC 7 from the picture, no alternate picture, surfaces drawn (1), cached 0, check 0.
    EXPECT_EQ(allPaths(), (std::vector<int32_t>{7, -1, 1, 1, 1, 0, -1, 0}));
    // Frame 1 is id 99, which the id file does not list, so it has no picture and every path fails
    // again.
    animation.SetFrame(1);
    EXPECT_EQ(allPaths(), nothing);
    EXPECT_EQ(animation.Width(), 0);
}

TEST_F(AnimationDrawTest, FrameOffsetsAreAddedToThePosition) {
    animation.ResolveImages();
    animation.SetFrame(0);
    animation.DrawToBackSurface(&screen, 100, 50);
    // Frame 0's offsets (3, -4) are added: 100 + 3 = 103 and 50 - 4 = 46. The drawn area is the 4
    // x 2 picture.
    EXPECT_EQ(screen.back.calls.back(), "DrawPicture 103 46 0 0 4 2");
    animation.DrawCached(&screen, 12345, 100, 50);
    EXPECT_EQ(screen.drawn.back(), "DrawSurface 103 46");
    animation.DrawToDC(nullptr, 1, 1, false);
    EXPECT_EQ(static_cast<FakePicture*>(animation.CurrentPicture()->Picture())->calls.back(),
              "DrawToDC 4 -3 0");
    EXPECT_EQ(animation.Width(), 4);
    EXPECT_EQ(animation.Height(), 2);
    // Stored row 1 is the top line "1000".
    EXPECT_EQ(animation.HitTest({0, 1, 3, 1}), 1);
    EXPECT_EQ(animation.HitTest({0, 0, 3, 0}), 0);
}

TEST_F(AnimationDrawTest, AdvanceAndDrawReturnsTheNewFrame) {
    animation.ResolveImages();
    FakeSurface surface;
    // Each call advances one frame first and returns the new index. Frame 1 (id 99) draws nothing
    // but still reports 1, and only the first call went to the back surface.
    EXPECT_EQ(animation.AdvanceAndDrawToBackSurface(&screen, 0, 0), 0);
    EXPECT_EQ(animation.AdvanceAndDrawToSurface(&surface, 0, 0), 1);
    EXPECT_EQ(animation.AdvanceAndDrawCached(&screen, 0, 5, 5), 2);
    // Frame 2 sits at offset (10, 20), so the cached draw at (5, 5) lands at 15, 25.
    EXPECT_EQ(screen.drawn.back(), "DrawSurface 15 25");
    EXPECT_EQ(animation.AdvanceAndDrawToDC(nullptr, 0, 0, true), 0);
    EXPECT_EQ(animation.AdvanceAndDrawAltToDC(nullptr, 0, 0, true), 1);
    EXPECT_EQ(animation.AdvanceAndDrawAltToSurface(&surface, 0, 0), 2);
    EXPECT_EQ(animation.AdvanceAndDrawAltCached(&screen, 0, 0, 0), 0);
    EXPECT_EQ(animation.AdvanceAndCheckPicture(1, 0, 0), 1);
    EXPECT_EQ(screen.back.calls.size(), 1u);
}

TEST_F(AnimationDrawTest, ResolveCountsUsesAndReleaseGivesThemBack) {
    animation.ResolveImages();
    ADBaseGEObject* first = cache.GetImage(12);
    // ResolveImages took one use of image 12 and GetImage a second. After the release without
    // destroy, ReleaseImages(true) drops the last use, so the cache destroys both images and the
    // host gets every picture back.
    EXPECT_EQ(first->useCount, 2);
    cache.ReleaseImage(first, false);
    animation.ReleaseImages(true);
    EXPECT_FALSE(cache.IsLoaded(12));
    EXPECT_FALSE(cache.IsLoaded(13));
    EXPECT_EQ(host.Outstanding(), 0);
}

TEST_F(AnimationDrawTest, CollidesUsesCurrentPicturesAndRelativeOffsets) {
    ADAnimation other;
    other.Bind(&cache, 2);
    other.AddFrame(13, 50, 50, 0, 0, 1);
    EXPECT_FALSE(animation.Collides(0, 0, &other, 0, 0));
    animation.ResolveImages();
    other.ResolveImages();
    animation.SetFrame(0);
    EXPECT_FALSE(animation.Collides(0, 0, &other, 0, 0)); // other has no current frame
    EXPECT_FALSE(animation.Collides(0, 0, nullptr, 0, 0));
    other.SetFrame(0);
    // The picture receives the other animation's position relative to this one: 13 - 10 = 3 and 15
    // - 20 = -5. Neither animation's frame offsets enter it.
    EXPECT_TRUE(animation.Collides(10, 20, &other, 13, 15));
    auto* picture = static_cast<FakePicture*>(animation.CurrentPicture()->Picture());
    EXPECT_EQ(picture->calls.back(), "Collides 3 -5"); // frame offsets not applied
    EXPECT_EQ(picture->lastOther, other.CurrentPicture()->Picture());
    animation.ReleaseImages(true);
    other.ReleaseImages(true);
}

} // namespace
