// Quick problems: the file, the choice of table and variant, and the steps from the frozen frame to the end.
#include "QuizFixture.h"

#include "ADQuickProblems.h"

namespace {

// The '#' marks the right answer, so variant 0 of table 1 has its right answer at index 1. Table 2
// has one question and no other keys.
const char* kQuickFile = R"([General]
NumberOfTables=2
[Problem_1]
Oppgave_1=2 + 2?
SvarA_1=3
SvarB_1=#4
SvarC_1=5
Oppgave_2=3 + 3?
SvarA_2=#6
Time=6
Layout=2
[Problem_2]
Oppgave_1=1 + 1?
)";

TEST(QuickProblems, ReadsTablesWithTheirDefaults) {
    ADQuickProblems tables;
    tables.LoadBytes(kQuickFile);
    ASSERT_EQ(tables.Tables().size(), 2u);
    const ADQuickProblem& first = tables.Tables()[0];
    EXPECT_EQ(first.answersB[0], "#4");
    // An answer key that is not set reads "N/A".
    EXPECT_EQ(first.answersB[1], "N/A");
    EXPECT_EQ(first.layout, 2);
    EXPECT_EQ(tables.Tables()[1].time, 6);
    // Table 2 gets layout 1 even though table 1 set 2.
    EXPECT_EQ(tables.Tables()[1].layout, 1);
    // A failed Load also clears the tables loaded before it, after which PickTable returns null.
    EXPECT_FALSE(tables.Load("missing.txt", nullptr));
    EXPECT_TRUE(tables.Tables().empty());
    EXPECT_EQ(tables.PickTable(), nullptr);
    tables.LoadBytes("[General]\nNumberOfTables=2000000000\n");
    // A huge NumberOfTables is capped at kMaxTables even though no such sections exist.
    EXPECT_EQ(tables.Tables().size(), static_cast<size_t>(ADQuickProblems::kMaxTables));
}

class QuickTest : public QuizFixture {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        levelObject = &level;
        files.files["quick.txt"] = kQuickFile;
        // Level 1 names a quick-problem file and Level 2 names none, and both lead back to Map.
        Start("[Global]\nStart=Map\n[Map]\n[Level 1]\nLevelData=Levels\\Level1.txt\nQuickProblem=quick.txt\n"
              "Next=Map\n[Level 2]\nLevelData=Levels\\Level2.txt\nNext=Map\n");
        user = users.Make("Pupil");
        quiz.currentUser = user;
        ADQuizOrder::sequentialQuick = true; // table 1, variant 0 first
        Step();
    }
    // Opening a level and making the fake level report LEVEL_QUESTION lets the next step start a
    // quick problem.
    void StartQuick(const std::string& levelScreen = "Level 1") {
        Go(levelScreen);
        level.results = {LEVEL_QUESTION};
        Step();
    }
    // The answer list is the last list object drawn, or null before any is drawn.
    FakeList* Answers() {
        auto lists = draw.Objects<FakeList>(DK_LIST);
        return lists.empty() ? nullptr : lists.back();
    }
    FakeLevel level;
    FakeUser* user = nullptr;
};

TEST_F(QuickTest, ARightAnswerCountsAndTellsTheLevel) {
    StartQuick();
    EXPECT_TRUE(quiz.quick.Running()); // the LEVEL_QUESTION step starts it; it shows from the next step on
    EXPECT_FALSE(quiz.quick.Waiting());
    Step();
    ASSERT_TRUE(quiz.quick.Waiting());
    ASSERT_NE(Answers(), nullptr);
    // The '#' is not shown, so the lines read "3", "4" and "5" for "3", "#4" and "5".
    EXPECT_EQ(Answers()->lines, (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_EQ(Answers()->px, 360);
    EXPECT_EQ(Answers()->size, 28);
    EXPECT_EQ(quiz.quick.RightAnswer(), 1);
    EXPECT_EQ(screen.surfaceDraws, 1); // the frozen frame
    const int presents = screen.presents;
    quiz.KeyDown(VK_DOWN);
    quiz.KeyDown(VK_RETURN);
    Step();
    EXPECT_EQ(user->quickProblemsSolved, 1);
    EXPECT_EQ(level.messages, std::vector<int32_t>{SW_QUESTION_SOLVED});
    EXPECT_EQ(screen.presents, presents); // the check step presents nothing
}

TEST_F(QuickTest, AWrongAnswerShowsTheRightOneForTwoSeconds) {
    ADQuizOrder::sequentialQuick = false;
    StartQuick();
    Step();
    const int32_t right = quiz.quick.RightAnswer();
    Answers()->SetSelected(right == 0 ? 2 : 0);
    quiz.KeyDown(VK_RETURN);
    Step();
    EXPECT_EQ(quiz.quick.CurrentStep(), ADQuickProblemRun::SHOW_RIGHT);
    Step();
    EXPECT_EQ(Answers()->MarkedLine(), right);
    // The right answer is still shown after 49 more steps and is gone 3 steps later.
    Step(49);
    EXPECT_TRUE(quiz.quick.Running());
    Step(3);
    EXPECT_FALSE(quiz.quick.Running());
    EXPECT_EQ(user->quickProblemsSolved, 0);
    EXPECT_EQ(cursors.back(), CURSOR_NONE);
}

TEST_F(QuickTest, TheTimerRunsDownInNineStepsAfterTheStartDelay) {
    ADQuizOrder::sequentialQuick = false;
    StartQuick();
    Step();
    // The timer is the animation at index 10.
    FakeAnimation* timer = animations.animations[10].get();
    ASSERT_NE(timer, nullptr);
    // Time 6: one advance every 666 ms, the first no earlier than 600 ms + 666 ms after the start.
    Step(31);
    EXPECT_EQ(timer->advances, 0);
    Step(2);
    EXPECT_EQ(timer->advances, 1);
    // Nine advances at about 17 steps apart, plus a margin, run the timer out, so the problem has
    // left WAITING.
    Step(9 * 17 + 5);
    EXPECT_NE(quiz.quick.CurrentStep(), ADQuickProblemRun::WAITING);
}

TEST_F(QuickTest, EscapeGivesUpAndAPressOnALineAnswers) {
    StartQuick();
    Step();
    quiz.KeyDown(VK_ESCAPE);
    Step();
    // Escape gives up without counting the problem as solved.
    EXPECT_FALSE(quiz.quick.Running() && quiz.quick.Waiting());
    level.results = {LEVEL_QUESTION};
    Step(3);
    ASSERT_TRUE(quiz.quick.Waiting());
    // Sequential order: the second variant of table 1, whose first answer is right.
    EXPECT_EQ(quiz.quick.RightAnswer(), 0);
    // The answer list starts at x 360, so (361, 156) falls on its first line, the right answer
    // here.
    quiz.MouseDown(361, 156);
    Step();
    EXPECT_EQ(user->quickProblemsSolved, 1);
}

TEST_F(QuickTest, ALevelWithoutQuickProblemsGoesOn) {
    StartQuick("Level 2");
    // Level 2 has no QuickProblem, so the question result starts nothing, and LEVEL_FINISHED
    // follows Next=Map.
    level.results = {LEVEL_GOES_ON, LEVEL_FINISHED};
    Step(4);
    EXPECT_FALSE(quiz.quick.Running());
    EXPECT_EQ(ScreenName(), "Map");
}

TEST_F(QuickTest, NoTableAndVariantTwiceUntilTheHistoryEmpties) {
    ADQuizOrder::sequentialQuick = false;
    StartQuick();
    std::set<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        Step();
        ASSERT_TRUE(quiz.quick.Waiting());
        quiz.KeyDown(VK_ESCAPE);
        Step();
        level.results = {LEVEL_QUESTION};
        Step();
    }
    const std::vector<std::string>& history = quiz.quick.History();
    // Across ten rounds no history entry repeats, and all ten are kept.
    EXPECT_EQ(std::set<std::string>(history.begin(), history.end()).size(), history.size());
    EXPECT_EQ(history.size(), 10u);
}

} // namespace

namespace {

TEST_F(QuickTest, LeavingTheLevelWhileTheRightAnswerShowsEndsTheQuickProblem) {
    ADQuizOrder::sequentialQuick = false;
    StartQuick();
    Step();
    Answers()->SetSelected(quiz.quick.RightAnswer() == 0 ? 1 : 0);
    quiz.KeyDown(VK_RETURN);
    // Once the right answer is showing, keys go to the screen again, so Escape leaves the level.
    Step(2); // checked, now showing the right answer: keys reach the screen again
    quiz.KeyDown(VK_ESCAPE);
    Step();
    EXPECT_EQ(ScreenName(), "Map");
    EXPECT_FALSE(quiz.quick.Running());
    // The quick problem that was ended does not block the level when it is opened again.
    Go("Level 1");
    Step(3);
    EXPECT_EQ(ScreenName(), "Level 1");
}

} // namespace
