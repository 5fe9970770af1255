/*
 * Holds the checker's tables as constant arrays and hands them out as spans, so callers look up
 * keys, targets, tools and decimal signs without touching the arrays. Key lookup tries the plain
 * keys of a section first, and only then reads a trailing number to find the stem of a numbered
 * key. Key names, screen types, tools and languages are matched without regard to case, but
 * special targets are matched exactly as written.
 */
#include "ADDataRules.h"

#include <algorithm>
#include <array>
#include <cctype>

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
    {"CompletedMenu.", K::MENU_ITEM, L::UNTIL_EMPTY, nullptr, 0, true},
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
    {"TestResults", K::POSITION},
    {"PageButtons", K::INTEGER},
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
    {"Figure", K::FIGURE_LINE, L::UNTIL_EMPTY, nullptr, 0, true},
    {"Formula", K::ANSWER_FORMULA, L::COUNTED, "Answers"},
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

// A level character's section of a plane's character list.
const ADKeyRule kLevelCharacterKeys[] = {
    {"CharID", K::INTEGER},
    {"FileName", K::TEXT},
    {"X", K::INTEGER},
    {"Y", K::INTEGER},
    {"Type", K::INTEGER},
    {"EnergyLoss", K::INTEGER},
    {"MoveType", K::INTEGER},
    {"SpeedX", K::INTEGER},
    {"SpeedY", K::INTEGER},
    {"Kickback", K::INTEGER},
    {"Loop", K::INTEGER},
    {"Perimeter.left", K::INTEGER},
    {"Perimeter.top", K::INTEGER},
    {"Perimeter.right", K::INTEGER},
    {"Perimeter.bottom", K::INTEGER},
    {"MoveBound.left", K::INTEGER},
    {"MoveBound.top", K::INTEGER},
    {"MoveBound.right", K::INTEGER},
    {"MoveBound.bottom", K::INTEGER},
    {"Points", K::INTEGER},
    {"StateWaiting", K::INTEGER},
    {"StateDisappear", K::INTEGER},
    {"StateCollision", K::INTEGER},
    {"StateMoveUp", K::INTEGER},
    {"StateMoveDown", K::INTEGER},
    {"StateMoveLeft", K::INTEGER},
    {"StateMoveRight", K::INTEGER},
    {"Pause", K::INTEGER},
    {"AnimDelay", K::INTEGER},
    {"StartFrame", K::INTEGER},
    {"Stompable", K::INTEGER},
};

// The Overlay section of a level file.
const ADKeyRule kOverlayKeys[] = {
    {"ScoreX", K::INTEGER},
    {"ScoreY", K::INTEGER},
    {"LivesX", K::INTEGER},
    {"LivesY", K::INTEGER},
    {"LivesSpacing", K::INTEGER},
    {"LivesFileName", K::FILE_NAME},
    {"LivesFileNameGuda", K::FILE_NAME},
    {"EnergyBarFileName", K::FILE_NAME},
    {"EnergyBarEmptyFileName", K::FILE_NAME},
    {"ScoreLabel", K::INTEGER},
};

// Each entry lists the screens the game can go to instead; Quit and ReturnToSender list none.
const ADSpecialTarget kSpecialTargets[] = {
    {"Quit", {}},
    {"ReturnToSender", {}},
    {"Quit Problem", {"Practice", "Main Menu"}},
    {"Continue", {"Game Intro"}},
};

// Indexed by answer form type: type 0 has 1 cell, type 5 has 4 and type 6 has 9.
const int32_t kAnswerCells[] = {1, 2, 3, 3, 2, 4, 9};

// How each language writes decimals in the texts the pupil reads.
const ADNamedNumber kDecimalSigns[] = {{"Norwegian", ','}, {"English", '.'}};

const char* const kLevelFileKeys[] = {"Images", "Animations", "Vollo", "Characters", "Ground", "Sound"};
const char* const kPlaneFileKeys[] = {"Characters", "Tiles"};
const char* const kOverlayFileKeys[] = {"LivesFileName", "LivesFileNameGuda", "EnergyBarFileName",
                                        "EnergyBarEmptyFileName"};

} // namespace

std::span<const ADKeyRule> ADKeyRulesOf(ADSectionKind kind) {
    // Every kind has a case; the empty span after the switch only answers a value outside the
    // enum.
    switch (kind) {
    case ADSectionKind::SCREEN:
        return kScreenKeys;
    case ADSectionKind::PROBLEM:
        return kProblemKeys;
    case ADSectionKind::QUICK_GENERAL:
        return kQuickGeneralKeys;
    case ADSectionKind::QUICK_TABLE:
        return kQuickTableKeys;
    case ADSectionKind::LEVEL_CHARACTER:
        return kLevelCharacterKeys;
    case ADSectionKind::OVERLAY:
        return kOverlayKeys;
    }
    return {};
}

const ADKeyRule* ADFindKeyRule(ADSectionKind kind, const std::string& key, int32_t& number) {
    // Reset first, so a plain key or a key with no rule leaves it 0.
    number = 0;
    const std::span<const ADKeyRule> rules = ADKeyRulesOf(kind);
    for (const ADKeyRule& rule : rules) {
        // Plain keys match whole names only, so "Time1" does not match "Time" and goes on to the
        // numbered search, where it finds nothing.
        if (rule.list == ADListRule::NONE && Cp1252EqualNoCase(key, rule.name)) {
            return &rule;
        }
    }
    // A numbered key: the name, then a number from 1 written without leading zeros.
    std::size_t digits = key.size();
    // Walks back over trailing digits: for "Text12" digits stops at 4, leaving the stem "Text" and
    // the number 12.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1])) != 0) {
        --digits;
    }
    // No digits, a leading zero ("Image.03") or more than six digits gives no rule; with six
    // digits at most, std::stoi below never sees more than 999999.
    if (digits == key.size() || key[digits] == '0' || key.size() - digits > 6) {
        return nullptr;
    }
    const std::string stem = key.substr(0, digits);
    // Only list rules match the stem, so "Menu1" finds neither "Menu" nor "Menu.", while "Menu.1"
    // finds "Menu.".
    for (const ADKeyRule& rule : rules) {
        if (rule.list != ADListRule::NONE && Cp1252EqualNoCase(stem, rule.name)) {
            number = std::stoi(key.substr(digits));
            return &rule;
        }
    }
    return nullptr;
}

int32_t ADScreenTypeOf(const std::string& value) {
    // Lowercased so the lookup ignores case; a word not in the table gives -1.
    const ADScreenTypeName* named = ADScreenTypeNamed(Cp1252ToLower(value));
    return named != nullptr ? named->type : -1;
}

std::span<const ADSpecialTarget> ADSpecialTargets() {
    return kSpecialTargets;
}

const ADSpecialTarget* ADFindSpecialTarget(const std::string& target) {
    for (const ADSpecialTarget& special : kSpecialTargets) {
        // Compared exactly, so "quit" is not "Quit".
        if (target == special.name) {
            return &special;
        }
    }
    return nullptr;
}

const ADToolEntry* ADFindTool(const std::string& name) {
    // Blanks around the name and its case are dropped before the lookup, so " X " and "x" name the
    // same tool.
    return ADToolNamed(Cp1252ToLower(TrimBlanks(name)));
}

int32_t ADAnswerCellsOf(int32_t formType) {
    // Types outside 0 to 6 give 0 cells instead of reading outside the table.
    if (formType < 0 || formType >= static_cast<int32_t>(std::size(kAnswerCells))) {
        return 0;
    }
    return kAnswerCells[formType];
}

std::span<const char* const> ADTestResultTexts() {
    return kTestResultTexts;
}

std::span<const char* const> ADFeedbackLanguageTexts() {
    return kFeedbackLanguageTexts;
}

std::span<const char* const> ADDrawingLanguageTexts() {
    return kDrawingLanguageTexts;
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
    for (const ADToolEntry& tool : kToolCatalogue) {
        // Joined with ", " in catalogue order, with nothing before the first name.
        names += (names.empty() ? "" : ", ") + std::string(tool.name);
    }
    return names;
}

char ADDecimalSignOf(const std::string& language) {
    for (const ADNamedNumber& sign : kDecimalSigns) {
        // Language names match without regard to case; a language not in the table falls through
        // to 0.
        if (Cp1252EqualNoCase(language, sign.name)) {
            return static_cast<char>(sign.number);
        }
    }
    return 0;
}
