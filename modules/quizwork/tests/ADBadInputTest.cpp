// Broken data files load without harm: missing sections, numbers that are not numbers, binary bytes
// and very long files.
#include "QuizFixture.h"

namespace {

// Builds 4096 bytes from (i * 131 + 7) modulo 256. Since 131 is odd, each run of 256 values of i
// meets every byte value once, so all 256 values appear 16 times each, including NUL, newline, '['
// and '='.
std::string Binary() {
    std::string bytes;
    for (int i = 0; i < 4096; ++i) {
        bytes += static_cast<char>((i * 131 + 7) & 0xFF);
    }
    return bytes;
}

// Appends 100000 numbered lines after the header, so each file grows to hundreds of kilobytes.
// With "[Problem_" as the line, each one becomes a section header that is never closed, such as
// "[Problem_7".
std::string ManyLines(const std::string& header, const std::string& line) {
    std::string text = header;
    for (int i = 0; i < 100000; ++i) {
        text += line + std::to_string(i) + "\n";
    }
    return text;
}

// One broken case: a label shown through SCOPED_TRACE, then the texts of the screens file, the
// problems file and the quick-problem file.
struct BadFile {
    const char* what;
    std::string screens;
    std::string problems;
    std::string quick;
};

std::vector<BadFile> BadFiles() {
    return {
        {"empty", "", "", ""},
        {"missing sections", "Start=A\nImage.1=1|2|3\n", "Questions=3\nData1=1|2\n", "NumberOfTables=3\n"},
        {"broken numbers",
         "[Global]\nStart=A\n[A]\nTime=soon\nImage.1=x|MOVE:a:b:c|CENTERX\nMenu=a|b|c|d\nMenu.1=Only\n"
         "TextInput=x|y|99\nBackgroundImage=blue\nType=problem\nProblem=one\n",
         "[Problem.111]\nQuestions=-5\nAnswers=99999999999\nType=x\nDataCount=-3\nData1=1|2\nPlusMinus=z\n",
         "[General]\nNumberOfTables=2\n[Problem_1]\nTime=-1\nLayout=0\n[Problem_2]\nTime=x\nLayout=99\n"},
        {"binary bytes", "[Global]\nStart=A\n[A]\n" + Binary(), "[Problem.111]\n" + Binary(),
         "[General]\nNumberOfTables=1\n[Problem_1]\n" + Binary()},
        {"100000 lines", ManyLines("[Global]\nStart=A\n[A]\nType=problem\nProblem=1\n", "Text."),
         ManyLines("[Problem.111]\nAnswers=1\nDataCount=1\nData1=1\n", "Help"),
         ManyLines("[General]\nNumberOfTables=100000\n", "[Problem_")},
    };
}

class BadInputTest : public QuizFixture {};

TEST_F(BadInputTest, ScreensProblemsAndQuickProblemsLoadAndPlayWithoutHarm) {
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.what);
        // One quiz object serves every case, so the screens of the previous case are freed before
        // the next case loads.
        quiz.FreeScreens();
        files.files["quick.txt"] = bad.quick;
        // Every case gets the same [Level] section, which points at the quick-problem file written
        // just above.
        Start(bad.screens + "\n[Level]\nLevelData=L.txt\nQuickProblem=quick.txt\n", bad.problems);
        // Drives every loaded screen through enter, draw, key 13 and leave directly, whether or
        // not the quiz would ever show it.
        for (const auto& screen : quiz.Screens()) {
            screen->EnterScreen();
            screen->DrawScreen();
            screen->ScreenKeyDown(13);
            screen->LeaveScreen(false);
        }
        Step(3);
        quiz.KeyDown(13);
        quiz.MouseDown(5, 5);
        Step(2);
        // A current screen is only required when screen A exists; cases whose start screen never
        // loaded may have none.
        if (quiz.FindScreen("A") != nullptr) {
            EXPECT_NE(quiz.CurrentScreen(), nullptr);
        }
        ADQuickProblems tables;
        tables.LoadBytes(bad.quick);
        // The 100000-line quick file claims 100000 tables, so this bound checks the cap at
        // kMaxTables.
        EXPECT_LE(tables.Tables().size(), static_cast<size_t>(ADQuickProblems::kMaxTables));
        ADProblems problems{ADIniTable(bad.problems)};
        problems.SetCurrentSet(1);
        // Set 1 must still yield a problem from any problems file, so that answering it and
        // building its text run on whatever Next returns.
        ASSERT_NE(problems.Next(), nullptr);
        problems.Current()->CheckAnswers({"1", "2"});
        problems.Current()->QuestionText();
    }
}

TEST_F(BadInputTest, AMissingDataFileMakesSetupFailAndTheObjectIdle) {
    files.files["screens.txt"] = "[Global]\nStart=A\n[A]\n";
    // Whichever of the two named files is missing, Setup returns false.
    EXPECT_FALSE(quiz.Setup(nullptr, "screens.txt", "nothing.txt", &screen, &cache, &animations, &files,
                            nullptr, &draw, &sound));
    EXPECT_FALSE(quiz.Setup(nullptr, "nothing.txt", "screens.txt", &screen, &cache, &animations, &files,
                            nullptr, &draw, &sound));
    Step(3);
    quiz.KeyDown(13);
    quiz.MouseDown(1, 1);
    // After failed setups, steps, a key and a click must neither present a frame nor pick a
    // screen.
    EXPECT_EQ(screen.presents, 0);
    EXPECT_EQ(quiz.CurrentScreen(), nullptr);
}

} // namespace
