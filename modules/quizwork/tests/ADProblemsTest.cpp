// Problems: judging answers, choosing the next problem, fixed problems and the end of a series.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "ADProblems.h"
#include "ADQuizOrder.h"
#include "ADQuizRandom.h"

namespace {

// Wraps the text in the ADIniTable that ADProblem and ADProblems read their sections from.
ADIniTable Table(const std::string& text) {
    return ADIniTable(text);
}

TEST(QuestionLayout, TheAnswerFormStandsUnderTheLargerQuestionAndStaysOnTheSheet) {
    // A form of four lines (125 pixels) planned at y 270.
    const ADProblem problem(Table("[Problem.111]\nType=5\nTextInputY=270\n"), 1, 1, 1, 1);
    struct Case {
        int32_t questionBottom;
        int32_t growth;
        bool drawn;
        int32_t formTop;
    };
    // The form top is the planned 270, or question bottom + 16 when that is lower (280 gives 296).
    // When drawn is true it moves down by growth (200 + 40 gives 310), but no lower than 440 - 125
    // = 315. The question bottom + 16 still wins over that limit: 330 gives 346.
    const Case cases[] = {
        {200, 40, false, 270}, // the question ends well above it: the form stays
        {280, 90, false, 296}, // under the question, 16 pixels apart
        {200, 40, true, 310},  // drawings under the question moved down: the form follows them
        {200, 90, true, 315},  // but not off the sheet (315 + 125 = 440)
        {330, 150, true, 346}, // and never over the question, even when the sheet runs out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problem.FormTopBelow(c.questionBottom, c.growth, c.drawn), c.formTop)
            << c.questionBottom << " " << c.growth << " " << c.drawn;
    }
}

TEST(HelpCost, PagesCostTheirPercentOfTheChargeOrAnEqualShare) {
    // Hard problems charge 750 points for their help, easy ones 375.
    const ADIniTable table = Table(R"([Problem.113]
Help1=hint###
Help2=method###
Help3=worked step
HelpCost1=10
HelpCost2=30
HelpCost3=60
[Problem.123]
Help1=a###
Help2=b###
Help3=c
[Problem.133]
Help1=a###
Help2=b
HelpCost1=150
HelpCost2=20
[Problem.141]
Help1=only page
HelpCost1=40
)");
    // The arguments are set, number, difficulty and variant, so rising reads [Problem.113]
    // (difficulty 3, charge 750) and single reads [Problem.141] (difficulty 1, charge 375).
    const ADProblem rising(table, 1, 1, 3, 1), equal(table, 1, 2, 3, 1), bad(table, 1, 3, 3, 1),
        single(table, 1, 4, 1, 1);
    struct Case {
        const ADProblem* problem;
        int32_t page;
        double cost;
    };
    // Rising charges 10%, 30% and 60% of 750, which gives 75, 225 and 450. Equal has three pages
    // and no keys: 750 / 3 = 250. For bad, page 1 asks 150%, so it falls back to 750 / 2 = 375,
    // while page 2 keeps 20%, which is 150. Single charges 40% of 375, which is 150. Pages 0 and 4
    // are outside and cost 0.
    const Case cases[] = {
        {&rising, 1, 75},  {&rising, 2, 225}, {&rising, 3, 450}, // rising with the pages
        {&equal, 1, 250},  {&equal, 3, 250},                     // no keys: an equal share
        {&bad, 1, 375},    {&bad, 2, 150},                       // a percent over 100 falls back
        {&single, 1, 150}, {&rising, 0, 0},   {&rising, 4, 0},   // one page need not cost it all
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.problem->HelpPageCost(c.page), c.cost) << c.problem->name << " page " << c.page;
    }
}

TEST(CheckAnswer, ThePartsCases) {
    // The first Questions cells of a data line fill placeholders and the next Answers cells are
    // answers. With PlusMinus=1, each answer is followed by its tolerance: 10 with 0,5, then 7
    // with an empty tolerance.
    const ADIniTable table = Table(R"([Problem.111]
Questions=1
Answers=4
DataCount=1
Data1=q|2,5|2500|#EMPTY#|-3
[Problem.112]
Questions=0
Answers=2
PlusMinus=1
DataCount=1
Data1=10|0,5|7|
)");
    const ADProblem plain(table, 1, 1, 1, 1);
    const ADProblem tolerant(table, 1, 1, 2, 1);
    struct Case {
        const ADProblem* problem;
        int32_t cell;
        const char* given;
        bool right;
    };
    // For 2,5, a decimal point or comma, a trailing zero, spaces and a unit all pass, while
    // "2,5,0" fails. "2 500" matches 2500. An #EMPTY# answer accepts 0 or blanks. 10 with
    // tolerance 0,5 spans 9,5 to 10,5. Cell 5 lies beyond the answers and fails.
    const Case cases[] = {
        {&plain, 0, "2.5", true},     {&plain, 0, "2,5", true},    {&plain, 0, "2,50", true},
        {&plain, 0, " 2,5 cm", true}, {&plain, 0, "2,4", false},   {&plain, 0, "k95", true},
        {&plain, 0, "abc", false},    {&plain, 0, "2,5,0", false}, {&plain, 1, "2 500", true},
        {&plain, 1, "2500", true},    {&plain, 2, "0", true},      {&plain, 2, "   ", true},
        {&plain, 2, "1", false},      {&plain, 3, "3", true},      {&plain, 3, "-3", true},
        {&tolerant, 0, "10,5", true}, {&tolerant, 0, "9.5", true}, {&tolerant, 0, "10,6", false},
        {&tolerant, 0, "9,4", false}, {&tolerant, 1, "7", true},   {&tolerant, 1, "7,1", false},
        {&tolerant, 5, "1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.problem->CheckAnswer(c.cell, c.given), c.right) << c.cell << " '" << c.given << "'";
    }
    // A field left empty, even one whose answer is #EMPTY#, makes CheckAnswers return -1. All
    // right gives 1, and one wrong field gives 0.
    EXPECT_EQ(plain.CheckAnswers({"2,5", "2500", "", "3"}), -1);
    EXPECT_EQ(plain.CheckAnswers({"2,5", "2500", "0", "3"}), 1);
    EXPECT_EQ(plain.CheckAnswers({"2,5", "2501", "0", "3"}), 0);
}

TEST(Problem, TheSpreadsheetsFileOfAWorkSheetIsNoDrawing) {
    struct Case {
        const char* keys;
        std::vector<std::string> drawings;
        std::vector<std::string> sheetDrawings;
    };
    // Cell 1 of Data1 is the answer 7, then the spreadsheet file, then a line. Only
    // ProblemArkTools naming excel keeps that file out of both drawing lists, even when Drawings=1
    // would take it. With ProblemTools it stays a sheet drawing. SpreadsheetFile names it in every
    // case.
    const Case cases[] = {
        {"ArkDrawings=1\nProblemArkTools=excel", {}, {}},
        {"ArkDrawings=2\nProblemArkTools=passare|excel", {}, {"line 0 0 9 9"}},
        {"Drawings=1\nArkDrawings=1\nProblemArkTools=excel", {}, {"line 0 0 9 9"}},
        {"ArkDrawings=2\nProblemTools=excel", {}, {"Sheets\\Bike.txt", "line 0 0 9 9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const ADIniTable table = Table(
            std::string("[Problem.111]\nAnswers=1\nDataCount=1\nData1=7|Sheets\\Bike.txt|line 0 0 9 9\n") +
            c.keys + "\n");
        const ADProblem p(table, 1, 1, 1, 1);
        EXPECT_EQ(p.Drawings(), c.drawings);
        EXPECT_EQ(p.SheetDrawings(), c.sheetDrawings);
        EXPECT_EQ(p.SpreadsheetFile(), "Sheets\\Bike.txt");
    }
}

TEST(Problem, ReadsItsSectionGroupsHelpPagesAndReplacesPlaceholders) {
    const ADIniTable table = Table(R"([Problem.3122]
Questions=2
Answers=1
Drawings=1
ArkDrawings=1
DataCount=4
Data4=5|6|11|line 0 0 10 10|circle 5 5 3
Text1=%1% and %2% and %1%
Text2=#EMPTY#
Text4=not read after a gap
Help1=First %2%###
Help2=Second
Help3=page###
Help4=Third
)");
    // Set 3, number 12, difficulty 2 and variant 4 select [Problem.3122] and its Data4.
    // Questions=2 makes 5 and 6 the placeholders %1% and %2%, followed by one answer, one drawing
    // and one sheet drawing.
    const ADProblem p(table, 3, 12, 2, 4);
    EXPECT_EQ(p.name, "3122-4");
    // Text lines end in "\r\n" and #EMPTY# becomes a space. Reading stops at the first missing
    // TextN, so Text4 is never read.
    EXPECT_EQ(p.QuestionText(), "5 and 6 and 5\r\n \r\n");
    EXPECT_EQ(p.Drawings(), std::vector<std::string>{"line 0 0 10 10"});
    EXPECT_EQ(p.SheetDrawings(), std::vector<std::string>{"circle 5 5 3"});
    // A help line ending in "###" goes on into the next HelpN after "\r\n". Help pages keep their
    // placeholders until ReplacePlaceholders is called on them.
    EXPECT_EQ(p.helpPages, (std::vector<std::string>{"First %2%", "Second\r\npage", "Third\r\n"}));
    EXPECT_EQ(p.ReplacePlaceholders(p.helpPages[0]), "First 6");

    const ADProblem missing(table, 9, 9, 9, -1);
    EXPECT_EQ(missing.name, "999-1");
    EXPECT_TRUE(missing.data.empty());
    EXPECT_EQ(missing.QuestionText(), "");
    EXPECT_FALSE(missing.CheckAnswer(0, "1"));
    EXPECT_TRUE(missing.CheckAnswer(0, "0")); // nothing expected reads as 0

    // With Q = 1 the second placeholder stays.
    const ADProblem one(Table("[Problem.111]\nQuestions=1\nAnswers=1\nDataCount=1\nData1=4|8\n"), 1, 1, 1, 1);
    EXPECT_EQ(one.ReplacePlaceholders("%1% %2%"), "4 %2%");
}

// Sections 211 to 241: set 2, numbers 1 to 4, difficulty 1, variant 1, each answered by its own
// number.
std::string FourProblems() {
    std::string text;
    for (int n = 1; n <= 4; ++n) {
        text += "[Problem.2" + std::to_string(n) + "1]\nAnswers=1\nDataCount=1\nData1=" + std::to_string(n) +
                "\n";
    }
    return text;
}

TEST(Next, NoNameRepeatsUntilTheHistoryEmpties) {
    // The order flags and the random seed are global, so they are reset and seeded to keep the
    // picks of one test independent of the others.
    ADQuizOrder::Reset();
    ADSeedQuizRandom(3);
    ADProblems problems(Table(FourProblems()));
    problems.SetCurrentSet(2);
    std::set<std::string> names;
    for (int i = 0; i < 4; ++i) {
        names.insert(problems.Next()->name);
    }
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(problems.history.size(), 4u);
    // Every name is used: the fifth pick empties the history after more than 100 rejections.
    problems.Next();
    EXPECT_EQ(problems.history.size(), 1u);
}

TEST(Next, SequentialOrderSetTenAndFixedProblems) {
    ADQuizOrder::Reset();
    // sequentialProblems makes Next take the numbers in order rather than at random.
    ADQuizOrder::sequentialProblems = true;
    ADProblems problems(Table(FourProblems()));
    problems.SetCurrentSet(2);
    std::vector<int32_t> numbers;
    for (int i = 0; i < 4; ++i) {
        numbers.push_back(problems.Next()->number);
    }
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3, 4}));
    ADQuizOrder::Reset();

    // After the reset, set 10 still asks number 1 and then number 2, and testPosition counts the
    // two questions asked.
    problems.SetCurrentSet(10);
    EXPECT_EQ(problems.Next()->number, 1);
    EXPECT_EQ(problems.Next()->number, 2);
    EXPECT_EQ(problems.testPosition, 2);

    // Once a problem is fixed, Next keeps returning that same object.
    problems.SelectFixedProblem("231-1");
    const ADProblem* fixed = problems.Current();
    EXPECT_EQ(problems.Next(), fixed);
}

TEST(SelectFixedProblem, CodesOfThreeFourAndFiveDigits) {
    struct Case {
        const char* code;
        int32_t set, number, difficulty, variant;
    };
    // Three digits give set, number and difficulty. Four or five digits give set 10, with a
    // one-digit or two-digit number. "-n" sets the variant. An unreadable variant or digit reads
    // as 1, as "10123-x" and "x12-5" show.
    const Case cases[] = {
        {"312-2", 3, 1, 2, 2},     {"1031", 10, 3, 1, 1}, {"10032-2", 10, 3, 2, 2},
        {"10123-x", 10, 12, 3, 1}, {"x12-5", 1, 1, 2, 5},
    };
    for (const Case& c : cases) {
        ADProblems problems(Table(""));
        problems.SelectFixedProblem(c.code);
        ASSERT_NE(problems.Current(), nullptr) << c.code;
        EXPECT_EQ(problems.Current()->set, c.set) << c.code;
        EXPECT_EQ(problems.Current()->number, c.number) << c.code;
        EXPECT_EQ(problems.Current()->difficulty, c.difficulty) << c.code;
        EXPECT_EQ(problems.Current()->variant, c.variant) << c.code;
        EXPECT_TRUE(problems.fixed);
    }
    ADProblems problems(Table(""));
    // A code of two digits selects no problem but still marks the problems as fixed.
    problems.SelectFixedProblem("12-1");
    EXPECT_EQ(problems.Current(), nullptr);
    EXPECT_TRUE(problems.fixed);
}

TEST(FinishSeries, SetTenAndOtherSets) {
    struct Case {
        int32_t set, asked, correct;
        ADSeriesTarget target;
        int32_t correctAfter, askedAfter;
        bool dropped;
    };
    // In set 10, three asked questions leave the series going with Default and drop the current
    // problem. After ten questions, 6 right give Third and clear both counters, and 7 right give
    // Second and keep the asked count at 10. In set 1, 2 right give Default and 3 right give
    // Second with the counters cleared.
    const Case cases[] = {
        {10, 3, 3, ADSeriesTarget::Default, 3, 3, true},   {10, 10, 6, ADSeriesTarget::Third, 0, 0, false},
        {10, 10, 7, ADSeriesTarget::Second, 0, 10, false}, {1, 0, 2, ADSeriesTarget::Default, 2, 0, true},
        {1, 0, 3, ADSeriesTarget::Second, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.set) + " " + std::to_string(c.asked) + " " + std::to_string(c.correct));
        ADProblems problems(Table(""));
        problems.MakeProblem(c.set, 1, 1, 1);
        problems.SetCurrentSet(c.set);
        problems.testPosition = c.asked;
        problems.correctAnswers = c.correct;
        EXPECT_EQ(problems.FinishSeries(), c.target);
        EXPECT_EQ(problems.correctAnswers, c.correctAfter);
        EXPECT_EQ(problems.testPosition, c.askedAfter);
        EXPECT_EQ(problems.Current() == nullptr, c.dropped);
    }
}

// The test: its difficulty is chosen before the first answer and holds for all ten questions, each
// question's verdict is kept for the result screen, and every right answer is counted.
TEST(Test, TheDifficultyHoldsForAllTenQuestionsAndEachVerdictIsKept) {
    // Sections 10 + number + level, for example "[Problem.10103]" for number 10 at difficulty 3,
    // so every question exists at each difficulty.
    std::string file;
    for (int number = 1; number <= 10; ++number) {
        for (int level = 1; level <= 3; ++level) {
            file +=
                "[Problem.10" + std::to_string(number) + std::to_string(level) + "]\nAnswers=1\nData1=1\n";
        }
    }
    ADProblems problems(Table(file));
    problems.SetCurrentSet(ADProblems::kTestSet);
    problems.Next();
    problems.MakeAgain(3); // chosen on the introduction of the first question
    EXPECT_FALSE(problems.TestDifficultyFixed());
    problems.RecordAnswer(true, false, nullptr);
    EXPECT_TRUE(problems.TestDifficultyFixed());
    for (int question = 2; question <= 10; ++question) {
        EXPECT_EQ(problems.FinishSeries(), ADSeriesTarget::Default);
        problems.Next();
        problems.MakeAgain(1); // an introduction between questions changes nothing now
        const ADProblem* problem = problems.Current();
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->number, question);
        EXPECT_EQ(problem->difficulty, 3);
        if (question != 4) {
            problems.RecordAnswer(true, false, nullptr);
        }
    }
    // Nine answers were recorded (question 4 was skipped), each at difficulty 3 and worth 1000.
    EXPECT_EQ(problems.answerPoints, std::vector<int32_t>(9, 1000));
    using A = ADTestAnswer;
    EXPECT_EQ(problems.testAnswers, (std::vector<A>{A::RIGHT, A::RIGHT, A::RIGHT, A::NOT_ANSWERED, A::RIGHT,
                                                    A::RIGHT, A::RIGHT, A::RIGHT, A::RIGHT, A::RIGHT}));
    // Nine of ten right passes the test with Second.
    EXPECT_EQ(problems.FinishSeries(), ADSeriesTarget::Second);
    // Passed: the next test starts afresh at question 1, with the difficulty free again.
    problems.Next();
    ASSERT_NE(problems.Current(), nullptr);
    EXPECT_EQ(problems.Current()->number, 1);
    EXPECT_EQ(problems.testAnswers.size(), 1u);
    problems.MakeAgain(2);
    EXPECT_EQ(problems.Current()->difficulty, 2);
}

TEST(Series, PointsByDifficultyOnlyOutsidePracticeAndTheHelpCostCharged) {
    ADProblems problems(Table("[Problem.113]\nAnswers=1\nData1=1\nHelp1=a###\nHelp2=b\n"));
    problems.MakeProblem(1, 1, 3, 1);
    problems.SeeHelpPage(1, nullptr); // no user: free
    EXPECT_EQ(problems.helpCost, 0);
    // With the second argument true, the answer counts as correct but scores 0 and adds no entry
    // to answerPoints.
    EXPECT_EQ(problems.RecordAnswer(true, true, nullptr), 0);
    EXPECT_EQ(problems.correctAnswers, 1);
    EXPECT_TRUE(problems.answerPoints.empty());
    EXPECT_EQ(problems.RecordAnswer(true, false, nullptr), 1000);
    EXPECT_EQ(problems.answerPoints, std::vector<int32_t>{1000});
    // A wrong answer scores 0, adds no entry and leaves correctAnswers at 2.
    EXPECT_EQ(problems.RecordAnswer(false, false, nullptr), 0);
    EXPECT_EQ(problems.correctAnswers, 2);
    EXPECT_EQ(problems.RecordAnswer(true, false, nullptr, true), 500); // a right second try: half
    EXPECT_EQ(problems.answerPoints, (std::vector<int32_t>{1000, 500}));
    for (const auto& [level, first, later] :
         {std::tuple{1, 500, 250}, {2, 750, 375}, {3, 1000, 500}, {0, 0, 0}}) {
        EXPECT_EQ(ADProblems::PointsFor(level, false), first) << level;
        EXPECT_EQ(ADProblems::PointsFor(level, true), later) << level;
    }
    // SetDifficulty does not store its argument as it is: 5 gives difficulty 1 and 2 gives 3.
    problems.SetDifficulty(5);
    EXPECT_EQ(problems.difficulty, 1);
    problems.SetDifficulty(2);
    EXPECT_EQ(problems.difficulty, 3);
}

} // namespace
