// The text engine loaded as the host loads it, with the Pixora module making its glyph sheets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ADBaseGE256.h"
#include "ADBaseTextEngine.h"
#include "ADHostMessages.h"
#include "ADPluginHandler.h"
#include "MemoryFileSystem.h"

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::string>;

// Maps one character of a picture row to a palette index: '0' to '9' give 0 to 9 and 'a' gives 10,
// so 'a' serves as a background distinct from the glyph digits.
uint8_t DigitValue(char c) {
    return static_cast<uint8_t>(c >= 'a' ? c - 'a' + 10 : c - '0');
}

void PutRows(ADBaseGE256& p, const Rows& rows) {
    for (int32_t r = 0; r < p.Height(); ++r) {
        for (int32_t c = 0; c < p.Width(); ++c) {
            // Rows are listed top first but stored bottom row first, so row r goes to pixel row
            // Height - 1 - r; RowsOf reverses the mapping in the same way.
            p.Pixels()[(p.Height() - 1 - r) * p.Width() + c] = DigitValue(rows[r][c]);
        }
    }
}

Rows RowsOf(const ADBaseGE256& p) {
    Rows rows;
    for (int32_t r = 0; r < p.Height(); ++r) {
        std::string row;
        for (int32_t c = 0; c < p.Width(); ++c) {
            const uint8_t v = p.Pixels()[(p.Height() - 1 - r) * p.Width() + c];
            row += static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10);
        }
        rows.push_back(row);
    }
    return rows;
}

// The glyph sheet: 8 x 4, index 0 transparent.
const Rows kSheet = {"12300000", "12345000", "12345600", "12345670"};

// Four lines are accepted: A with a CRLF ending, B, 66 (which replaces B's rectangle) and the
// one-pixel comma 44. The other five are rejected: plain text, code 300, width -1, width zz and
// empty fields.
const char* kTable = "'A',0,0,2,4\r\n"
                     "'B',0,0,1,1\n"
                     "66,2,0,3,2\n" // replaces the rectangle of B
                     "44,5,1,1,1\n"
                     "this line is garbage\n"
                     "300,0,0,1,1\n"
                     "67,0,0,-1,1\n"
                     "68,0,0,zz,1\n"
                     ",,,,\n";

class TextEngine : public ::testing::Test {
protected:
    static bool Callback(void* context, int32_t message, int32_t param1, void* param2) {
        return ADHostDispatch(static_cast<TextEngine*>(context)->handler, nullptr, message, param1, param2);
    }

    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("vollo-text-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        const char* bin = std::getenv("VOLLO_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        for (const char* name : {"Pixora.so", "Text.so"}) {
            fs::copy_file(fs::path(bin) / "Plugins" / name, folder / name,
                          fs::copy_options::overwrite_existing);
        }
        // Both copied modules must load: Pixora makes the pictures and Text makes the engine.
        ASSERT_EQ(handler.LoadDirectory(folder.string()), 2);
        files.files["Fonts\\f.tif"] = SheetFile(kSheet);
        files.files["Fonts\\f.inf"] = kTable;
        engine = static_cast<ADBaseTextEngine*>(handler.Create(1001));
        ASSERT_NE(engine, nullptr);
        // Without this callback the engine gets no glyph sheets from the host;
        // WithoutSheetsWidthsWorkAndNothingIsDrawn covers that case.
        engine->SetHostCallback(&TextEngine::Callback, this);
        ASSERT_TRUE(engine->Setup(nullptr, &files));
    }

    void TearDown() override {
        // An ASSERT in SetUp can return before engine is set, so engine may still be null here.
        if (engine != nullptr) {
            handler.Destroy(engine);
        }
        fs::remove_all(folder);
    }

    // A picture file made by the Pixora module itself.
    std::string SheetFile(const Rows& rows) {
        auto* sheet = static_cast<ADBaseGE256*>(handler.Create(2003));
        EXPECT_TRUE(sheet->Create(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size())));
        PutRows(*sheet, rows);
        std::array<uint8_t, 1024> palette{};
        // Sets the first and third byte of each four-byte entry from i, so every index has its own
        // palette entry.
        for (int i = 0; i < 256; ++i) {
            palette[i * 4] = static_cast<uint8_t>(i);
            palette[i * 4 + 2] = static_cast<uint8_t>(255 - i);
        }
        const fs::path file = folder / "sheet.bmp";
        EXPECT_TRUE(sheet->Save(file.string(), palette.data()));
        handler.Destroy(sheet);
        std::ifstream in(file, std::ios::binary);
        // Reads the saved file back as bytes, so the memory file system serves exactly what Pixora
        // wrote.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    ADBaseGE256* Target(const Rows& rows) {
        auto* target = static_cast<ADBaseGE256*>(handler.Create(2003));
        targets.push_back(target);
        EXPECT_TRUE(target->Create(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size())));
        PutRows(*target, rows);
        return target;
    }

    ADPluginHandler handler{nullptr};
    MemoryFileSystem files;
    ADBaseTextEngine* engine = nullptr;
    std::vector<ADBaseGE256*> targets;
    fs::path folder;
};

TEST_F(TextEngine, GlyphsStandOnOneBottomLine) {
    ASSERT_EQ(engine->LoadFont("Fonts\\f", 1), 0);
    const Rows blank(6, "aaaaaaaaaaaa");
    ADBaseGE256* target = Target(blank);
    // The advances are the glyph widths 2, 3 and 1, so the second A starts at column 1 + 6 = 7.
    // B's rectangle 2,0,3,2 counts y from the sheet's bottom row, so B shows the 345 of the two
    // bottom sheet rows.
    EXPECT_TRUE(engine->DrawText(target, 0, 1, 0, "AB,A"));
    // Sheet height 4: every glyph's bottom row lands on target row 0 + 4 - 1.
    EXPECT_EQ(RowsOf(*target), (Rows{"a12aaaa12aaa", "a12aaaa12aaa", "a12345a12aaa", "a12345612aaa",
                                     "aaaaaaaaaaaa", "aaaaaaaaaaaa"}));

    ADBaseGE256* clipped = Target(blank);
    // A at x -3 falls fully off the left edge. B starts at -1, so only its last two columns, 45,
    // appear, on rows 4 and 5, because the bottom line is 2 + 4 - 1 = 5.
    EXPECT_TRUE(engine->DrawText(clipped, 0, -3, 2, "AB"));
    EXPECT_EQ(RowsOf(*clipped), (Rows{"aaaaaaaaaaaa", "aaaaaaaaaaaa", "aaaaaaaaaaaa", "aaaaaaaaaaaa",
                                      "45aaaaaaaaaa", "45aaaaaaaaaa"}));

    ADBaseGE256* single = Target(blank);
    // A glyph four rows high drawn at y 2 covers rows 2 to 5, with its bottom on row 5.
    EXPECT_TRUE(engine->DrawChar(single, 0, 10, 2, 'A'));
    EXPECT_TRUE(engine->DrawChar(single, 0, 0, 0, 'Z')); // no glyph: nothing drawn
    EXPECT_EQ(RowsOf(*single), (Rows{"aaaaaaaaaaaa", "aaaaaaaaaaaa", "aaaaaaaaaa12", "aaaaaaaaaa12",
                                     "aaaaaaaaaa12", "aaaaaaaaaa12"}));
}

TEST_F(TextEngine, WidthsAreTheSumOfAdvances) {
    ASSERT_EQ(engine->LoadFont("Fonts\\f", 1), 0);
    // Each character adds its glyph's width: A 2, B 3 (from the later 66 line) and comma 1.
    EXPECT_EQ(engine->TextWidth(0, "AB,A"), 2 + 3 + 1 + 2);
    EXPECT_EQ(engine->TextWidth(0, ""), 0);
    // Characters with no glyph, including a byte above 127 and a newline, add nothing.
    EXPECT_EQ(engine->TextWidth(0, "CDZ\xe9\n"), 0);
    EXPECT_EQ(engine->TextWidth(1, "A"), 0);
    EXPECT_EQ(engine->TextWidth(-1, "A"), 0);
    ADBaseGE256* target = Target(Rows(4, "aaaa"));
    // An unknown font index makes both draw calls return false and leaves the target untouched,
    // while TextWidth answers 0.
    EXPECT_FALSE(engine->DrawText(target, 1, 0, 0, "A"));
    EXPECT_FALSE(engine->DrawChar(target, -1, 0, 0, 'A'));
    EXPECT_EQ(RowsOf(*target), Rows(4, "aaaa"));
}

TEST_F(TextEngine, UnloadingMovesLaterFontsDownAndGivesTheSheetBack) {
    // A second font on the same sheet, with A five pixels wide, tells the two fonts apart after
    // one is unloaded.
    files.files["Fonts\\g.tif"] = files.files["Fonts\\f.tif"];
    files.files["Fonts\\g.inf"] = "65,0,0,5,1\n";
    ASSERT_EQ(engine->LoadFont("Fonts\\f", 1), 0);
    ASSERT_EQ(engine->LoadFont("Fonts\\g", 1), 1);
    const size_t objects = handler.ObjectCount();
    engine->UnloadFont(7);
    // An index past the end or a negative index is ignored and releases nothing.
    engine->UnloadFont(-1);
    EXPECT_EQ(handler.ObjectCount(), objects);
    engine->UnloadFont(0);
    // Unloading font 0 hands its sheet back to the host, one object fewer, and font g moves down
    // to index 0.
    EXPECT_EQ(handler.ObjectCount(), objects - 1);
    EXPECT_EQ(engine->TextWidth(0, "A"), 5);
    EXPECT_EQ(engine->TextWidth(1, "A"), 0);
}

TEST_F(TextEngine, FontsThatDoNotLoad) {
    files.files["Fonts\\notable.tif"] = files.files["Fonts\\f.tif"];
    files.files["Fonts\\nosheet.inf"] = kTable;
    files.files["Fonts\\garbage.tif"] = files.files["Fonts\\f.tif"];
    files.files["Fonts\\garbage.inf"] = "x\n65,-1,0,1,1\n\n,,,\n";
    // Only the first 20 bytes of the picture file, so the sheet fails to load even though the
    // table is good.
    files.files["Fonts\\broken.tif"] = files.files["Fonts\\f.tif"].substr(0, 20);
    files.files["Fonts\\broken.inf"] = kTable;
    const size_t objects = handler.ObjectCount();
    for (const char* name :
         {"Fonts\\missing", "Fonts\\notable", "Fonts\\nosheet", "Fonts\\garbage", "Fonts\\broken"}) {
        // Each font needs both a picture and at least one valid table line; missing, notable,
        // nosheet, garbage and broken each lack one of these.
        EXPECT_EQ(engine->LoadFont(name, 1), -1) << name;
        // A sheet obtained for a font that did not load went back to the host.
        EXPECT_EQ(handler.ObjectCount(), objects) << name;
    }
    // The failed loads took no index, so the first font that loads is still index 0.
    EXPECT_EQ(engine->LoadFont("Fonts\\f", 1), 0);
}

TEST_F(TextEngine, WithoutSheetsWidthsWorkAndNothingIsDrawn) {
    // Created without SetHostCallback, so it has no host from which to get a glyph sheet.
    auto* lonely = static_cast<ADBaseTextEngine*>(handler.Create(1001)); // no host callback
    ASSERT_TRUE(lonely->Setup(nullptr, &files));
    // Loading still succeeds from the table alone and widths come from that table, while DrawText
    // returns true yet draws nothing.
    ASSERT_EQ(lonely->LoadFont("Fonts\\f", 1), 0);
    EXPECT_EQ(lonely->TextWidth(0, "AB"), 5);
    ADBaseGE256* target = Target(Rows(4, "aaaa"));
    EXPECT_TRUE(lonely->DrawText(target, 0, 0, 0, "AB"));
    EXPECT_EQ(RowsOf(*target), Rows(4, "aaaa"));
    EXPECT_TRUE(handler.Destroy(lonely));
}

} // namespace
