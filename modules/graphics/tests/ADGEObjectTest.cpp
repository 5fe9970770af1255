/*
 * Checks ADGEObject against a fake host and file system, where a picture file is text rows of
 * digits, so "1200\n0034" is a 4 x 2 picture. The host counts the pictures it hands out and gets
 * back, and Outstanding exposes leaks after loading, failing, reloading and Unload. Further cases
 * cover the -1 returns of the draw paths, the display copy that DrawCached builds and rebuilds,
 * row-based hit testing, collisions, the second picture and the message answers.
 */
#include "ADGEObject.h"

#include <gtest/gtest.h>

#include "GraphicsFakes.h"

namespace {

class GEObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.Attach(object);
        files.files["pic.bmp"] = "1200\n0034";
        files.files["shape.bmp"] = "0000\n0100\n0000\n0005";
    }

    FakePicture* Picture() { return static_cast<FakePicture*>(object.Picture()); }

    FakeHost host;
    FakeFileSystem files;
    ADGEObject object;
};

TEST_F(GEObjectTest, MissingFileFailsAndOnlyTheExtendedLoadKeepsTheId) {
    // LoadPicturesEx records the id even when the load fails, whereas LoadPictures leaves it at -1
    // until a load succeeds.
    EXPECT_FALSE(object.LoadPicturesEx(42, "missing.bmp", "", 0, &files));
    EXPECT_EQ(object.imageId, 42);
    EXPECT_EQ(object.Picture(), nullptr);
    EXPECT_FALSE(object.HasDisplayCopy());

    ADGEObject other;
    host.Attach(other);
    EXPECT_FALSE(other.LoadPictures(43, "missing.bmp", "", &files));
    EXPECT_EQ(other.imageId, -1);
    EXPECT_TRUE(other.LoadPictures(44, "pic.bmp", "", &files));
    EXPECT_EQ(other.imageId, 44);
    // Only the successful load of pic.bmp still holds a picture.
    EXPECT_EQ(host.Outstanding(), 1);
}

TEST_F(GEObjectTest, PictureThatDoesNotLoadIsGivenBack) {
    files.files["bad.bmp"] = "not a picture";
    // The host handed out one picture for the bad file, and it was given back when parsing failed.
    // Loads also fail when the host hands out nothing or there is no file system.
    EXPECT_FALSE(object.LoadPicturesEx(1, "bad.bmp", "", 0, &files));
    EXPECT_EQ(host.obtained, 1);
    EXPECT_EQ(host.Outstanding(), 0);
    host.handOutPictures = false;
    EXPECT_FALSE(object.LoadPicturesEx(1, "pic.bmp", "", 0, &files));
    EXPECT_FALSE(object.LoadPicturesEx(1, "pic.bmp", "", 0, nullptr));
}

TEST_F(GEObjectTest, MirrorFlagOneMirrorsOtherValuesDoNot) {
    // Only flag 1 mirrors; 0, 2 and -1 load the rows unchanged.
    for (int32_t flag : {0, 2, -1}) {
        ASSERT_TRUE(object.LoadPicturesEx(1, "pic.bmp", "", flag, &files));
        EXPECT_EQ(Picture()->Rows(), "1200/0034") << flag;
    }
    ASSERT_TRUE(object.LoadPicturesEx(1, "pic.bmp", "", 1, &files));
    // Each row is reversed: "1200" becomes "0021" and "0034" becomes "4300".
    EXPECT_EQ(Picture()->Rows(), "0021/4300");
    EXPECT_EQ(Picture()->mirrorCount, 1);
    // Reloading gave the earlier pictures back.
    EXPECT_EQ(host.Outstanding(), 1);
}

TEST_F(GEObjectTest, UnloadGivesBackEveryPictureItHolds) {
    host.answerSecondAndAlt = true;
    files.files["second.bmp"] = "9999";
    ASSERT_TRUE(object.LoadPicturesEx(1, "pic.bmp", "second.bmp", 1, &files));
    ASSERT_NE(object.SecondPicture(), nullptr);
    // With the host answering, mirror flag 1 adds an alternate picture that is mirrored as well.
    // Unload returns all three yet keeps the id.
    EXPECT_EQ(host.Outstanding(), 3); // second, picture, alternate (mirrored too)
    EXPECT_EQ(host.handedOut.back()->mirrorCount, 1);
    object.Unload();
    EXPECT_EQ(host.Outstanding(), 0);
    EXPECT_EQ(object.imageId, 1);
    EXPECT_EQ(object.Width(), 0);
    EXPECT_EQ(object.Height(), 0);
}

TEST_F(GEObjectTest, DrawingPathsWithoutWhatTheyNeedReturnMinusOne) {
    FakeScreen screen;
    FakeSurface surface;
    EXPECT_EQ(object.DrawToDC(nullptr, 0, 0, true), -1);
    EXPECT_EQ(object.DrawAltToDC(nullptr, 0, 0, true), -1);
    EXPECT_EQ(object.DrawToBackSurface(&screen, 0, 0), -1);
    EXPECT_EQ(object.DrawToSurface(&surface, 0, 0), -1);
    EXPECT_EQ(object.DrawAltToSurface(&surface, 0, 0), -1);
    EXPECT_EQ(object.DrawCached(&screen, 0, 0), -1);
    EXPECT_EQ(object.DrawAltCached(&screen, 0, 0), -1);
    EXPECT_EQ(object.CheckPicture(1), -1);

    ASSERT_TRUE(object.LoadPicturesEx(1, "pic.bmp", "", 0, &files));
    // After a successful load, a null target or a screen without a back surface still gives -1.
    EXPECT_EQ(object.DrawToBackSurface(nullptr, 0, 0), -1);
    EXPECT_EQ(object.DrawToSurface(nullptr, 0, 0), -1);
    EXPECT_EQ(object.DrawCached(nullptr, 0, 0), -1);
    screen.hasBackSurface = false;
    EXPECT_EQ(object.DrawToBackSurface(&screen, 0, 0), -1);
    // No alternate picture in this host.
    EXPECT_EQ(object.DrawAltToDC(nullptr, 0, 0, true), -1);
    EXPECT_EQ(object.DrawAltCached(&screen, 0, 0), -1);
    EXPECT_EQ(object.CheckPicture(0), -1);
    EXPECT_EQ(object.CheckPicture(5), 0);
    EXPECT_TRUE(screen.drawn.empty());
}

TEST_F(GEObjectTest, DrawingPathsHandThePictureOn) {
    ASSERT_TRUE(object.LoadPicturesEx(1, "pic.bmp", "", 0, &files));
    // DrawToDC passes the position and flag straight to the picture and returns its result, 7 from
    // the fake.
    EXPECT_EQ(object.DrawToDC(nullptr, 3, 4, true), 7);
    EXPECT_EQ(Picture()->calls.back(), "DrawToDC 3 4 1");

    FakeScreen screen;
    EXPECT_EQ(object.DrawToBackSurface(&screen, 5, 6), 1);
    EXPECT_EQ(screen.back.calls.back(), "DrawPicture 5 6 0 0 4 2");
    EXPECT_EQ(screen.back.lastPicture, object.Picture());
    screen.back.drawResult = false;
    // When the surface reports a failed draw, the surface paths return 0, and the alternate path
    // passes "null" for the missing alternate picture.
    EXPECT_EQ(object.DrawToSurface(&screen.back, 1, 2), 0);
    EXPECT_EQ(object.DrawAltToSurface(&screen.back, 1, 2), 0);
    EXPECT_EQ(screen.back.calls.back(), "DrawAltPicture 1 2 4 2 null");
}

TEST_F(GEObjectTest, DisplayCopyIsMadeOnceAndRebuiltWhenDroppedOrLost) {
    ASSERT_TRUE(object.LoadPicturesEx(1, "pic.bmp", "", 0, &files));
    FakeScreen screen;
    // The first DrawCached makes the copy from the picture and the second reuses it, so only one
    // is made.
    EXPECT_EQ(object.DrawCached(&screen, 10, 20), 0);
    EXPECT_EQ(object.DrawCached(&screen, 11, 21), 0);
    EXPECT_EQ(screen.copiesMade, 1);
    EXPECT_EQ(screen.lastCopied, object.Picture());
    EXPECT_EQ(screen.drawn, (std::vector<std::string>{"DrawSurface 10 20", "DrawSurface 11 21"}));

    // A dropped copy is destroyed and remade on the next draw.
    object.DropDisplayCopies();
    EXPECT_EQ(screen.copiesDestroyed, 1);
    EXPECT_EQ(object.DrawCached(&screen, 0, 0), 0);
    EXPECT_EQ(screen.copiesMade, 2);

    // A lost surface is detected at draw time: the old copy is destroyed and a new one made.
    static_cast<FakeSurface*>(screen.lastDrawn)->lost = true;
    EXPECT_EQ(object.DrawCached(&screen, 0, 0), 0);
    EXPECT_EQ(screen.copiesMade, 3);
    EXPECT_EQ(screen.copiesDestroyed, 2);

    object.Unload();
    EXPECT_EQ(screen.copiesDestroyed, 3);
    EXPECT_FALSE(object.HasDisplayCopy());
}

TEST_F(GEObjectTest, DisplayCopyTheEngineCannotMakeIsNotDrawn) {
    ASSERT_TRUE(object.LoadPicturesEx(1, "pic.bmp", "", 0, &files));
    FakeScreen screen;
    screen.refuseCopies = true;
    // If the screen refuses to make a copy, nothing is drawn and -1 is returned.
    EXPECT_EQ(object.DrawCached(&screen, 0, 0), -1);
    EXPECT_TRUE(screen.drawn.empty());
}

// shape.bmp, stored rows from the bottom: row 0 "0005", row 1 "0000", row 2 "0100", row 3 "0000".
TEST_F(GEObjectTest, HitTestScansOneStoredRowPixelExactly) {
    EXPECT_FALSE(object.HitTest(0, 0, 10, 10)); // no picture
    ASSERT_TRUE(object.LoadPicturesEx(1, "shape.bmp", "", 0, &files));
    struct Case {
        int32_t left, top, right, bottom;
        bool hit;
    };
    // The top value picks the stored row scanned, counted from the bottom. Rows 0 and 2 have a set
    // pixel, at x 3 and x 1, while rows 1 and 3 never hit. A top of -1 or 4 misses, and a left
    // before the picture, such as -5, still reaches x 3.
    const Case cases[] = {
        {0, 0, 3, 3, true},   {3, 0, 3, 0, true},  {4, 0, 9, 9, false},  {-5, 0, 9, 9, true},
        {0, 1, 3, 3, false},  {0, 2, 3, 3, true},  {1, 2, 1, 2, true},   {2, 2, 3, 3, false},
        {0, 3, 3, 3, false},  {0, 4, 3, 9, false}, {0, -1, 3, 3, false}, {0, 0, -1, 3, false},
        {0, 0, 3, -1, false}, {-9, 2, 0, 9, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(object.HitTest(c.left, c.top, c.right, c.bottom), c.hit)
            << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
}

TEST_F(GEObjectTest, CollidesHandsTheOtherPictureAndOffsetOn) {
    ADGEObject other;
    host.Attach(other);
    // A null other or one without a picture never collides; the offset reaches the picture
    // unchanged.
    EXPECT_FALSE(object.Collides(nullptr, 0, 0));
    ASSERT_TRUE(object.LoadPicturesEx(1, "pic.bmp", "", 0, &files));
    EXPECT_FALSE(object.Collides(&other, 0, 0)); // the other has no picture
    ASSERT_TRUE(other.LoadPicturesEx(2, "shape.bmp", "", 0, &files));
    EXPECT_TRUE(object.Collides(&other, 3, -2));
    EXPECT_EQ(Picture()->calls.back(), "Collides 3 -2");
    EXPECT_EQ(Picture()->lastOther, other.Picture());
}

TEST_F(GEObjectTest, SecondPictureBecomesACopyOfThePicture) {
    // With no picture, the host is not even asked for a second one; with a silent host it stays
    // null.
    object.MakeSecondPicture(); // no picture: nothing asked
    EXPECT_EQ(host.obtained, 0);
    ASSERT_TRUE(object.LoadPicturesEx(1, "pic.bmp", "", 0, &files));
    object.MakeSecondPicture(); // our host does not answer
    EXPECT_EQ(object.SecondPicture(), nullptr);

    host.answerSecondAndAlt = true;
    object.MakeSecondPicture();
    ASSERT_NE(object.SecondPicture(), nullptr);
    // The second picture is a copy of the picture's rows, and the picture itself is unchanged.
    EXPECT_EQ(static_cast<FakePicture*>(object.SecondPicture())->Rows(), "1200/0034");
    EXPECT_EQ(Picture()->Rows(), "1200/0034");

    ADGEObject failing;
    host.Attach(failing);
    host.answerSecondAndAlt = false;
    ASSERT_TRUE(failing.LoadPicturesEx(1, "pic.bmp", "", 0, &files));
    host.answerSecondAndAlt = true;
    // When the host fails to create the second picture, nothing extra stays outstanding.
    host.secondCreateFails = true;
    const int before = host.Outstanding();
    failing.MakeSecondPicture();
    EXPECT_EQ(failing.SecondPicture(), nullptr);
    EXPECT_EQ(host.Outstanding(), before);
}

TEST_F(GEObjectTest, TopLevelMessagesAreAnswered) {
    // OM_HOOK and OM_ALIVE are answered and an unknown message is not. The fake host does not
    // answer the probe.
    EXPECT_TRUE(object.HandleMessage(OM_HOOK, 0, nullptr));
    EXPECT_TRUE(object.HandleMessage(OM_ALIVE, 0, nullptr));
    EXPECT_FALSE(object.HandleMessage(12345, 0, nullptr));
    EXPECT_FALSE(object.ProbeHost());
}

} // namespace
