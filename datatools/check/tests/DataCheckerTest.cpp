// The checker on a small clean game (fixture/GameData, which must report nothing) and on copies of it
// with one fault each, which must be reported at their file and line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ADCheckReport.h"
#include "ADDataChecker.h"
#include "ADFolderFileSystem.h"
#include "ADGameFiles.h"
#include "ADPackedFileSystem.h"
#include "ADZipPacker.h"

namespace fs = std::filesystem;

namespace {

// Reads raw bytes, so Windows-1252 letters and CR LF line ends reach the edit unchanged.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Binary with trunc, so the edited bytes replace the old file exactly: no newline translation, and
// no tail left from a longer original.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Gives each test its own scratch folder under the system temp folder, emptied before and after
// the test, so edited copies of the fixture never reach other tests or later runs.
class DataCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name joins gtest's random seed and the current test's name, so two tests of one run
        // never share a folder.
        dir = fs::temp_directory_path() /
              ("vollo_check_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything an earlier, interrupted run left under the same name.
        fs::remove_all(dir);
    }
    // Removes the folder even when the test failed part way, since TearDown runs after a failed
    // assertion too.
    void TearDown() override { fs::remove_all(dir); }

    // A fresh copy of the clean fixture.
    fs::path CopyFixture() {
        // Removes the previous case's copy first. fs::copy is given no overwrite option, so
        // copying onto files that already exist would fail and throw.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // VOLLO_CHECK_FIXTURE is a path macro supplied by the build. The copy lands in
        // dir/GameData, so every case edits the same paths.
        fs::copy(VOLLO_CHECK_FIXTURE, dir / "GameData", fs::copy_options::recursive);
        return dir / "GameData";
    }

    // Runs the checker the way main does for a folder: Norwegian is the language handed to Open,
    // and every default language is then checked.
    static ADCheckReport Check(const fs::path& data) {
        ADFolderFileSystem files;
        // EXPECT, not ASSERT: gtest's ASSERT macros return from the function, so they only work in
        // functions returning void.
        EXPECT_TRUE(files.Open(data.string(), "Norwegian"));
        ADCheckReport report;
        ADDataChecker::Run(&files, ADDataChecker::DefaultLanguages(), report);
        return report;
    }

    // Prints the whole report into a string that is appended to failure messages, so a failing
    // case shows every finding at once.
    static std::string Describe(const ADCheckReport& report) {
        std::ostringstream out;
        report.Print(out);
        return out.str();
    }

    // Scratch folder of the current test: set in SetUp, filled by CopyFixture or the packing test,
    // removed in TearDown.
    fs::path dir;
};

// Checks the fixture in place. A single finding of any kind, warnings included, fails the test and
// is printed in full.
TEST_F(DataCheckerTest, TheCleanFixtureReportsNothing) {
    const ADCheckReport report = Check(VOLLO_CHECK_FIXTURE);
    EXPECT_TRUE(report.Findings().empty()) << Describe(report);
}

// Each case changes one line of one file of the clean game and expects exactly the findings listed.
TEST_F(DataCheckerTest, EachFaultIsReportedAtItsLine) {
    struct Expected {
        const char* file;
        int32_t line;
        const char* says; // a part of the message
        // Expectations are errors unless they set this to false, as the repeated-key and
        // never-asked cases do.
        bool error = true;
    };
    // The first occurrence of from in file is replaced by to. An empty to deletes the text, and an
    // empty expected list means the edit must produce no finding at all.
    struct Case {
        const char* what;
        const char* file;
        const char* from;
        const char* to;
        std::vector<Expected> expected;
    };
    const Case cases[] = {
        {"unknown key",
         "Vollo_English_Demo.txt",
         "BackgroundImage=1\n",
         "BackgroundImage=1\nColour=3\n",
         {{"Vollo_English_Demo.txt", 23, "unknown key \"Colour\""}}},
        {"a numbered key written without its dot",
         "Vollo_English_Demo.txt",
         "Image.1=",
         "Image1=",
         {{"Vollo_English_Demo.txt", 24, "did you mean \"Image.1\""}}},
        {"a numbered key after a gap",
         "Vollo_English_Demo.txt",
         "Image.1=",
         "Image.2=",
         {{"Vollo_English_Demo.txt", 24, "never read: the game stops at \"Image.1\""}}},
        {"a key written twice",
         "Vollo_English_Demo.txt",
         "Esc=Quit\n",
         "Esc=Quit\nEsc=Main Menu\n",
         {{"Vollo_English_Demo.txt", 29, "repeats line 28", false}}},
        {"practice hiding a text the screen does not have",
         "Vollo_English_Demo.txt",
         "[Help]\nType=help\n",
         "[Help]\nType=help\nPracticeHide=2\n",
         {{"Vollo_English_Demo.txt", 89, "names \"Text.2\", which the screen does not have"}}},
        {"a test's result list without its texts",
         "Vollo_English_Demo.txt",
         "[Help]\nType=help\n",
         "[Help]\nType=help\nTestResults=100|140\n",
         {{"Vollo_English_Demo.txt", 5, "text \"TestQuestion\" is missing"},
          {"Vollo_English_Demo.txt", 5, "text \"TestRight\" is missing"},
          {"Vollo_English_Demo.txt", 5, "text \"TestWrong\" is missing"},
          {"Vollo_English_Demo.txt", 5, "text \"TestNotAnswered\" is missing"}}},
        {"a book page's buttons without their pictures",
         "Vollo_English_Demo.txt",
         "[Book Chapter2_1]\nType=book\n",
         "[Book Chapter2_1]\nType=book\nPageButtons=1\n",
         {{"Vollo_English_Demo.txt", 112, "image id 404 (the book page's next-page button)"},
          {"Vollo_English_Demo.txt", 112, "image id 405 (the book page's previous-page button)"},
          {"Vollo_English_Demo.txt", 112, "image id 406 (the book page's contents button)"}}},
        {"a celebration screen without the lines of its totals",
         "Vollo_English_Demo.txt",
         "[Practice]\nType=practice\n",
         "[Practice]\nType=celebration\n",
         {{"Vollo_English_Demo.txt", 5, "text \"EndPoints\" is missing"},
          {"Vollo_English_Demo.txt", 5, "text \"EndRight\" is missing"},
          {"Vollo_English_Demo.txt", 5, "text \"EndLevels\" is missing"},
          {"Vollo_English_Demo.txt", 5, "text \"EndFound\" is missing"}}},
        {"a completed pupil's menu entry without a target, in one language only",
         "Vollo_English_Demo.txt",
         "Menu.4=Quit|Quit\n",
         "Menu.4=Quit|Quit\nCompletedMenu.1=Again\n",
         {{"Vollo_English_Demo.txt", 38, "the menu entry has no target"},
          {"Vollo_English_Demo.txt", 38,
           "\"CompletedMenu.1\" of [Main Menu] is missing in Vollo_Norwegian_Demo.txt"}}},
        {"missing quick-problem table",
         "Quick_English.txt",
         "NumberOfTables=1",
         "NumberOfTables=2",
         {{"Quick_English.txt", 2, "[Problem_2] is missing"}}},
        {"missing difficulty",
         "Problems_Norwegian.txt",
         "[Problem.113]",
         "[Problem.114]",
         {{"Problems_Norwegian.txt", 2, "no difficulty 3"},
          {"Problems_Norwegian.txt", 34, "never asked", false},
          {"Problems_English.txt", 34, "[Problem.113] is missing in Problems_Norwegian.txt"},
          {"Problems_Norwegian.txt", 34, "[Problem.114] is missing in Problems_English.txt"}}},
        {"target naming no screen",
         "Vollo_English_Demo.txt",
         "Esc=Quit Problem",
         "Esc=Problem One",
         {{"Vollo_English_Demo.txt", 74, "\"Problem One\", which names no screen"}}},
        {"target in another letter case",
         "Vollo_English_Demo.txt",
         "Next=Problem Finish 1|Answer",
         "Next=problem finish 1|Answer",
         {{"Vollo_English_Demo.txt", 73, "did you mean \"Problem Finish 1\""}}},
        {"Continue without a Game Intro",
         "Vollo_Norwegian_Demo.txt",
         "[Game Intro]",
         "[Game Start]",
         {{"Vollo_Norwegian_Demo.txt", 35, "\"Continue\" can lead to \"Game Intro\""},
          {"Vollo_English_Demo.txt", 41, "screen [Game Intro] is missing in Vollo_Norwegian_Demo.txt"},
          {"Vollo_Norwegian_Demo.txt", 41, "screen [Game Start] is missing in Vollo_English_Demo.txt"}}},
        {"placeholder beyond Q",
         "Problems_English.txt",
         "%1% + %2%?",
         "%1% + %3%?",
         {{"Problems_English.txt", 15, "placeholder \"%3%\" is beyond Questions (2)"}}},
        {"placeholder where none is replaced",
         "Problems_English.txt",
         "Ingress1=Add two",
         "Ingress1=Add %1% and",
         {{"Problems_English.txt", 16, "replaced only in Text, Help and Solution"}}},
        {"placeholder beyond Q in the worked solution",
         "Problems_English.txt",
         "Ingress1=Add two numbers.\n",
         "Solution1=Count on from %1% by %3%.\nIngress1=Add two numbers.\n",
         {{"Problems_English.txt", 16, "placeholder \"%3%\" is beyond Questions (2)"},
          {"Problems_English.txt", 16,
           "\"Solution1\" of [Problem.111] is missing in Problems_Norwegian.txt"}}},
        {"a figure to draw in a unit the game does not know",
         "Problems_English.txt",
         "Ingress1=Add two numbers.\n",
         "Figure1=circle %1% inch\nIngress1=Add two numbers.\n",
         {{"Problems_English.txt", 16, "\"Figure1\" with Data1: unit inch unknown"},
          {"Problems_English.txt", 16, "\"Figure1\" of [Problem.111] is missing in Problems_Norwegian.txt"}}},
        {"an answer formula that every variant meets",
         "Problems_English.txt",
         "Ingress1=Add two numbers.\n",
         "Formula1=%1% + %2%\nIngress1=Add two numbers.\n",
         {}},
        {"an answer formula rounded to the stored answer's decimals",
         "Problems_English.txt",
         "Ingress1=Add two numbers.\n",
         "Formula1=(%1% + %2%) * 1.04\nIngress1=Add two numbers.\n",
         {}},
        {"a stored answer that does not follow from its data",
         "Problems_English.txt",
         "Ingress1=Add two numbers.\n",
         "Formula1=%1% + %2% + floor(%1% / 5)\nIngress1=Add two numbers.\n",
         {{"Problems_English.txt", 12,
           "[Problem.111] Data2: answer 1 is \"11\", but Formula1=%1% + %2% + floor(%1% / 5) gives 12"}}},
        {"a stored answer outside its tolerance",
         "Problems_English.txt",
         "TextTitle=Lengths\n",
         "Formula1=%1% * 2 + floor(%1% / 6)\nTextTitle=Lengths\n",
         {{"Problems_English.txt", 29,
           "Data2: answer 1 is \"12\", but Formula1=%1% * 2 + floor(%1% / 6) "
           "gives 13 (more than the tolerance 0.5 away)"}}},
        {"an answer formula that cannot be read",
         "Problems_English.txt",
         "Ingress1=Add two numbers.\n",
         "Formula1=%1% + * %2%\nIngress1=Add two numbers.\n",
         {{"Problems_English.txt", 16, "\"Formula1\": Unexpected token \"* %2%"}}},
        {"an answer formula with a question value the problem does not have",
         "Problems_English.txt",
         "Ingress1=Add two numbers.\n",
         "Formula1=%1% + %3%\nIngress1=Add two numbers.\n",
         {{"Problems_English.txt", 16, "%3% is beyond the question values (2)"}}},
        {"an answer formula for an answer the problem does not have",
         "Problems_English.txt",
         "Ingress1=Add two numbers.\n",
         "Formula2=%1% + %2%\nIngress1=Add two numbers.\n",
         {{"Problems_English.txt", 16, "\"Formula2\" is never read: Answers is 1"}}},
        {"drawing texts given only in part",
         "Vollo_English_Demo.txt",
         "UserPassWord|Password\n",
         "UserPassWord|Password\nDrawingRight|Right!\nDrawingWrong|Draw %1%.\nFigureCircle|a circle of %1%\n"
         "FigureSegment|a line of %1%\nFigurePoints|the points %1%\n",
         {{"Vollo_English_Demo.txt", 5, "\"TryAgainDrawing\" is missing: a judged drawing", false},
          {"Vollo_English_Demo.txt", 5, "\"FigureRectangle\" is missing: a judged drawing", false},
          {"Vollo_English_Demo.txt", 20, "text \"drawingright\" is missing in Vollo_Norwegian_Demo.txt"},
          {"Vollo_English_Demo.txt", 21, "text \"drawingwrong\" is missing in Vollo_Norwegian_Demo.txt"},
          {"Vollo_English_Demo.txt", 22, "text \"figurecircle\" is missing in Vollo_Norwegian_Demo.txt"},
          {"Vollo_English_Demo.txt", 23, "text \"figuresegment\" is missing in Vollo_Norwegian_Demo.txt"},
          {"Vollo_English_Demo.txt", 24, "text \"figurepoints\" is missing in Vollo_Norwegian_Demo.txt"}}},
        {"feedback texts given only in part",
         "Vollo_English_Demo.txt",
         "UserPassWord|Password\n",
         "UserPassWord|Password\nAnswerRight|Right!\n",
         {{"Vollo_English_Demo.txt", 5, "\"AnswerWrong\" is missing: the answer feedback", false},
          {"Vollo_English_Demo.txt", 5, "\"TryAgain\" is missing", false},
          {"Vollo_English_Demo.txt", 5, "\"TryAgainPoints\" is missing", false},
          {"Vollo_English_Demo.txt", 5, "\"Revealed\" is missing", false},
          {"Vollo_English_Demo.txt", 5, "\"LoginFailed\" is missing", false},
          {"Vollo_English_Demo.txt", 20, "text \"answerright\" is missing in Vollo_Norwegian_Demo.txt"}}},
        {"a log-in screen without the words of the names to click",
         "Vollo_English_Demo.txt",
         "Problem=1\nMouse.1=100|380|200|420|Easy",
         "Problem=1\nAction=UserSelect\nMouse.1=100|380|200|420|Easy",
         {{"Vollo_English_Demo.txt", 5, "\"LoginNames\" is missing: with the pupils' names to click", false},
          {"Vollo_English_Demo.txt", 5, "\"LoginPassword\" is missing", false}}},
        {"data variant too short",
         "Problems_English.txt",
         "Data2=5|6|11",
         "Data2=5|6",
         {{"Problems_English.txt", 12, "\"Data2\" has 2 fields, but Questions 2 + Answers 1"}}},
        {"data variant without tolerance",
         "Problems_Norwegian.txt",
         "Data2=6|12|0,5",
         "Data2=6|12",
         {{"Problems_Norwegian.txt", 29, "(each with its tolerance)"}}},
        {"data variant missing",
         "Problems_English.txt",
         "DataCount=3\nData1=3",
         "DataCount=4\nData1=3",
         {{"Problems_English.txt", 10, "\"Data4\" is missing or empty"}}},
        {"expected answer that is no number",
         "Problems_English.txt",
         "Data1=3|4|7",
         "Data1=3|4|seven",
         {{"Problems_English.txt", 11, "answer 1 \"seven\" is not a number"}}},
        {"answers and answer cells differ",
         "Problems_English.txt",
         "Answers=1\nType=0",
         "Answers=1\nType=3",
         {{"Problems_English.txt", 5, "answer form type 3 has 3 cells"}}},
        {"unknown tool name",
         "Problems_English.txt",
         "ProblemTools=calculator",
         "ProblemTools=kalkulator",
         {{"Problems_English.txt", 9, "unknown tool \"kalkulator\""}}},
        {"unknown tool in a Tool: target",
         "Vollo_English_Demo.txt",
         "Mouse.2=390|210|460|320|Character:Guda",
         "Mouse.2=390|210|460|320|Tool:ruler",
         {{"Vollo_English_Demo.txt", 47, "unknown tool \"ruler\""}}},
        {"picture id missing",
         "Vollo_English_Demo.txt",
         "BackgroundImage=1",
         "BackgroundImage=77",
         {{"Vollo_English_Demo.txt", 22, "image id 77 is not in idfile_English.txt"}}},
        {"tool button picture missing",
         "idfile_Norwegian.txt",
         "211,Images\\PenButton.bmp\n",
         "",
         {{"Problems_Norwegian.txt", 26, "the button of penna is image id 211"},
          {"idfile_English.txt", 5, "image id 211 is missing in idfile_Norwegian.txt"}}},
        {"animation id missing",
         "Vollo_English_Demo.txt",
         "Anim.1=10|",
         "Anim.1=11|",
         {{"Vollo_English_Demo.txt", 25, "animation id 11 is not in animfile.txt"}}},
        {"frame showing a missing picture",
         "Levels/level_anims.txt",
         "1,0,0,0,0,1",
         "2,0,0,0,0,1",
         {{"Levels\\level_anims.txt", 3, "image id 2 is not in Levels\\level_ids.txt"}}},
        {"animation never closed",
         "Levels/level_anims.txt",
         "}\n",
         "",
         {{"Levels\\level_anims.txt", 1, "no closing \"}\""},
          {"Levels\\tiles.txt", 5, "animation id 1 is not in"}}},
        {"picture file absent",
         "idfile_English.txt",
         "Images\\Button.bmp",
         "Images\\Buton.bmp",
         {{"idfile_English.txt", 3, "picture \"Images\\Buton.bmp\" is not in the game data"}}},
        {"level's file absent",
         "Levels/Level1.txt",
         "Tiles=tiles.txt",
         "Tiles=tile.txt",
         {{"Levels\\Level1.txt", 7, "\"Levels\\tile.txt\" is not in the game data"}}},
        {"character's animation file absent",
         "Levels/Coin.txt",
         "Anims:level_anims.txt",
         "Anims:level_anim.txt",
         {{"Levels\\Coin.txt", 2, "\"Levels\\level_anim.txt\" is not in the game data"}}},
        {"level character with a key the game does not read",
         "Levels/chars.txt",
         "X=100\n",
         "X=100\nStompable=1\nStomp=1\n",
         {{"Levels\\chars.txt", 8, "unknown key \"Stomp\""},
          {"Levels\\chars.txt", 7, "\"Stompable\" has no effect on a character of type 10", false}}},
        {"stompable enemy", "Levels/chars.txt", "X=100\n", "X=100\nType=30\nStompable=1\n", {}},
        {"overlay's energy bar absent",
         "Levels/Level1.txt",
         "Planes=1\n",
         "Planes=1\n\n[Overlay]\nEnergyBarFileName=Levels\\Bar.bmp\nScoreLabel=yes\n",
         {{"Levels\\Level1.txt", 7, "picture \"Levels\\Bar.bmp\" is not in the game data"},
          {"Levels\\Level1.txt", 8, "\"ScoreLabel\" must be a whole number"}}},
        {"tile showing a missing animation",
         "Levels/tiles.txt",
         "AnimationID=1",
         "AnimationID=5",
         {{"Levels\\tiles.txt", 5, "animation id 5 is not in Levels\\level_anims.txt"}}},
        {"text missing in one language",
         "Problems_English.txt",
         "Ingress1=Add two numbers.\n",
         "",
         {{"Problems_Norwegian.txt", 16,
           "\"Ingress1\" of [Problem.111] is missing in Problems_English.txt"}}},
        {"host text missing in one language",
         "GUI_English.txt",
         "Play=Play\n",
         "",
         {{"GUI_Norwegian.txt", 2, "\"play\" is missing in GUI_English.txt"}}},
        {"screen text missing in one language",
         "Vollo_Norwegian_Demo.txt",
         "Middle|Middels",
         "Middle|",
         {{"Vollo_Norwegian_Demo.txt", 8, "\"Middle\" is empty"},
          {"Vollo_Norwegian_Demo.txt", 8, "is empty here but not in Vollo_English_Demo.txt"}}},
        {"quick problem without a right answer",
         "Quick_English.txt",
         "SvarA_3=#6",
         "SvarA_3=6",
         {{"Quick_English.txt", 15, "variant 3 marks no answer as right"}}},
        {"unknown action word",
         "Vollo_English_Demo.txt",
         "Action=DemoUser",
         "Action=Demouser",
         {{"Vollo_English_Demo.txt", 32, "did you mean \"DemoUser\""}}},
        {"unknown screen type",
         "Vollo_English_Demo.txt",
         "Type=problemfinish",
         "Type=problemfinnish",
         {{"Vollo_English_Demo.txt", 83, "unknown screen type \"problemfinnish\""}}},
        {"menu entry with a Character: target",
         "Vollo_English_Demo.txt",
         "Menu.1=Level 1|Level 1",
         "Menu.1=Level 1|Character:Guda",
         {{"Vollo_English_Demo.txt", 53, "only mouse areas and picture menus perform"}}},
        {"text saved as UTF-8",
         "Problems_Norwegian.txt",
         "Svar p\xE5 a",
         "Svar p\xC3\xA5 a",
         {{"Problems_Norwegian.txt", 44, "it shows \"\xC3\xA5\" for \"\xE5\""}}},
        {"SaveState on a screen without a map number",
         "Vollo_English_Demo.txt",
         "[Game Intro]\n",
         "[Game Intro]\nAction=SaveState\n",
         {{"Vollo_English_Demo.txt", 42, "\"Game Intro\" stores 1", false}}},
        {"a section written twice",
         "Vollo_English_Demo.txt",
         "[Cheat On]\n",
         "[Error]\nTime=5\n\n[Cheat On]\n",
         {{"Vollo_English_Demo.txt", 183, "section [Error] repeats line 168", false}}},
        {"quick problem missing in one language",
         "Quick_English.txt",
         "Oppgave_5=5 + 5 = ?\n",
         "",
         {{"Quick_English.txt", 4, "variant 5 has no question"},
          {"Quick_Norwegian.txt", 23, "\"Oppgave_5\" of [Problem_1] is missing in Quick_English.txt"}}},
        {"decimal point in a Norwegian question",
         "Problems_Norwegian.txt",
         "Data1=5|10,5|0,5",
         "Data1=5.5|10,5|0,5",
         {{"Problems_Norwegian.txt", 28, "\"5.5\" is written with '.'", false}}},
        {"decimal comma in an English text",
         "Vollo_English_Demo.txt",
         "Contents|70",
         "Contents 2,5|70",
         {{"Vollo_English_Demo.txt", 101, "\"2,5\" is written with ','", false}}},
        {"number that is not a number",
         "Vollo_English_Demo.txt",
         "Time=2\nNext=Choose",
         "Time=two\nNext=Choose",
         {{"Vollo_English_Demo.txt", 42, "must be a whole number, not \"two\""}}},
    };
    // Every case starts from a fresh copy, so the edits never add up across cases.
    for (const Case& c : cases) {
        // Names the case in any failure printed while it runs.
        SCOPED_TRACE(c.what);
        const fs::path data = CopyFixture();
        const std::string before = ReadFile(data / c.file);
        const std::size_t at = before.find(c.from);
        // ASSERT returns from the whole test, so when the fixture no longer holds the text to
        // change, the remaining cases are skipped too.
        ASSERT_NE(at, std::string::npos) << c.from;
        // std::string(before) is a copy because replace changes the string it is called on. Only
        // the first match of from is replaced.
        WriteFile(data / c.file, std::string(before).replace(at, std::string(c.from).size(), c.to));

        const ADCheckReport report = Check(data);
        // Comparing the count first makes any extra or missing finding fail the case. The loop
        // below then looks for each expectation among all findings, in any order.
        ASSERT_EQ(report.Findings().size(), c.expected.size()) << Describe(report);
        for (const Expected& e : c.expected) {
            bool found = false;
            for (const ADCheckReport::Finding& f : report.Findings()) {
                // found stays true once set. A finding matches on file, line, error or warning,
                // and a message containing says.
                found = found || (f.file == e.file && f.line == e.line && f.error == e.error &&
                                  f.message.find(e.says) != std::string::npos);
            }
            EXPECT_TRUE(found) << e.file << ":" << e.line << ": " << e.says << "\n" << Describe(report);
        }
    }
}

// Packs the fixture into a data file, with one planted fault, and checks it through
// ADPackedFileSystem instead of the folder.
TEST_F(DataCheckerTest, ThePackedDataFileIsReadLikeTheFolder) {
    ADGameFiles packed;
    // Each regular file is stored under its path relative to the fixture, with '/' separators from
    // generic_string, such as "Levels/Level1.txt".
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(VOLLO_CHECK_FIXTURE)) {
        if (entry.is_regular_file()) {
            const std::string bytes = ReadFile(entry.path());
            packed[fs::relative(entry.path(), VOLLO_CHECK_FIXTURE).generic_string()] =
                std::vector<uint8_t>(bytes.begin(), bytes.end());
        }
    }
    // One fault, so that the archive is seen to be read.
    std::vector<uint8_t>& quick = packed["Quick_English.txt"];
    std::string text(quick.begin(), quick.end());
    // Replaces the first "Layout=1" (8 characters) with "Layout=7". If the fixture lacked the
    // text, find would give npos and replace would throw std::out_of_range.
    text.replace(text.find("Layout=1"), 8, "Layout=7");
    quick.assign(text.begin(), text.end());
    fs::create_directories(dir);
    std::string error;
    // Pack writes the archive into the scratch folder created just above, and error explains any
    // failure.
    ASSERT_TRUE(ADZipPacker::Pack(packed, (dir / "GameData.dta").string(), error)) << error;

    ADPackedFileSystem files;
    // Opened with Norwegian, as the folder is in Check, so the packed and folder runs differ only
    // in how the files are read.
    ASSERT_TRUE(files.Open((dir / "GameData.dta").string(), "Norwegian"));
    ADCheckReport report;
    ADDataChecker::Run(&files, ADDataChecker::DefaultLanguages(), report);
    ASSERT_EQ(report.Findings().size(), 1u) << Describe(report);
    EXPECT_EQ(report.Findings()[0].file, "Quick_English.txt");
    EXPECT_EQ(report.Findings()[0].line, 6);
}

// The program: nothing printed and status 0 for the clean game; "FILE:LINE: message" and status 1
// for a fault; status 2 when there is no data.
TEST_F(DataCheckerTest, TheProgramPrintsFileAndLineAndFailsOnErrors) {
    // Runs the built tool through the shell with stderr discarded, so output holds stdout alone.
    // Returns the exit status, or -1 when popen failed or the tool did not exit normally.
    const auto run = [](const std::string& arguments, std::string& output) {
        FILE* pipe = popen((std::string(VOLLO_CHECK_TOOL) + " " + arguments + " 2>/dev/null").c_str(), "r");
        output.clear();
        // fgets reads at most 511 characters per call, so longer lines arrive in pieces and are
        // joined unchanged.
        char buffer[512];
        while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) {
            output += buffer;
        }
        // pclose waits for the tool and gives a wait status, which WIFEXITED and WEXITSTATUS turn
        // into the exit code.
        const int status = pipe == nullptr ? -1 : pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string output;
    // Paths are wrapped in single quotes so a temp path with spaces stays one argument. The clean
    // fixture must print nothing to stdout and exit with 0.
    EXPECT_EQ(run(std::string("'") + VOLLO_CHECK_FIXTURE + "'", output), 0);
    EXPECT_EQ(output, "");

    const fs::path data = CopyFixture();
    const std::string screens = ReadFile(data / "Vollo_Norwegian_Demo.txt");
    // "Start=Title" is 11 characters. Replacing it with "Start=Tittel" points the start screen at
    // a name that is no screen.
    WriteFile(data / "Vollo_Norwegian_Demo.txt",
              std::string(screens).replace(screens.find("Start=Title"), 11, "Start=Tittel"));
    EXPECT_EQ(run("'" + data.string() + "'", output), 1);
    EXPECT_EQ(output, "Vollo_Norwegian_Demo.txt:3: the game starts at \"Tittel\", which names no screen\n");

    // The path does not exist, so it is no folder, opening it as a packed file fails, and the tool
    // exits with 2.
    EXPECT_EQ(run("'" + (dir / "nothing").string() + "'", output), 2);
}

} // namespace
