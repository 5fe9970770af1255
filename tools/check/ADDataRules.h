#pragma once
// What the game reads from its data files, as tables: the keys of each kind of file, the words and
// names the game knows (screen types, action words, special targets, tools, answer forms) and the
// pictures and animations it asks for by itself. The checker's other classes look everything up
// here, so a new key or tool is one line in ADDataRules.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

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
    QUICK_ANSWER,    // an answer of a quick problem, '#' marks the right one
    QUICK_LAYOUT,    // a quick-problem layout 1-5
    TEXT_NUMBERS,    // numbers n of the screen's own Text.n separated by '|'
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
enum class ADSectionKind { SCREEN, PROBLEM, QUICK_GENERAL, QUICK_TABLE };

std::span<const ADKeyRule> ADKeyRulesOf(ADSectionKind kind);

// The rule of a key in a section of the kind, and the n of a numbered key (0 for a plain key);
// null when the game does not read the key. Keys are compared without regard to case.
const ADKeyRule* ADFindKeyRule(ADSectionKind kind, const std::string& key, int32_t& number);

struct ADNamedNumber {
    const char* name;
    int32_t number;
};

// Screen types by "Type" value (compared without regard to case), with their numbers.
std::span<const ADNamedNumber> ADScreenTypes();
// Screen type numbers used by the checker.
enum ADScreenType : int32_t {
    ST_NONE = 0,
    ST_PROBLEM = 1,
    ST_PROBLEMARK = 2,
    ST_BOOK = 3,
    ST_PROBLEMINGRESS = 4,
    ST_PROBLEMFINISH = 5,
    ST_HELP = 6,
};
// The type number of a "Type" value, -1 for a word the game does not know (it shows type 0).
int32_t ADScreenTypeOf(const std::string& value);

// The action words that have an effect.
std::span<const char* const> ADActionWords();

// Targets that are not screen names: where the game goes instead, "" when the game ends.
struct ADSpecialTarget {
    const char* name;
    std::vector<const char*> leadsTo; // screens the target can lead to
};
std::span<const ADSpecialTarget> ADSpecialTargets();
const ADSpecialTarget* ADFindSpecialTarget(const std::string& target);

// The tools, by the names used in problem files and "Tool:" targets (compared after trimming,
// without regard to case).
struct ADToolRule {
    const char* name;
    int32_t kind;
    int32_t buttonImage;            // the picture of its button on an answer sheet; 0 none
    bool switchedOnAtOnce;          // on an answer sheet the tool is switched on, without button
    std::vector<const char*> files; // game files the tool loads
};
std::span<const ADToolRule> ADTools();
const ADToolRule* ADFindTool(const std::string& name);
// The tool names, for messages.
std::string ADToolNames();

// The answer cells of each answer form type 0-6.
int32_t ADAnswerCellsOf(int32_t formType);

// Pictures and animations the game shows by itself.
constexpr int32_t kQuickProblemBackground = 7999;
constexpr int32_t kQuickProblemTimer = 10;
constexpr int32_t kHelpForwardImage = 402;
constexpr int32_t kHelpBackImage = 403;
constexpr int32_t kCutSceneImage = 310;
constexpr int32_t kCalculatorButtonImage = 216;
// The pictures a "Character:" target gives image 310: Vollo's and Guda's cut scene.
constexpr const char* kCutSceneFiles[] = {"Graphics\\cutscene\\cs_vollo.tif",
                                          "Graphics\\cutscene\\cs_guda.tif"};

// The texts of a screens file's [Language] section that the screens build themselves.
std::span<const char* const> ADScreenLanguageTexts();
// The [Language] texts of the answer feedback (right and wrong marks, one more try, the expected answers
// shown, a refused log-in). They are optional: without them the screens behave as before, and with only
// some of them part of the feedback stays off.
std::span<const char* const> ADFeedbackLanguageTexts();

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
