// The answer feedback: cells marked right and wrong, one more try, the expected answers and the worked
// solution, the test's single try, a refused log-in and a quick problem's verdict.
#include "QuizFixture.h"

#include "ADTextColours.h"

#include <algorithm>

namespace {

const char* kFeedbackTexts = R"(AnswerRight|Right!
AnswerWrong|Wrong!
TryAgain|Try again.
TryAgainPoints|Now %1% points.
Revealed|This is how:
LoginFailed|Not found.
LoginNames|Pick:
LoginPassword|Type it.
TeacherDifficulty|Teacher chose:
)";

const std::string kScreens = std::string(R"([Global]
Start=Menu
[Language]
of|of
)") + kFeedbackTexts + R"([Menu]
[Ingress]
Type=problemingress
Problem=1
Next=Problem 1
[Problem 1]
Type=problem
Problem=1
Next=Right|Wrong
[Sheet]
Type=problemark
Problem=1
[Right]
Type=problemfinish
Text.1=%2% You have %1% right
Next=Ingress|Menu
[Wrong]
Next=Ingress
[Test]
Type=problemingress
Problem=10
Image.1=201|80|374
Mouse.1=80|372|240|425|Easy
Mouse.2=270|372|430|425|Mid
Next=Test Problem
[Test Problem]
Type=problem
Problem=10
Next=Test Done|Test Done
[Test Done]
Type=problemfinish
Text.1=%2% %1%
Next=Test|Menu|Menu
[Who]
TextInput=200|200|1
Action=UserSelect
Next=Menu
)";

const char* kProblems = R"([Problem.111]
Questions=2
Answers=3
Type=3
TextInputX=200
TextInputY=250
DataCount=1
Data1=3|4|7|1|#EMPTY#
Text1=What is %1% + %2%?
Solution1=Count on from %1% by %2%.
[Problem.1011]
Questions=0
Answers=1
DataCount=1
Data1=5
[Problem.1012]
Questions=0
Answers=1
DataCount=1
Data1=5
[Problem.1022]
Questions=0
Answers=1
DataCount=1
Data1=6
)";

// The cell backgrounds of the marks.
constexpr int32_t kRightBackground = 0x90EE90;
constexpr int32_t kWrongBackground = 0x9090FF;
constexpr int32_t kShownBackground = 0xA0FFFF;

class FeedbackTest : public QuizFixture {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        StartWith(kScreens, kProblems);
    }
    // The game on its first screen with the answer table and a pupil.
    void StartWith(const std::string& screens, const std::string& problems) {
        Start(screens, problems);
        quiz.SetTools(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, &table);
        user = users.Make("Pupil");
        quiz.currentUser = user;
        Step();
    }
    FakeGrid* Grid() { return static_cast<FakeGrid*>(table.table); }
    // Types the three answers a., b., c. into the form and presses Enter.
    void Answer(const std::vector<std::string>& answers) {
        ASSERT_NE(Grid(), nullptr);
        for (size_t row = 0; row < answers.size(); ++row) {
            Grid()->cells[{1, static_cast<int32_t>(row)}] = answers[row];
        }
        Key(VK_RETURN);
    }
    int32_t Background(int32_t row) { return Grid()->styles[{1, row}].at(1); }
    bool Shows(const std::string& text) {
        const std::vector<std::string> texts = draw.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    FakeTableTool table;
    FakeUser* user = nullptr;
};

TEST_F(FeedbackTest, AWrongAnswerGetsOneMoreTryThenTheExpectedAnswersAndTheSolution) {
    Go("Ingress");
    Go("Problem 1");
    testing::internal::CaptureStderr();
    Answer({"7", "2", "0"});
    std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ScreenName(), "Problem 1");
    EXPECT_EQ(trace, "mark RIGHT 1\nmark WRONG 2\nmark RIGHT 3\n");
    EXPECT_EQ(Background(0), kRightBackground);
    EXPECT_EQ(Background(1), kWrongBackground);
    EXPECT_TRUE(Shows("Try again. Now 250 points.")) << testing::PrintToString(draw.Texts());
    EXPECT_EQ(sound.added.back(), "Sounds\\Wrong.wav");

    testing::internal::CaptureStderr();
    Answer({"7", "3", "5"});
    trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(trace, "mark RIGHT 1\nmark WRONG 2\nmark WRONG 3\nanswer WRONG 0\nreveal 1\nreveal 0\n");
    EXPECT_EQ(ScreenName(), "Problem 1");
    EXPECT_EQ(Grid()->CellText(1, 1), "1");
    EXPECT_EQ(Grid()->CellText(1, 2), "0");
    EXPECT_EQ(Background(0), kRightBackground);
    EXPECT_EQ(Background(1), kShownBackground);
    EXPECT_TRUE(Shows("This is how:\r\nCount on from 3 by 4.\r\n"));
    EXPECT_FALSE(Shows("Try again. Now 250 points."));
    ASSERT_EQ(user->results.size(), 1u); // one statistics line per problem, with the last answer
    EXPECT_NE(user->results[0].find(";|7|3|5;No"), std::string::npos) << user->results[0];

    Key(VK_RETURN); // read: the series goes on as after any wrong answer
    EXPECT_EQ(ScreenName(), "Wrong");
    EXPECT_EQ(quiz.problems->correctAnswers, 0);
}

TEST_F(FeedbackTest, ARightSecondTryEarnsHalfThePointsAndTheMarksSurviveTheWorkSheet) {
    Go("Ingress");
    Go("Problem 1");
    Answer({"6", "1", "0"});
    Go("Sheet");
    Go("Problem 1");
    EXPECT_EQ(Background(0), kWrongBackground);
    EXPECT_EQ(Grid()->CellText(1, 0), "6");
    const std::vector<std::string> texts = draw.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Try again. Now 250 points."), 1);
    testing::internal::CaptureStderr();
    Answer({"7", "1", "0"});
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_NE(trace.find("answer RIGHT 250\n"), std::string::npos) << trace;
    EXPECT_EQ(ScreenName(), "Right");
    EXPECT_EQ(quiz.problems->answerPoints, std::vector<int32_t>{250});
    EXPECT_TRUE(Shows("Right! You have 1 of 3 right"));
}

TEST_F(FeedbackTest, TheTestTakesOneAnswerAndItsFinishScreenSaysHowItWent) {
    Go("Test");
    Go("Test Problem");
    Grid()->cells[{1, 0}] = "4";
    testing::internal::CaptureStderr();
    Key(VK_RETURN);
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_NE(trace.find("mark WRONG 1\nanswer WRONG 0\n"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("reveal"), std::string::npos) << trace;
    EXPECT_EQ(ScreenName(), "Test Done");
    EXPECT_TRUE(Shows("Wrong! 0 of 10")) << testing::PrintToString(draw.Texts());
}

TEST_F(FeedbackTest, ARefusedLogInSaysSoKeepsTheNameAndEmptiesThePassword) {
    users.Make("Kari", "secret");
    Go("Who");
    Grid()->cells[{1, 0}] = "Kari";
    Grid()->cells[{1, 1}] = "wrong";
    testing::internal::CaptureStderr();
    Key(VK_RETURN);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "login REFUSED\n");
    EXPECT_EQ(ScreenName(), "Who");
    EXPECT_EQ(Grid()->CellText(1, 0), "Kari");
    EXPECT_EQ(Grid()->CellText(1, 1), "");
    Key(VK_RETURN);
    const std::vector<std::string> texts = draw.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Not found."), 1); // shown once, however often
    Grid()->cells[{1, 1}] = "secret";
    Key(VK_RETURN);
    EXPECT_EQ(ScreenName(), "Menu");
}

// The teacher's names to click: a click or Enter on a name logs in as typing it would; a pupil with a
// password is asked for it rather than refused.
TEST_F(FeedbackTest, PupilsLogInByClickingTheirNameWhenTheTeacherShowsThem) {
    users.Make("Kari", "secret");
    users.Make("Kari", "secret"); // a second record of the same pupil: listed once
    users.Make("", "");
    Go("Who");
    EXPECT_TRUE(draw.Objects<FakeList>(DK_LIST).empty()); // typing only, as without the setting
    quiz.SetTeacherChoices({true, TEST_DIFFICULTY_PUPIL});
    Go("Who");
    ASSERT_EQ(draw.Objects<FakeList>(DK_LIST).size(), 1u);
    FakeList* names = draw.Objects<FakeList>(DK_LIST).at(0);
    EXPECT_EQ(names->lines, (std::vector<std::string>{"Pupil", "Kari"}));
    EXPECT_EQ(names->px, 430); // beside the form
    EXPECT_TRUE(Shows("Pick:"));

    // Kari has a password: the click fills the name and asks for the password, refusing nothing.
    testing::internal::CaptureStderr();
    quiz.MouseDown(names->px + 5, names->py + 25);
    Step();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ScreenName(), "Who");
    EXPECT_EQ(Grid()->CellText(1, 0), "Kari");
    EXPECT_EQ(table.cell.x, 1);
    EXPECT_EQ(table.cell.y, 1);
    EXPECT_TRUE(Shows("Type it."));
    Grid()->cells[{1, 1}] = "secret";
    Key(VK_RETURN);
    EXPECT_EQ(ScreenName(), "Menu");
    EXPECT_EQ(quiz.currentUser->Name(), "Kari");

    // The keyboard: Down to a name without a password, Enter with no name typed logs it in.
    Go("Who");
    names = draw.Objects<FakeList>(DK_LIST).at(0);
    Key(VK_DOWN);
    Key(VK_UP);
    EXPECT_EQ(names->selected, 0);
    Key(VK_RETURN);
    EXPECT_EQ(ScreenName(), "Menu");
    EXPECT_EQ(quiz.currentUser->Name(), "Pupil");
}

// The teacher's test difficulty: the introduction shows only that one, and a click on any button
// makes every question at it; the pupil's own choice still counts for the other problem sets.
TEST_F(FeedbackTest, TheTeachersTestDifficultyHoldsWhateverThePupilClicks) {
    quiz.SetTeacherChoices({false, TEST_DIFFICULTY_MEDIUM});
    Go("Test");
    EXPECT_TRUE(Shows("Teacher chose:"));
    EXPECT_TRUE(Shows("Middle"));
    EXPECT_FALSE(Shows("Easy"));
    // The other buttons are gone: their pictures are not drawn and a click there does nothing.
    EXPECT_TRUE(quiz.CurrentScreen()->images.at(0).hidden);
    quiz.MouseDown(100, 400);
    Step();
    EXPECT_EQ(ScreenName(), "Test");
    quiz.CurrentScreen()->PerformAction("Easy");
    Step();
    ASSERT_EQ(ScreenName(), "Test Problem");
    ASSERT_NE(quiz.problems->Current(), nullptr);
    EXPECT_EQ(quiz.problems->Current()->difficulty, TEST_DIFFICULTY_MEDIUM);
    Grid()->cells[{1, 0}] = "5";
    Key(VK_RETURN);
    Go("Test Problem");
    EXPECT_EQ(quiz.problems->Current()->difficulty, TEST_DIFFICULTY_MEDIUM);

    Go("Ingress");
    EXPECT_TRUE(Shows("Easy"));
    quiz.SetTeacherChoices({false, TEST_DIFFICULTY_PUPIL});
    Go("Test");
    EXPECT_FALSE(quiz.CurrentScreen()->images.at(0).hidden);
    Go("Ingress");
    quiz.CurrentScreen()->PerformAction("Hard");
    Step();
    EXPECT_EQ(quiz.problems->Current()->difficulty, 3);
}

const char* kQuick = R"([General]
NumberOfTables=1
[Problem_1]
Oppgave_1=2 + 2?
SvarA_1=3
SvarB_1=#4
SvarC_1=5
Layout=2
)";

class QuickFeedbackTest : public QuizFixture {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        levelObject = &level;
        files.files["quick.txt"] = kQuick;
        Start(std::string("[Global]\nStart=Level 1\n[Language]\n") + kFeedbackTexts +
              "[Level 1]\nLevelData=Levels\\Level1.txt\nQuickProblem=quick.txt\n");
        ADQuizOrder::sequentialQuick = true;
        quiz.currentUser = users.Make("Pupil");
        Step();
        level.results = {LEVEL_QUESTION};
        Step(2);
    }
    FakeList* Answers() { return draw.Objects<FakeList>(DK_LIST).at(0); }
    bool Shows(const std::string& text) {
        const std::vector<std::string> texts = draw.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    FakeLevel level;
};

constexpr uint32_t kGreen = kQuickRightColour;
constexpr uint32_t kRed = kQuickWrongColour;

TEST_F(QuickFeedbackTest, AWrongChoiceTurnsRedWithItsWordAndTheRightOneGreen) {
    ASSERT_TRUE(quiz.quick.Waiting());
    quiz.KeyDown(VK_RETURN); // the first line, 3
    Step(2);
    EXPECT_EQ(Answers()->selected, 0);
    EXPECT_EQ(Answers()->selectedColour, kRed);
    EXPECT_EQ(Answers()->MarkedLine(), 1);
    EXPECT_EQ(static_cast<uint32_t>(Answers()->display[0]), kGreen);
    EXPECT_TRUE(Shows("Wrong!"));
}

TEST_F(QuickFeedbackTest, ARightChoiceTurnsGreenForAMomentBeforeTheLevelGoesOn) {
    ADQuizOrder::sequentialQuick = false; // else the next quick problem follows at once
    quiz.KeyDown(VK_DOWN);
    quiz.KeyDown(VK_RETURN);
    Step(2);
    EXPECT_EQ(Answers()->selectedColour, kGreen);
    EXPECT_EQ(Answers()->MarkedLine(), 1);
    EXPECT_TRUE(Shows("Right!"));
    EXPECT_EQ(level.messages, std::vector<int32_t>{SW_QUESTION_SOLVED});
    Step(29);
    EXPECT_TRUE(quiz.quick.Running());
    Step(3);
    EXPECT_FALSE(quiz.quick.Running());
}

} // namespace

namespace {

const char* kDrawingTexts = R"(DrawingRight|Drawing right.
DrawingWrong|Draw %1%.
TryAgainDrawing|Mend the drawing.
FigureCircle|a circle of %1%
FigureSegment|a line of %1%
FigureRectangle|a rectangle of %1%
FigurePoints|the points %1%
)";

// A circle problem: radius %1% to draw, its diameter typed.
const char* kCircleProblem = R"([Problem.111]
Questions=1
Answers=1
Type=0
TextInputX=200
TextInputY=250
DataCount=1
Data1=2|4
Figure1=circle %1% cm +-0,2
Text1=Draw a circle of %1% cm. Its diameter?
)";

ADPupilFigure CompassCircle(double radiusPixels) {
    ADPupilFigure circle;
    circle.kind = ADPupilFigureKind::ARC;
    circle.x1 = 300;
    circle.y1 = 240;
    circle.radius = radiusPixels;
    circle.degrees = 360;
    return circle;
}

class DrawingFeedbackTest : public FeedbackTest {
protected:
    void SetUp() override { QuizFixture::SetUp(); }
    // The circle problem on its screen, with or without the drawing's texts in the screens file.
    void Begin(bool texts) {
        std::string screens = kScreens;
        if (texts) {
            screens.insert(screens.find("[Menu]"), kDrawingTexts);
        }
        StartWith(screens, kCircleProblem);
        Go("Ingress");
        Go("Problem 1");
    }
    std::string Enter(const std::string& typed) {
        testing::internal::CaptureStderr();
        Answer({typed});
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(DrawingFeedbackTest, ARightBoxWithNothingDrawnIsWrongAndSaysWhatToDraw) {
    Begin(true);
    EXPECT_EQ(Enter("4"), "mark RIGHT 1\nmark WRONG DRAWING\n");
    EXPECT_EQ(ScreenName(), "Problem 1");
    EXPECT_TRUE(Shows("Draw a circle of 2 cm.")) << testing::PrintToString(draw.Texts());
    EXPECT_TRUE(Shows("Mend the drawing. Now 250 points."));
    // A circle of the wrong size is no better; the answer counts wrong and the statistics say so.
    draw.figures = {CompassCircle(3 * 26)};
    EXPECT_EQ(Enter("4"), "mark RIGHT 1\nmark WRONG DRAWING\nanswer WRONG 0\n");
    ASSERT_EQ(user->results.size(), 1u);
    EXPECT_NE(user->results[0].find(";No"), std::string::npos) << user->results[0];
}

TEST_F(DrawingFeedbackTest, TheRightCircleCountsLikeARightBox) {
    Begin(true);
    draw.figures = {CompassCircle(2 * 26)};
    EXPECT_EQ(Enter("5"), "mark WRONG 1\nmark RIGHT DRAWING\n");
    EXPECT_TRUE(Shows("Drawing right."));
    EXPECT_TRUE(Shows("Try again. Now 250 points.")) << "a wrong box speaks of the boxes";
    EXPECT_EQ(Enter("4"), "mark RIGHT 1\nmark RIGHT DRAWING\nanswer RIGHT 250\nscreen Right\n");
    EXPECT_EQ(ScreenName(), "Right");
}

TEST_F(DrawingFeedbackTest, WithoutTheDrawingTextsTheDrawingIsStillJudged) {
    Begin(false);
    EXPECT_EQ(Enter("4"), "mark RIGHT 1\nmark WRONG DRAWING\n");
    EXPECT_FALSE(Shows("Draw a circle of 2 cm."));
    EXPECT_TRUE(Shows("Try again. Now 250 points."));
}

} // namespace
