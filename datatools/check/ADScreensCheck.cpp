/*
 * Checks one language's screens file and records what it finds in the shared language data. Check
 * first collects every screen name, meaning every section except [Global] and [Language], and
 * notes whether a practice screen exists. Target checks in any section rely on both, so this must
 * come first. It then checks [Global], the texts of [Language], each screen's keys by value kind,
 * and the screens the game reaches by fixed keys. Besides errors and warnings, it adds screen
 * names, problem sets, level files and quick-problem files to the language data for other checks.
 */
#include "ADScreensCheck.h"

#include <algorithm>
#include <map>
#include <span>

#include "ADDataRules.h"
#include "ADSectionCheck.h"
#include "Encoding.h"
#include "FieldOf.h"
#include "ParseInt.h"
#include "Trim.h"

namespace {
// The problem set of the test of ten, whose difficulty the teacher may set.
constexpr int32_t kTestProblemSet = 10;

// Only whether the text parses matters here; the parsed value is thrown away.
bool IsInteger(const std::string& text) {
    int32_t value = 0;
    return TryParseInt(text, value);
}

// Holds the state of one file's check. ADScreensCheck::Check creates it and calls Check once.
class ScreensFile {
public:
    ScreensFile(ADCheckContext& context, ADLanguageData& data, const ADDataFile& file)
        : context(context), data(data), file(file) {}

    void Check();

private:
    void CheckGlobal();
    void CheckLanguage();
    void CheckUsedTexts(const std::map<std::string, int32_t>& names, const ADDataPlace& section);
    void CheckFeedbackTexts(const std::map<std::string, int32_t>& names);
    void CheckTextGroup(const std::map<std::string, int32_t>& names, std::span<const char* const> group,
                        const std::string& effect);
    void CheckScreen(const std::string& screen);
    void CheckValue(const std::string& screen, int32_t type, const ADReadKey& key);
    // One check per kind of value (or per group of kinds read alike).
    void RequireIntegers(const ADReadKey& key, std::initializer_list<int> indices, const char* names);
    void CheckImageId(const ADReadKey& key);
    void CheckScreenType(const ADReadKey& key);
    void CheckActionWords(const ADReadKey& key);
    void CheckNextTargets(const ADReadKey& key);
    void CheckPictureItem(const ADReadKey& key);
    void CheckNumberFields(const ADReadKey& key);
    void CheckMenuEntry(const std::string& screen, int32_t type, const ADReadKey& key);
    void CheckProblemSet(const ADReadKey& key);
    void CheckTextNumbers(const std::string& screen, const ADReadKey& key);
    void CheckFileValue(const std::string& screen, const ADReadKey& key);
    void CheckImplicitTargets(const std::string& screen, int32_t type);

    // A target the game goes to directly (Next, Esc, Prev, menus).
    void CheckTarget(const ADDataPlace& place, const std::string& target);
    // A target of a mouse area or picture menu entry (the screen's PerformAction).
    void CheckAction(const ADDataPlace& place, const std::string& target, int32_t type);
    void RequireScreen(const ADDataPlace& place, const std::string& name, const std::string& why, bool error);
    void RequireImage(const ADDataPlace& place, int32_t id, const std::string& why = "");
    void CheckPosition(const ADDataPlace& place, const std::string& field, bool move, const char* axis);

    ADCheckContext& context;
    ADLanguageData& data;
    const ADDataFile& file;
    std::set<std::string> implicitTold; // keys and arrows that lead nowhere are told once per file
    bool practiceRoom = false;          // a screen of type practice exists, so practice mode can start
};

// The first loop must finish before any RequireScreen or CheckTarget call, since those look names
// up in data.screens and read practiceRoom.
void ScreensFile::Check() {
    const ADIniTable& ini = file.Ini();
    ADSectionCheck::CheckRepeatedSections(context, file);
    for (const std::string& section : ini.SectionNames()) {
        if (!Cp1252EqualNoCase(section, "Global") && !Cp1252EqualNoCase(section, "Language")) {
            // Names are stored as written. Lookups in RequireScreen are exact, so a difference in
            // case only earns a hint.
            data.screens.insert(section);
            // The type word is compared without case, so "Practice" also opens practice mode.
            practiceRoom = practiceRoom || Cp1252EqualNoCase(ini.ReadString(section, "Type", ""), "practice");
        }
    }
    CheckGlobal();
    CheckLanguage();
    for (const std::string& section : ini.SectionNames()) {
        if (!Cp1252EqualNoCase(section, "Global") && !Cp1252EqualNoCase(section, "Language")) {
            CheckScreen(section);
        }
    }
    // This runs after all sections are known, so an "Error" section anywhere in the file satisfies
    // it.
    if (data.screens.count("Error") == 0) {
        context.Error({file.Name(), 0},
                      "there is no screen \"Error\": a target that names no screen then leaves "
                      "the pupil without a screen");
    }
    // Keys that work on every screen.
    const ADDataPlace global{file.Name(), file.SectionLine("Global")};
    // These are warnings (error is false), told once per reason and name. Both F7/F8 entries share
    // a reason but differ in target, so each is told.
    const std::pair<const char*, const char*> keys[] = {
        {"F7 and F8 lead", "Cheat On"}, {"F7 and F8 lead", "Cheat Off"}, {"F9 leads", "Debug Select Level"}};
    for (const auto& [how, target] : keys) {
        RequireScreen(global, target, std::string(how) + " to ", false);
    }
}

void ScreensFile::CheckGlobal() {
    const ADIniTable& ini = file.Ini();
    if (!ini.SectionExists("Global")) {
        context.Error({file.Name(), 0},
                      "section [Global] is missing: the game starts at \"Quit\" and ends at once");
        return;
    }
    // Every key other than Start is reported. An entry with an empty key is a line without '=', so
    // its raw text is quoted instead.
    for (const ADIniTable::Entry& entry : ini.SectionEntries("Global")) {
        if (!Cp1252EqualNoCase(entry.key, "Start")) {
            context.Error({file.Name(), entry.line}, "unknown key " +
                                                         ADQuote(entry.key.empty() ? entry.text : entry.key) +
                                                         ": [Global] has only \"Start\"");
        }
    }
    const std::string start = ini.ReadString("Global", "Start", "");
    if (start.empty()) {
        context.Error({file.Name(), file.SectionLine("Global")},
                      "[Global] has no \"Start\": the game starts at \"Quit\" and ends at once");
    } else {
        // A bad Start is an error rather than a warning, because the game cannot begin anywhere
        // useful.
        RequireScreen(ADSectionCheck::PlaceOf(file, "Global", "Start"), start, "the game starts at ", true);
    }
}

void ScreensFile::CheckLanguage() {
    const ADIniTable& ini = file.Ini();
    if (!ini.SectionExists("Language")) {
        context.Error({file.Name(), 0}, "section [Language] is missing: the screens show the names of their "
                                        "texts instead (\"Difficulty\", \"Easy\", ...)");
        return;
    }
    std::map<std::string, int32_t> names; // folded name -> line
    for (const ADIniTable::Entry& entry : ini.SectionEntries("Language")) {
        const ADDataPlace place{file.Name(), entry.line};
        // Text lines have the form "name|text". A line with '=' but no '|' parses as key=value, so
        // the message rebuilds it in the '|' form. Lines with neither have an empty key.
        if (entry.text.find('|') == std::string::npos) {
            if (!entry.key.empty()) {
                context.Error(place, "write " + ADQuote(entry.key + "|" + entry.value) +
                                         ": with '=' the game shows the text with a '=' at its end");
            } else {
                context.Error(place, "the line has no '|' between name and text: the game never finds it");
            }
            continue;
        }
        const std::string name = FieldOf(entry.text, 0, '|');
        // Names are folded to lower case, so "Easy" and "easy" collide. The map keeps the first
        // line, which the warning quotes.
        const auto [first, added] = names.emplace(Cp1252ToLower(name), entry.line);
        if (!added) {
            context.Warning(place, "text " + ADQuote(name) + " repeats line " +
                                       std::to_string(first->second) + ": the game takes the first");
        } else if (FieldOf(entry.text, 1, '|').empty()) {
            context.Error(place, "text " + ADQuote(name) + " is empty: the game shows its name instead");
        }
    }
    const ADDataPlace section{file.Name(), file.SectionLine("Language")};
    // These texts are required in every screens file. Each missing one is an error at the
    // [Language] header.
    for (const char* name : kScreenLanguageTexts) {
        if (names.count(Cp1252ToLower(name)) == 0) {
            context.Error(section, "text " + ADQuote(name) + " is missing: the game shows its name instead");
        }
    }
    CheckUsedTexts(names, section);
}

// The texts that only some screens need: required or recommended when a screen of the file uses them.
void ScreensFile::CheckUsedTexts(const std::map<std::string, int32_t>& names, const ADDataPlace& section) {
    // One pass over every section, [Global] and [Language] included, sets a flag for each feature
    // some screen uses. The texts of a feature are then demanded only when its flag is set: errors
    // for celebration and test results, warnings for the others.
    const ADIniTable& ini = file.Ini();
    bool testResults = false;
    bool scoreboard = false;
    bool login = false;
    bool testIngress = false;
    bool celebration = false;
    for (const std::string& screen : ini.SectionNames()) {
        testResults = testResults || !ini.ReadString(screen, "TestResults", "").empty();
        scoreboard = scoreboard || Cp1252EqualNoCase(ini.ReadString(screen, "Type", ""), "scoreboard");
        celebration = celebration || ADScreenTypeOf(ini.ReadString(screen, "Type", "")) == SCREEN_CELEBRATION;
        const std::vector<std::string> words = ADListFields(ini.ReadString(screen, "Action", ""), 10);
        // Log-in counts only when a screen's Action list holds kActionUserSelect as an exact word.
        login = login || std::find(words.begin(), words.end(), kActionUserSelect) != words.end();
        // Problem is trimmed and compared as text. " 10 " counts as the test, but "010" does not.
        testIngress = testIngress ||
                      (Cp1252EqualNoCase(ini.ReadString(screen, "Type", ""), "problemingress") &&
                       TrimBlanks(ini.ReadString(screen, "Problem", "")) == std::to_string(kTestProblemSet));
    }
    // Optional: what the teacher's choices of Setup show on the log-in screen.
    for (const char* name : kLoginNamesTexts) {
        if (login && names.count(Cp1252ToLower(name)) == 0) {
            context.Warning(section, "text " + ADQuote(name) +
                                         " is missing: with the pupils' names to click (Setup) the log-in "
                                         "screen has no words for it");
        }
    }
    if (testIngress && names.count(Cp1252ToLower(kTextTeacherDifficulty)) == 0) {
        context.Warning(section, "text " + ADQuote(kTextTeacherDifficulty) +
                                     " is missing: with the test's difficulty set in Setup its introduction "
                                     "says \"" +
                                     std::string(kTextDifficulty) + "\" instead");
    }
    for (const char* name : kCelebrationTexts) {
        if (celebration && names.count(Cp1252ToLower(name)) == 0) {
            context.Error(section,
                          "text " + ADQuote(name) +
                              " is missing: the celebration screen shows the adventure's totals with it");
        }
    }
    if (testResults) {
        for (const char* name : ADTestResultTexts()) {
            if (names.count(Cp1252ToLower(name)) == 0) {
                context.Error(section, "text " + ADQuote(name) +
                                           " is missing: \"TestResults\" lists the test's questions with it");
            }
        }
    }
    // Optional: without them the scoreboard shows its lines alone.
    for (const char* name : kScoreboardOptionalTexts) {
        if (scoreboard && names.count(Cp1252ToLower(name)) == 0) {
            context.Warning(section,
                            "text " + ADQuote(name) +
                                " is missing: the scoreboard shows no title or no words on its lines");
        }
    }
    CheckFeedbackTexts(names);
}

// Each group is judged on its own, so a screens file can give feedback texts without drawing
// texts.
void ScreensFile::CheckFeedbackTexts(const std::map<std::string, int32_t>& names) {
    CheckTextGroup(names, ADFeedbackLanguageTexts(), "the answer feedback that uses it stays off");
    CheckTextGroup(names, ADDrawingLanguageTexts(), "a judged drawing is not written about");
}

// Texts that go together: with one of them given, each missing one is reported.
void ScreensFile::CheckTextGroup(const std::map<std::string, int32_t>& names,
                                 std::span<const char* const> group, const std::string& effect) {
    // All or nothing: if no text of the group is given, nothing is said. In a group of three with
    // one present, the other two each get a warning.
    const bool any = std::any_of(group.begin(), group.end(),
                                 [&](const char* name) { return names.count(Cp1252ToLower(name)) != 0; });
    if (!any) {
        return;
    }
    for (const char* name : group) {
        if (names.count(Cp1252ToLower(name)) == 0) {
            context.Warning({file.Name(), file.SectionLine("Language")},
                            "text " + ADQuote(name) + " is missing: " + effect +
                                " (see docs/writing-problems.md)");
        }
    }
}

// The section rules return the keys they read, and each is dispatched by value kind. Section-wide
// rules follow, and finally the screens the type implies.
void ScreensFile::CheckScreen(const std::string& screen) {
    const ADIniTable& ini = file.Ini();
    const std::vector<ADReadKey> keys =
        ADSectionCheck::Check(context, file, screen, ADSectionKind::SCREEN, ADDecimalSignOf(data.language));
    const std::string typeValue = ini.ReadString(screen, "Type", "");
    // A result below SCREEN_PLAIN, such as the negative one for an unknown word, is lifted to
    // SCREEN_PLAIN. The rest of the screen is then checked as plain, and CheckScreenType reports
    // the word.
    const int32_t type =
        typeValue.empty() ? SCREEN_PLAIN : std::max<int32_t>(ADScreenTypeOf(typeValue), SCREEN_PLAIN);
    for (const ADReadKey& key : keys) {
        CheckValue(screen, type, key);
    }
    const ADDataPlace header{file.Name(), file.SectionLine(screen)};
    if ((type == SCREEN_PROBLEM || type == SCREEN_PROBLEMARK || type == SCREEN_PROBLEMINGRESS) &&
        ini.ReadString(screen, "Problem", "").empty()) {
        context.Error(header, "a screen of type " + ADQuote(typeValue) +
                                  " needs \"Problem\" (the problem set): without it no problem is shown");
    }
    // Menu.1 is the entry checked, so a menu starting at Menu.2 is also warned about.
    if (!ini.ReadString(screen, "Menu", "").empty() && ini.ReadString(screen, "Menu.1", "").empty()) {
        context.Warning(ADSectionCheck::PlaceOf(file, screen, "Menu"),
                        "the menu has no entries (\"Menu.1\")");
    }
    const std::string actions = ini.ReadString(screen, "Action", "");
    const std::vector<std::string> words = ADListFields(actions, 10);
    // A name of six characters or fewer, such as "Start", is warned about. So is one whose tail is
    // not a number, such as "Karta X". "Karta 2" gives a tail of "2" and passes.
    int32_t map = 0;
    if (std::find(words.begin(), words.end(), "SaveState") != words.end() &&
        (screen.size() <= 6 || !TryParseInt(screen.substr(6), map))) {
        context.Warning(
            ADSectionCheck::PlaceOf(file, screen, "Action"),
            "\"SaveState\" stores the map number written from the 7th character of the screen's name "
            "(\"Karta 2\" stores 2): " +
                ADQuote(screen) + " stores 1");
    }
    CheckImplicitTargets(screen, type);
}

// Checks screens the game reaches through fixed names rather than targets written in the file.
// Most are warnings, told once per reason and name. The help arrows' screens are errors.
void ScreensFile::CheckImplicitTargets(const std::string& screen, int32_t type) {
    const ADDataPlace header{file.Name(), file.SectionLine(screen)};
    if (type == SCREEN_BOOK) {
        RequireScreen(header, "Book Index", "key 0 on a book page leads to ", false);
        // Digit 1 leads to "Book Chapter1_1", and so on up to "Book Chapter9_1".
        for (int digit = 1; digit <= 9; ++digit) {
            const std::string target = "Book Chapter" + std::to_string(digit) + "_1";
            RequireScreen(header, target, "key " + std::to_string(digit) + " on a book page leads to ",
                          false);
        }
    }
    // The chapter of "Problem n" and "Level n" screens (of a work sheet: its problem set): F1 and a book
    // in the level open its first page.
    const bool problemScreen = type == SCREEN_PROBLEM || type == SCREEN_PROBLEMARK;
    const bool levelScreen = !file.Ini().ReadString(screen, "LevelData", "").empty();
    if (problemScreen || levelScreen) {
        // "Problem " is searched first. The chapter is read from the two characters after the
        // match. "Problem 3" gives "3", so 3. "Level 12" gives "12", which is out of range.
        std::size_t at = screen.find("Problem ");
        std::size_t skip = 8;
        if (at == std::string::npos) {
            at = screen.find("Level ");
            skip = 6;
        }
        int32_t chapter = -1;
        if (at != std::string::npos) {
            chapter = ParseInt(TrimBlanks(screen.substr(at + skip, 2)), -1);
        }
        // The screen's Problem value overrides the chapter from the name. The name's chapter, or
        // -1, is ParseInt's fallback.
        if (type == SCREEN_PROBLEMARK) {
            // F1 on a work sheet opens the chapter of its problem's set.
            chapter = ParseInt(TrimBlanks(file.Ini().ReadString(screen, "Problem", "")), chapter);
        }
        // No number (-1) or a number past 9 sends the page to "Book Index". For example, "Level
        // 12" gives "Book Index".
        const std::string page =
            chapter >= 0 && chapter <= 9 ? "Book Chapter" + std::to_string(chapter) + "_1" : "Book Index";
        RequireScreen(header, page, problemScreen ? "F1 leads to " : "a book in the level leads to ", false);
    }
    if (problemScreen) {
        RequireScreen(header, "Help", "F2 leads to ", false);
    }
    // The page buttons and their images are needed only when PageButtons is set to something other
    // than 0.
    if (type == SCREEN_BOOK && file.Ini().ReadInteger(screen, "PageButtons", 0) != 0) {
        RequireImage(header, kBookForwardImage, " (the book page's next-page button)");
        RequireImage(header, kBookBackImage, " (the book page's previous-page button)");
        RequireImage(header, kBookContentsImage, " (the book page's contents button)");
        RequireScreen(header, kBookContents, "the book page's contents button leads to ", false);
    }
    if (type == SCREEN_HELP) {
        RequireImage(header, kHelpForwardImage, " (the help pages' forward arrow)");
        RequireImage(header, kHelpBackImage, " (the help pages' back arrow)");
        RequireScreen(header, "Help", "the help arrows lead to ", true);
        RequireScreen(header, "Help Page", "the help arrows lead to ", true);
    }
}

// Value kinds not listed need no check beyond the ones ADSectionCheck already ran.
void ScreensFile::CheckValue(const std::string& screen, int32_t type, const ADReadKey& key) {
    switch (key.rule->kind) {
    case ADValueKind::IMAGE_ID:
        CheckImageId(key);
        break;
    case ADValueKind::SCREEN_TYPE:
        CheckScreenType(key);
        break;
    case ADValueKind::ACTIONS:
        CheckActionWords(key);
        break;
    case ADValueKind::TARGETS:
        CheckNextTargets(key);
        break;
    case ADValueKind::TARGET:
        CheckTarget(key.place, key.value);
        break;
    case ADValueKind::IMAGE_ITEM:
    case ADValueKind::ANIM_ITEM:
        CheckPictureItem(key);
        break;
    case ADValueKind::TEXT_ITEM:
    case ADValueKind::MENU:
    case ADValueKind::POSITION:
    case ADValueKind::TEXT_INPUT:
        CheckNumberFields(key);
        break;
    case ADValueKind::MENU_ITEM:
    case ADValueKind::MOUSE_ITEM:
    case ADValueKind::IMAGE_MENU_ITEM:
        CheckMenuEntry(screen, type, key);
        break;
    case ADValueKind::PROBLEM_SET:
        CheckProblemSet(key);
        break;
    case ADValueKind::TEXT_NUMBERS:
        CheckTextNumbers(screen, key);
        break;
    case ADValueKind::FILE_NAME:
    case ADValueKind::LEVEL_FILE:
    case ADValueKind::QUICK_FILE:
        CheckFileValue(screen, key);
        break;
    default:
        break;
    }
}

// Empty fields pass. Only the first bad field per key is reported, with a 1-based number.
// "Hi|10|x" checked on indices 1 to 4 reports field 3, "x".
void ScreensFile::RequireIntegers(const ADReadKey& key, std::initializer_list<int> indices,
                                  const char* names) {
    for (const int index : indices) {
        const std::string field = FieldOf(key.value, index, '|');
        if (!field.empty() && !IsInteger(field)) {
            context.Error(key.place, ADQuote(key.key) + " is " + names + ": field " +
                                         std::to_string(index + 1) + " " + ADQuote(field) +
                                         " is not a whole number");
            return;
        }
    }
}

void ScreensFile::CheckImageId(const ADReadKey& key) {
    int32_t id = 0;
    // An id of 0 passes without a lookup; any other id must be in the image list.
    if (!TryParseInt(key.value, id)) {
        context.Error(key.place, ADQuote(key.key) + " must be an image id, not " + ADQuote(key.value));
    } else if (id != 0) {
        RequireImage(key.place, id);
    }
}

void ScreensFile::CheckScreenType(const ADReadKey& key) {
    // A non-negative result means the word is known. Otherwise the message lists every word of
    // kScreenTypeNames, comma-separated.
    if (ADScreenTypeOf(key.value) >= 0) {
        return;
    }
    std::string known;
    for (const ADScreenTypeName& t : kScreenTypeNames) {
        known += (known.empty() ? "" : ", ") + std::string(t.word);
    }
    context.Error(key.place, "unknown screen type " + ADQuote(key.value) + " (known: " + known + ")");
}

void ScreensFile::CheckActionWords(const ADReadKey& key) {
    const std::vector<std::string> words = ADListFields(key.value);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // At the first word past kMaxScreenActions, one warning is given and the loop stops, so
        // unknown words after that point are not reported.
        if (i == static_cast<std::size_t>(kMaxScreenActions)) {
            context.Warning(key.place,
                            "only the first " + std::to_string(kMaxScreenActions) + " action words are read");
            break;
        }
        const std::span<const char* const> known = kActionWords;
        if (std::find_if(known.begin(), known.end(), [&](const char* w) { return words[i] == w; }) !=
            known.end()) {
            continue;
        }
        // An exact match passes. A word that differs only in case or surrounding blanks is still
        // an error, but the message suggests the known word.
        const auto similar = std::find_if(known.begin(), known.end(), [&](const char* w) {
            return Cp1252EqualNoCase(TrimBlanks(words[i]), w);
        });
        context.Error(key.place,
                      "unknown action word " + ADQuote(words[i]) +
                          (similar != known.end() ? " (did you mean " + ADQuote(*similar) + "?)" : ""));
    }
}

void ScreensFile::CheckNextTargets(const ADReadKey& key) {
    // Only the first three fields are targets, and empty ones are skipped. "A||B" checks A and B.
    for (int i = 0; i < 3; ++i) {
        const std::string target = FieldOf(key.value, i, '|');
        if (!target.empty()) {
            CheckTarget(key.place, target);
        }
    }
    if (ADFieldCount(key.value) > 3) {
        context.Warning(key.place, "\"Next\" has at most three targets; the rest is ignored");
    }
}

// Image|x|y and Anim|x|y: the id must be known; only an image may move.
void ScreensFile::CheckPictureItem(const ADReadKey& key) {
    const std::string id = FieldOf(key.value, 0, '|');
    const bool image = key.rule->kind == ADValueKind::IMAGE_ITEM;
    // RequireIntegers reports a non-numeric id, so the lookups below run only for a number.
    RequireIntegers(key, {0}, "id|x|y");
    if (image && IsInteger(id)) {
        RequireImage(key.place, ParseInt(id, 0));
    } else if (!image && IsInteger(id) && data.animationIds.count(ParseInt(id, 0)) == 0) {
        context.Error(key.place, "animation id " + id + " is not in animfile.txt");
    }
    // Only an image may use MOVE:. An animation's position must be a number or CENTER.
    CheckPosition(key.place, FieldOf(key.value, 1, '|'), image, "x");
    CheckPosition(key.place, FieldOf(key.value, 2, '|'), image, "y");
}

void ScreensFile::CheckNumberFields(const ADReadKey& key) {
    switch (key.rule->kind) {
    case ADValueKind::TEXT_ITEM:
        RequireIntegers(key, {1, 2, 3, 4}, "text|x|y|size|colour");
        break;
    case ADValueKind::MENU:
        RequireIntegers(key, {0, 1, 2, 3}, "a|b|x|y");
        break;
    case ADValueKind::POSITION:
        RequireIntegers(key, {0, 1}, "x|y");
        break;
    case ADValueKind::TEXT_INPUT: {
        RequireIntegers(key, {0, 1, 2}, "x|y|type");
        const std::string form = FieldOf(key.value, 2, '|');
        // A form type for which ADAnswerCellsOf gives 0 is reported as nonexistent.
        if (IsInteger(form) && ADAnswerCellsOf(ParseInt(form, 0)) == 0) {
            context.Error(key.place, "answer form type " + form + " does not exist (0 to 6)");
        }
        break;
    }
    default:
        break;
    }
}

// Menu.n (label|target), Mouse.n (left|top|right|bottom|target) and ImageMenu.n (id|x|y|target|mark).
void ScreensFile::CheckMenuEntry(const std::string& screen, int32_t type, const ADReadKey& key) {
    auto field = [&](int index) { return FieldOf(key.value, index, '|'); };
    if (key.rule->kind == ADValueKind::MENU_ITEM) {
        // Menu.n without Menu is an error even when its target is valid, and the target is then
        // not checked.
        if (file.Ini().ReadString(screen, "Menu", "").empty()) {
            context.Error(key.place, ADQuote(key.key) + " is never read: the screen has no \"Menu\"");
        } else if (field(1).empty()) {
            context.Error(key.place, "the menu entry has no target (label|target)");
        } else {
            CheckTarget(key.place, field(1));
        }
    } else if (key.rule->kind == ADValueKind::MOUSE_ITEM) {
        RequireIntegers(key, {0, 1, 2, 3}, "left|top|right|bottom|target");
        if (field(4).empty()) {
            context.Error(key.place, "the mouse area has no target (left|top|right|bottom|target)");
        } else {
            // Mouse areas and picture menus go through CheckAction with the screen type, because
            // what a click does depends on the type.
            CheckAction(key.place, field(4), type);
        }
    } else {
        RequireIntegers(key, {0, 1, 2}, "id|x|y|target|mark");
        if (IsInteger(field(0))) {
            RequireImage(key.place, ParseInt(field(0), 0));
        }
        if (field(3).empty()) {
            context.Error(key.place, "the picture menu entry has no target (id|x|y|target|mark)");
        } else {
            CheckAction(key.place, field(3), type);
        }
        // The mark is compared without case, so "current" also selects.
        if (!field(4).empty() && !Cp1252EqualNoCase(field(4), "CURRENT")) {
            context.Warning(key.place,
                            "the mark " + ADQuote(field(4)) + " means nothing: only \"CURRENT\" selects");
        }
    }
}

void ScreensFile::CheckProblemSet(const ADReadKey& key) {
    int32_t set = 0;
    // The value must be a whole number of at least 1. Only valid sets are recorded in
    // data.problemSets with the place that names them.
    if (!TryParseInt(key.value, set) || set < 1) {
        context.Error(key.place,
                      "\"Problem\" must be the number of a problem set, not " + ADQuote(key.value));
    } else {
        data.problemSets.emplace(set, key.place);
    }
}

void ScreensFile::CheckTextNumbers(const std::string& screen, const ADReadKey& key) {
    // Blanks are trimmed before the lookup, so " 2" must match a "Text.2" key of the same screen.
    for (const std::string& number : ADListFields(key.value)) {
        if (!IsInteger(number)) {
            context.Error(key.place, ADQuote(key.key) + " names texts by number, not " + ADQuote(number));
        } else if (file.Ini().ReadString(screen, "Text." + TrimBlanks(number), "").empty()) {
            context.Error(key.place, ADQuote(key.key) + " names \"Text." + TrimBlanks(number) +
                                         "\", which the screen does not have");
        }
    }
}

void ScreensFile::CheckFileValue(const std::string& screen, const ADReadKey& key) {
    if (key.rule->kind == ADValueKind::FILE_NAME) {
        // Level and quick-problem files are recorded only when RequireFile returns true. A
        // quick-problem file is recorded under its screen's name.
        context.RequireFile(key.place, "file", key.value);
    } else if (key.rule->kind == ADValueKind::LEVEL_FILE) {
        if (context.RequireFile(key.place, "level file", key.value)) {
            data.levelFiles.emplace(key.value, key.place);
        }
    } else {
        if (context.RequireFile(key.place, "quick-problem file", key.value)) {
            data.quickFiles.emplace(screen, key.value);
        }
        // The panel image and the timer animation are demanded whether or not the quick-problem
        // file exists.
        RequireImage(key.place, kQuickProblemBackground, " (the quick problems' panel)");
        if (data.animationIds.count(kQuickProblemTimer) == 0) {
            context.Error(key.place, "animation id " + std::to_string(kQuickProblemTimer) +
                                         " (the quick problems' timer) is not in animfile.txt");
        }
    }
}

// Accepts an empty value, a whole number or CENTER (trimmed, any case). MOVE: is accepted only
// where move is true. Anything else is an error.
void ScreensFile::CheckPosition(const ADDataPlace& place, const std::string& field, bool move,
                                const char* axis) {
    if (field.empty() || IsInteger(field) || Cp1252EqualNoCase(TrimBlanks(field), "CENTER")) {
        return;
    }
    // Field 0 of the ':'-split is "MOVE", and fields 1 to 3 are start, end and speed. Empty parts
    // pass, so "MOVE:" alone is accepted. "MOVE:10:200:x" is reported for its "x".
    if (move && field.size() >= 5 && Cp1252EqualNoCase(field.substr(0, 5), "MOVE:")) {
        for (int i = 1; i <= 3; ++i) {
            const std::string part = FieldOf(field, i, ':');
            if (!part.empty() && !IsInteger(part)) {
                context.Error(place, std::string(axis) + " " + ADQuote(field) +
                                         ": MOVE: takes whole numbers start:end:speed");
                return;
            }
        }
        return;
    }
    context.Error(place, std::string(axis) + " must be a whole number" +
                             (move ? ", CENTER or MOVE:start:end:speed" : " or CENTER") + ", not " +
                             ADQuote(field));
}

// The lookup is exact. Screens differing only in case or outer blanks give a hint, and the last
// such screen found wins. A Tool: or Character: name replaces that hint. Errors are always
// reported, while warnings go through implicitTold.
void ScreensFile::RequireScreen(const ADDataPlace& place, const std::string& name, const std::string& why,
                                bool error) {
    if (data.screens.count(name) != 0) {
        return;
    }
    std::string hint;
    for (const std::string& screen : data.screens) {
        if (Cp1252EqualNoCase(TrimBlanks(screen), TrimBlanks(name))) {
            hint = " (screen names must match exactly: did you mean " + ADQuote(screen) + "?)";
        }
    }
    if (name.starts_with("Tool:") || name.starts_with("Character:")) {
        hint = " (only mouse areas and picture menus perform \"Tool:\" and \"Character:\" targets)";
    }
    const std::string message = why + ADQuote(name) + ", which names no screen" + hint;
    if (error) {
        context.Error(place, message);
    } else if (implicitTold.insert(why + name).second) {
        context.Warning(place, message);
    }
}

void ScreensFile::RequireImage(const ADDataPlace& place, int32_t id, const std::string& why) {
    // The message names data.idFileName, the list the ids were read from.
    if (data.imageIds.count(id) == 0) {
        context.Error(place, "image id " + std::to_string(id) + why + " is not in " + data.idFileName);
    }
}

void ScreensFile::CheckTarget(const ADDataPlace& place, const std::string& target) {
    // A special target must have every screen it can lead to. "Practice" is skipped when the file
    // has no practice screen. Any other target must itself be a screen.
    if (const ADSpecialTarget* special = ADFindSpecialTarget(target)) {
        for (const char* screen : special->leadsTo) {
            // "Practice" is where "Quit Problem" leads in practice mode, which only a practice room starts.
            if (practiceRoom || std::string(screen) != "Practice") {
                RequireScreen(place, screen, ADQuote(target) + " can lead to ", true);
            }
        }
        return;
    }
    RequireScreen(place, target, "the target ", true);
}

void ScreensFile::CheckAction(const ADDataPlace& place, const std::string& target, int32_t type) {
    // Tool: and Character: are tested before the screen-type rules, so they are accepted on help
    // and problemingress screens too. The tool name is the text after the five characters of
    // "Tool:".
    if (target.starts_with("Tool:")) {
        if (ADFindTool(target.substr(5)) == nullptr) {
            context.Error(place, "unknown tool " + ADQuote(target.substr(5)) +
                                     " (the tools: " + ADToolNames() + ")");
        }
        return;
    }
    if (target.starts_with("Character:")) {
        RequireImage(place, kCutSceneImage, " (the cut scene of the chosen character)");
        for (const char* picture : kCutSceneFiles) {
            context.RequireFile(place, "the cut scene picture", picture);
        }
        // Only these two exact spellings pass; "character:guda" gets the warning.
        if (target != "Character:Guda" && target != "Character:Vollo") {
            context.Warning(place, ADQuote(target) + " chooses Vollo: only \"Character:Guda\" chooses Guda");
        }
        return;
    }
    // On a help screen only "ReturnToSender" is checked as a target. HelpForward and HelpBack pass
    // silently, and anything else is warned about and not checked.
    if (type == SCREEN_HELP && target != "ReturnToSender") {
        if (target != "HelpForward" && target != "HelpBack") {
            context.Warning(place,
                            "on a help screen every target but \"ReturnToSender\" turns the help pages: " +
                                ADQuote(target) + " is not used");
        }
        return;
    }
    // The three difficulty words pass without being looked up as screens. Other targets are warned
    // about and never checked.
    if (type == SCREEN_PROBLEMINGRESS) {
        if (target != "Easy" && target != "Mid" && target != "Hard") {
            context.Warning(place, "on a problemingress screen a click leads to the default next; " +
                                       ADQuote(target) +
                                       " is not used (\"Easy\", \"Mid\", \"Hard\" choose the difficulty)");
        }
        return;
    }
    CheckTarget(place, target);
}

} // namespace

void ADScreensCheck::Check(ADCheckContext& context, ADLanguageData& data) {
    // A missing screens file is an error here, unlike quick-problem files, because nothing of the
    // language can be checked without it.
    const ADDataFile& file = context.File(data.screensFileName);
    if (!file.Exists()) {
        context.Error({data.screensFileName, 0},
                      "the screens file of the language " + data.language + " is missing");
        return;
    }
    ScreensFile(context, data, file).Check();
}
