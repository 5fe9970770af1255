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

bool IsInteger(const std::string& text) {
    int32_t value = 0;
    return TryParseInt(text, value);
}

class ScreensFile {
public:
    ScreensFile(ADCheckContext& context, ADLanguageData& data, const ADDataFile& file)
        : context(context), data(data), file(file) {}

    void Check();

private:
    void CheckGlobal();
    void CheckLanguage();
    void CheckFeedbackTexts(const std::map<std::string, int32_t>& names);
    void CheckScreen(const std::string& screen);
    void CheckValue(const std::string& screen, int32_t type, const ADReadKey& key);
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

void ScreensFile::Check() {
    const ADIniTable& ini = file.Ini();
    ADSectionCheck::CheckRepeatedSections(context, file);
    for (const std::string& section : ini.SectionNames()) {
        if (!Cp1252EqualNoCase(section, "Global") && !Cp1252EqualNoCase(section, "Language")) {
            data.screens.insert(section);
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
    if (data.screens.count("Error") == 0) {
        context.Error({file.Name(), 0},
                      "there is no screen \"Error\": a target that names no screen then leaves "
                      "the pupil without a screen");
    }
    // Keys that work on every screen.
    const ADDataPlace global{file.Name(), file.SectionLine("Global")};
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
        const auto [first, added] = names.emplace(Cp1252ToLower(name), entry.line);
        if (!added) {
            context.Warning(place, "text " + ADQuote(name) + " repeats line " +
                                       std::to_string(first->second) + ": the game takes the first");
        } else if (FieldOf(entry.text, 1, '|').empty()) {
            context.Error(place, "text " + ADQuote(name) + " is empty: the game shows its name instead");
        }
    }
    const ADDataPlace section{file.Name(), file.SectionLine("Language")};
    for (const char* name : kScreenLanguageTexts) {
        if (names.count(Cp1252ToLower(name)) == 0) {
            context.Error(section, "text " + ADQuote(name) + " is missing: the game shows its name instead");
        }
    }
    bool testResults = false;
    bool scoreboard = false;
    for (const std::string& screen : ini.SectionNames()) {
        testResults = testResults || !ini.ReadString(screen, "TestResults", "").empty();
        scoreboard = scoreboard || Cp1252EqualNoCase(ini.ReadString(screen, "Type", ""), "scoreboard");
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

void ScreensFile::CheckFeedbackTexts(const std::map<std::string, int32_t>& names) {
    const std::span<const char* const> feedback = ADFeedbackLanguageTexts();
    const bool any = std::any_of(feedback.begin(), feedback.end(),
                                 [&](const char* name) { return names.count(Cp1252ToLower(name)) != 0; });
    if (!any) {
        return;
    }
    for (const char* name : feedback) {
        if (names.count(Cp1252ToLower(name)) == 0) {
            context.Warning({file.Name(), file.SectionLine("Language")},
                            "text " + ADQuote(name) +
                                " is missing: the answer feedback that uses it stays off (see "
                                "docs/writing-problems.md)");
        }
    }
}

void ScreensFile::CheckScreen(const std::string& screen) {
    const ADIniTable& ini = file.Ini();
    const std::vector<ADReadKey> keys =
        ADSectionCheck::Check(context, file, screen, ADSectionKind::SCREEN, ADDecimalSignOf(data.language));
    const std::string typeValue = ini.ReadString(screen, "Type", "");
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
    if (!ini.ReadString(screen, "Menu", "").empty() && ini.ReadString(screen, "Menu.1", "").empty()) {
        context.Warning(ADSectionCheck::PlaceOf(file, screen, "Menu"),
                        "the menu has no entries (\"Menu.1\")");
    }
    const std::string actions = ini.ReadString(screen, "Action", "");
    const std::vector<std::string> words = ADListFields(actions, 10);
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

void ScreensFile::CheckImplicitTargets(const std::string& screen, int32_t type) {
    const ADDataPlace header{file.Name(), file.SectionLine(screen)};
    if (type == SCREEN_BOOK) {
        RequireScreen(header, "Book Index", "key 0 on a book page leads to ", false);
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
        if (type == SCREEN_PROBLEMARK) {
            // F1 on a work sheet opens the chapter of its problem's set.
            chapter = ParseInt(TrimBlanks(file.Ini().ReadString(screen, "Problem", "")), chapter);
        }
        const std::string page =
            chapter >= 0 && chapter <= 9 ? "Book Chapter" + std::to_string(chapter) + "_1" : "Book Index";
        RequireScreen(header, page, problemScreen ? "F1 leads to " : "a book in the level leads to ", false);
    }
    if (problemScreen) {
        RequireScreen(header, "Help", "F2 leads to ", false);
    }
    if (type == SCREEN_HELP) {
        RequireImage(header, kHelpForwardImage, " (the help pages' forward arrow)");
        RequireImage(header, kHelpBackImage, " (the help pages' back arrow)");
        RequireScreen(header, "Help", "the help arrows lead to ", true);
        RequireScreen(header, "Help Page", "the help arrows lead to ", true);
    }
}

void ScreensFile::CheckValue(const std::string& screen, int32_t type, const ADReadKey& key) {
    const ADDataPlace& place = key.place;
    const std::string& value = key.value;
    auto field = [&](int index) { return FieldOf(value, index, '|'); };
    auto requireIntegers = [&](std::initializer_list<int> indices, const char* names) {
        for (const int index : indices) {
            if (!field(index).empty() && !IsInteger(field(index))) {
                context.Error(place, ADQuote(key.key) + " is " + names + ": field " +
                                         std::to_string(index + 1) + " " + ADQuote(field(index)) +
                                         " is not a whole number");
                return;
            }
        }
    };
    switch (key.rule->kind) {
    case ADValueKind::IMAGE_ID: {
        int32_t id = 0;
        if (!TryParseInt(value, id)) {
            context.Error(place, ADQuote(key.key) + " must be an image id, not " + ADQuote(value));
        } else if (id != 0) {
            RequireImage(place, id);
        }
        break;
    }
    case ADValueKind::SCREEN_TYPE:
        if (ADScreenTypeOf(value) < 0) {
            std::string known;
            for (const ADScreenTypeName& t : kScreenTypeNames) {
                known += (known.empty() ? "" : ", ") + std::string(t.word);
            }
            context.Error(place, "unknown screen type " + ADQuote(value) + " (known: " + known + ")");
        }
        break;
    case ADValueKind::ACTIONS: {
        const std::vector<std::string> words = ADListFields(value);
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i == static_cast<std::size_t>(kMaxScreenActions)) {
                context.Warning(place, "only the first " + std::to_string(kMaxScreenActions) +
                                           " action words are read");
                break;
            }
            const std::span<const char* const> known = kActionWords;
            if (std::find_if(known.begin(), known.end(), [&](const char* w) { return words[i] == w; }) !=
                known.end()) {
                continue;
            }
            const auto similar = std::find_if(known.begin(), known.end(), [&](const char* w) {
                return Cp1252EqualNoCase(TrimBlanks(words[i]), w);
            });
            context.Error(place,
                          "unknown action word " + ADQuote(words[i]) +
                              (similar != known.end() ? " (did you mean " + ADQuote(*similar) + "?)" : ""));
        }
        break;
    }
    case ADValueKind::TARGETS:
        for (int i = 0; i < 3; ++i) {
            if (!field(i).empty()) {
                CheckTarget(place, field(i));
            }
        }
        if (ADFieldCount(value) > 3) {
            context.Warning(place, "\"Next\" has at most three targets; the rest is ignored");
        }
        break;
    case ADValueKind::TARGET:
        CheckTarget(place, value);
        break;
    case ADValueKind::IMAGE_ITEM:
        requireIntegers({0}, "id|x|y");
        if (IsInteger(field(0))) {
            RequireImage(place, ParseInt(field(0), 0));
        }
        CheckPosition(place, field(1), true, "x");
        CheckPosition(place, field(2), true, "y");
        break;
    case ADValueKind::ANIM_ITEM:
        requireIntegers({0}, "id|x|y");
        if (IsInteger(field(0)) && data.animationIds.count(ParseInt(field(0), 0)) == 0) {
            context.Error(place, "animation id " + field(0) + " is not in animfile.txt");
        }
        CheckPosition(place, field(1), false, "x");
        CheckPosition(place, field(2), false, "y");
        break;
    case ADValueKind::TEXT_ITEM:
        requireIntegers({1, 2, 3, 4}, "text|x|y|size|colour");
        break;
    case ADValueKind::MENU:
        requireIntegers({0, 1, 2, 3}, "a|b|x|y");
        break;
    case ADValueKind::MENU_ITEM:
        if (file.Ini().ReadString(screen, "Menu", "").empty()) {
            context.Error(place, ADQuote(key.key) + " is never read: the screen has no \"Menu\"");
        } else if (field(1).empty()) {
            context.Error(place, "the menu entry has no target (label|target)");
        } else {
            CheckTarget(place, field(1));
        }
        break;
    case ADValueKind::MOUSE_ITEM:
        requireIntegers({0, 1, 2, 3}, "left|top|right|bottom|target");
        if (field(4).empty()) {
            context.Error(place, "the mouse area has no target (left|top|right|bottom|target)");
        } else {
            CheckAction(place, field(4), type);
        }
        break;
    case ADValueKind::IMAGE_MENU_ITEM:
        requireIntegers({0, 1, 2}, "id|x|y|target|mark");
        if (IsInteger(field(0))) {
            RequireImage(place, ParseInt(field(0), 0));
        }
        if (field(3).empty()) {
            context.Error(place, "the picture menu entry has no target (id|x|y|target|mark)");
        } else {
            CheckAction(place, field(3), type);
        }
        if (!field(4).empty() && !Cp1252EqualNoCase(field(4), "CURRENT")) {
            context.Warning(place,
                            "the mark " + ADQuote(field(4)) + " means nothing: only \"CURRENT\" selects");
        }
        break;
    case ADValueKind::TEXT_INPUT:
        requireIntegers({0, 1, 2}, "x|y|type");
        if (IsInteger(field(2)) && ADAnswerCellsOf(ParseInt(field(2), 0)) == 0) {
            context.Error(place, "answer form type " + field(2) + " does not exist (0 to 6)");
        }
        break;
    case ADValueKind::PROBLEM_SET: {
        int32_t set = 0;
        if (!TryParseInt(value, set) || set < 1) {
            context.Error(place, "\"Problem\" must be the number of a problem set, not " + ADQuote(value));
        } else {
            data.problemSets.emplace(set, place);
        }
        break;
    }
    case ADValueKind::POSITION:
        requireIntegers({0, 1}, "x|y");
        break;
    case ADValueKind::TEXT_NUMBERS:
        for (const std::string& number : ADListFields(value)) {
            if (!IsInteger(number)) {
                context.Error(place, ADQuote(key.key) + " names texts by number, not " + ADQuote(number));
            } else if (file.Ini().ReadString(screen, "Text." + TrimBlanks(number), "").empty()) {
                context.Error(place, ADQuote(key.key) + " names \"Text." + TrimBlanks(number) +
                                         "\", which the screen does not have");
            }
        }
        break;
    case ADValueKind::FILE_NAME:
        context.RequireFile(place, "file", value);
        break;
    case ADValueKind::LEVEL_FILE:
        if (context.RequireFile(place, "level file", value)) {
            data.levelFiles.emplace(value, place);
        }
        break;
    case ADValueKind::QUICK_FILE:
        if (context.RequireFile(place, "quick-problem file", value)) {
            data.quickFiles.emplace(screen, value);
        }
        RequireImage(place, kQuickProblemBackground, " (the quick problems' panel)");
        if (data.animationIds.count(kQuickProblemTimer) == 0) {
            context.Error(place, "animation id " + std::to_string(kQuickProblemTimer) +
                                     " (the quick problems' timer) is not in animfile.txt");
        }
        break;
    default:
        break;
    }
}

void ScreensFile::CheckPosition(const ADDataPlace& place, const std::string& field, bool move,
                                const char* axis) {
    if (field.empty() || IsInteger(field) || Cp1252EqualNoCase(TrimBlanks(field), "CENTER")) {
        return;
    }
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
    if (data.imageIds.count(id) == 0) {
        context.Error(place, "image id " + std::to_string(id) + why + " is not in " + data.idFileName);
    }
}

void ScreensFile::CheckTarget(const ADDataPlace& place, const std::string& target) {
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
        if (target != "Character:Guda" && target != "Character:Vollo") {
            context.Warning(place, ADQuote(target) + " chooses Vollo: only \"Character:Guda\" chooses Guda");
        }
        return;
    }
    if (type == SCREEN_HELP && target != "ReturnToSender") {
        if (target != "HelpForward" && target != "HelpBack") {
            context.Warning(place,
                            "on a help screen every target but \"ReturnToSender\" turns the help pages: " +
                                ADQuote(target) + " is not used");
        }
        return;
    }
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
    const ADDataFile& file = context.File(data.screensFileName);
    if (!file.Exists()) {
        context.Error({data.screensFileName, 0},
                      "the screens file of the language " + data.language + " is missing");
        return;
    }
    ScreensFile(context, data, file).Check();
}
