// Reading and writing picture files: indices, palette order and row order survive exactly.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ADBaseFileSystem.h"
#include "ADGE256.h"
#include "ADImagingKit.h"
#include "MemoryFileSystem.h"
#include "PictureFixtures.h"

namespace {

using Palette = std::array<uint8_t, 1024>;

std::vector<uint8_t> TopDown(const ADGE256& p) {
    std::vector<uint8_t> out;
    for (int32_t r = p.Height() - 1; r >= 0; --r) {
        out.insert(out.end(), p.Pixels() + r * p.Width(), p.Pixels() + (r + 1) * p.Width());
    }
    return out;
}

Palette ModulePalette() {
    Palette p{};
    ADGE256 any;
    any.GetPalette(p.data());
    return p;
}

void SetModulePalette(const Palette& p) {
    ADGE256 any;
    any.SetPalette(p.data());
}

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("pixora-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // Indices that hit both copies of the duplicated palette entries.
        indices = {5, 9, 3,   200, 0,   255, 17,  128, 9,   5,   200, 3,
                   1, 2, 250, 11,  100, 101, 102, 103, 104, 105, 106, 107};
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
    std::vector<uint8_t> indices;
    Palette palette = ScrambledPalette();
};

TEST_F(PictureFiles, EightBitFileKeepsIndicesAndReplacesThePalette) {
    MemoryFileSystem files;
    files.files["Pictures\\a.bmp"] = BmpFile(8, 3, 8, indices, palette);
    SetModulePalette(Palette{});

    ADGE256 p;
    int32_t w = 0, h = 0, bits = 0;
    ASSERT_TRUE(p.GetFileInfo("Pictures\\a.bmp", w, h, bits, &files));
    EXPECT_EQ((std::array{w, h, bits}), (std::array{8, 3, 8}));
    ASSERT_TRUE(p.Load("Pictures\\a.bmp", &files));
    EXPECT_EQ(p.Width(), 8);
    EXPECT_EQ(p.Height(), 3);
    EXPECT_EQ(TopDown(p), indices);
    EXPECT_EQ(ModulePalette(), palette);
}

TEST_F(PictureFiles, SavedBmpAndTiffLoadBackUnchanged) {
    ADGE256 p;
    ASSERT_TRUE(p.Create(8, 3));
    for (int32_t r = 0; r < 3; ++r) {
        std::copy_n(indices.begin() + r * 8, 8, p.Pixels() + (2 - r) * 8);
    }
    for (const char* name : {"round.bmp", "round.tif", "ROUND2.BMP"}) {
        SetModulePalette(Palette{});
        ASSERT_TRUE(p.Save(PathOf(name), palette.data())) << name;
        ADGE256 back;
        ASSERT_TRUE(back.Load(PathOf(name), nullptr)) << name;
        EXPECT_EQ(TopDown(back), indices) << name;
        EXPECT_EQ(ModulePalette(), palette) << name;
    }
    // JPEG is lossy: only that it writes a readable picture of the right size.
    ASSERT_TRUE(p.Save(PathOf("photo.jpg"), palette.data()));
    int32_t w = 0, h = 0, bits = 0;
    EXPECT_TRUE(p.GetFileInfo(PathOf("photo.jpg"), w, h, bits, nullptr));
    EXPECT_EQ((std::array{w, h}), (std::array{8, 3}));

    for (const char* name : {"x.png", "x.gif", "x.jpeg", "x.tiff", "noextension"}) {
        EXPECT_FALSE(p.Save(PathOf(name), palette.data())) << name;
        EXPECT_FALSE(std::filesystem::exists(PathOf(name))) << name;
    }
}

TEST_F(PictureFiles, NarrowEightBitFileIsResizedToTheRowLength) {
    MemoryFileSystem files;
    const std::vector<uint8_t> five = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    files.files["n.bmp"] = BmpFile(5, 2, 8, five, palette);
    ADGE256 p;
    ASSERT_TRUE(p.Load("n.bmp", &files));
    EXPECT_EQ(p.Width(), 8);
    // Column j comes from file column 5 * j / 8.
    EXPECT_EQ(TopDown(p), (std::vector<uint8_t>{1, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 7, 8, 9, 9, 10}));
}

TEST_F(PictureFiles, TrueColourFileIsMappedOntoTheTableAndPaddedWithRed) {
    Palette table{};
    auto set = [&](int i, uint8_t r, uint8_t g, uint8_t b) {
        table[i * 4] = b;
        table[i * 4 + 1] = g;
        table[i * 4 + 2] = r;
    };
    set(1, 250, 250, 250);
    set(2, 0, 0, 250);
    set(3, 0, 200, 0);
    set(4, 200, 10, 10); // the nearest to pure red
    set(5, 255, 255, 0);
    SetModulePalette(table);

    // 5 x 2 pixels, blue green red, close to entries 1, 2, 3, 5 and black (0).
    const std::vector<uint8_t> bgr = {250, 250, 250, 250, 0,   0,   0,   200, 0, 0, 255, 255, 0,   0,   0,
                                      0,   0,   0,   0,   255, 255, 252, 0,   0, 0, 190, 0,   248, 248, 248};
    MemoryFileSystem files;
    files.files["t.bmp"] = BmpFile(5, 2, 24, bgr);
    ADGE256 p;
    int32_t w = 0, h = 0, bits = 0;
    ASSERT_TRUE(p.GetFileInfo("t.bmp", w, h, bits, &files));
    EXPECT_EQ(bits, 24);
    ASSERT_TRUE(p.Load("t.bmp", &files));
    EXPECT_EQ(p.Width(), 8);
    EXPECT_EQ(TopDown(p), (std::vector<uint8_t>{1, 2, 3, 5, 0, 4, 4, 4, 0, 5, 2, 3, 1, 4, 4, 4}));
    EXPECT_EQ(ModulePalette(), table);
}

TEST_F(PictureFiles, TrueColourFileAtAGivenSizeIsMappedOntoTheTableItKeeps) {
    Palette table{};
    table[1 * 4 + 2] = 250; // red
    table[2 * 4 + 1] = 250; // green
    table[3 * 4] = 250;     // blue
    SetModulePalette(table);
    // 4 x 1 pixels, blue green red: near blue, near red, near green, black.
    const std::vector<uint8_t> bgr = {240, 0, 0, 0, 0, 255, 0, 230, 10, 0, 0, 0};
    MemoryFileSystem files;
    files.files["t.bmp"] = BmpFile(4, 1, 24, bgr);
    ADGE256 sized;
    ASSERT_TRUE(sized.LoadSized("t.bmp", 8, 1, &files));
    EXPECT_EQ(TopDown(sized), (std::vector<uint8_t>{3, 3, 1, 1, 2, 2, 0, 0}));
    EXPECT_EQ(ModulePalette(), table);

    // An explicit palette target learns the table the indices refer to.
    ADGE256 into;
    ASSERT_TRUE(into.Create(4, 1));
    Palette target{};
    target.fill(7);
    ASSERT_TRUE(into.LoadPicture("t.bmp", target.data(), &files));
    EXPECT_EQ(TopDown(into), (std::vector<uint8_t>{3, 1, 2, 0}));
    EXPECT_EQ(target, table);
    EXPECT_EQ(ModulePalette(), table);
}

// A file system that claims a file larger than any picture and counts the files it opens.
class HugeFileSystem final : public ADBaseFileSystem {
public:
    int32_t FileSize(const std::string&) override { return 0x7ffffff0; }
    bool FileExists(const std::string&) override { return true; }
    ADBaseFileObject* OpenFileObject(const std::string&) override {
        ++opened;
        return nullptr;
    }
    int opened = 0;
};

TEST_F(PictureFiles, OversizedFilesAreNotRead) {
    HugeFileSystem huge;
    ADGE256 p;
    EXPECT_FALSE(p.Load("Pictures\\huge.bmp", &huge));
    EXPECT_EQ(huge.opened, 0);

    // A readable picture followed by more bytes than the limit allows, read by name.
    const std::string path = PathOf("long.bmp");
    {
        std::ofstream out(path, std::ios::binary);
        const std::string good = BmpFile(8, 3, 8, indices, palette);
        out.write(good.data(), static_cast<std::streamsize>(good.size()));
    }
    ASSERT_TRUE(p.Load(path, nullptr));
    std::filesystem::resize_file(path, ADImagingKit::kMaxFileBytes + 1); // sparse: costs no disk
    ADGE256 q;
    EXPECT_FALSE(q.Load(path, nullptr));
    EXPECT_FALSE(q.IsLoaded());
}

TEST_F(PictureFiles, BadFilesAreRefusedWithoutHarm) {
    const std::string good = BmpFile(8, 3, 8, indices, palette);
    std::string hugeWidth = good;
    const int32_t huge = 0x7fffff00;
    std::memcpy(&hugeWidth[18], &huge, 4);
    std::string badOffset = good;
    const int32_t far = 0x7ffffff0;
    std::memcpy(&badOffset[10], &far, 4);
    std::string garbage(300, '\0');
    for (size_t i = 0; i < garbage.size(); ++i) {
        garbage[i] = static_cast<char>((i * 7919) % 251);
    }
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"signature only", "BM"},
        {"header cut", good.substr(0, 30)},
        {"palette cut", good.substr(0, 300)},
        {"huge width", hugeWidth},
        {"pixel offset past the end", badOffset},
        {"tiff signature only", std::string("II*\0", 4)},
        {"png signature only", std::string("\x89PNG\r\n\x1a\n", 8)},
        {"jpeg start only", std::string("\xff\xd8\xff\xe0", 4)},
        {"noise", garbage},
        {"text", "this is not a picture"},
    };
    for (const auto& c : cases) {
        MemoryFileSystem files;
        files.files["bad.tif"] = c.bytes;
        ADGE256 p;
        int32_t w = 0, h = 0, bits = 0;
        // A damaged file may still give a picture; it must never crash or give garbage sizes.
        if (p.Load("bad.tif", &files)) {
            EXPECT_TRUE(p.IsLoaded()) << c.what;
            EXPECT_GT(p.Width(), 0) << c.what;
        } else {
            EXPECT_FALSE(p.IsLoaded()) << c.what;
            EXPECT_EQ(p.Width(), 0) << c.what;
        }
        if (p.GetFileInfo("bad.tif", w, h, bits, &files)) {
            EXPECT_GT(w, 0) << c.what;
        }
    }
    // The clearly unreadable ones fail outright.
    for (const char* bytes : {"", "BM", "this is not a picture"}) {
        MemoryFileSystem files;
        files.files["bad.bmp"] = bytes;
        ADGE256 p;
        EXPECT_FALSE(p.Load("bad.bmp", &files)) << bytes;
        EXPECT_FALSE(p.IsLoaded());
    }
    MemoryFileSystem none;
    ADGE256 p;
    EXPECT_FALSE(p.Load("missing.bmp", &none));
    EXPECT_FALSE(p.Load(PathOf("missing.bmp"), nullptr));
    // Loading into a picture without buffers fails.
    EXPECT_FALSE(p.LoadPicture(PathOf("missing.bmp"), nullptr, nullptr));
}

} // namespace

// The program closes the game itself on SIGTERM and SIGINT; the imaging library must not have put
// handlers of its own there (which would end the process on the spot).
TEST(ImagingKitSignals, TheLibraryKeepsNoSignalHandlerOfItsOwn) {
    ADKitInfo info;
    const std::string bytes = "not a picture";
    ADKitSource source;
    source.memory = &bytes;
    ADImagingKit::FileInfo(source, info); // initialises the library
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}
