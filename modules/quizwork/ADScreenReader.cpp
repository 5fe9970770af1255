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
// The screen's section of the table, read key by key; each key asked for is noted in keysRead when
// that is given.
class SectionReader {
public:
    // Holds references to the table and the section name, so both must outlive the reader; Read
    // builds one on its stack for the length of the read.
    SectionReader(const ADIniTable& table, const std::string& section, std::vector<std::string>* keysRead)
        : table(table), section(section), keysRead(keysRead) {}

    // A missing key comes back empty, and the key is noted whether or not it had a value.
    std::string String(const std::string& key) const {
        Note(key);
        return table.ReadString(section, key, "");
    }
    int32_t Integer(const std::string& key, int32_t def) const {
        Note(key);
        return table.ReadInteger(section, key, def);
    }
    // Values of the numbered keys "prefix1", "prefix2", ... up to the first empty one.
    std::vector<std::string> Numbered(const std::string& prefix) const {
        std::vector<std::string> values;
        // Stops at the first gap: with Image.1 and Image.3 only Image.1 is returned, and the empty
        // Image.2 is still noted in keysRead.
        for (int n = 1;; ++n) {
            std::string value = String(prefix + std::to_string(n));
            if (value.empty()) {
                return values;
            }
            values.push_back(std::move(value));
        }
    }

private:
    void Note(const std::string& key) const {
        if (keysRead != nullptr) {
            keysRead->push_back(key);
        }
    }

    const ADIniTable& table;
    const std::string& section;
    std::vector<std::string>* keysRead;
};

// "Menu" and, only when it is given, its entries: "Menu.n" and what a pupil who has completed the
// adventure sees instead, "CompletedMenu.n".
void ReadMenu(const SectionReader& in, ADScreen& screen) {
    const std::string menu = in.String("Menu");
    if (menu.empty()) {
        return;
    }
    // Four '|' fields. menuB defaults to 1 and the others to 0 when a field is absent or not a
    // number.
    screen.menuA = ParseInt(FieldOf(menu, 0, '|'), 0);
    screen.menuB = ParseInt(FieldOf(menu, 1, '|'), 1);
    screen.menuX = ParseInt(FieldOf(menu, 2, '|'), 0);
    screen.menuY = ParseInt(FieldOf(menu, 3, '|'), 0);
    for (const std::string& entry : in.Numbered("Menu.")) {
        // menuText joins the labels with CRLF, one per line, while menuLabels and menuTargets keep
        // the label and target of entry n at the same index n-1.
        screen.menuText += (screen.menuText.empty() ? "" : "\r\n") + FieldOf(entry, 0, '|');
        screen.menuTargets.push_back(FieldOf(entry, 1, '|'));
        screen.menuLabels.push_back(FieldOf(entry, 0, '|'));
    }
    // Read only when Menu is given; the two lists are parallel by index.
    for (const std::string& entry : in.Numbered("CompletedMenu.")) {
        screen.completedMenuLabels.push_back(FieldOf(entry, 0, '|'));
        screen.completedMenuTargets.push_back(FieldOf(entry, 1, '|'));
    }
}

// Texts that practice mode hides (it charges nothing for help, for one): "PracticeHide=3|4".
void ReadPracticeHide(const SectionReader& in, ADScreen& screen) {
    const std::string practiceHide = in.String("PracticeHide");
    // practiceHideGiven records that the key was present even when none of its numbers names a
    // text.
    screen.practiceHideGiven = !practiceHide.empty();
    for (int i = 0;; ++i) {
        const std::string field = FieldOf(practiceHide, i, '|');
        // An empty field ends the list, so "3||4" hides only text 3.
        if (field.empty()) {
            break;
        }
        const int32_t n = ParseInt(field, 0);
        // Numbers are 1-based indices into texts; 0, non-numbers and indices past the last text
        // are ignored. texts must already be filled, which is why Read calls this after the Text.
        // keys.
        if (n >= 1 && static_cast<size_t>(n) <= screen.texts.size()) {
            screen.texts[static_cast<size_t>(n - 1)].hiddenInPractice = true;
        }
    }
}

void ReadImageMenu(const SectionReader& in, ADScreen& screen) {
    for (const std::string& value : in.Numbered("ImageMenu.")) {
        // The image menu exists only when at least one ImageMenu. entry is given.
        if (!screen.imageMenu) {
            screen.imageMenu = std::make_unique<ADScreenImageMenu>();
        }
        bool current = false;
        screen.imageMenu->entries.push_back(ADScreenItemReader::ImageMenuItem(value, current));
        // When several entries are marked CURRENT the last one wins; with none, the first entry
        // (0) stays selected.
        if (current) {
            screen.imageMenu->selected = static_cast<int32_t>(screen.imageMenu->entries.size()) - 1;
        }
    }
}

} // namespace

int32_t ADScreen::TypeOf(const std::string& word) {
    // Case-insensitive: the word is lowered before lookup, and an unknown or empty word maps to
    // SCREEN_PLAIN.
    const ADScreenTypeName* named = ADScreenTypeNamed(Cp1252ToLower(word));
    return named != nullptr ? named->type : SCREEN_PLAIN;
}

std::string ADScreen::TypeName(int32_t screenType) {
    return ADScreenTypeWord(screenType);
}

void ADScreen::Read(const ADIniTable& table, std::vector<std::string>* keysRead) {
    const SectionReader in(table, name, keysRead);
    // Defaults 254 and -1 apply when the keys are absent.
    backgroundColor = in.Integer("BackgroundColor", 254);
    backgroundImage = in.Integer("BackgroundImage", -1);
    const std::string next = in.String("Next");
    // Up to three '|' fields; each missing one leaves its next empty.
    defaultNext = FieldOf(next, 0, '|');
    secondNext = FieldOf(next, 1, '|');
    thirdNext = FieldOf(next, 2, '|');
    const std::string actionList = in.String("Action");
    // At most kMaxScreenActions words are kept, and an empty field ends the list early.
    for (int i = 0; i < kMaxScreenActions; ++i) {
        std::string word = FieldOf(actionList, i, '|');
        if (word.empty()) {
            break;
        }
        actions.push_back(std::move(word));
    }
    for (const std::string& value : in.Numbered("Image.")) {
        images.push_back(ADScreenItemReader::Image(value));
        // Each picture is given the context's image cache to draw from.
        images.back().cache = context.ImageCache();
    }
    for (const std::string& value : in.Numbered("Anim.")) {
        animations.push_back(ADScreenItemReader::Anim(value));
        animations.back().animations = context.Animations();
    }
    for (const std::string& value : in.Numbered("Text.")) {
        texts.push_back(ADScreenItemReader::Text(value));
    }
    // Must follow the Text. loop, because it marks entries of texts by index.
    ReadPracticeHide(in, *this);
    // Where the questions of the last test are listed, right or wrong: "TestResults=x|y".
    const std::string testResults = in.String("TestResults");
    // The coordinates default to 0 when the key is absent, so testResultsGiven is what tells the
    // two cases apart.
    testResultsGiven = !testResults.empty();
    testResultsX = ParseInt(FieldOf(testResults, 0, '|'), 0);
    testResultsY = ParseInt(FieldOf(testResults, 1, '|'), 0);
    time = in.Integer("Time", 0);
    ReadMenu(in, *this);
    problemSet = in.String("Problem");
    paletteName = in.String("Palette");
    ADBaseFileSystem* files = context.Files();
    // The palette is loaded at read time. The file is closed whether or not a screen is there to
    // take it, and a name that does not open is passed over.
    if (!paletteName.empty() && files != nullptr) {
        if (ADBaseFileObject* file = files->OpenFileObject(paletteName)) {
            if (ADBaseScreen* screen = context.Screen()) {
                screen->LoadPalette(paletteName, file);
            }
            files->CloseFileObject(file);
        }
    }
    for (const std::string& value : in.Numbered("Mouse.")) {
        mouseAreas.push_back(ADScreenItemReader::Mouse(value));
    }
    ReadImageMenu(in, *this);
    levelFile = in.String("LevelData");
    const std::string input = in.String("TextInput");
    if (!input.empty()) {
        // The form exists only when TextInput is given. Its fields are x|y|type, and Reset sizes
        // the answers by the type.
        answerForm = std::make_unique<ADScreenTextInput>();
        answerForm->Reset(ParseInt(FieldOf(input, 0, '|'), 0), ParseInt(FieldOf(input, 1, '|'), 0),
                          ParseInt(FieldOf(input, 2, '|'), 0));
        answerForm->language = &context.Language();
    }
    drawScript = in.String("DrawEngine");
    quickProblemFile = in.String("QuickProblem");
    escTarget = in.String("Esc");
    previous = in.String("Prev");
    soundFile = in.String("Sound");
    type = TypeOf(in.String("Type"));
    statusText = in.String("StatusBar");
    // Any nonzero value turns the page buttons on.
    pageButtons = in.Integer("PageButtons", 0) != 0;
}
