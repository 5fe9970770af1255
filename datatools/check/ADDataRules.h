#pragma once
// What the game reads from its data files, as tables: the keys of each kind of file, the words and
// names the game knows (special targets, answer forms) and the pictures and animations it asks for by
// itself. The checker's other classes look everything up here, so a new key is one line in
// ADDataRules.cpp. The screen types, action words and tools are the game's own tables
// (ADScreenVocabulary.h, ADToolCatalogue.h), looked up here as the data writes them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ADScreenVocabulary.h"
#include "ADToolCatalogue.h"

// How the game reads the value of a key; each kind has one check.
enum class ADValueKind {
    INTEGER,         // a decimal number
    TEXT,            // free text
    IMAGE_ID,        // an image id of the first image cache; 0 means none
    SCREEN_TYPE,     // a word of ScreenTypes()
    ACTIONS,         // action words separated by '|'
    TARGETS,         // up to three targets separated by '|'
    TARGET,          // one target
    IMAGE_ITEM,      // id|x|y
    ANIM_ITEM,       // id|x|y
    TEXT_ITEM,       // text|x|y|size|colour
    MENU,            // a|b|x|y
    MENU_ITEM,       // label|target
    MOUSE_ITEM,      // left|top|right|bottom|target
    IMAGE_MENU_ITEM, // id|x|y|target|mark
    TEXT_INPUT,      // x|y|type
    PROBLEM_SET,     // the number of a problem set
    FILE_NAME,       // a file of the game data
    LEVEL_FILE,      // a level file
    QUICK_FILE,      // a quick-problem file
    FORM_TYPE,       // an answer form type 0-6
    TOOL_LIST,       // tool names separated by '|'
    PROBLEM_DATA,    // one data variant of a problem
    QUESTION_LINE,   // a line of the question (placeholders replaced)
    INGRESS_LINE,    // a line of the introduction (placeholders not replaced)
    HELP_LINE,       // a line of the help pages (placeholders replaced, "###" ends a page)
    SOLUTION_LINE,   // a line of the worked solution shown after the last wrong try (placeholders replaced)
    FIGURE_LINE,     // a figure the pupil is to draw, judged with the answer (placeholders replaced)
    ANSWER_FORMULA,  // answer n as a formula of the question values, for the checker only
    QUICK_ANSWER,    // an answer of a quick problem, '#' marks the right one
    QUICK_LAYOUT,    // a quick-problem layout 1-5
    TEXT_NUMBERS,    // numbers n of the screen's own Text.n separated by '|'
    POSITION,        // x|y
};

// How the numbers n of a numbered key are read.
enum class ADListRule {
    NONE,        // a plain key
    UNTIL_EMPTY, // n = 1, 2, ... until a key is missing or empty
    COUNTED,     // n = 1 ... the value of the count key
    FIXED,       // n = 1 ... a fixed number
};

struct ADKeyRule {
    const char* name; // the key, or the part before n of a numbered key
    ADValueKind kind;
    ADListRule list = ADListRule::NONE;
    const char* countKey = nullptr; // COUNTED: the key that holds the count
    int32_t fixedCount = 0;         // FIXED: the highest n
    bool languageText = false;      // shown to the pupil: every language must have it
};

// The kinds of section the checker knows.
enum class ADSectionKind { SCREEN, PROBLEM, QUICK_GENERAL, QUICK_TABLE, LEVEL_CHARACTER, OVERLAY };

std::span<const ADKeyRule> ADKeyRulesOf(ADSectionKind kind);

// The rule of a key in a section of the kind, and the n of a numbered key (0 for a plain key);
// null when the game does not read the key. Keys are compared without regard to case.
const ADKeyRule* ADFindKeyRule(ADSectionKind kind, const std::string& key, int32_t& number);

struct ADNamedNumber {
    const char* name;
    int32_t number;
};

// The type number of a "Type" value (compared without regard to case), -1 for a word the game does
// not know (it shows SCREEN_PLAIN).
int32_t ADScreenTypeOf(const std::string& value);

// Targets that are not screen names: where the game goes instead, "" when the game ends.
struct ADSpecialTarget {
    const char* name;
    std::vector<const char*> leadsTo; // screens the target can lead to
};
std::span<const ADSpecialTarget> ADSpecialTargets();
const ADSpecialTarget* ADFindSpecialTarget(const std::string& target);

// The tool of a name of the problem files or of a "Tool:" target (compared after trimming, without
// regard to case); null for a name the game does not know.
const ADToolEntry* ADFindTool(const std::string& name);
// The tool names, for messages.
std::string ADToolNames();

// The answer cells of each answer form type 0-6.
int32_t ADAnswerCellsOf(int32_t formType);

// The texts a screen with "TestResults" lists the test's questions with.
std::span<const char* const> ADTestResultTexts();
// The [Language] texts of the answer feedback (right and wrong marks, one more try, the expected answers
// shown, a refused log-in). They are optional: without them the screens behave as before, and with only
// some of them part of the feedback stays off.
std::span<const char* const> ADFeedbackLanguageTexts();
// The [Language] texts of a judged drawing (right, wrong with the figures named). Optional as well:
// without them the drawing is judged and traced, and nothing is written about it.
std::span<const char* const> ADDrawingLanguageTexts();

// The decimal sign texts of the language use (',' in Norwegian, '.' in English), 0 when unknown.
char ADDecimalSignOf(const std::string& language);

// The keys of the LevelData and plane sections of a level file that name files (relative to the
// level file's folder), and those of its Overlay section (used as given).
std::span<const char* const> ADLevelFileKeys();
std::span<const char* const> ADPlaneFileKeys();
std::span<const char* const> ADOverlayFileKeys();
// The key of a character file (key ':' value) that names its animation file (relative to the level
// file's folder).
constexpr const char* kCharacterAnimsKey = "Anims";
