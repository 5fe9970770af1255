// Reading a screen from its section of the screens file.
#include "ADScreen.h"

#include "ADBaseFileSystem.h"
#include "ADBaseScreen.h"
#include "ADIniTable.h"
#include "ADQuizContext.h"
#include "ADQuizText.h"
#include "Encoding.h"
#include "FieldOf.h"
#include "ParseInt.h"

namespace {
struct NamedType {
    const char* word;
    int32_t type;
};
constexpr NamedType kTypes[] = {
    {"problem", SCREEN_PROBLEM},
    {"problemark", SCREEN_PROBLEMARK},
    {"book", SCREEN_BOOK},
    {"problemingress", SCREEN_PROBLEMINGRESS},
    {"problemfinish", SCREEN_PROBLEMFINISH},
    {"help", SCREEN_HELP},
    {"practice", SCREEN_PRACTICE},
    {"highscore", SCREEN_HIGHSCORE},
    {"scoreboard", SCREEN_SCOREBOARD},
    {"nomorepractice", SCREEN_NOMOREPRACTICE},
};

constexpr int kMaxActions = 10;

// Values of the numbered keys "prefix1", "prefix2", ... up to the first empty one.
std::vector<std::string> Numbered(const ADIniTable& table, const std::string& section,
                                  const std::string& prefix) {
    std::vector<std::string> values;
    for (int n = 1;; ++n) {
        std::string value = table.ReadString(section, prefix + std::to_string(n), "");
        if (value.empty()) {
            return values;
        }
        values.push_back(std::move(value));
    }
}
} // namespace

int32_t ADScreen::TypeOf(const std::string& word) {
    const std::string folded = Cp1252ToLower(word);
    for (const NamedType& t : kTypes) {
        if (folded == t.word) {
            return t.type;
        }
    }
    return SCREEN_PLAIN;
}

std::string ADScreen::TypeName(int32_t screenType) {
    for (const NamedType& t : kTypes) {
        if (screenType == t.type) {
            return t.word;
        }
    }
    return "plain";
}

void ADScreen::Read(const ADIniTable& table) {
    const std::string& s = name;
    backgroundColor = table.ReadInteger(s, "BackgroundColor", 254);
    backgroundImage = table.ReadInteger(s, "BackgroundImage", -1);
    const std::string next = table.ReadString(s, "Next", "");
    defaultNext = FieldOf(next, 0, '|');
    secondNext = FieldOf(next, 1, '|');
    thirdNext = FieldOf(next, 2, '|');
    const std::string actionList = table.ReadString(s, "Action", "");
    for (int i = 0; i < kMaxActions; ++i) {
        std::string word = FieldOf(actionList, i, '|');
        if (word.empty()) {
            break;
        }
        actions.push_back(std::move(word));
    }
    for (const std::string& value : Numbered(table, s, "Image.")) {
        images.push_back(ADScreenItemReader::Image(value));
        images.back().cache = context.ImageCache();
    }
    for (const std::string& value : Numbered(table, s, "Anim.")) {
        animations.push_back(ADScreenItemReader::Anim(value));
        animations.back().animations = context.Animations();
    }
    for (const std::string& value : Numbered(table, s, "Text.")) {
        texts.push_back(ADScreenItemReader::Text(value));
    }
    // Texts that practice mode hides (it charges nothing for help, for one): "PracticeHide=3|4".
    const std::string practiceHide = table.ReadString(s, "PracticeHide", "");
    practiceHideGiven = !practiceHide.empty();
    for (int i = 0;; ++i) {
        const std::string field = FieldOf(practiceHide, i, '|');
        if (field.empty()) {
            break;
        }
        const int32_t n = ParseInt(field, 0);
        if (n >= 1 && static_cast<size_t>(n) <= texts.size()) {
            texts[static_cast<size_t>(n - 1)].hiddenInPractice = true;
        }
    }
    // Where the questions of the last test are listed, right or wrong: "TestResults=x|y".
    const std::string testResults = table.ReadString(s, "TestResults", "");
    testResultsGiven = !testResults.empty();
    testResultsX = ParseInt(FieldOf(testResults, 0, '|'), 0);
    testResultsY = ParseInt(FieldOf(testResults, 1, '|'), 0);
    time = table.ReadInteger(s, "Time", 0);
    const std::string menu = table.ReadString(s, "Menu", "");
    if (!menu.empty()) {
        menuA = ParseInt(FieldOf(menu, 0, '|'), 0);
        menuB = ParseInt(FieldOf(menu, 1, '|'), 1);
        menuX = ParseInt(FieldOf(menu, 2, '|'), 0);
        menuY = ParseInt(FieldOf(menu, 3, '|'), 0);
        for (const std::string& entry : Numbered(table, s, "Menu.")) {
            menuText += (menuText.empty() ? "" : "\r\n") + FieldOf(entry, 0, '|');
            menuTargets.push_back(FieldOf(entry, 1, '|'));
        }
    }
    problemSet = table.ReadString(s, "Problem", "");
    paletteName = table.ReadString(s, "Palette", "");
    ADBaseFileSystem* files = context.Files();
    if (!paletteName.empty() && files != nullptr) {
        if (ADBaseFileObject* file = files->OpenFileObject(paletteName)) {
            if (ADBaseScreen* screen = context.Screen()) {
                screen->LoadPalette(paletteName, file);
            }
            files->CloseFileObject(file);
        }
    }
    for (const std::string& value : Numbered(table, s, "Mouse.")) {
        mouseAreas.push_back(ADScreenItemReader::Mouse(value));
    }
    for (const std::string& value : Numbered(table, s, "ImageMenu.")) {
        if (!imageMenu) {
            imageMenu = std::make_unique<ADScreenImageMenu>();
        }
        bool current = false;
        imageMenu->entries.push_back(ADScreenItemReader::ImageMenuItem(value, current));
        if (current) {
            imageMenu->selected = static_cast<int32_t>(imageMenu->entries.size()) - 1;
        }
    }
    levelFile = table.ReadString(s, "LevelData", "");
    const std::string input = table.ReadString(s, "TextInput", "");
    if (!input.empty()) {
        answerForm = std::make_unique<ADScreenTextInput>();
        answerForm->Reset(ParseInt(FieldOf(input, 0, '|'), 0), ParseInt(FieldOf(input, 1, '|'), 0),
                          ParseInt(FieldOf(input, 2, '|'), 0));
        answerForm->language = &context.Language();
    }
    drawScript = table.ReadString(s, "DrawEngine", "");
    quickProblemFile = table.ReadString(s, "QuickProblem", "");
    escTarget = table.ReadString(s, "Esc", "");
    previous = table.ReadString(s, "Prev", "");
    soundFile = table.ReadString(s, "Sound", "");
    type = TypeOf(table.ReadString(s, "Type", ""));
    statusText = table.ReadString(s, "StatusBar", "");
}
