/*
 * Checks the animation file reader and the ADAnimations set it feeds. The reader turns "id;name"
 * headers followed by a braced block of six-field frame lines into entries, and can report the
 * lines of entries, frames and unclosed blocks. The set's Load reads a file through the fake file
 * system and appends templates bound to the cache. NewCopy hands out independent animations that
 * stay valid after Clear and are ended with DestroyCopy.
 */
#include "ADAnimations.h"

#include <gtest/gtest.h>

#include "ADAnimation.h"
#include "ADAnimationFile.h"
#include "ADImageCache.h"
#include "GraphicsFakes.h"

namespace {

using Frame = std::array<int32_t, 6>;

TEST(AnimationFileTest, EntriesOfTheFile) {
    struct Expected {
        int32_t id;
        std::string name;
        std::vector<Frame> frames;
    };
    struct Case {
        const char* what;
        std::string text;
        std::vector<Expected> expected;
    };
    // Traits shown here: the name stops at a second ';', lines between a header and its '{' are
    // ignored, and an entry whose '}' never comes is dropped. A non-numeric first frame field
    // gives -1 and other bad or empty fields give 0, while fields past the sixth are discarded.
    // Headers with id -1 or a non-numeric id are skipped, and duplicate ids are kept in file
    // order.
    const Case cases[] = {
        {"indented frames",
         "7;Vollo walks\n{\n  12,0,0,1,2,3\n13,4,5,6,7,3\n}\n",
         {{7, "Vollo walks", {Frame{12, 0, 0, 1, 2, 3}, Frame{13, 4, 5, 6, 7, 3}}}}},
        {"header without ';'", "8\r\n\t{\r\n1,2,3,4,5,6\r\n  }\r\n", {{8, "", {Frame{1, 2, 3, 4, 5, 6}}}}},
        {"blank lines inside the braces",
         "9;x\n{\n\n   \n\t\n5,0,0,0,0,1\n\n}\n",
         {{9, "x", {Frame{5, 0, 0, 0, 0, 1}}}}},
        {"text between header and brace", "10;a;b\nremark\n11;not a header\n{\n}\n", {{10, "a", {}}}},
        {"entry never closed",
         "1;ok\n{\n1,1,1,1,1,1\n}\n2;open\n{\n2,2,2,2,2,2\n",
         {{1, "ok", {Frame{1, 1, 1, 1, 1, 1}}}}},
        {"closing brace never opened", "3;x\n4,4,4,4,4,4\n}\n", {}},
        {"frame fields",
         "5;f\n{\nbad,1\n6,x,2,,3,4,99,100\n}\n",
         {{5, "f", {Frame{-1, 1, 0, 0, 0, 0}, Frame{6, 0, 2, 0, 3, 4}}}}},
        {"headings are skipped",
         "; animations\n-1;none\nabc;def\n{\n}\n12;twelve\n{\n}\n12;again\n{\n}\n",
         {{12, "twelve", {}}, {12, "again", {}}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        const auto entries = ADParseAnimationFile(c.text);
        ASSERT_EQ(entries.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].id, c.expected[i].id) << c.what;
            EXPECT_EQ(entries[i].name, c.expected[i].name) << c.what;
            EXPECT_EQ(entries[i].frames, c.expected[i].frames) << c.what;
        }
    }
}

TEST(AnimationFileTest, BinaryBytesDoNotCrash) {
    std::string bytes = "1;\xff\xfe\n{\n";
    for (int i = 0; i < 8192; ++i) {
        bytes += static_cast<char>((i * 97 + 13) % 256);
    }
    // The explicit length 12 keeps the embedded NUL characters in the string. After the noise the
    // reader must still recover and find entry 4 at the end.
    bytes += std::string("\0;\0\n{\n\0,\0\n}\n", 12) + "4;end\n{\n}\n";
    const auto entries = ADParseAnimationFile(bytes);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().id, 4);
}

TEST(AnimationFileTest, NamesTheLinesOfEntriesAndFrames) {
    std::vector<int32_t> unclosed;
    const auto entries = ADParseAnimationFile(
        "; remark\n7;walk\n{\n  12,0,0,0,0,3\n\n13,0,0,0,0,3\n}\n8;open\n{\n1,0,0,0,0,1\n", &unclosed);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].line, 2);
    EXPECT_EQ(entries[0].frameLines, (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(unclosed, std::vector<int32_t>{8}); // its "}" never comes
}

class AnimationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.Attach(cache);
        host.Attach(set);
        files.files["ids.txt"] = "12,a.bmp\n13,b.bmp\n";
        files.files["a.bmp"] = "1000";
        files.files["b.bmp"] = "0100";
        // The file holds id 7 twice, so lookups by id and by index can differ.
        files.files["animfile.txt"] =
            "7;Vollo\n{\n  12,0,0,0,0,3\n  13,1,1,0,0,3\n}\n8;Guda\n{\n13,0,0,0,0,1\n}\n"
            "7;second seven\n{\n}\n";
        ASSERT_EQ(cache.LoadIdFile("ids.txt", &files), 1);
    }

    FakeHost host;
    FakeFileSystem files;
    ADImageCache cache;
    ADAnimations set;
};

TEST_F(AnimationsTest, LoadBuildsTemplatesBoundToTheCache) {
    ASSERT_EQ(set.Load(&cache, "animfile.txt", &files), 1);
    // Loading must leave no stream open.
    EXPECT_EQ(files.openStreams, 0);
    ASSERT_EQ(set.Count(), 3);
    // Find returns the first entry with id 7, while At(2) reaches the later one.
    auto* seven = static_cast<ADAnimation*>(set.Find(7));
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->Name(), "Vollo");
    EXPECT_EQ(seven->FrameCount(), 2);
    EXPECT_STREQ(seven->FrameText(0), "0,12,0,0,0,0,3");
    EXPECT_STREQ(seven->FrameText(1), "1,13,1,1,0,0,3");
    EXPECT_EQ(seven->typeId, TYPE_ANIMATION);
    EXPECT_EQ(set.At(2)->Name(), "second seven");
    EXPECT_EQ(set.At(3), nullptr);
    EXPECT_EQ(set.At(-1), nullptr);
    EXPECT_EQ(set.Find(99), nullptr);
    EXPECT_EQ(set.NewCopy(99), nullptr);

    // A second load appends.
    EXPECT_EQ(set.Load(&cache, "animfile.txt", &files), 1);
    EXPECT_EQ(set.Count(), 6);
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
}

TEST_F(AnimationsTest, MissingFileKeepsTheSetAsItWas) {
    ASSERT_EQ(set.Load(&cache, "animfile.txt", &files), 1);
    // A missing file or a null file system fails with 0 and leaves the three loaded templates
    // untouched.
    EXPECT_EQ(set.Load(&cache, "gone.txt", &files), 0);
    EXPECT_EQ(set.Load(&cache, "animfile.txt", nullptr), 0);
    EXPECT_EQ(set.Count(), 3);
}

TEST_F(AnimationsTest, CopiesAreIndependentOfEachOtherAndOfTheSet) {
    ASSERT_EQ(set.Load(&cache, "animfile.txt", &files), 1);
    ADBaseAnimation* a = set.NewCopy(7);
    ADBaseAnimation* b = set.NewCopy(7);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->FrameCount(), b->FrameCount());
    EXPECT_EQ(a->CurrentFrame(), -1);
    EXPECT_EQ(a->CurrentPicture(), nullptr);
    // Durations 3 and 3: frame 0 is entered on the first call and left on the fourth, so a is at
    // frame 1 while b is still at -1.
    for (int i = 0; i < 4; ++i) {
        a->Advance();
    }
    EXPECT_EQ(a->CurrentFrame(), 1);
    EXPECT_EQ(b->CurrentFrame(), -1);

    // Copies keep their own frames, so they still work after the set is cleared; the width 4 comes
    // from a.bmp's single row "1000".
    set.Clear();
    EXPECT_EQ(a->Name(), "Vollo");
    a->ResolveImages();
    EXPECT_EQ(a->Width(), 4);
    set.DestroyCopy(a, true);
    set.DestroyCopy(b, true);
    // A null copy is ignored. With both copies destroyed, the host has every picture back.
    set.DestroyCopy(nullptr, true);
    EXPECT_EQ(host.Outstanding(), 0);
}

TEST_F(AnimationsTest, DestroyCopyWithoutDestroyLeavesPicturesLoaded) {
    ASSERT_EQ(set.Load(&cache, "animfile.txt", &files), 1);
    ADBaseAnimation* copy = set.NewCopy(7);
    copy->ResolveImages();
    ADBaseGEObject* twelve = cache.GetImage(12);
    EXPECT_EQ(twelve->useCount, 2);
    // Without destroy, each use is released but the images stay loaded: 12 goes from 2 to 1. Image
    // 13 drops to 0 and GetImage brings it back to 1 without reloading.
    set.DestroyCopy(copy, false);
    EXPECT_TRUE(cache.IsLoaded(12));
    EXPECT_TRUE(cache.IsLoaded(13));
    EXPECT_EQ(twelve->useCount, 1);
    EXPECT_EQ(cache.GetImage(13)->useCount, 1);
}

} // namespace
