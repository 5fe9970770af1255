// The checker against the game's own readers: every key the screens reader asks for is one the
// checker knows, every screen key the checker knows is one the reader asks for, the same for the
// level's characters and overlay, and both read the shared words (screen types, tool names) the same
// way, whatever the spelling.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ADDataRules.h"
#include "ADIniTable.h"
#include "ADLevelCharacter.h"
#include "ADLevelContext.h"
#include "ADOverlay.h"
#include "ADQuizwork.h"
#include "ADScreen.h"

namespace {

// A screen that gives every key, so that the keys read only when another is given ("Menu.n" after
// "Menu") are asked for too.
constexpr const char* kScreenWithEveryKey = R"([S]
BackgroundColor=1
BackgroundImage=2
Next=A|B|C
Action=StopLevel
Image.1=5|1|2
Anim.1=3|4|5
Text.1=Hello|10|20|30|1
PracticeHide=1
Time=3
Menu=24|200|50|60
Menu.1=First|A
Problem=1
Palette=game.pal
Mouse.1=1|2|3|4|A
ImageMenu.1=2|0|0|A
LevelData=Levels\Level1.txt
TextInput=10|20|3
DrawEngine=draw.txt
QuickProblem=quick.txt
Esc=Quit
Prev=A
Sound=a.wav
Type=book
StatusBar=Hello
)";

std::vector<std::string> KeysTheScreensReaderAsksFor() {
    ADQuizwork quiz;
    ADQuizContext context(quiz);
    ADScreen screen("S", context);
    std::vector<std::string> keys;
    screen.Read(ADIniTable(kScreenWithEveryKey), &keys);
    return keys;
}

const ADKeyRule* ScreenRuleOf(const std::string& key) {
    int32_t number = 0;
    return ADFindKeyRule(ADSectionKind::SCREEN, key, number);
}

TEST(GameReadersTest, EveryKeyTheScreensReaderAsksForIsOneTheCheckerKnows) {
    const std::vector<std::string> keys = KeysTheScreensReaderAsksFor();
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        EXPECT_NE(ScreenRuleOf(key), nullptr)
            << "the game reads " << key << ", which vollo-check does not know";
    }
}

TEST(GameReadersTest, EveryScreenKeyTheCheckerKnowsIsOneTheReaderAsksFor) {
    const std::vector<std::string> keys = KeysTheScreensReaderAsksFor();
    for (const ADKeyRule& rule : ADKeyRulesOf(ADSectionKind::SCREEN)) {
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(),
                                [&](const std::string& key) { return ScreenRuleOf(key) == &rule; }))
            << "vollo-check knows " << rule.name << ", which the game never reads";
    }
}

// The level writes every key it reads (the optional ones when set): a level character's section and
// the level file's Overlay section must hold exactly the keys the checker knows.
TEST(GameReadersTest, TheLevelWritesExactlyTheKeysTheCheckerKnows) {
    ADLevelContext context;
    ADIniTable written;
    ADLevelCharacter character(context);
    character.stompable = true;
    character.platform = true;
    character.WriteKeys("C", written);
    ADOverlay overlay(context);
    overlay.energyBarFile = "bar.bmp";
    overlay.energyBarEmptyFile = "empty.bmp";
    overlay.scoreLabel = true;
    overlay.WriteKeys(written);
    const struct {
        const char* section;
        ADSectionKind kind;
    } sections[] = {{"C", ADSectionKind::LEVEL_CHARACTER}, {"Overlay", ADSectionKind::OVERLAY}};
    for (const auto& s : sections) {
        const std::vector<std::string> keys = written.SectionKeys(s.section);
        for (const std::string& key : keys) {
            int32_t number = 0;
            EXPECT_NE(ADFindKeyRule(s.kind, key, number), nullptr)
                << "the level reads " << key << ", which vollo-check does not know";
        }
        for (const ADKeyRule& rule : ADKeyRulesOf(s.kind)) {
            EXPECT_TRUE(std::any_of(keys.begin(), keys.end(),
                                    [&](const std::string& key) { return key == rule.name; }))
                << "vollo-check knows " << rule.name << ", which the level never reads";
        }
    }
}

TEST(GameReadersTest, TheGameAndTheCheckerReadTypesAndToolNamesAlike) {
    struct Case {
        const char* word;
        int32_t screenType; // SCREEN_PLAIN: not a type word (the checker says -1)
        int32_t toolKind;   // TOOL_NONE: not a tool name
    };
    const Case cases[] = {
        {"problemark", SCREEN_PROBLEMARK, TOOL_NONE}, {"NoMorePractice", SCREEN_NOMOREPRACTICE, TOOL_NONE},
        {" Passare\t", SCREEN_PLAIN, TOOL_COMPASS},   {"PENNA2", SCREEN_PLAIN, TOOL_LINE_PEN},
        {"tabell", SCREEN_PLAIN, TOOL_TABLE},         {"plain", SCREEN_PLAIN, TOOL_NONE},
        {"penna 2", SCREEN_PLAIN, TOOL_NONE},         {"", SCREEN_PLAIN, TOOL_NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ADScreen::TypeOf(c.word), c.screenType) << c.word;
        EXPECT_EQ(ADScreenTypeOf(c.word), c.screenType == SCREEN_PLAIN ? -1 : c.screenType) << c.word;
        EXPECT_EQ(ADScreenTools::ToolKindOf(c.word), c.toolKind) << c.word;
        const ADToolEntry* tool = ADFindTool(c.word);
        EXPECT_EQ(tool != nullptr ? tool->kind : TOOL_NONE, c.toolKind) << c.word;
    }
}

} // namespace
