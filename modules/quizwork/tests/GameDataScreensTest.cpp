// The shipped screens and problems files of both languages: every target leads somewhere, every screen
// type and answer form is used, and every problem accepts its own expected answers.
#include "QuizFixture.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ADIniTable.h"
#include "Encoding.h"
#include "FieldOf.h"

namespace {

std::string Source(const std::string& name) {
    const char* root = std::getenv("VOLLO_SOURCE_DIR");
    std::ifstream in(std::string(root != nullptr ? root : ".") + "/data/GameData/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return Utf8ToCp1252(bytes.str());
}

class GameDataScreensTest : public QuizFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(GameDataScreensTest, EveryTargetLeadsToAScreenAndEveryKindIsUsed) {
    const std::string language = GetParam();
    const std::string screensText = Source("Vollo_" + language + "_Demo.txt");
    const std::string problemsText = Source("Problems_" + language + ".txt");
    ASSERT_FALSE(screensText.empty());
    ASSERT_FALSE(problemsText.empty());
    Start(screensText, problemsText);
    ASSERT_NE(quiz.CurrentScreen(), nullptr);

    const std::set<std::string> special = {
        "ReturnToSender", "Quit Problem", "Quit", "Continue",    "",
        "Easy",           "Mid",          "Hard", "HelpForward", "HelpBack"};
    std::set<int32_t> types;
    std::set<int32_t> forms;
    const auto check = [&](const ADScreen& s, const std::string& target) {
        if (special.count(target) != 0 || target.rfind("Character:", 0) == 0 ||
            target.rfind("Tool:", 0) == 0) {
            return;
        }
        EXPECT_NE(quiz.FindScreen(target), nullptr) << s.name << " -> " << target;
    };
    for (const auto& s : quiz.Screens()) {
        types.insert(s->type);
        for (const std::string& t :
             {s->defaultNext, s->secondNext, s->thirdNext, s->escTarget, s->previous}) {
            check(*s, t);
        }
        for (const ADScreenMouse& area : s->mouseAreas) {
            check(*s, area.target);
        }
        for (const std::string& t : s->menuTargets) {
            check(*s, t);
        }
        for (const std::string& t : s->completedMenuTargets) {
            check(*s, t);
        }
        if (s->imageMenu) {
            for (const auto& entry : s->imageMenu->entries) {
                check(*s, entry.target);
            }
        }
        if (s->answerForm) {
            forms.insert(s->answerForm->type);
        }
    }
    for (const char* name : {"Error", "Main Menu", "Practice", "Game Intro", "Karta 1", "Level 1", "Karta 2",
                             "Level 2", "Karta 3", "Level 3", "Book Index", "Book Chapter1_1", "Help",
                             "Help Page", "Cheat On", "Cheat Off", "Debug Select Level"}) {
        EXPECT_NE(quiz.FindScreen(name), nullptr) << name;
    }
    // The adventure: two levels on each map, the first leading to the second, the second to the next
    // map, the last one to the treasure's cut scene.
    const struct {
        const char* screen;
        const char* file;
        const char* next;
    } levels[] = {
        {"Level 1", "Levels\\Level1.txt", "Level 2"}, {"Level 2", "Levels\\Level2.txt", "Karta 2"},
        {"Level 3", "Levels\\Level3.txt", "Level 4"}, {"Level 4", "Levels\\Level4.txt", "Karta 3"},
        {"Level 5", "Levels\\Level5.txt", "Level 6"}, {"Level 6", "Levels\\Level6.txt", "Treasure"}};
    for (const auto& level : levels) {
        ASSERT_NE(quiz.FindScreen(level.screen), nullptr) << level.screen;
        EXPECT_EQ(quiz.FindScreen(level.screen)->levelFile, level.file);
        EXPECT_EQ(quiz.FindScreen(level.screen)->defaultNext, level.next);
    }
    // The cut scene goes on to the celebration of the adventure's end, and that to the main menu.
    const ADScreen* treasure = quiz.FindScreen(std::end(levels)[-1].next);
    ASSERT_NE(treasure, nullptr);
    const ADScreen* celebration = quiz.FindScreen(treasure->defaultNext);
    ASSERT_NE(celebration, nullptr);
    EXPECT_EQ(celebration->type, SCREEN_CELEBRATION);
    EXPECT_EQ(celebration->defaultNext, "Main Menu");
    EXPECT_EQ(quiz.FindScreen("Main Menu")->completedMenuTargets, std::vector<std::string>{"Continue"});
    EXPECT_EQ(types.size(), 12u);

    // Every problem in every difficulty: its data fits its counts and its own answers are right.
    const ADIniTable& table = quiz.problems->Table();
    for (const std::string& section : table.SectionNames()) {
        const std::string digits = section.substr(8);
        const int32_t set = std::stoi(digits.substr(0, digits.size() - 2));
        const int32_t number = digits[digits.size() - 2] - '0';
        const int32_t level = digits.back() - '0';
        for (int32_t variant = 1; variant <= table.ReadInteger(section, "DataCount", 0); ++variant) {
            const ADProblem problem(table, set, number, level, variant);
            SCOPED_TRACE(problem.name);
            forms.insert(problem.formType);
            ASSERT_EQ(static_cast<int32_t>(problem.form.answers.size()), problem.answers);
            const std::string data = table.ReadString(section, "Data" + std::to_string(variant), "");
            EXPECT_EQ(static_cast<int32_t>(std::count(data.begin(), data.end(), '|')) + 1,
                      problem.questions + problem.answers * (problem.plusMinus ? 2 : 1) + problem.drawings +
                          problem.sheetDrawings);
            std::vector<std::string> expected;
            for (int32_t j = 0; j < problem.answers; ++j) {
                expected.push_back(problem.ExpectedAnswer(j));
            }
            EXPECT_EQ(problem.CheckAnswers(expected), 1);
            // No placeholder left unreplaced; a percent sign of its own ("25 %") is text.
            EXPECT_FALSE(std::regex_search(problem.QuestionText(), std::regex("%[0-9]+%")))
                << problem.QuestionText();
            EXPECT_FALSE(problem.title.empty());
            EXPECT_GT(problem.HelpPageCount(), 0);
        }
    }
    EXPECT_EQ(forms, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6}));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GameDataScreensTest, ::testing::Values("Norwegian", "English"));

// The problem sets of the term, the same in both languages: sets 1-8 have problems 1-6 in three
// difficulties with at least three data variants each, the two languages' problems have the same keys
// that shape them and the same numbers (a decimal comma in Norwegian is a point in English), the same
// answer formulas, and every problem whose question values are all numbers gives each answer's formula.
// No drill and no test item switches the calculator on; a problem that is about the calculator, or whose
// numbers call for it, is named below with its reason.
const std::set<std::string> kCalculatorProblems = {
    "66", // soil for a raised bed: a volume and its price in decimals, keyed into the calculator
};

bool IsNumber(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    std::replace(text.begin(), text.end(), ',', '.');
    if (!text.empty() && text[0] == '-') {
        text.erase(0, 1);
    }
    return !text.empty() && std::count(text.begin(), text.end(), '.') <= 1 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); }) &&
           text != ".";
}

std::string WithPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

bool HasCalculator(const std::string& tools) {
    std::string lower = Cp1252ToLower(tools);
    return lower.find("calculator") != std::string::npos;
}

TEST(GameDataProblemSets, SetsOneToEightAndTheTestInBothLanguages) {
    const ADIniTable norwegian(Source("Problems_Norwegian.txt"));
    const ADIniTable english(Source("Problems_English.txt"));
    std::vector<std::string> sections;
    for (int32_t set = 1; set <= 8; ++set) {
        for (int32_t number = 1; number <= 6; ++number) {
            for (int32_t difficulty = 1; difficulty <= 3; ++difficulty) {
                sections.push_back("Problem." + std::to_string(set) + std::to_string(number) +
                                   std::to_string(difficulty));
            }
        }
    }
    for (int32_t number = 1; number <= 10; ++number) {
        for (int32_t difficulty = 1; difficulty <= 3; ++difficulty) {
            sections.push_back("Problem.10" + std::to_string(number) + std::to_string(difficulty));
        }
    }
    for (const std::string& section : sections) {
        SCOPED_TRACE(section);
        EXPECT_TRUE(norwegian.SectionExists(section));
        EXPECT_TRUE(english.SectionExists(section));
        if (!norwegian.SectionExists(section) || !english.SectionExists(section)) {
            continue;
        }
        const std::string problem = section.substr(8, section.size() - 9);
        for (const char* key :
             {"Questions", "Answers", "Drawings", "ArkDrawings", "Type", "PlusMinus", "DataCount"}) {
            EXPECT_EQ(norwegian.ReadInteger(section, key, 0), english.ReadInteger(section, key, 0)) << key;
        }
        const int32_t questions = english.ReadInteger(section, "Questions", 0);
        const int32_t answers = english.ReadInteger(section, "Answers", 0);
        const int32_t answerFields = answers * (english.ReadInteger(section, "PlusMinus", 0) != 0 ? 2 : 1);
        const int32_t variants = english.ReadInteger(section, "DataCount", 0);
        EXPECT_GE(variants, 3);
        bool numericQuestions = true;
        for (int32_t variant = 1; variant <= variants; ++variant) {
            const std::string key = "Data" + std::to_string(variant);
            const std::string no = norwegian.ReadString(section, key, "");
            const std::string en = english.ReadString(section, key, "");
            for (int32_t field = 0; field < questions + answerFields; ++field) {
                const std::string a = FieldOf(no, field, '|');
                const std::string b = FieldOf(en, field, '|');
                if (field >= questions || (IsNumber(a) && IsNumber(b))) {
                    EXPECT_EQ(WithPoint(a), WithPoint(b)) << key << " field " << field + 1;
                }
                numericQuestions = numericQuestions && (field >= questions || IsNumber(b));
            }
        }
        for (int32_t answer = 1; answer <= answers; ++answer) {
            const std::string key = "Formula" + std::to_string(answer);
            EXPECT_EQ(norwegian.ReadString(section, key, ""), english.ReadString(section, key, "")) << key;
            if (questions > 0 && numericQuestions) {
                EXPECT_FALSE(english.ReadString(section, key, "").empty())
                    << key << ": the answers follow from the question values";
            }
        }
        if (kCalculatorProblems.count(problem) == 0) {
            for (const ADIniTable* table : {&norwegian, &english}) {
                EXPECT_FALSE(HasCalculator(table->ReadString(section, "ProblemTools", "")));
                EXPECT_FALSE(HasCalculator(table->ReadString(section, "ProblemArkTools", "")));
            }
        }
    }
}

// Each level's file: enough tables that a pupil rarely meets a question twice, every layout, five
// different questions per table, each with exactly one right answer.
TEST(GameDataQuickProblems, EveryVariantHasAQuestionAndOneRightAnswer) {
    for (const char* language : {"Norwegian", "English"}) {
        for (const char* level : {"", "2", "3", "4", "5", "6"}) {
            const std::string file = std::string("QuickProblems") + level + "_" + language + ".txt";
            SCOPED_TRACE(file);
            ADQuickProblems tables;
            tables.LoadBytes(Source(file));
            ASSERT_GE(tables.Tables().size(), 8u);
            std::set<int32_t> layouts;
            for (const ADQuickProblem& t : tables.Tables()) {
                layouts.insert(t.layout);
                std::set<std::string> questions;
                for (size_t v = 0; v < 5; ++v) {
                    EXPECT_FALSE(t.questions[v].empty());
                    questions.insert(t.questions[v]);
                    const int marked =
                        (t.answersA[v][0] == '#') + (t.answersB[v][0] == '#') + (t.answersC[v][0] == '#');
                    EXPECT_EQ(marked, 1) << " table " << t.table << " variant " << v + 1;
                    const auto shown = [](const std::string& answer) {
                        return answer.empty() || answer[0] != '#' ? answer : answer.substr(1);
                    };
                    EXPECT_EQ((std::set<std::string>{shown(t.answersA[v]), shown(t.answersB[v]),
                                                     shown(t.answersC[v])})
                                  .size(),
                              3u)
                        << " table " << t.table << " variant " << v + 1;
                }
                EXPECT_EQ(questions.size(), 5u) << " table " << t.table;
            }
            EXPECT_EQ(layouts, (std::set<int32_t>{1, 2, 3, 4, 5}));
        }
    }
}

} // namespace
