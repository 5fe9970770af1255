/*
 * Holds the game's data rules as static tables and answers lookups on them: key rules per section
 * kind, screen types, action words, special targets, tools, answer cell counts, language texts,
 * decimal signs and file-naming keys. Most name lookups compare with Cp1252EqualNoCase, while
 * special targets are compared exactly. The span functions return views of static arrays that live
 * for the whole program, so callers may keep them.
 */
#include "ADDataRules.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "ADBaseTool.h"
#include "Encoding.h"
#include "Trim.h"

namespace {

using K = ADValueKind;
using L = ADListRule;

// Keys of a screen section, in the order the game reads them.
const ADKeyRule kScreenKeys[] = {
    {"BackgroundColor", K::INTEGER},
    {"BackgroundImage", K::IMAGE_ID},
    {"Next", K::TARGETS},
    {"Action", K::ACTIONS},
    {"Image.", K::IMAGE_ITEM, L::UNTIL_EMPTY},
    {"Anim.", K::ANIM_ITEM, L::UNTIL_EMPTY},
    {"Text.", K::TEXT_ITEM, L::UNTIL_EMPTY, nullptr, 0, true},
    {"Time", K::INTEGER},
    {"Menu", K::MENU},
    {"Menu.", K::MENU_ITEM, L::UNTIL_EMPTY, nullptr, 0, true},
    {"Problem", K::PROBLEM_SET},
    {"Palette", K::FILE_NAME},
    {"Mouse.", K::MOUSE_ITEM, L::UNTIL_EMPTY},
    {"ImageMenu.", K::IMAGE_MENU_ITEM, L::UNTIL_EMPTY},
    {"LevelData", K::LEVEL_FILE},
    {"TextInput", K::TEXT_INPUT},
    {"DrawEngine", K::FILE_NAME},
    {"QuickProblem", K::QUICK_FILE},
    {"Esc", K::TARGET},
    {"Prev", K::TARGET},
    {"Sound", K::FILE_NAME},
    {"Type", K::SCREEN_TYPE},
    {"StatusBar", K::TEXT, L::NONE, nullptr, 0, true},
    {"PracticeHide", K::TEXT_NUMBERS},
};

// Keys of a problem section ("Problem." + set + number + difficulty).
const ADKeyRule kProblemKeys[] = {
    {"Name", K::TEXT},
    {"Questions", K::INTEGER},
    {"Answers", K::INTEGER},
    {"Drawings", K::INTEGER},
    {"ArkDrawings", K::INTEGER},
    {"Type", K::FORM_TYPE},
    {"TextInputX", K::INTEGER},
    {"TextInputY", K::INTEGER},
    {"DrawEngineX", K::INTEGER},
    {"DrawEngineY", K::INTEGER},
    {"PlusMinus", K::INTEGER},
    {"ProblemTools", K::TOOL_LIST},
    {"ProblemArkTools", K::TOOL_LIST},
    {"DataCount", K::INTEGER},
    {"Data", K::PROBLEM_DATA, L::COUNTED, "DataCount"},
    {"TextX", K::INTEGER},
    {"TextY", K::INTEGER},
    {"TextTitle", K::TEXT, L::NONE, nullptr, 0, true},
    {"Text", K::QUESTION_LINE, L::UNTIL_EMPTY, nullptr, 0, true},
    {"Ingress", K::INGRESS_LINE, L::UNTIL_EMPTY, nullptr, 0, true},
    {"Help", K::HELP_LINE, L::UNTIL_EMPTY, nullptr, 0, true},
    {"Solution", K::SOLUTION_LINE, L::UNTIL_EMPTY, nullptr, 0, true},
};

// [General] of a quick-problem file.
const ADKeyRule kQuickGeneralKeys[] = {
    {"NumberOfTables", K::INTEGER},
};

// "Problem_" + t of a quick-problem file: five variants of one question.
const ADKeyRule kQuickTableKeys[] = {
    {"Oppgave_", K::TEXT, L::FIXED, nullptr, 5, true},
    {"SvarA_", K::QUICK_ANSWER, L::FIXED, nullptr, 5, true},
    {"SvarB_", K::QUICK_ANSWER, L::FIXED, nullptr, 5, true},
    {"SvarC_", K::QUICK_ANSWER, L::FIXED, nullptr, 5, true},
    {"Time", K::INTEGER},
    {"Layout", K::QUICK_LAYOUT},
};

// Numbers 1 to 6 match the ADScreenType constants; 7 to 10 have no named constant.
const ADNamedNumber kScreenTypes[] = {
    {"problem", 1}, {"problemark", 2}, {"book", 3},      {"problemingress", 4}, {"problemfinish", 5},
    {"help", 6},    {"practice", 7},   {"highscore", 8}, {"scoreboard", 9},     {"nomorepractice", 10},
};

const char* const kActionWords[] = {
    "WaitForTickerText", "StopLevel",  "SaveState",        "ResetPoints", "ResetAllPoints",
    "DemoUser",          "UserSelect", "DifficultySelect", "NoEscape",
};

// Quit and ReturnToSender name no screen; "Quit Problem" can lead to Practice or Main Menu, and
// "Continue" only to Game Intro.
const ADSpecialTarget kSpecialTargets[] = {
    {"Quit", {}},
    {"ReturnToSender", {}},
    {"Quit Problem", {"Practice", "Main Menu"}},
    {"Continue", {"Game Intro"}},
};

// penna and penna2 load the same Pen.txt; texttool, diagram and tabell load no file, and the last
// three have no button and are switched on at once.
const ADToolRule kTools[] = {
    {"passare", TOOL_COMPASS, IMAGE_COMPASS_BUTTON, false, {"Passare.txt", "Passarben.txt"}},
    {"linjal", TOOL_RULER, IMAGE_RULER_BUTTON, false, {"Linjal.txt"}},
    {"gradskiva", TOOL_PROTRACTOR, IMAGE_PROTRACTOR_BUTTON, false, {"Grad.txt"}},
    {"sudd", TOOL_ERASER, IMAGE_ERASER_BUTTON, false, {"Erasor.txt"}},
    {"penna", TOOL_PEN, IMAGE_PEN_BUTTON, false, {"Pen.txt"}},
    {"penna2", TOOL_LINE_PEN, IMAGE_LINE_PEN_BUTTON, false, {"Pen.txt"}},
    {"texttool", TOOL_TEXT, IMAGE_TEXT_BUTTON, false, {}},
    {"calculator", TOOL_CALCULATOR, IMAGE_CALCULATOR_BUTTON, false, {"calculator.bmp", "calcbtnsdown.bmp"}},
    {"diagram", TOOL_DIAGRAM, IMAGE_NO_BUTTON, true, {}},
    {"excel", TOOL_SPREADSHEET, IMAGE_NO_BUTTON, true, {"excelhdr.bmp", "excelcell.bmp", "excelcellsel.bmp"}},
    {"tabell", TOOL_TABLE, IMAGE_NO_BUTTON, true, {}},
};

// Indexed by answer form type 0-6; form type 5, for instance, has 4 answer cells.
const int32_t kAnswerCells[] = {1, 2, 3, 3, 2, 4, 9};

// The last seven label the lines of the scoreboard.
const char* const kScreenLanguageTexts[] = {
    "Difficulty",  "Easy",       "Middle",    "Hard",       "of",          "UserName",  "UserPassWord",
    "ScorePoints", "ScoreQuick", "ScoreHits", "ScoreItems", "ScoreEnergy", "ScoreHelp", "ScoreAnswer"};

const char* const kFeedbackLanguageTexts[] = {"AnswerRight",    "AnswerWrong", "TryAgain",
                                              "TryAgainPoints", "Revealed",    "LoginFailed"};

// How each language writes decimals in the texts the pupil reads.
const ADNamedNumber kDecimalSigns[] = {{"Norwegian", ','}, {"English", '.'}};

// LevelData keys that name files relative to the level file's folder; Images and Animations also
// feed the id-file checks.
const char* const kLevelFileKeys[] = {"Images", "Animations", "Vollo", "Characters", "Ground", "Sound"};
// Keys of each PlaneN section, also relative to the level file's folder.
const char* const kPlaneFileKeys[] = {"Characters", "Tiles"};
const char* const kOverlayFileKeys[] = {"LivesFileName", "LivesFileNameGuda"};

} // namespace

std::span<const ADKeyRule> ADKeyRulesOf(ADSectionKind kind) {
    switch (kind) {
    case ADSectionKind::SCREEN:
        return kScreenKeys;
    case ADSectionKind::PROBLEM:
        return kProblemKeys;
    case ADSectionKind::QUICK_GENERAL:
        return kQuickGeneralKeys;
    case ADSectionKind::QUICK_TABLE:
        return kQuickTableKeys;
    }
    // Reached only for a value outside the four enumerators, which gets no keys.
    return {};
}

// Plain keys are tried first, so "TextX" in a problem section matches its own rule rather than the
// numbered "Text" list.
const ADKeyRule* ADFindKeyRule(ADSectionKind kind, const std::string& key, int32_t& number) {
    // Zero marks a plain key and is also what is left on every null return.
    number = 0;
    const std::span<const ADKeyRule> rules = ADKeyRulesOf(kind);
    for (const ADKeyRule& rule : rules) {
        // Only plain rules are tried here; the bare stem of a numbered rule never matches as a
        // whole key.
        if (rule.list == ADListRule::NONE && Cp1252EqualNoCase(key, rule.name)) {
            return &rule;
        }
    }
    // A numbered key: the name, then a number from 1 written without leading zeros.
    std::size_t digits = key.size();
    // Walks back over trailing digits: for "Text12", digits ends at 4, leaving the stem "Text" and
    // the number 12.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1])) != 0) {
        --digits;
    }
    // Rejects a key without a number ("Text"), one with a leading zero ("Text03") and one with
    // more than six digits, which keeps stoi well inside the int32_t range.
    if (digits == key.size() || key[digits] == '0' || key.size() - digits > 6) {
        return nullptr;
    }
    const std::string stem = key.substr(0, digits);
    for (const ADKeyRule& rule : rules) {
        if (rule.list != ADListRule::NONE && Cp1252EqualNoCase(stem, rule.name)) {
            // For "Menu.3" in a screen section, the stem "Menu." matches and number becomes 3.
            number = std::stoi(key.substr(digits));
            return &rule;
        }
    }
    return nullptr;
}

std::span<const ADNamedNumber> ADScreenTypes() {
    return kScreenTypes;
}

// Case-insensitive: "Book" gives 3, and an unknown word gives -1.
int32_t ADScreenTypeOf(const std::string& value) {
    for (const ADNamedNumber& type : kScreenTypes) {
        if (Cp1252EqualNoCase(value, type.name)) {
            return type.number;
        }
    }
    return -1;
}

std::span<const char* const> ADActionWords() {
    return kActionWords;
}

std::span<const ADSpecialTarget> ADSpecialTargets() {
    return kSpecialTargets;
}

const ADSpecialTarget* ADFindSpecialTarget(const std::string& target) {
    for (const ADSpecialTarget& special : kSpecialTargets) {
        // Exact comparison: case and spaces must match, unlike tool and screen type names.
        if (target == special.name) {
            return &special;
        }
    }
    return nullptr;
}

std::span<const ADToolRule> ADTools() {
    return kTools;
}

const ADToolRule* ADFindTool(const std::string& name) {
    // Blanks are trimmed first, so " Linjal " matches "linjal".
    const std::string trimmed = TrimBlanks(name);
    for (const ADToolRule& tool : kTools) {
        if (Cp1252EqualNoCase(trimmed, tool.name)) {
            return &tool;
        }
    }
    return nullptr;
}

int32_t ADAnswerCellsOf(int32_t formType) {
    // A type outside 0-6 gives 0 cells rather than reading past the table.
    if (formType < 0 || formType >= static_cast<int32_t>(std::size(kAnswerCells))) {
        return 0;
    }
    return kAnswerCells[formType];
}

std::span<const char* const> ADScreenLanguageTexts() {
    return kScreenLanguageTexts;
}

std::span<const char* const> ADFeedbackLanguageTexts() {
    return kFeedbackLanguageTexts;
}

std::span<const char* const> ADLevelFileKeys() {
    return kLevelFileKeys;
}

std::span<const char* const> ADPlaneFileKeys() {
    return kPlaneFileKeys;
}

std::span<const char* const> ADOverlayFileKeys() {
    return kOverlayFileKeys;
}

std::string ADToolNames() {
    std::string names;
    for (const ADToolRule& tool : kTools) {
        // Comma-separated in table order: "passare, linjal, gradskiva, ...".
        names += (names.empty() ? "" : ", ") + std::string(tool.name);
    }
    return names;
}

// Case-insensitive: "english" gives '.', and a language not in kDecimalSigns gives 0.
char ADDecimalSignOf(const std::string& language) {
    for (const ADNamedNumber& sign : kDecimalSigns) {
        if (Cp1252EqualNoCase(language, sign.name)) {
            return static_cast<char>(sign.number);
        }
    }
    return 0;
}
