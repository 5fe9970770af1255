// The texts of the game data: language tables, the font table, the image id and animation files.
#include "ADGameDataBuilder.h"
#include "ADGamePalette.h"
#include "ADGlyphSheet.h"
#include "FieldOf.h"
#include "GameDataFixture.h"
#include "ParseInt.h"
#include "TextLines.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

std::map<std::string, std::string> LanguageTable(const std::string& bytes) {
    std::map<std::string, std::string> table;
    for (const std::string& line : SplitLines(bytes)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) {
            table.emplace(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return table;
}

std::set<std::string> Keys(const std::map<std::string, std::string>& table) {
    std::set<std::string> keys;
    for (const auto& [key, value] : table) {
        keys.insert(key);
    }
    return keys;
}

// The glyph table read by the rules of the text engine.
struct Rect {
    int x, y, width, height;
};

std::map<int, Rect> FontTable(const std::string& bytes) {
    std::map<int, Rect> glyphs;
    for (const std::string& line : SplitLines(bytes)) {
        const std::string character = FieldOf(line, 0, ',');
        int code = -1;
        if (character.size() == 3 && character.front() == '\'' && character.back() == '\'') {
            code = static_cast<unsigned char>(character[1]);
        } else {
            code = ParseInt(character, -1);
        }
        const Rect r{ParseInt(FieldOf(line, 1, ','), -1), ParseInt(FieldOf(line, 2, ','), -1),
                     ParseInt(FieldOf(line, 3, ','), -1), ParseInt(FieldOf(line, 4, ','), -1)};
        if (code < 0 || code > 255 || r.x == -1 || r.y == -1 || r.width == -1 || r.height == -1) {
            continue;
        }
        glyphs[code] = r;
    }
    return glyphs;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

TEST_F(GameDataTest, LanguageTablesCarryTheSameKeysAndEveryHostKey) {
    const auto norwegian = LanguageTable(DataFile("GUI_Norwegian.txt"));
    const auto english = LanguageTable(DataFile("GUI_English.txt"));
    ASSERT_FALSE(norwegian.empty());
    EXPECT_EQ(Keys(norwegian), Keys(english));
    for (const auto* table : {&norwegian, &english}) {
        for (const auto& [key, value] : *table) {
            EXPECT_FALSE(value.empty()) << key << " has no text";
        }
    }
    EXPECT_EQ(norwegian.at("Play"), "Start spillet");
    EXPECT_EQ(english.at("Play"), "Start Game");
    EXPECT_EQ(english.at("Caption"), "Vollo");

    // Every key the host documents (lines "Key - what it is").
    std::ifstream in(VOLLO_LANGUAGE_KEYS);
    if (!in) {
        GTEST_SKIP() << "no host key list yet";
    }
    const std::regex keyLine(R"(^([A-Za-z0-9]+) - )");
    std::string line;
    int documented = 0;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_search(line, m, keyLine)) {
            ++documented;
            EXPECT_EQ(norwegian.count(m[1]), 1u) << "GUI_Norwegian.txt lacks " << m[1];
            EXPECT_EQ(english.count(m[1]), 1u) << "GUI_English.txt lacks " << m[1];
        }
    }
    EXPECT_GT(documented, 0) << "the key list could not be read";
}

TEST_F(GameDataTest, TextsAreStoredInWindows1252) {
    const std::string norwegian = DataFile("GUI_Norwegian.txt");
    // "Søk etter server": ø is the single byte 0xF8, not the UTF-8 pair C3 B8.
    EXPECT_NE(norwegian.find("S\xF8k etter server"), std::string::npos);
    EXPECT_EQ(norwegian.find('\xC3'), std::string::npos);

    std::string out;
    std::string error;
    EXPECT_TRUE(
        ADGameDataBuilder::ConvertText("\xEF\xBB\xBF\xC3\xA6\xC3\xB8\xC3\xA5 \xE2\x82\xAC", out, error));
    EXPECT_EQ(out, "\xE6\xF8\xE5 \x80"); // BOM dropped, euro sign at 0x80
    EXPECT_FALSE(ADGameDataBuilder::ConvertText("ok\nbad \xCE\xA9\n", out, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST_F(GameDataTest, FontTableCoversEveryPrintableCharacterInsideTheSheet) {
    const std::string inf = DataFile(std::string(ADGlyphSheet::kFontPath) + ".inf");
    const auto glyphs = FontTable(inf);
    // The comma is defined by its code; a quoted comma would split the line.
    EXPECT_NE(inf.find("\r\n44,"), std::string::npos);
    EXPECT_EQ(inf.find("','"), std::string::npos);
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(glyphs.count(code), ADGlyphSheet::HasGlyph(code) ? 1u : 0u) << "code " << code;
    }
    for (unsigned char letter : {0xE6, 0xF8, 0xE5, 0xC6, 0xD8, 0xC5}) { // æ ø å Æ Ø Å
        ASSERT_EQ(glyphs.count(letter), 1u) << int{letter};
    }
    // Quoted and numeric forms both occur, so both readings are exercised.
    EXPECT_NE(inf.find("'\xE5',"), std::string::npos);

    const ADGamePalette palette;
    ADIndexedPicture sheet;
    std::string table;
    std::string error;
    ASSERT_TRUE(ADGlyphSheet::Render(palette, sheet, table, error)) << error;
    EXPECT_EQ(sheet.Width() % 4, 0);
    // The text engine puts a glyph's bottom row on y + sheet height - 1: only a sheet one glyph high
    // puts text drawn at y on the lines y ... y + height - 1 (a score drawn at 0, 0 into a 50-line
    // picture must show).
    const int height = glyphs.begin()->second.height;
    EXPECT_EQ(sheet.Height(), height) << "the glyphs must stand in one row";
    EXPECT_LT(height, 50);
    for (const auto& [code, r] : glyphs) {
        EXPECT_EQ(r.height, height) << "glyphs of one font share one bottom line";
        EXPECT_EQ(r.y, 0) << code;
        EXPECT_GT(r.width, 0);
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, sheet.Width()) << code;
        EXPECT_LE(r.y + r.height, sheet.Height()) << code;
    }
    // y counts from the bottom: the rectangle of 'A' holds ink, the one of the space does not.
    auto inkIn = [&](const Rect& r) {
        int ink = 0;
        const int topRow = sheet.Height() - r.y - r.height;
        for (int y = topRow; y < topRow + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                ink += sheet.At(x, y) != ADGamePalette::kTransparent;
            }
        }
        return ink;
    };
    EXPECT_GT(inkIn(glyphs.at('A')), 20);
    EXPECT_GT(inkIn(glyphs.at(0xE5)), 20);
    EXPECT_EQ(inkIn(glyphs.at(' ')), 0);
}

TEST_F(GameDataTest, IdFilesNamePicturesOfTheDataAndAnimationsUseTheirIds) {
    std::set<std::string> present;
    for (const auto& [name, bytes] : files) {
        present.insert(Lower(name));
    }
    std::map<std::string, std::set<int>> idsByLanguage;
    for (const std::string language : {"Norwegian", "English"}) {
        const std::string idFile = DataFile("idfile_" + language + ".txt");
        ASSERT_FALSE(idFile.empty()) << language;
        for (const std::string& line : SplitLines(idFile)) {
            const int id = ParseInt(FieldOf(line, 0, ','), -1);
            if (id == -1) {
                continue;
            }
            idsByLanguage[language].insert(id);
            std::string name = FieldOf(line, 1, ',');
            std::replace(name.begin(), name.end(), '\\', '/');
            EXPECT_EQ(present.count(Lower(name)), 1u) << language << ": id " << id << " names " << name;
            const int mirror = ParseInt(FieldOf(line, 4, ','), 0);
            EXPECT_TRUE(mirror == 0 || mirror == 1) << line;
        }
    }
    EXPECT_EQ(idsByLanguage["Norwegian"], idsByLanguage["English"]);

    // The animation file by its reading rules: header "id;name", "{", frames, "}".
    int state = 1;
    int animations = 0;
    for (std::string line : SplitLines(DataFile("animfile.txt"))) {
        const std::string trimmed = line.substr(std::min(line.size(), line.find_first_not_of(" \t")));
        if (state == 1 && ParseInt(FieldOf(line, 0, ';'), -1) != -1) {
            state = 2;
        } else if (state == 2 && trimmed.rfind('{', 0) == 0) {
            state = 3;
        } else if (state == 3 && trimmed.rfind('}', 0) == 0) {
            state = 1;
            ++animations;
        } else if (state == 3 && !trimmed.empty()) {
            const int image = ParseInt(FieldOf(trimmed, 0, ','), -1);
            EXPECT_EQ(idsByLanguage["English"].count(image), 1u) << "frame uses unknown image " << trimmed;
            EXPECT_NE(ParseInt(FieldOf(trimmed, 5, ','), -1000), -1000) << trimmed;
        }
    }
    EXPECT_EQ(state, 1) << "an animation is not closed";
    EXPECT_GE(animations, 1);
}
