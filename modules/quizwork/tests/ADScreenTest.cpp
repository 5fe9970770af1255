// Screens: reading a section, picture positions, the key table, clicks and the answer forms.
#include "QuizFixture.h"

#include "ADIniTable.h"
#include "ADQuizOrder.h"
#include "ADTrace.h"

namespace {

TEST(ScreenAxis, MoveCenterAndPlainPositions) {
    struct Case {
        const char* text;
        int32_t frame;
        int32_t expected;
    };
    // MOVE:from:to:speed moves speed/100 pixels a frame. At 200, frame 2 is 100 + 4 = 104; the
    // picture reaches 300 at frame 100 and stays there, and it counts down when to is below from.
    // At 50 the half pixels are dropped, so frame 1 is still 100 and frame 2 is 101. A MOVE with
    // missing fields stays at its start, non-numbers give 0, and CENTER in either case, with
    // spaces around it, gives (640 - 40) / 2.
    const Case cases[] = {
        {"MOVE:100:300:200", 0, 100},
        {"MOVE:100:300:200", 1, 102},
        {"MOVE:100:300:200", 2, 104},
        {"MOVE:100:300:200", 100, 300},
        {"MOVE:100:300:200", 500, 300},
        {"move:300:100:200", 1, 298},
        {"MOVE:300:100:200", 100, 100},
        {"MOVE:100:300:50", 1, 100},
        {"MOVE:100:300:50", 2, 101},
        {"MOVE:100", 50, 100},
        {"MOVE:x:y:z", 9, 0},
        {"42", 7, 42},
        {"junk", 0, 0},
        {" center ", 0, 300},
        {"CENTER", 3, 300},
    };
    for (const Case& c : cases) {
        // A 40 pixel wide picture centred on 640 pixels starts at 300.
        EXPECT_EQ(ADScreenAxis::Parse(c.text).At(c.frame, 40, 640), c.expected) << c.text << " @" << c.frame;
    }
}

class ScreenTest : public QuizFixture {};

TEST_F(ScreenTest, ReadingASectionStopsItemListsAtTheFirstGap) {
    Start(R"([Global]
Start=S
[S]
Image.1=5|1|2
Image.2=6|CENTER|MOVE:0:10:100
Image.4=8|0|0
Text.1=Hello|10|20|30|1
Text.2=Dark
Action=StopLevel|SaveState|||Late
Next=A|B|C
Menu=24|200|50|60
Menu.1=First|X
Menu.2=Second|Y
Mouse.1=1|2|3|4|T
ImageMenu.1=2|0|0|A
ImageMenu.2=3|50|0|B|current
Type=Book
TextInput=10|20|3
Palette=Palettes\game.pal
)");
    files.files["Palettes\\game.pal"] = "pal";
    ADScreen* s = quiz.FindScreen("S");
    ASSERT_NE(s, nullptr);
    // There is no Image.3, so Image.4 is never read; in the same way the empty entry in Action
    // ends that list before Late.
    EXPECT_EQ(s->images.size(), 2u);
    EXPECT_EQ(s->images[1].x.centred, true);
    EXPECT_EQ(s->texts.size(), 2u);
    // Text.1's last field, 1, gives white; Text.2, with only its words, gets colour 0 and size 15.
    EXPECT_EQ(s->texts[0].colour, 0xFFFFFFu);
    EXPECT_EQ(s->texts[1].colour, 0u);
    EXPECT_EQ(s->texts[1].size, 15);
    EXPECT_EQ(s->actions, (std::vector<std::string>{"StopLevel", "SaveState"}));
    EXPECT_EQ(s->secondNext, "B");
    EXPECT_EQ(s->thirdNext, "C");
    EXPECT_EQ(s->menuText, "First\r\nSecond");
    EXPECT_EQ(s->menuA, 24);
    EXPECT_EQ(s->menuTargets, (std::vector<std::string>{"X", "Y"}));
    // ImageMenu.2 carries current, so the selection is index 1.
    EXPECT_EQ(s->imageMenu->selected, 1);
    EXPECT_EQ(s->type, SCREEN_BOOK);
    // TextInput type 3 makes three answer cells, as in the layouts table further down.
    EXPECT_EQ(s->answerForm->answers.size(), 3u);
    // With a Palette key the screen has no background image, and its background colour is 254.
    EXPECT_EQ(s->backgroundImage, -1);
    EXPECT_EQ(s->backgroundColor, 254);
}

TEST_F(ScreenTest, TypeWordsAndActionLimit) {
    // TypeOf ignores letter case, and a word it does not know, such as map, gives a plain screen.
    // The Action list keeps 10 of its 12 entries.
    EXPECT_EQ(ADScreen::TypeOf("PROBLEMARK"), SCREEN_PROBLEMARK);
    EXPECT_EQ(ADScreen::TypeOf("nomorepractice"), SCREEN_NOMOREPRACTICE);
    EXPECT_EQ(ADScreen::TypeOf("map"), SCREEN_PLAIN);
    Start("[Global]\nStart=S\n[S]\nAction=a|b|c|d|e|f|g|h|i|j|k|l\n");
    EXPECT_EQ(quiz.FindScreen("S")->actions.size(), 10u);
}

TEST_F(ScreenTest, TheKeyTable) {
    struct Case {
        const char* type;
        int32_t key;
        const char* expected; // the screen the key leads to; "" = stays
    };
    // The key is pressed on Problem 7 with the given type. On a book page a digit opens Book
    // Chapter<digit>_1 and 0 opens the index; numpad + follows Next, and numpad - stays, as there
    // is no Prev. On a work sheet F1 opens chapter 7, the number in "Problem 7". Escape goes to
    // the Esc target, or on a problemfinish screen without one to Next. F7 and F8 open Cheat On,
    // and F9 opens Debug Select Level.
    const Case cases[] = {
        {"book", '3', "Book Chapter3_1"},
        {"book", VK_NUMPAD3, "Book Chapter3_1"},
        {"book", '0', "Book Index"},
        {"book", VK_NUMPAD0, "Book Index"},
        {"book", VK_ADD, "Forward"},
        {"book", VK_SUBTRACT, ""},
        {"", '3', ""},
        {"problemark", VK_F1, "Book Chapter7_1"},
        {"problemark", VK_F2, "Help"},
        {"", VK_F1, ""},
        {"", VK_ESCAPE, "EscTarget"},
        {"problemfinish", VK_ESCAPE, "Forward"},
        {"", VK_F7, "Cheat On"},
        {"", VK_F8, "Cheat On"},
        {"", VK_F9, "Debug Select Level"},
        {"", VK_RETURN, ""},
    };
    const std::string screens =
        "[Global]\nStart=S\n[S]\n[Forward]\n[EscTarget]\n[Book Chapter3_1]\n[Book Index]\n"
        "[Book Chapter7_1]\n[Help]\n[Cheat On]\n[Debug Select Level]\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " key " + std::to_string(c.key));
        // F7 flips a global problem order, so it is reset before each case so that none starts in
        // the cheat order.
        ADQuizOrder::Reset();
        quiz.FreeScreens();
        // Only the plain screen's Escape case gets an Esc key; the problemfinish case has none,
        // which shows the fall back to Next.
        const std::string esc = c.key == VK_ESCAPE && std::string(c.type).empty() ? "Esc=EscTarget\n" : "";
        Start(screens + "[Problem 7]\nType=" + c.type + "\nNext=Forward\n" + esc);
        quiz.currentUser = users.Make("Pupil");
        Step();
        Go("Problem 7");
        Key(c.key);
        Step();
        EXPECT_EQ(ScreenName(), *c.expected != '\0' ? c.expected : "Problem 7");
    }
}

TEST_F(ScreenTest, BookPagesWithButtonsTurnAndOpenTheContentsByClick) {
    Start("[Global]\nStart=P\n[Book Index]\nType=book\n"
          "[P]\nType=book\nPageButtons=1\nNext=N\nPrev=Book Index\n"
          "[N]\nType=book\nPageButtons=1\nPrev=P\n[Plain]\nType=book\nNext=N\n");
    Step();
    const auto images = [this] {
        std::vector<int32_t> ids;
        for (const ADScreenImage& button : quiz.CurrentScreen()->toolButtons) {
            ids.push_back(button.imageId);
        }
        return ids;
    };
    // Presses the centre of the area of the button showing imageId, then steps; if no such button
    // exists, the test fails.
    const auto click = [this](int32_t imageId) {
        const ADScreen* s = quiz.CurrentScreen();
        for (size_t i = 0; i < s->toolButtons.size(); ++i) {
            if (s->toolButtons[i].imageId == imageId) {
                const ADScreenMouse& area = s->toolButtonAreas[i];
                quiz.MouseDown((area.left + area.right) / 2, (area.top + area.bottom) / 2);
                Step();
                return;
            }
        }
        ADD_FAILURE() << "no button " << imageId;
    };
    // PageButtons=1 on P, which has both Next and Prev, gives back, contents and forward buttons.
    EXPECT_EQ(images(), (std::vector<int32_t>{kBookBackImage, kBookContentsImage, kBookForwardImage}));
    click(kBookForwardImage);
    EXPECT_EQ(ScreenName(), "N");
    // The last page has no next page: no button, and numeric-pad + stays.
    EXPECT_EQ(images(), (std::vector<int32_t>{kBookBackImage, kBookContentsImage}));
    Key(VK_ADD);
    Step();
    EXPECT_EQ(ScreenName(), "N");
    click(kBookBackImage);
    EXPECT_EQ(ScreenName(), "P");
    Key(VK_ADD);
    Step();
    EXPECT_EQ(ScreenName(), "N");
    // Numeric-pad - follows Prev, and N's Prev is P.
    Key(VK_SUBTRACT);
    Step();
    EXPECT_EQ(ScreenName(), "P");
    // The contents button opens Book Index, although P's Prev also names it.
    click(kBookContentsImage);
    EXPECT_EQ(ScreenName(), "Book Index");
    // Without the key a book page shows no buttons.
    EXPECT_TRUE(images().empty());
    Go("Plain");
    EXPECT_TRUE(images().empty());
}

TEST_F(ScreenTest, F7SwitchesTheProblemOrderBackAndForthButNotFromACheatScreen) {
    Start("[Global]\nStart=S\n[S]\n[Cheat On]\nNext=ReturnToSender\n[Cheat Off]\nNext=ReturnToSender\n");
    Step();
    Key(VK_F7);
    Step();
    EXPECT_EQ(ScreenName(), "Cheat On");
    EXPECT_TRUE(ADQuizOrder::sequentialProblems);
    Key(VK_F7); // the cheat screen returns to its sender: F7 does nothing there
    EXPECT_TRUE(ADQuizOrder::sequentialProblems);
    Go("ReturnToSender");
    // Back on S, F7 works again and now leads to Cheat Off.
    Key(VK_F7);
    Step();
    EXPECT_EQ(ScreenName(), "Cheat Off");
}

TEST_F(ScreenTest, MenusClicksAndAreas) {
    Start(R"([Global]
Start=S
[S]
Menu=0|1|100|100
Menu.1=One|A
Menu.2=Two|B
Mouse.1=0|0|50|50|A
Mouse.2=0|0|60|60|B
[A]
[B]
)");
    Step();
    quiz.MouseDown(10, 10); // inside both areas: the first listed wins
    Step();
    EXPECT_EQ(ScreenName(), "A");
    Go("S");
    // Down moves the menu's selection to its second line, and Return follows that line's target,
    // B.
    quiz.KeyDown(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(ScreenName(), "B");
    Go("S");
    quiz.MouseDown(110, 125); // the second line, where the list shows it
    Step();
    EXPECT_EQ(ScreenName(), "B");
}

// Screens for the problem flow. Ingress (problemingress) makes the problem and leads to Problem 1.
// Right's Next=Ingress|Done gives the targets a finished problem chooses between. Pause, timed at
// 1 second, leads to Board, and Ask carries an answer form of type 0 with no problem of its own.
const char* kProblemScreens = R"([Global]
Start=Menu
[Language]
of|av
[Menu]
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
Text.1=You have %1% right
Next=Ingress|Done
[Wrong]
Next=Ingress
[Done]
Type=scoreboard
Next=Menu
[Help]
Type=help
Next=ReturnToSender
[Help Page]
Type=help
Next=ReturnToSender
[Book Chapter1_1]
Type=book
[Book Chapter1_3]
Type=book
[Book Index]
Type=book
[Pause]
Time=1
Next=Board
[Board]
Type=scoreboard
Next=Ingress
[Ask]
TextInput=200|200|0
Next=Ingress
)";

// Problem 111 is the one made at difficulty 1, with tools named for the problem screen
// (ProblemTools) and for the work sheet (ProblemArkTools), a title and two help texts. Problem 112
// is the one made at Mid; it names no tools but does name a BookPage. The tests see them as 111-1
// and 112-1.
const char* kOneProblem = R"([Problem.111]
Questions=2
Answers=1
Type=0
TextInputX=200
TextInputY=250
DataCount=1
Data1=3|4|7
ProblemTools=linjal|calculator
ProblemArkTools=passare|diagram|tabell|sudd
TextTitle=Adding
Text1=What is %1% + %2%?
Help1=Count on from %1%.###
Help2=Then add %2%.
[Problem.112]
Questions=2
Answers=1
DataCount=1
Data1=30|40|70
Text1=What is %1% + %2%?
BookPage=Book Chapter1_3
)";

// Starts with the table tool in the last slot, a logged-in pupil, and the game on Ingress. Answer
// clears the answer cell (1, 0), types the text, presses Return and steps.
class ProblemScreenTest : public QuizFixture {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        Start(kProblemScreens, kOneProblem);
        quiz.SetTools(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, &table);
        user = users.Make("Pupil");
        quiz.currentUser = user;
        Step();
        Go("Ingress");
    }
    void Answer(const std::string& text) {
        FakeGrid* grid = static_cast<FakeGrid*>(table.table);
        ASSERT_NE(grid, nullptr);
        grid->cells[{1, 0}].clear();
        Type(text);
        Key(VK_RETURN);
        Step();
    }
    FakeTableTool table;
    FakeUser* user = nullptr;
};

TEST_F(ProblemScreenTest, TheIngressShowsDifficultiesAndPointsAndMakesTheProblemAgain) {
    const std::vector<std::string> texts = draw.Texts();
    for (const char* t : {"Difficulty", "Easy", "Middle", "Hard", "500 p", "750 p", "1000 p"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    }
    quiz.MouseDown(0, 0); // no areas: nothing
    // Mid chooses difficulty 2, which makes problem 112 in place of 111.
    quiz.CurrentScreen()->PerformAction("Mid");
    Step();
    EXPECT_EQ(ScreenName(), "Problem 1");
    EXPECT_EQ(quiz.problems->Current()->difficulty, 2);
    EXPECT_EQ(quiz.problems->Current()->name, "112-1");
}

TEST_F(ProblemScreenTest, AProblemScreenShowsItsQuestionFormAndToolButtons) {
    Go("Problem 1");
    const std::vector<std::string> texts = draw.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "What is 3 + 4?\r\n"), texts.end());
    // The problem's name is for the teacher's cheat order only.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "111-1"), texts.end());
    const auto question = std::find_if(draw.drawing.begin(), draw.drawing.end(), [](ADBaseDrawObject* o) {
        return o->Kind() == DK_TEXT && static_cast<FakeText*>(o)->text == "What is 3 + 4?\r\n";
    });
    ASSERT_NE(question, draw.drawing.end());
    // The question, with 3 and 4 filled in from the data row, stands at size 18 or more and wraps.
    EXPECT_GE(static_cast<FakeText*>(*question)->size, 18);
    EXPECT_GT(static_cast<FakeText*>(*question)->WrapWidth(), 0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Adding"), texts.end());
    const auto grids = draw.Objects<FakeGrid>(DK_GRID);
    ASSERT_EQ(grids.size(), 1u);
    // The grid stands at TextInputX 200, and type 0 is one row 25 high. The table tool writes in
    // column 1, the answer cell.
    EXPECT_EQ(grids[0]->px, 200);
    EXPECT_EQ(grids[0]->height, 25);
    EXPECT_EQ(table.table, grids[0]);
    EXPECT_EQ(table.cell.x, 1);
    ADScreen* s = quiz.CurrentScreen();
    EXPECT_TRUE(s->Tools().IsToolOn(TOOL_TABLE));
    // ProblemTools names linjal and calculator, giving two buttons; the calculator's is image 216
    // with its left edge at 90, so a press at (95, 420) switches it on.
    ASSERT_EQ(s->toolButtons.size(), 2u);
    EXPECT_EQ(s->toolButtons[0].imageId, 0);
    EXPECT_EQ(s->toolButtons[1].imageId, 216);
    EXPECT_EQ(s->toolButtonAreas[1].left, 90);
    quiz.MouseDown(95, 420); // the calculator's button
    EXPECT_TRUE(s->Tools().IsToolOn(TOOL_CALCULATOR));
}

TEST_F(ProblemScreenTest, TheProblemsNameShowsOnlyInTheCheatOrder) {
    ADQuizOrder::sequentialProblems = true;
    Go("Problem 1");
    // Reset right after entering, so no later test starts in the cheat order.
    ADQuizOrder::Reset();
    const std::vector<std::string> texts = draw.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "111-1"), texts.end());
}

TEST_F(ProblemScreenTest, EnterJudgesTheAnswerCountsPointsAndSendsOneStatisticsLine) {
    Go("Problem 1");
    testing::internal::CaptureStderr();
    Key(VK_RETURN); // empty answer: nothing happens
    EXPECT_EQ(ScreenName(), "Problem 1");
    Answer("7");
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ScreenName(), "Right");
    EXPECT_NE(trace.find("answer RIGHT 500\n"), std::string::npos) << trace;
    ASSERT_EQ(user->results.size(), 1u);
    // One statistics line per judged answer, ending in Yes for a right one.
    EXPECT_EQ(user->results[0], "1;111-1;1;What is 3 + 4?\r\n;|7;|7;Yes");
    EXPECT_EQ(quiz.problems->answerPoints, std::vector<int32_t>{500});
    const std::vector<std::string> texts = draw.Texts();
    // Right's %1% becomes "1 av 3", with "av" taken from the Language section's entry for "of".
    EXPECT_NE(std::find(texts.begin(), texts.end(), "You have 1 av 3 right"), texts.end());
    Step();
    // The step after picks the first of Right's targets, Ingress, and drops the finished problem.
    EXPECT_EQ(quiz.CurrentScreen()->chosenNext, "Ingress");
    EXPECT_EQ(quiz.problems->Current(), nullptr);
}

TEST_F(ProblemScreenTest, AWrongAnswerLeadsToTheSecondTargetWithoutPoints) {
    Go("Problem 1");
    testing::internal::CaptureStderr();
    Answer("8");
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ScreenName(), "Wrong");
    // A wrong answer takes Problem 1's second target, earns 0 points and ends its statistics line
    // with ;No.
    EXPECT_NE(trace.find("answer WRONG 0\n"), std::string::npos);
    EXPECT_EQ(user->results.at(0).substr(user->results[0].size() - 3), ";No");
    EXPECT_EQ(quiz.problems->correctAnswers, 0);
}

TEST_F(ProblemScreenTest, TheDrawingAndAnswerOfProblemAndSheetAreKeptUntilTheNextIngress) {
    Go("Problem 1");
    Type("12");
    // The typed 12 and this stroke are saved with Problem 1 when it is left and brought back when
    // it is entered again.
    draw.Add(draw.MakeObject(DK_STROKE)); // the pupil draws
    Go("Sheet");
    EXPECT_TRUE(quiz.CurrentScreen()->Tools().IsToolOn(TOOL_DIAGRAM));
    EXPECT_TRUE(quiz.CurrentScreen()->Tools().IsToolOn(TOOL_TABLE));
    // passare and sudd get buttons at their places in the list; diagram and tabell none.
    ASSERT_EQ(quiz.CurrentScreen()->toolButtons.size(), 2u);
    EXPECT_EQ(quiz.CurrentScreen()->toolButtons[0].imageId, 213);
    EXPECT_EQ(quiz.CurrentScreen()->toolButtons[1].imageId, 214);
    EXPECT_EQ(quiz.CurrentScreen()->toolButtonAreas[1].left, 210);
    Go("Problem 1");
    EXPECT_EQ(draw.Objects<FakeStroke>(DK_STROKE).size(), 1u);
    const auto grids = draw.Objects<FakeGrid>(DK_GRID);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0]->CellText(1, 0), "12");
    // Help keeps the saved drawings; entering Ingress frees those of both screens and leaves
    // obtained empty.
    Go("Help");
    Go("Ingress");
    EXPECT_EQ(quiz.FindScreen("Problem 1")->savedDrawing, nullptr);
    EXPECT_EQ(quiz.FindScreen("Sheet")->savedDrawing, nullptr);
    EXPECT_EQ(obtained.size(), 0u);
}

TEST_F(ProblemScreenTest, F1OnTheWorkSheetOpensTheChapterOfItsProblem) {
    Go("Problem 1");
    Go("Sheet");
    // Problem 111 names no BookPage, so F1 on its sheet opens the first page of chapter 1.
    Key(VK_F1);
    Step();
    EXPECT_EQ(ScreenName(), "Book Chapter1_1");
}

TEST_F(ProblemScreenTest, F1OpensTheBookPageTheProblemNamesOnTheProblemAndItsWorkSheet) {
    // At Mid the problem is 112, and F1 opens its BookPage, Book Chapter1_3, from both the problem
    // screen and its sheet.
    quiz.CurrentScreen()->PerformAction("Mid");
    Step();
    ASSERT_EQ(quiz.problems->Current()->name, "112-1");
    for (const char* screen : {"Problem 1", "Sheet"}) {
        SCOPED_TRACE(screen);
        Go(screen);
        Key(VK_F1);
        Step();
        EXPECT_EQ(ScreenName(), "Book Chapter1_3");
    }
}

TEST_F(ProblemScreenTest, TheNextProblemKeepsOnlyTheToolsItNames) {
    Go("Problem 1");
    quiz.MouseDown(95, 420); // the calculator's button
    ASSERT_TRUE(quiz.CurrentScreen()->Tools().IsToolOn(TOOL_CALCULATOR));
    Go("Sheet");
    // Tool:passare switches on the compass on the sheet.
    quiz.CurrentScreen()->PerformAction("Tool:passare");
    ASSERT_TRUE(quiz.CurrentScreen()->Tools().IsToolOn(TOOL_COMPASS));
    Go("Help");
    // The same problem at difficulty 2 names no tools: neither screen keeps what the first one had on,
    // except the table of the answer form.
    Go("Ingress");
    quiz.CurrentScreen()->PerformAction("Mid");
    Step();
    ASSERT_EQ(quiz.problems->Current()->name, "112-1");
    EXPECT_FALSE(quiz.CurrentScreen()->Tools().IsToolOn(TOOL_CALCULATOR));
    EXPECT_TRUE(quiz.CurrentScreen()->Tools().IsToolOn(TOOL_TABLE));
    Go("Sheet");
    for (int32_t kind : {TOOL_COMPASS, TOOL_DIAGRAM, TOOL_TABLE}) {
        EXPECT_FALSE(quiz.CurrentScreen()->Tools().IsToolOn(kind)) << kind;
    }
    // On the sheet no tool at all stays on.
    EXPECT_EQ(quiz.CurrentScreen()->Tools().ToolsOn(), 0);
}

TEST_F(ProblemScreenTest, HelpPagesCostOnceAndTheButtonsFollowThePage) {
    Go("Problem 1");
    Go("Help");
    ADScreen* help = quiz.CurrentScreen();
    ASSERT_EQ(help->toolButtons.size(), 1u); // forward only on page 0
    EXPECT_EQ(help->toolButtons[0].imageId, 402);
    const std::vector<std::string> texts = draw.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "-187 p"), texts.end());
    // The cost stands centred in the arrow's label.
    for (FakeText* text : draw.Objects<FakeText>(DK_TEXT)) {
        if (text->text == "-187 p") {
            const ADScreenMouse& area = help->toolButtonAreas[0];
            EXPECT_EQ(text->px, (area.left + area.right) / 2);
            EXPECT_NE(text->DisplaySetting() & TD_CENTRED, 0);
        }
    }
    // The press lands on the forward button and opens Help Page, paying 187 for the first page.
    quiz.MouseDown(450, 400);
    Step();
    EXPECT_EQ(ScreenName(), "Help Page");
    EXPECT_EQ(quiz.problems->helpCost, 187);
    EXPECT_EQ(draw.Texts().back(), "Count on from 3.");
    Key(VK_RIGHT);
    Step();
    EXPECT_EQ(quiz.problems->helpCost, 374);                 // trunc(187.5 + 187)
    EXPECT_EQ(quiz.CurrentScreen()->toolButtons.size(), 1u); // last page: back only
    // Going back and then forward again pays nothing more.
    Key(VK_LEFT);
    Key(VK_RIGHT);
    Step();
    EXPECT_EQ(quiz.problems->helpCost, 374); // trunc(187.5 + 187) // seen pages are free
    Go("ReturnToSender");
    EXPECT_EQ(ScreenName(), "Problem 1");
    // Answering carries the 374 over to the user's helpCost.
    Answer("7");
    EXPECT_EQ(user->helpCost, 374);
}

TEST_F(ProblemScreenTest, TheScoreboardAddsTheSeriesAndGivesItsTotalToTheUser) {
    user->points = 1000;
    user->quickProblemsSolved = 2;
    user->hitsTaken = 1;
    user->itemsTaken = 3;
    user->levelEnergy = 300;
    user->helpCost = 100;
    quiz.problems->answerPoints = {500, 750, 1000};
    testing::internal::CaptureStderr();
    Go("Done");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("scoreboard 3490 3\n"), std::string::npos);
    const auto boards = draw.Objects<FakeScoreboard>(DK_SCOREBOARD);
    ASSERT_EQ(boards.size(), 1u);
    // The board's values add up to 1000 + 30 - 5 + 15 + 300 - 100 + 500 + 750 + 1000 = 3490. That
    // is 2 quick problems at 15, 1 hit at -5, 3 items at 5 and the energy at 1, with the help
    // taken off and then each answer added; the trace reports that total and the 3 answers.
    EXPECT_EQ(boards[0]->values, (std::vector<int32_t>{1000, 30, -5, 15, 300, -100, 500, 750, 1000}));
    EXPECT_EQ(boards[0]->state, SB_COUNTING);
    Step(5);
    EXPECT_EQ(ScreenName(), "Done"); // waits for the board
    const int saves = users.saves;
    // Escape, once the board has counted, pays the total into the user's points.
    Key(VK_ESCAPE);
    EXPECT_EQ(user->points, 3490);
    // Saved at once: the users file (or the server's progress) and the high-score list agree with it.
    EXPECT_EQ(users.saves, saves + 1);
    EXPECT_EQ(users.AtRank(0)->points, 3490);
    // Everything the board paid starts again from 0: a second board counts only the points.
    EXPECT_TRUE(quiz.problems->answerPoints.empty());
    EXPECT_EQ(user->quickProblemsSolved + user->hitsTaken + user->itemsTaken + user->levelEnergy +
                  user->helpCost,
              0);
    Go("Done");
    // The second board shows only the points, 3490, and a ScoreAnswer line of 0.
    EXPECT_EQ(draw.Objects<FakeScoreboard>(DK_SCOREBOARD)[0]->values, (std::vector<int32_t>{3490, 0}));
}

TEST_F(ScreenTest, TheTestsResultListsEachQuestionAndAScoreboardWithATitleMovesDown) {
    Start(R"([Global]
Start=Menu
[Language]
TestQuestion|Oppgave %1%:
TestRight|riktig
TestWrong|feil
TestNotAnswered|ikke svart
ScoreTitle|Poengene dine
[Menu]
[Result]
TestResults=100|140
[Board]
Type=scoreboard
)");
    Step();
    using A = ADTestAnswer;
    // Six answers, each listed as "Oppgave n:" followed by its Language text for right, wrong or
    // not answered.
    quiz.problems->testAnswers = {A::RIGHT, A::WRONG, A::RIGHT, A::RIGHT, A::RIGHT, A::NOT_ANSWERED};
    Go("Result");
    const std::vector<std::string> texts = draw.Texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0], "Oppgave 1: riktig");
    EXPECT_EQ(texts[1], "Oppgave 2: feil");
    EXPECT_EQ(texts[5], "Oppgave 6: ikke svart");
    Go("Board");
    EXPECT_EQ(draw.Texts(), std::vector<std::string>{"Poengene dine"});
    // With ScoreTitle in Language, the board shows the title and sits lower, at 85.
    EXPECT_EQ(draw.Objects<FakeScoreboard>(DK_SCOREBOARD)[0]->py, 85);
}

TEST_F(ScreenTest, UserSelectLogsInWithNameAndPassword) {
    Start(R"([Global]
Start=Who
[Language]
UserName|Navn
[Who]
TextInput=200|200|1
Action=UserSelect
Next=Menu
[Menu]
)");
    FakeTableTool table;
    quiz.SetTools(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  &table);
    FakeUser* pupil = users.Make("Kari", "hemmelig");
    Step();
    auto* grid = static_cast<FakeGrid*>(table.table);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->CellText(0, 0), "Navn");
    // UserPassWord has no Language entry, so the cell shows the key itself.
    EXPECT_EQ(grid->CellText(0, 1), "UserPassWord");
    EXPECT_EQ((grid->styles[{1, 1}][3]), 2); // the password shows as dots
    Type("Kari");
    Key(VK_RETURN);
    // The name alone, without the password, keeps the screen.
    EXPECT_EQ(ScreenName(), "Who"); // wrong password
    grid->cells[{1, 1}] = "hemmelig";
    Key(VK_RETURN);
    EXPECT_EQ(ScreenName(), "Menu");
    EXPECT_EQ(quiz.currentUser, pupil);
}

TEST(AnswerForm, LayoutsByType) {
    struct Case {
        int32_t type;
        int32_t cells;
        int32_t columns;
        int32_t rows;
        int32_t height;
        ADCell last;
    };
    // Each case gives an answer-form type with its cell count, columns, rows, grid height and the
    // cell that shows the last answer. For type 1 that cell stays empty even though "9" was set,
    // and hiding the form leaves the engine with no objects.
    const Case cases[] = {
        {0, 1, 2, 1, 25, {1, 0}},  {1, 2, 2, 2, 60, {1, 1}}, {2, 3, 3, 1, 100, {2, 0}},
        {3, 3, 2, 3, 100, {1, 2}}, {4, 2, 2, 2, 50, {1, 1}}, {5, 4, 2, 4, 125, {1, 3}},
        {6, 9, 3, 6, 270, {1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FakeDrawEngine engine;
        ADScreenTextInput form;
        form.Reset(10, 20, c.type);
        ASSERT_EQ(static_cast<int32_t>(form.answers.size()), c.cells);
        form.answers.back() = "9";
        ASSERT_TRUE(form.Show(&engine, nullptr));
        auto* grid = static_cast<FakeGrid*>(form.Grid());
        EXPECT_EQ(grid->columns, c.columns);
        EXPECT_EQ(grid->rows, c.rows);
        EXPECT_EQ(grid->height, c.height);
        EXPECT_EQ(grid->CellText(c.last.column, c.last.row), c.type == 1 ? "" : "9");
        form.Hide();
        EXPECT_EQ(engine.ObjectCount(), 0);
    }
    FakeDrawEngine engine;
    ADScreenTextInput table;
    // Type 6 is a table: header cell (1, 0) reads x and (0, 5) reads b., and answer 3 stands at
    // column 2, row 2.
    table.Reset(0, 0, 6);
    table.Show(&engine, nullptr);
    auto* grid = static_cast<FakeGrid*>(table.Grid());
    EXPECT_EQ(grid->CellText(1, 0), "x");
    EXPECT_EQ(grid->CellText(0, 5), "b.");
    EXPECT_EQ((grid->styles[{2, 5}][3]), 5);
    EXPECT_EQ(ADScreenTextInput::AnswerCell(6, 3).column, 2);
    EXPECT_EQ(ADScreenTextInput::AnswerCell(6, 3).row, 2);
}

} // namespace

namespace {

TEST_F(ScreenTest, TimedScreensLeaveByThemselvesAndTickerScreensWaitForTheirScript) {
    Start(R"([Global]
Start=Menu
[Menu]
[Timed]
Time=2
Next=Menu
[Ticker]
Time=2
DrawEngine=Scripts\Intro.txt
Action=WaitForTickerText
Next=Menu
[At once]
Time=-9
Next=Menu
)");
    Step();
    Go("Timed");
    Step(48); // 1.96 s
    EXPECT_EQ(ScreenName(), "Timed");
    // Two steps more, 50 in all, make the two seconds, and the screen leaves for its Next.
    Step(2);
    EXPECT_EQ(ScreenName(), "Menu");

    Go("Ticker");
    EXPECT_EQ(draw.scripts, std::vector<std::string>{"Scripts\\Intro.txt"});
    Step(100); // 4 s: the script still types
    EXPECT_EQ(ScreenName(), "Ticker");
    // Marking the script done starts the screen's two seconds; before that, 100 steps did not move
    // it.
    draw.script->done = true;
    Step(2);
    EXPECT_EQ(ScreenName(), "Ticker"); // the two seconds start now
    Step(50);
    EXPECT_EQ(ScreenName(), "Menu");
    EXPECT_EQ(quiz.FindScreen("Ticker")->time, 2); // ready for the next visit

    // A negative Time leaves at the first step.
    Go("At once");
    Step();
    EXPECT_EQ(ScreenName(), "Menu");
}

} // namespace

namespace {

TEST_F(ScreenTest, DrawingsWithAnOffsetAreDrawnOnASecondEngineAndCopiedOver) {
    Start("[Global]\nStart=Menu\n[Menu]\n[P]\nType=problem\nProblem=1\n",
          "[Problem.111]\nAnswers=1\nDrawings=2\nDrawEngineX=20\nDrawEngineY=13\nDataCount=1\n"
          "Data1=5|line 0 0 9 9|circle 5 5 3\n");
    Step();
    Go("P");
    // With DrawEngineX and DrawEngineY set, the data row's two drawings are drawn on an engine
    // obtained from the host. They are copied over once, the engine is given back, and two strokes
    // remain.
    EXPECT_TRUE(draw.drawings.empty()); // not drawn in place
    EXPECT_EQ(draw.copies, 1);
    EXPECT_EQ(returned, 1); // the second engine went back to the host
    EXPECT_TRUE(obtained.empty());
    EXPECT_EQ(draw.Objects<FakeStroke>(DK_STROKE).size(), 2u);
}

} // namespace

namespace {

// Leaving for an introduction drops the drawings of the last problem and work sheet; the screen being
// left is read first, while the draw engine still holds its scoreboard or its answer form.
TEST_F(ProblemScreenTest, LeavingAScoreboardForAnIntroductionTakesItsTotalBeforeTheBoardIsFreed) {
    Go("Problem 1");
    user->points = 100;
    user->energyTotal = 0;
    quiz.problems->answerPoints = {500};
    Go("Pause");
    Step(26); // the timed screen leaves by itself
    ASSERT_EQ(ScreenName(), "Board");
    Go("Ingress");
    EXPECT_EQ(ScreenName(), "Ingress");
    // 100 points plus the 500 of the answer make 600, taken from the board before Ingress drops
    // it.
    EXPECT_EQ(user->points, 600);
}

TEST_F(ProblemScreenTest, LeavingAnAnswerFormForAnIntroductionReadsItBeforeItsGridIsFreed) {
    Go("Problem 1");
    Go("Ask");
    auto* grid = static_cast<FakeGrid*>(table.table);
    ASSERT_NE(grid, nullptr);
    grid->cells[{1, 0}] = "42";
    Go("Ingress");
    EXPECT_EQ(ScreenName(), "Ingress");
    // The 42 typed into the grid is kept in the form's answers after the grid is gone.
    EXPECT_EQ(quiz.FindScreen("Ask")->answerForm->answers, std::vector<std::string>{"42"});
}

TEST_F(ScreenTest, AProblemScreenEnteredWithoutAProblemTakesOneAndShowsItsAnswerForm) {
    Start("[Global]\nStart=Menu\n[Menu]\n[Problem 1]\nType=problem\nProblem=1\nNext=Right\n[Right]\n",
          kOneProblem);
    FakeTableTool table;
    quiz.SetTools(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  &table);
    Step();
    Go("Problem 1");
    // Entered straight from Menu, Problem 1 makes its own problem and shows the grid the table
    // tool writes in.
    ASSERT_NE(quiz.problems->Current(), nullptr);
    const auto grids = draw.Objects<FakeGrid>(DK_GRID);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(table.table, grids[0]);
    Type("7");
    Key(VK_RETURN);
    Step();
    EXPECT_EQ(ScreenName(), "Right");
}

TEST_F(ScreenTest, PracticeHidesTheTextsAScreenNamesElseTextsFourToSixOfHelp) {
    std::string texts;
    for (int n = 1; n <= 6; ++n) {
        texts += "Text." + std::to_string(n) + "=t" + std::to_string(n) + "|0|0|10|0\n";
    }
    struct Case {
        const char* key;
        const char* screen;
        std::vector<std::string> shownInPractice;
    };
    // In practice, PracticeHide=3|5 hides texts 3 and 5 on both help screens. Without that key
    // Help hides texts 4 to 6 and Help Page hides none, and out of practice all six show.
    const Case cases[] = {
        {"PracticeHide=3|5\n", "Help", {"t1", "t2", "t4", "t6"}},
        {"PracticeHide=3|5\n", "Help Page", {"t1", "t2", "t4", "t6"}},
        {"", "Help", {"t1", "t2", "t3"}},
        {"", "Help Page", {"t1", "t2", "t3", "t4", "t5", "t6"}},
    };
    const auto shown = [this] {
        std::vector<std::string> out;
        for (const std::string& t : draw.Texts()) {
            // Keeps only the two-letter t texts, leaving out anything else the screen draws.
            if (t.size() == 2 && t[0] == 't') {
                out.push_back(t);
            }
        }
        return out;
    };
    const std::vector<std::string> all = {"t1", "t2", "t3", "t4", "t5", "t6"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + c.screen);
        quiz.FreeScreens();
        Start("[Global]\nStart=Problem 1\n[Problem 1]\nType=problem\nProblem=1\n[Help]\nType=help\n" + texts +
                  c.key + "[Help Page]\nType=help\n" + texts + c.key,
              kOneProblem);
        Step();
        quiz.practiceMode = true;
        Go(c.screen);
        EXPECT_EQ(shown(), c.shownInPractice);
        quiz.practiceMode = false;
        Go("Problem 1");
        Go(c.screen);
        EXPECT_EQ(shown(), all);
    }
}

} // namespace

TEST_F(ScreenTest, TheCelebrationRemembersTheAdventureCountsItAndTheMenuOffersItAgain) {
    Start(R"([Global]
Start=Main Menu
[Language]
EndPoints|Points: %1%
EndRight|Right: %1%
EndLevels|Levels: %1% played, %2% finished
EndFound|Found: %1%
[Main Menu]
Menu=0|1|100|100
Menu.1=Start|Continue
Menu.2=Book|Book
CompletedMenu.1=Again|Continue
[Intro]
Action=ResetAllPoints
[Karta 3]
[Game Intro]
[End]
Type=celebration
Text.1=Well done|100|40|32|1
)");
    FakeUser* user = users.Make("Pupil");
    quiz.currentUser = user;
    user->mapNumber = 3;
    user->points = 1000;
    user->itemsTaken = 4; // not paid by a scoreboard yet
    user->problemsRight = 5;
    user->levelsPlayed = 4;
    user->levelsFinished = 3;
    user->thingsFound = 20;
    Step();
    const auto menuLines = [&] { return draw.Objects<FakeList>(DK_LIST).at(0)->lines; };
    // Before completion the menu shows its Menu lines.
    EXPECT_EQ(menuLines(), (std::vector<std::string>{"Start", "Book"})); // not completed yet

    const int saves = users.saves;
    testing::internal::CaptureStderr();
    Go("End");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("game COMPLETED\n"), std::string::npos);
    EXPECT_EQ(user->adventureCompleted, 1);
    EXPECT_EQ(user->mapNumber, 0);
    // 1000 points plus the 4 items at 5 each give 1020, and itemsTaken is then cleared.
    EXPECT_EQ(user->points, 1020); // the things found counted as a scoreboard would
    EXPECT_EQ(user->itemsTaken, 0);
    EXPECT_GT(users.saves, saves);
    EXPECT_EQ(draw.Texts(),
              (std::vector<std::string>{"Points: 1020", "Right: 5", "Levels: 4 played, 3 finished",
                                        "Found: 20", "Well done"}));

    // The menu offers the adventure again, which begins at the intro.
    Go("Main Menu");
    EXPECT_EQ(menuLines(), (std::vector<std::string>{"Again", "Book"}));
    Key(VK_RETURN);
    // The map number is 0 after completion, so Continue leads to Game Intro.
    EXPECT_EQ(ScreenName(), "Game Intro");

    // Begun again and on a map: the entry continues as before, the completion stays; a new adventure
    // counts its own tallies.
    Go("Intro");
    // Intro's ResetAllPoints clears the adventure's tallies.
    EXPECT_EQ(user->problemsRight + user->levelsPlayed + user->levelsFinished + user->thingsFound, 0);
    user->mapNumber = 3;
    Go("Main Menu");
    EXPECT_EQ(menuLines(), (std::vector<std::string>{"Start", "Book"}));
    Key(VK_RETURN);
    EXPECT_EQ(ScreenName(), "Karta 3");
    EXPECT_EQ(user->adventureCompleted, 1);
}
