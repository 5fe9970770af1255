/*
 * Tests the id file parser and the image cache that sits on it. ADParseIdFile turns text into
 * ordered lookup items. The fixture loads one id file through a FakeFileSystem and attaches a
 * FakeHost, so that every picture GetImage makes is obtained from the host and counted. The tests
 * follow an image from GetImage through ReleaseImage, FreeImages, Clear or the cache's destructor,
 * and check that each obtained picture is handed back. They also check the order of LoadedImages,
 * where a hit moves to the front and a new image is appended.
 */
#include "ADImageCache.h"

#include <gtest/gtest.h>

#include "ADGEObject.h"
#include "ADIdFile.h"
#include "GraphicsFakes.h"

namespace {

TEST(IdFileTest, LinesBecomeEntriesAndEverythingElseIsSkipped) {
    const std::string text = "; images of the game\r\n"
                             "\r\n"
                             "10,a.bmp,b.bmp,5,1\r\n"
                             "11,only.bmp\n"
                             "-1,minus.bmp\r"
                             "x12,word.bmp\n"
                             " 13 ,spaced.bmp, second ,,\n"
                             "10,duplicate.bmp,,,\n"
                             "14,c.bmp,,zz,1,extra,fields\n"
                             "15";
    const std::vector<ADLookupItem> items = ADParseIdFile(text);
    struct Expected {
        int32_t id;
        const char* file;
        const char* second;
        int32_t extra, mirror, line;
    };
    // Padding around an id is accepted (" 13 " gives 13), but the second file name keeps its
    // spaces. A number field that does not read ("zz") becomes 0 while the fields after it are
    // still read. A lone id gives empty names, and line is the 1-based source line.
    const Expected expected[] = {
        {10, "a.bmp", "b.bmp", 5, 1, 3},
        {11, "only.bmp", "", 0, 0, 4},
        {13, "spaced.bmp", " second ", 0, 0, 7},
        {10, "duplicate.bmp", "", 0, 0, 8},
        {14, "c.bmp", "", 0, 1, 9},
        {15, "", "", 0, 0, 10},
    };
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].id, expected[i].id) << i;
        EXPECT_EQ(items[i].fileName, expected[i].file) << i;
        EXPECT_EQ(items[i].secondFileName, expected[i].second) << i;
        EXPECT_EQ(items[i].extraNumber, expected[i].extra) << i;
        EXPECT_EQ(items[i].mirrorFlag, expected[i].mirror) << i;
        EXPECT_EQ(items[i].line, expected[i].line) << i;
    }
}

TEST(IdFileTest, BinaryBytesAreSkippedWithoutHarm) {
    std::string bytes;
    for (int i = 0; i < 4096; ++i) {
        bytes += static_cast<char>((i * 131 + 7) % 256);
    }
    // Pseudo-random bytes, a line of NULs and a high byte, then one valid line, then 6000 commas
    // with no line end. The parser must not stop or crash on any of it, and the comma run must add
    // no item after id 3.
    bytes += std::string("\0\0,\xff\n", 5) + "3,ok.bmp\n" + std::string(6000, ',');
    const auto items = ADParseIdFile(bytes);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().id, 3);
    EXPECT_EQ(items.back().fileName, "ok.bmp");
}

class ImageCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.Attach(cache);
        files.files["idfile_Norwegian.txt"] =
            "Remarks\n1,one.bmp\n2,two.bmp\n3,three.bmp,,0,1\n4,broken.bmp\n"
            "5,missing.bmp\n1,other.bmp\n";
        files.files["one.bmp"] = "1000";
        files.files["two.bmp"] = "2200";
        files.files["three.bmp"] = "3330";
        files.files["other.bmp"] = "9999";
        files.files["broken.bmp"] = "?";
        // A return of 1 means the file was read, and openStreams back at 0 shows its stream was
        // closed again.
        ASSERT_EQ(cache.LoadIdFile("idfile_Norwegian.txt", &files), 1);
        EXPECT_EQ(files.openStreams, 0);
    }

    // Ids of LoadedImages in list order, used to check where hits and new images are placed.
    std::vector<int32_t> LoadedIds() const {
        std::vector<int32_t> ids;
        for (const ADGEObject* image : cache.LoadedImages()) {
            ids.push_back(image->imageId);
        }
        return ids;
    }

    FakeHost host;
    FakeFileSystem files;
    ADImageCache cache;
};

// A second GetImage of a loaded id returns the same object, adds one to useCount and obtains no
// second picture.
TEST_F(ImageCacheTest, SharedImageIsCountedAndDestroyedByTheLastRelease) {
    ADBaseGEObject* first = cache.GetImage(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.GetImage(1), first);
    EXPECT_EQ(first->useCount, 2);
    EXPECT_EQ(host.obtained, 1);
    // The first line of an id wins over a later duplicate.
    EXPECT_EQ(static_cast<FakePicture*>(first->Picture())->Rows(), "1000");

    // With destroy set, the image stays while useCount is above zero; at zero it is removed and
    // its picture goes back to the host. A null image is ignored.
    cache.ReleaseImage(first, true);
    EXPECT_TRUE(cache.IsLoaded(1));
    EXPECT_EQ(first->useCount, 1);
    cache.ReleaseImage(first, true);
    EXPECT_FALSE(cache.IsLoaded(1));
    EXPECT_EQ(host.Outstanding(), 0);
    cache.ReleaseImage(nullptr, true);
}

// Without destroy, useCount goes on falling below zero and the image is kept. A later release with
// destroy removes it, since the count (here -2) is no longer positive.
TEST_F(ImageCacheTest, ReleaseWithoutDestroyKeepsTheImageAtZero) {
    ADBaseGEObject* image = cache.GetImage(2);
    cache.ReleaseImage(image, false);
    EXPECT_TRUE(cache.IsLoaded(2));
    EXPECT_EQ(image->useCount, 0);
    cache.ReleaseImage(image, false);
    EXPECT_EQ(image->useCount, -1);
    cache.ReleaseImage(image, true);
    EXPECT_FALSE(cache.IsLoaded(2));
}

TEST_F(ImageCacheTest, ReleasingAnImageTheCacheDoesNotHoldChangesNothing) {
    ADImageCache other;
    // Both caches use the same host, so the host's counters cover both.
    host.Attach(other);
    ASSERT_EQ(other.LoadIdFile("idfile_Norwegian.txt", &files), 1);
    ADBaseGEObject* foreign = other.GetImage(1);
    ADBaseGEObject* own = cache.GetImage(2);
    ASSERT_NE(foreign, nullptr);
    ASSERT_NE(own, nullptr);

    // The image belongs to the other cache, so neither call touches its count or this cache's
    // list.
    cache.ReleaseImage(foreign, true);
    cache.ReleaseImage(foreign, false);
    EXPECT_EQ(foreign->useCount, 1);
    EXPECT_TRUE(other.IsLoaded(1));
    EXPECT_EQ(LoadedIds(), (std::vector<int32_t>{2}));
    EXPECT_EQ(own->useCount, 1);
    other.ReleaseImage(foreign, true);
    EXPECT_FALSE(other.IsLoaded(1));
}

// A newly loaded image is appended, and a hit on a loaded one moves it to the front.
TEST_F(ImageCacheTest, HitMovesToTheFrontAndNewImagesGoToTheEnd) {
    cache.GetImage(1);
    cache.GetImage(2);
    cache.GetImage(3);
    EXPECT_EQ(LoadedIds(), (std::vector<int32_t>{1, 2, 3}));
    cache.GetImage(3);
    EXPECT_EQ(LoadedIds(), (std::vector<int32_t>{3, 1, 2}));
    cache.GetImage(2);
    EXPECT_EQ(LoadedIds(), (std::vector<int32_t>{2, 3, 1}));
    // The order is 2, 3, 1 here, so index 1 is id 3. A release without destroy neither moves it
    // nor removes it, and the next hit on id 1 gives 1, 2, 3.
    cache.ReleaseImage(cache.LoadedImages()[1], false); // count of 3 back to 1
    cache.GetImage(1);
    EXPECT_EQ(LoadedIds(), (std::vector<int32_t>{1, 2, 3}));
}

// Item 3 has mirror flag 1, so "3330" is reversed to "0333". Item 2 has no flag and stays as in
// its file.
TEST_F(ImageCacheTest, MirrorFlagOfTheIdFileReachesThePicture) {
    EXPECT_EQ(static_cast<FakePicture*>(cache.GetImage(3)->Picture())->Rows(), "0333");
    EXPECT_EQ(static_cast<FakePicture*>(cache.GetImage(2)->Picture())->Rows(), "2200");
}

// An id missing from the lookup fails before any picture is asked for, so obtained stays 0.
TEST_F(ImageCacheTest, UnknownOrUnloadableIdsGiveNullAndAreTriedAgain) {
    EXPECT_EQ(cache.GetImage(99), nullptr);
    EXPECT_EQ(host.obtained, 0);
    EXPECT_EQ(cache.GetImage(4), nullptr); // picture does not load
    EXPECT_EQ(cache.GetImage(5), nullptr); // file missing
    // For ids 4 and 5 a picture was obtained but did not load, and it was handed back. The failed
    // ids are not listed.
    EXPECT_EQ(host.Outstanding(), 0);
    EXPECT_TRUE(cache.LoadedImages().empty());
    // Failures are not remembered: once broken.bmp holds digits, id 4 loads on the next request.
    files.files["broken.bmp"] = "4444";
    EXPECT_NE(cache.GetImage(4), nullptr);
    // The host still answers, but hands out no picture, so an id that has not been loaded gives
    // null.
    host.handOutPictures = false;
    EXPECT_EQ(cache.GetImage(2), nullptr);
}

// Only the first item with id 1 is renamed (index 0); the duplicate at index 5 keeps other.bmp.
// The image already loaded is served unchanged until FreeImages drops it, and the next load reads
// two.bmp.
TEST_F(ImageCacheTest, SetFileNameChangesTheFirstEntryOnly) {
    ADBaseGEObject* before = cache.GetImage(1);
    EXPECT_TRUE(cache.SetFileName(1, "two.bmp"));
    EXPECT_EQ(cache.LookupItems()[0].fileName, "two.bmp");
    EXPECT_EQ(cache.LookupItems()[5].fileName, "other.bmp");
    EXPECT_EQ(cache.GetImage(1), before); // not reloaded
    EXPECT_FALSE(cache.SetFileName(77, "x.bmp"));
    cache.FreeImages();
    EXPECT_EQ(static_cast<FakePicture*>(cache.GetImage(1)->Picture())->Rows(), "2200");
}

TEST_F(ImageCacheTest, MissingIdFileEmptiesTheLookupButKeepsImages) {
    cache.GetImage(1);
    // A failed load returns 0 and empties the lookup, but loaded images stay. Id 1 is still served
    // from the loaded list, while id 2, never loaded, can no longer be found.
    EXPECT_EQ(cache.LoadIdFile("idfile_English.txt", &files), 0);
    EXPECT_TRUE(cache.LookupItems().empty());
    EXPECT_TRUE(cache.IsLoaded(1));
    EXPECT_NE(cache.GetImage(1), nullptr);
    EXPECT_EQ(cache.GetImage(2), nullptr);

    files.refuseOpen = true;
    EXPECT_EQ(cache.LoadIdFile("idfile_Norwegian.txt", &files), 0);
    // Both a file system that refuses to open the file and a null file system give 0.
    EXPECT_EQ(cache.LoadIdFile("idfile_Norwegian.txt", nullptr), 0);
}

// FreeImages drops every image whatever its count (id 1 is at 2 here), returns all the pictures
// and keeps the lookup. Clear also empties the lookup, and the destructor returns whatever is
// still loaded.
TEST_F(ImageCacheTest, FreeClearAndDestructionGiveEveryPictureBack) {
    cache.GetImage(1);
    cache.GetImage(1);
    cache.GetImage(2);
    cache.FreeImages();
    EXPECT_TRUE(cache.LoadedImages().empty());
    EXPECT_EQ(host.Outstanding(), 0);
    EXPECT_FALSE(cache.LookupItems().empty());

    cache.GetImage(3);
    cache.Clear();
    EXPECT_TRUE(cache.LookupItems().empty());
    EXPECT_EQ(host.Outstanding(), 0);

    {
        ADImageCache other;
        host.Attach(other);
        other.LoadIdFile("idfile_Norwegian.txt", &files);
        other.GetImage(1);
        other.GetImage(2);
        EXPECT_EQ(host.Outstanding(), 2);
    }
    EXPECT_EQ(host.Outstanding(), 0);
}

// Each image makes one display copy on its first DrawCached and reuses it after. DropDisplayCopies
// returns 0 and destroys both copies, and the next draw makes a new one. The copies' destructors
// count into the local screen, so they must be gone before it.
TEST_F(ImageCacheTest, DropDisplayCopiesReachesEveryLoadedImage) {
    FakeScreen screen;
    cache.GetImage(1)->DrawCached(&screen, 0, 0);
    cache.GetImage(2)->DrawCached(&screen, 0, 0);
    cache.GetImage(1)->DrawCached(&screen, 0, 0);
    EXPECT_EQ(screen.copiesMade, 2);
    EXPECT_EQ(cache.DropDisplayCopies(), 0);
    EXPECT_EQ(screen.copiesDestroyed, 2);
    cache.GetImage(1)->DrawCached(&screen, 0, 0);
    EXPECT_EQ(screen.copiesMade, 3);
    cache.FreeImages(); // the copies report to the screen, which goes first
    EXPECT_EQ(screen.copiesDestroyed, 3);
}

// A cache image has the graphic object's type id and name, and carries the callback attached to
// the cache, whose context is the host.
TEST_F(ImageCacheTest, ImagesCarryTheCacheCallbackAndTheirObjectName) {
    ADBaseGEObject* image = cache.GetImage(1);
    EXPECT_EQ(image->typeId, TYPE_GE_OBJECT);
    EXPECT_EQ(image->name, "ADGEObject");
    EXPECT_EQ(image->Callback().context, &host);
}

} // namespace
