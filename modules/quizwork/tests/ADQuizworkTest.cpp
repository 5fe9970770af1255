// The problem-screen object: pacing, the screen switch with its special targets, practice mode, the
// level screen and the routing of pointer and keys to the tools.
#include "QuizFixture.h"

#include "ADTrace.h"

namespace {

// The screens file most tests share. Main Menu, Practice, Karta 3, Game Intro, Error and Help give
// the special targets a real section to land on. The two Level sections load level files, and Book
// Chapter4_1 and Book Index are the books that levels 4 and 12 are expected to open. Menu's type
// nomorepractice is the type that turns practice mode off.
const char* kScreens = R"([Global]
Start=Menu
[Language]
of|av
[Menu]
Type=nomorepractice
Next=Problem 1
[Problem 1]
Type=problem
Problem=1
Next=Right|Wrong
[Book Chapter1_1]
Type=book
Next=Book Chapter1_2
[Book Chapter1_2]
Type=book
[Help]
Type=help
[Practice]
Type=practice
Next=Menu
[Main Menu]
Next=Menu
[Karta 3]
Next=Menu
[Game Intro]
Next=Menu
[Error]
Next=ReturnToSender
[Level 4]
LevelData=Levels\Level4.txt
Next=Karta 3
[Level 12]
LevelData=Levels\Level12.txt
Next=Karta 3
[Book Chapter4_1]
Type=book
Next=ReturnToSender
[Book Index]
Type=book
[Stop]
Action=StopLevel
Next=Menu
)";

// A single problem, 111, whose one data row 3|4|7 fills %1% and %2% in its question.
const char* kProblems = R"([Problem.111]
Questions=2
Answers=1
Type=0
DataCount=1
Data1=3|4|7
Text1=What is %1% + %2%?
)";

class QuizworkTest : public QuizFixture {};

// After 40 ms of virtual time the first Tick makes a step, but the second, only 10 ms later,
// waits, so the screen is presented once more and not twice.
TEST_F(QuizworkTest, TwoTimerEventsTenMillisecondsApartMakeOneStep) {
    Start(kScreens, kProblems);
    Step();
    const int presents = screen.presents;
    ADAdvanceVirtualClock(40);
    quiz.Tick();
    ADAdvanceVirtualClock(10);
    quiz.Tick();
    EXPECT_EQ(screen.presents, presents + 1);
}

TEST_F(QuizworkTest, TheHostsBeatIsAStepEvenSoonAfterALateOne) {
    Start(kScreens, kProblems);
    Step();
    const int presents = screen.presents;
    // The beat came 30 ms late, its catch-up 10 ms later: both are steps, where Tick takes one.
    ADAdvanceVirtualClock(70);
    EXPECT_EQ(quiz.TickOnBeat(), TICK_STEPPED);
    ADAdvanceVirtualClock(10);
    EXPECT_EQ(quiz.TickOnBeat(), TICK_STEPPED);
    EXPECT_EQ(screen.presents, presents + 2);
    // After the beats at 70 and 80 ms, a plain Tick 10 ms later waits, and one 30 ms after that,
    // 40 ms past the last beat, steps again.
    ADAdvanceVirtualClock(10);
    EXPECT_EQ(quiz.Tick(), TICK_WAITED);
    ADAdvanceVirtualClock(30);
    EXPECT_EQ(quiz.Tick(), TICK_STEPPED);
    EXPECT_EQ(screen.presents, presents + 3);
}

TEST_F(QuizworkTest, SpecialTargetsAndMissingScreens) {
    // Each case gives the screen reached from the start screen, with or without practice mode and
    // with the pupil's map number. Continue goes to Karta plus the map number, or to Game Intro
    // when the number is 0 or there is no user. A target with no section falls to the Error
    // screen.
    struct Case {
        const char* target;
        bool practice;
        int32_t mapNumber; // -1: no user
        const char* expected;
    };
    const Case cases[] = {
        {"Quit Problem", false, -1, "Main Menu"},
        {"Quit Problem", true, -1, "Practice"},
        {"Continue", false, 3, "Karta 3"},
        {"Continue", false, 0, "Game Intro"},
        {"Continue", false, -1, "Game Intro"},
        {"No such screen", false, -1, "Error"},
        {"Help", false, -1, "Help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Screens are freed and read again for each case, so no case starts from the screen or
        // sender the one before it left.
        quiz.FreeScreens();
        Start(kScreens, kProblems);
        Step();
        quiz.practiceMode = c.practice;
        // Cleared before each case so that a user made for an earlier case does not decide where
        // Continue goes.
        quiz.currentUser = nullptr;
        if (c.mapNumber >= 0) {
            FakeUser* user = users.Make("Pupil");
            user->mapNumber = c.mapNumber;
            quiz.currentUser = user;
        }
        Go(c.target);
        EXPECT_EQ(ScreenName(), c.expected);
    }
}

TEST_F(QuizworkTest, QuitClosesTheGame) {
    Start(kScreens, kProblems);
    Step();
    Go("Quit");
    // Quit leaves no current screen and puts HM_CLOSE among the messages, and the Step after it
    // must run with no screen at all.
    EXPECT_EQ(quiz.CurrentScreen(), nullptr);
    EXPECT_NE(std::find(messages.begin(), messages.end(), HM_CLOSE), messages.end());
    Step(); // nothing more happens
}

TEST_F(QuizworkTest, WithoutAnErrorScreenTheGameStaysAndSaysSo) {
    Start("[Global]\nStart=A\n[A]\nNext=B\n", "");
    Step();
    testing::internal::CaptureStderr();
    // This screens file has no Error section, so the unknown target has nowhere to fall back to:
    // the game keeps A and writes the target's name to standard error.
    Go("Nowhere");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ScreenName(), "A");
    EXPECT_NE(said.find("Nowhere"), std::string::npos);
    Step(3);
    EXPECT_EQ(ScreenName(), "A"); // stays, and does not try again every step
}

TEST_F(QuizworkTest, BookAndHelpScreensKeepTheSenderSoReturnLeadsBackToTheProblem) {
    Start(kScreens, kProblems);
    Step();
    // Problem 1 is the last screen entered before the run of book and help screens. It stays the
    // sender through two book pages and a help screen, so ReturnToSender leads back to it, and the
    // Error screen keeps it as well.
    Go("Problem 1");
    Go("Book Chapter1_1");
    Go("Book Chapter1_2");
    Go("Help");
    Go("ReturnToSender");
    EXPECT_EQ(ScreenName(), "Problem 1");
    Go("Error");
    Go("ReturnToSender");
    EXPECT_EQ(ScreenName(), "Problem 1");
}

TEST_F(QuizworkTest, PracticeModeOnAfterPracticeAndOffOnEnteringNoMorePractice) {
    Start(kScreens, kProblems);
    Step();
    Go("Problem 1");
    ASSERT_NE(quiz.problems->Current(), nullptr);
    Go("Practice");
    // Set by hand so the reset can be seen. Main Menu is not of type nomorepractice, so practice
    // stays on while the problem is dropped and the count goes back to 0.
    quiz.problems->correctAnswers = 2;
    Go("Main Menu");
    EXPECT_TRUE(quiz.practiceMode);
    EXPECT_EQ(quiz.problems->Current(), nullptr);
    EXPECT_EQ(quiz.problems->correctAnswers, 0);
    quiz.problems->correctAnswers = 2;
    // Menu has type nomorepractice: entering it turns practice off and clears the count again.
    Go("Menu");
    EXPECT_FALSE(quiz.practiceMode);
    EXPECT_EQ(quiz.problems->correctAnswers, 0);
}

TEST_F(QuizworkTest, ScreensEnteredAreTraced) {
    Start(kScreens, kProblems);
    testing::internal::CaptureStderr();
    Step();
    Go("Problem 1");
    const std::string trace = testing::internal::GetCapturedStderr();
    // Each screen entered writes one line "screen <name>" to standard error, in the order entered.
    EXPECT_NE(trace.find("screen Menu\nscreen Problem 1\n"), std::string::npos) << trace;
}

// A fixture whose level object is a FakeLevel, set before any test calls Start, so level screens
// load, resume and stop it and the test can count each of these.
class LevelTest : public QuizFixture {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        levelObject = &level;
    }
    FakeLevel level;
};

TEST_F(LevelTest, ALevelLeftForABookIsResumedAndStopLevelUnloadsIt) {
    Start(kScreens, kProblems);
    Step();
    Go("Level 4");
    const int stops = level.stops; // entering a new level unloads whatever was loaded
    EXPECT_EQ(level.started, std::vector<std::string>{"Levels\\Level4.txt"});
    // The level gets the screens file's language texts for its own (the score's label, ...).
    ASSERT_NE(level.language, nullptr);
    EXPECT_EQ(level.language->GetText("of"), "av");
    EXPECT_EQ(cursors.back(), CURSOR_NONE);
    // LEVEL_BOOK makes the level screen open the first book page of its chapter, 4, read from
    // "Level 4". Book Chapter4_1 returns to its sender, so the level is resumed rather than
    // started again, and it is not stopped in between.
    level.results = {LEVEL_BOOK};
    Step();
    Step();
    EXPECT_EQ(ScreenName(), "Book Chapter4_1");
    Go("ReturnToSender");
    EXPECT_EQ(ScreenName(), "Level 4");
    EXPECT_EQ(level.resumes, 1);
    EXPECT_EQ(level.started.size(), 1u);
    EXPECT_EQ(level.stops, stops);
    // The Stop screen's StopLevel action unloads the level, so entering Level 4 afterwards starts
    // it a second time.
    Go("Stop");
    EXPECT_EQ(level.stops, stops + 1);
    Go("Level 4");
    EXPECT_EQ(level.started.size(), 2u);
}

TEST_F(LevelTest, LevelResultsLeadToTheBookOrTheDefaultNext) {
    struct Case {
        const char* level;
        int32_t result;
        const char* expected;
    };
    // Level 12, for which kScreens has no Book Chapter12_1, leads to Book Index. LEVEL_FINISHED
    // and LEVEL_TRIGGER go to the section's Next, LEVEL_LOST goes to Menu, and LEVEL_GOES_ON keeps
    // the level screen.
    const Case cases[] = {
        {"Level 4", LEVEL_BOOK, "Book Chapter4_1"}, {"Level 12", LEVEL_BOOK, "Book Index"},
        {"Level 4", LEVEL_FINISHED, "Karta 3"},     {"Level 4", LEVEL_LOST, "Menu"},
        {"Level 4", LEVEL_TRIGGER, "Karta 3"},      {"Level 4", LEVEL_GOES_ON, "Level 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.result));
        quiz.FreeScreens();
        Start(kScreens, kProblems);
        Step();
        Go(c.level);
        level.results = {c.result};
        // Two steps after the result is set, the switch it asks for has been made, as in the other
        // level tests.
        Step(2);
        EXPECT_EQ(ScreenName(), c.expected);
    }
}

TEST_F(LevelTest, ALostLevelGoesBackToItsMapAndStartsAfreshAFinishedOneGoesOn) {
    Start(R"([Global]
Start=Karta 1
[Karta 1]
Action=SaveState
Next=Level 1
[Level 1]
LevelData=Levels\Level1.txt
Next=Karta 2
Esc=Karta 1
[Karta 2]
Action=SaveState
Next=Level 2
)");
    // Karta 1's SaveState action runs on the first step and leaves the pupil's map number at 1,
    // which the lost level must not change.
    FakeUser* pupil = users.Make("Pupil");
    quiz.currentUser = pupil;
    Step();
    ASSERT_EQ(pupil->mapNumber, 1);
    Go("Level 1");
    const int stops = level.stops;
    // A dead player: no lives and no energy, the state a lost level leaves behind.
    pupil->lives = 0;
    pupil->energyTotal = 0;
    level.results = {LEVEL_LOST};
    Step(2);
    // The lost level goes to Level 1's Esc target, Karta 1. Lives and energy go back to their
    // start values and the level is unloaded, so entering it again starts it afresh.
    EXPECT_EQ(ScreenName(), "Karta 1");
    EXPECT_EQ(pupil->mapNumber, 1);
    EXPECT_EQ(pupil->lives, ADBaseUser::kStartLives);
    EXPECT_EQ(pupil->energyTotal, ADBaseUser::kStartEnergyTotal);
    EXPECT_EQ(level.stops, stops + 1);
    Go("Level 1");
    EXPECT_EQ(level.resumes, 0); // the lost level is not resumed where the player died
    EXPECT_EQ(level.started.size(), 2u);
    EXPECT_EQ(pupil->levelEnergy, 0); // a lost level leaves no energy to be paid
    pupil->energyTotal = 240;         // what the level's end left the player
    level.results = {LEVEL_FINISHED};
    Step(2);
    // The finished level leads to its Next, Karta 2, whose SaveState moves the map number to 2,
    // and the 240 of energy left becomes levelEnergy.
    EXPECT_EQ(ScreenName(), "Karta 2");
    EXPECT_EQ(pupil->mapNumber, 2);
    EXPECT_EQ(pupil->levelEnergy, 240); // for the next scoreboard to pay, once
}

TEST_F(QuizworkTest, ALevelScreenWithoutALevelObjectIsDrawnAndCanBeLeft) {
    Start(kScreens, kProblems);
    Step();
    // This fixture has no level object, yet the level screen still presents a frame each step.
    // Escape, with no Esc key in Level 4's section, leads to its Next, Karta 3.
    Go("Level 4");
    const int presents = screen.presents;
    Step();
    EXPECT_EQ(screen.presents, presents + 1);
    Key(VK_ESCAPE);
    EXPECT_EQ(ScreenName(), "Karta 3");
}

TEST(ChapterOfName, ReadsTheTwoCharactersAfterProblemOrLevel) {
    // The number is read from just after the word Problem or Level, wherever that word stands:
    // "Extra Level 7" gives 7 and "Level 4 Map" gives 4. A name with neither word, with no digit
    // after it, or with nothing at all gives -1.
    const std::pair<const char*, int32_t> cases[] = {
        {"Problem 3", 3}, {"Problem 10", 10}, {"Level 4", 4},   {"Level 12", 12},     {"Level 4 Map", 4},
        {"Karta 1", -1},  {"Problem x", -1},  {"Problem ", -1}, {"Extra Level 7", 7}, {"", -1},
    };
    for (const auto& [name, chapter] : cases) {
        EXPECT_EQ(ADQuizwork::ChapterOfName(name), chapter) << name;
    }
}

// A bare Work screen with five fake tools in the first five slots, each writing entries such as
// "<name> down" to the shared log, and nullptr in the other six slots. SwitchOn turns the given
// kinds on in the current screen's tool set.
class ToolRoutingTest : public QuizFixture {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        Start("[Global]\nStart=Work\n[Work]\n", "");
        quiz.SetTools(&compass, &ruler, &protractor, &eraser, &pen, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr);
        Step();
    }
    void SwitchOn(std::initializer_list<int32_t> kinds) {
        for (int32_t kind : kinds) {
            quiz.CurrentScreen()->Tools().SwitchOn(kind);
        }
    }
    std::vector<std::string> log;
    FakeToolOf<ADBasePassare> compass{"compass", &log};
    FakeToolOf<ADBaseTool> ruler{"ruler", &log};
    FakeToolOf<ADBaseTool> protractor{"protractor", &log};
    FakeToolOf<ADBaseErasor> eraser{"eraser", &log};
    FakeToolOf<ADBaseTool> pen{"pen", &log};
};

TEST_F(ToolRoutingTest, AClaimedPressStopsAtTheRulerButNotAtTheEraser) {
    SwitchOn({TOOL_ERASER, TOOL_RULER, TOOL_PROTRACTOR});
    // The eraser's TA_ERASE lets the press go on to the next tool, and the ruler's TA_GRAB claims
    // it, so the protractor, though switched on, is never asked.
    eraser.press = TA_ERASE;
    ruler.press = TA_GRAB;
    quiz.MouseDown(50, 60);
    EXPECT_EQ(log, (std::vector<std::string>{"eraser down", "ruler down"}));
    ASSERT_EQ(draw.erased.size(), 1u);
    // The eraser's tip is the bottom-right corner of the 15 x 15 square.
    EXPECT_EQ(draw.erased[0], (std::vector<int32_t>{eraser.x + 80 - 15, eraser.y + 60 - 15, 15, 15}));
    // A claimed press keeps toolBusy set until the button is released.
    EXPECT_TRUE(quiz.toolBusy);
    quiz.MouseUp(50, 60);
    EXPECT_FALSE(quiz.toolBusy);
}

TEST_F(ToolRoutingTest, PenStrokesFollowThePointerTenPixelsUpAndLeft) {
    SwitchOn({TOOL_PEN});
    pen.press = TA_FREEHAND;
    pen.move = TA_FREEHAND;
    // The stroke's one point comes from the move to (110, 120), shifted ten pixels up and left to
    // (100, 110). The release ends the stroke, so the later move adds nothing.
    quiz.MouseDown(100, 100);
    quiz.MouseMove(110, 120);
    quiz.MouseUp(110, 120);
    quiz.MouseMove(200, 200); // after the release the stroke is no longer extended
    const auto strokes = draw.Objects<FakeStroke>(DK_STROKE);
    ASSERT_EQ(strokes.size(), 1u);
    ASSERT_EQ(strokes[0]->points.size(), 1u);
    EXPECT_EQ(strokes[0]->points[0].x, 100);
    EXPECT_EQ(strokes[0]->points[0].y, 110);
}

TEST_F(ToolRoutingTest, ToolsThatAreOffOrMissingAreNeverAsked) {
    SwitchOn({TOOL_LINE_PEN, TOOL_CALCULATOR, TOOL_TABLE});
    // Line pen, calculator and table are switched on, but their slots were given nullptr, so
    // pointer, keys and step reach no tool and the log stays empty.
    quiz.MouseDown(10, 10);
    quiz.MouseMove(10, 10);
    quiz.MouseUp(10, 10);
    quiz.KeyPress('a');
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(ToolRoutingTest, CompassArcsStartAndGoOnAtItsTip) {
    SwitchOn({TOOL_COMPASS});
    compass.press = TA_ARC;
    compass.move = TA_ARC;
    compass.tip = {30, 40};
    // The compass gives its tip, not the pointer's place. The stroke starts at the tip (30, 40),
    // and the move adds the tip as it is then, (35, 45), while the pointer stays at (0, 0).
    quiz.MouseDown(0, 0);
    compass.tip = {35, 45};
    quiz.MouseMove(0, 0);
    const auto strokes = draw.Objects<FakeStroke>(DK_STROKE);
    ASSERT_EQ(strokes.size(), 1u);
    ASSERT_EQ(strokes[0]->points.size(), 2u);
    EXPECT_EQ(strokes[0]->points[1].x, 35);
    EXPECT_EQ(strokes[0]->points[1].y, 45);
}

} // namespace

// A screen without a level composes a frame only when something may have changed; otherwise the step
// presents the frame it has, which the engine then finds unchanged.
class StillFrameTest : public ToolRoutingTest {
protected:
    // Frames composed in count steps (each composed frame begins with a Clear), and presents made.
    size_t Composed(int count = 1) {
        const size_t before = screen.clearedWith.size();
        const int presentsBefore = screen.presents;
        Step(count);
        EXPECT_EQ(screen.presents - presentsBefore, count) << "every step presents";
        return screen.clearedWith.size() - before;
    }
};

TEST_F(StillFrameTest, NothingIsComposedUntilInputTimeOrAToolChangesTheScreen) {
    SwitchOn({TOOL_RULER});
    draw.animating = false;
    Step(); // the last frame of the busy engine
    // With the draw engine still and only the still ruler switched on, ten steps present without
    // composing anything.
    EXPECT_EQ(Composed(10), 0u);

    // Any input, and a frame is composed once.
    quiz.MouseMove(20, 30);
    EXPECT_GT(Composed(), 0u);
    EXPECT_EQ(Composed(), 0u);
    quiz.KeyDown(VK_DOWN);
    EXPECT_GT(Composed(), 0u);
    EXPECT_EQ(Composed(), 0u);

    // Time alone: the draw engine or a switched-on tool animating composes every step.
    draw.animating = true;
    EXPECT_GT(Composed(), 0u);
    EXPECT_GT(Composed(), 0u);
    draw.animating = false;
    ruler.animating = true;
    EXPECT_GT(Composed(), 0u);
    ruler.animating = false;
    pen.animating = true; // switched off: not asked
    EXPECT_EQ(Composed(5), 0u);

    // However still, a frame every 50 steps.
    const size_t perFrame = [&] {
        quiz.MouseMove(1, 1);
        return Composed();
    }();
    EXPECT_EQ(Composed(49), 0u);
    EXPECT_EQ(Composed(), perFrame);
}

TEST_F(StillFrameTest, AnAnimationOrAMovingPictureKeepsTheScreenComposing) {
    quiz.FreeScreens();
    Start("[Global]\nStart=Anim\n[Anim]\nAnim.1=7|10|10\nNext=Moving\n"
          "[Moving]\nImage.1=5|MOVE:0:12:400|0\n");
    draw.animating = false;
    Step();
    EXPECT_GT(Composed(), 0u);
    // An Anim entry makes the screen compose every step, so any two runs of five steps clear the
    // same number of times.
    EXPECT_EQ(Composed(5), Composed(5)) << "one frame a step";
    Go("Moving");
    // From 0 to 12 at 4 pixels a frame: still once it has been drawn where it ends.
    Step(3);
    ASSERT_NE(cache.pictures[5], nullptr);
    const std::vector<ADToolPoint>& drawnAt = cache.pictures[5]->drawnAt;
    ASSERT_FALSE(drawnAt.empty());
    EXPECT_EQ(drawnAt.back().x, 12);
    // Once picture 5 has been drawn at its end place it no longer counts as moving, and five steps
    // compose nothing.
    EXPECT_EQ(Composed(5), 0u);
}
