// A screen's life: entering it builds what it shows, its status says whether it stays, drawing paints
// its pictures every frame, and leaving it keeps or drops the pupil's drawing.
#include "ADScreen.h"

#include "ADBaseAnimation.h"
#include "ADBaseAnimations.h"
#include "ADBaseDrawEngine.h"
#include "ADBaseGEObject.h"
#include "ADBaseImageCache.h"
#include "ADBaseScreen.h"
#include "ADBaseSound.h"
#include "ADBaseUsers.h"
#include "ADProblems.h"
#include "ADQuizContext.h"
#include "ADQuizText.h"
#include "ADTeacherChoices.h"
#include "ADTextColours.h"
#include "ADTicks.h"
#include "ADToolCatalogue.h"
#include "ADTrace.h"
#include "BHLanguage.h"
#include "ParseInt.h"

#include <algorithm>

namespace {
constexpr uint32_t kWhite = kTextWhite;
constexpr uint32_t kBlack = kTextBlack;
// Tool buttons stand in one row at this y, 60 apart from x 30, each area 40 wide and 50 high
// (AddToolButton).
constexpr int32_t kToolButtonY = 400;
// The pupils' names start this far right of the log-in form's left edge (the form is 200 wide).
constexpr int32_t kNamesBesideForm = 230;

// A button a screen shows of itself: its picture's top-left corner is the area's.
struct ButtonPlace {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    const char* target;

    // The area leads to target when clicked.
    ADScreenMouse Area() const { return {left, top, right, bottom, target}; }
};
// The help pages' arrows, and the cost of the next page in the forward arrow's label.
constexpr ButtonPlace kHelpForwardArea{440, 380, 512, 435, kTargetHelpForward};
constexpr ButtonPlace kHelpBackArea{200, 390, 280, 445, kTargetHelpBack};
constexpr int32_t kHelpCostY = 410;
constexpr int32_t kHelpCostSize = 16;
// A book page's buttons, in a row at the foot of the right-hand page.
constexpr ButtonPlace kPageBackArea{345, 368, 395, 408, kTargetPageBack};
constexpr ButtonPlace kPageContentsArea{437, 368, 487, 408, kBookContents};
constexpr ButtonPlace kPageForwardArea{530, 368, 580, 408, kTargetPageForward};
// The list of a test's questions: two columns of five.
constexpr int32_t kTestAnswersPerColumn = 5;
constexpr int32_t kTestAnswerColumnWidth = 230;
constexpr int32_t kTestAnswerLineHeight = 28;
constexpr int32_t kTestAnswerSize = 18;
// The scoreboard's place: lower when a title stands above it.
constexpr int32_t kScoreboardX = 120;
constexpr int32_t kScoreboardY = 30;
constexpr int32_t kScoreboardTitledY = 85;
constexpr int32_t kScoreTitleY = 25;
constexpr int32_t kScoreTitleSize = 32;
constexpr int32_t kScoreExplainX = 60; // wider than the board: the explanation starts left of it
constexpr int32_t kScoreExplainY = 360;
constexpr int32_t kScoreExplainSize = 14;
// The adventure's totals on a celebration screen: one line each, under the screen's own title.
constexpr int32_t kTotalsX = 150;
constexpr int32_t kTotalsY = 120;
constexpr int32_t kTotalsLineHeight = 34;
constexpr int32_t kTotalsSize = 22;

// A new problem's screen keeps on only the tools that problem names: a tool left on by the problem
// before (a spreadsheet over the whole sheet, a compass without a button here) would be in the way.
std::vector<int32_t> KindsOf(const std::vector<std::string>& names) {
    // One kind per name, in the names' order; a repeated name gives its kind twice.
    std::vector<int32_t> kinds;
    for (const std::string& name : names) {
        kinds.push_back(ADScreenTools::ToolKindOf(name));
    }
    return kinds;
}
} // namespace

// The feedback shares the screen's context.
ADScreen::ADScreen(std::string screenName, ADQuizContext& quizContext)
    : name(std::move(screenName)), context(quizContext), feedback(quizContext) {}

ADScreen::~ADScreen() = default;

bool ADScreen::HasAction(const std::string& word) const {
    return std::find(actions.begin(), actions.end(), word) != actions.end();
}

// After this, ScreenStatus reports 2 and the switch goes to target.
void ADScreen::Finish(const std::string& target) {
    chosenNext = target;
    finished = true;
}

// Nothing is added without a draw engine. The object is added to the engine before it is styled,
// and TD_PLAIN keeps its default display.
void ADScreen::AddText(int32_t x, int32_t y, const std::string& text, int32_t size, uint32_t colour,
                       int32_t display) {
    ADBaseDrawEngine* engine = context.DrawEngine();
    if (engine == nullptr) {
        return;
    }
    if (ADBaseDrawText* object = engine->MakeText()) {
        engine->Add(object);
        object->SetTextStyled(x, y, context.Files(), text, size, colour);
        if (display != TD_PLAIN) {
            object->SetDisplaySetting(display);
        }
    }
}

void ADScreen::AddToolButton(int32_t index, int32_t imageId, const std::string& target) {
    ADScreenImage button;
    button.imageId = imageId;
    // Index 0 covers x 30 to 70, index 2 covers x 150 to 190.
    button.x.start = 30 + 60 * index;
    button.y.start = kToolButtonY;
    button.cache = context.ImageCache();
    toolButtons.push_back(button);
    toolButtonAreas.push_back({30 + 60 * index, kToolButtonY, 70 + 60 * index, kToolButtonY + 50, target});
}

// A problem or sheet screen with a saved drawing only gets that drawing and its form back: no
// menu, texts, entry action, quick problems or sound. Otherwise the screen is cleared, entered by
// its type (false stops here when there is no problem to show), and then given its common parts in
// this order.
void ADScreen::EnterScreen() {
    StartEntry();
    ADProblem* problem = context.CurrentProblem();
    if ((type == SCREEN_PROBLEM || type == SCREEN_PROBLEMARK) && savedDrawing != nullptr) {
        ReturnToDrawing(problem);
        return;
    }
    ClearForEntry(problem);
    if (!EnterByType()) {
        return;
    }
    AddMenu();
    AddScreenTexts();
    AddTestAnswers();
    PlayDrawScript();
    ShowForm();
    // Outside practice, finishing a series replaces the defaultNext that StartEntry chose with one
    // of the three targets.
    if (type == SCREEN_PROBLEMFINISH && !practiceMode && context.Problems()) {
        ChooseSeriesNext();
    }
    // Entry actions run once the screen is built, so a reset or save comes after the texts show
    // the old values.
    ApplyEntryAction();
    if (type == SCREEN_HIGHSCORE) {
        EnterHighscore();
    }
    LoadQuickProblems();
    StartSound();
}

// With the ticker-text wait, the screen's time is held in savedTime and set to 0, so no deadline
// runs until ScreenStatus sees script and sound done and gives it back.
void ADScreen::StartEntry() {
    if (HasAction(kActionWaitForTickerText)) {
        savedTime = time;
        time = 0;
    }
    // The deadline is in milliseconds: a time of 5 entered at tick 1000 gives 6000. With a time of
    // 0, ScreenStatus never looks at it.
    deadline = ADGetTickCount() + static_cast<uint32_t>(time) * 1000u;
    finished = false;
    active = true;
    // Every entry starts from defaultNext; clicks, or the series' end, replace it.
    chosenNext = defaultNext;
    if (!statusText.empty()) {
        context.SendStatusText(statusText);
    }
    menuObject = nullptr;
    scriptObject = nullptr;
    scoreboard = nullptr;
    scriptDone = true;
    feedback.Forget();
    namePicker.Forget();
}

// The saved copy goes back into the cleared engine. The diagram grid is shown again, and the table
// grid is forgotten so the form builds it anew.
void ADScreen::ReturnToDrawing(ADProblem* problem) {
    ADBaseDrawEngine* engine = context.DrawEngine();
    if (engine != nullptr) {
        engine->Clear();
        engine->CopyDrawing(savedDrawing);
    }
    if (tools.IsToolOn(TOOL_DIAGRAM)) {
        context.ShowDiagramGrid();
    }
    if (tools.IsToolOn(TOOL_TABLE)) {
        context.ForgetTableGrid();
    }
    if (answerForm) {
        answerForm->Forget();
        answerForm->Show(engine, context.TableTool());
    } else if (type == SCREEN_PROBLEM && problem != nullptr) {
        problem->form.Forget();
        // The feedback comes back only when the problem's form shows.
        if (problem->ShowProblemForm(engine, context.TableTool())) {
            ShowFeedbackAgain(*problem);
        }
    }
}

void ADScreen::ShowFeedbackAgain(ADProblem& problem) {
    ADProblems* problems = context.Problems();
    const int32_t points = problems != nullptr ? problems->PointsNow(practiceMode, true) : 0;
    feedback.ShowAgain(problem, points);
}

// A frameCount of 0 restarts every image's movement from its first frame.
void ADScreen::ClearForEntry(ADProblem* problem) {
    frameCount = 0;
    if (ADBaseDrawEngine* engine = context.DrawEngine()) {
        engine->Clear();
    }
    if (answerForm) {
        answerForm->Forget();
    }
    if (problem != nullptr) {
        problem->form.Forget();
    }
    if (tools.IsToolOn(TOOL_TABLE)) {
        context.ForgetTableGrid();
    }
}

// Only the problem, sheet and help entries can return false, each when it has no problem; every
// other type is entered.
bool ADScreen::EnterByType() {
    switch (type) {
    case SCREEN_PROBLEM:
        return EnterProblem();
    case SCREEN_PROBLEMARK:
        return EnterProblemSheet();
    case SCREEN_PROBLEMINGRESS:
        EnterIngress();
        return true;
    case SCREEN_HELP:
        return EnterHelp();
    case SCREEN_BOOK:
        AddPageButtons();
        return true;
    case SCREEN_SCOREBOARD:
        EnterScoreboard();
        return true;
    case SCREEN_CELEBRATION:
        EnterCelebration();
        return true;
    default:
        return true;
    }
}

void ADScreen::AddMenu() {
    ADBaseDrawEngine* engine = context.DrawEngine();
    // Set before the early return, so it also holds for a screen without a menu.
    completedMenuShown = ShowsCompletedMenu();
    if (menuText.empty() || engine == nullptr) {
        return;
    }
    std::string shown = menuText;
    if (completedMenuShown) {
        shown.clear();
        // Completed labels replace the normal ones line by line, and the line count comes from
        // menuLabels: 3 normal labels and 2 completed ones show completed 1, completed 2, normal
        // 3.
        for (size_t line = 0; line < menuLabels.size(); ++line) {
            shown += (line == 0 ? "" : "\r\n") +
                     (line < completedMenuLabels.size() ? completedMenuLabels[line] : menuLabels[line]);
        }
    }
    if (ADBaseSelectionList* list = engine->MakeList()) {
        engine->Add(list);
        list->SetUpList(menuX, menuY, menuB, menuA, kMenuLineColour, kMenuSelectedColour, shown);
        menuObject = list;
    }
}

bool ADScreen::ShowsCompletedMenu() const {
    const ADBaseUser* user = context.User();
    // Only for a pupil who has finished the adventure and whose map number is 0.
    return !completedMenuLabels.empty() && user != nullptr && user->adventureCompleted != 0 &&
           user->mapNumber == 0;
}

void ADScreen::AddScreenTexts() {
    ADProblems* problems = context.Problems();
    for (const ADScreenText& text : texts) {
        // Invisible texts are skipped, as are practice-hidden texts during practice.
        if (!text.visible || (practiceMode && text.hiddenInPractice)) {
            continue;
        }
        std::string shown = text.text;
        if (type == SCREEN_PROBLEMFINISH && problems != nullptr) {
            const std::string count = std::to_string(problems->correctAnswers);
            // "%1%" becomes the right answers alone in practice ("7"), else with the series length
            // ("7 of 10", using the language's word).
            shown = ADReplaceAll(shown, "%1%",
                                 practiceMode ? count
                                              : count + " " + context.Language().GetText(kTextOf) + " " +
                                                    std::to_string(problems->SeriesLength()));
        }
        if (type == SCREEN_PROBLEMFINISH && problems != nullptr) {
            // "%2%" says how the last answer was judged (the test's items say it after each one).
            shown = ADReplaceAll(
                shown, "%2%",
                context.Language().GetText(problems->lastAnswerRight ? kTextAnswerRight : kTextAnswerWrong));
        }
        AddText(text.x, text.y, shown, text.size, text.colour);
    }
}

void ADScreen::AddTestAnswers() {
    const ADProblems* problems = context.Problems();
    // Only screens with test results given list the answers.
    if (!testResultsGiven || problems == nullptr) {
        return;
    }
    BHLanguage& language = context.Language();
    const std::string question = language.GetText(kTextTestQuestion);
    for (size_t i = 0; i < problems->testAnswers.size(); ++i) {
        const char* verdict = kTextTestNotAnswered;
        if (problems->testAnswers[i] == ADTestAnswer::RIGHT) {
            verdict = kTextTestRight;
        } else if (problems->testAnswers[i] == ADTestAnswer::WRONG) {
            verdict = kTextTestWrong;
        }
        // Index 7 falls in column 1, row 2, at testResultsX + 230 and testResultsY + 56; an
        // eleventh answer would open a third column.
        const int32_t column = static_cast<int32_t>(i) / kTestAnswersPerColumn;
        const int32_t row = static_cast<int32_t>(i) % kTestAnswersPerColumn;
        AddText(testResultsX + column * kTestAnswerColumnWidth, testResultsY + row * kTestAnswerLineHeight,
                ADReplaceAll(question, "%1%", std::to_string(i + 1)) + " " + language.GetText(verdict),
                kTestAnswerSize, kWhite);
    }
}

void ADScreen::PlayDrawScript() {
    ADBaseDrawEngine* engine = context.DrawEngine();
    if (!drawScript.empty() && engine != nullptr) {
        engine->PlayScript(context.Files(), drawScript);
        scriptObject = engine->ScriptObject();
        // scriptDone turns false only when the engine hands back a script object; DrawScreen then
        // follows that object's Done.
        scriptDone = scriptObject == nullptr;
    }
}

void ADScreen::ShowForm() {
    // Entering a problem screen may have taken the problem only now.
    ADProblem* problem = context.CurrentProblem();
    // A screen's own answer form comes before the problem's form, here and in ShowForm's branches
    // below.
    if (answerForm || (type == SCREEN_PROBLEM && problem != nullptr)) {
        ADTrace("state form", ADTraceChannel::Coverage);
    }
    if (type == SCREEN_BOOK || type == SCREEN_HELP) {
        ADTrace("state page " + name, ADTraceChannel::Coverage);
    }
    ADBaseDrawEngine* engine = context.DrawEngine();
    if (answerForm) {
        if (answerForm->Show(engine, context.TableTool())) {
            // A form that shows switches the table tool on for this screen.
            tools.SwitchOn(TOOL_TABLE);
        }
        ShowNames();
    } else if (type == SCREEN_PROBLEM && problem != nullptr) {
        problem->form.language = &context.Language();
        if (problem->ShowProblemForm(engine, context.TableTool())) {
            tools.SwitchOn(TOOL_TABLE);
            ShowFeedbackAgain(*problem);
        }
    }
}

void ADScreen::ChooseSeriesNext() {
    // There is no default branch: any other target keeps chosenNext. EnterScreen calls this only
    // when Problems() is non-null.
    switch (context.Problems()->FinishSeries()) {
    case ADSeriesTarget::Default:
        chosenNext = defaultNext;
        break;
    case ADSeriesTarget::Second:
        chosenNext = secondNext;
        break;
    case ADSeriesTarget::Third:
        chosenNext = thirdNext;
        break;
    }
}

void ADScreen::LoadQuickProblems() {
    if (quickProblemFile.empty()) {
        return;
    }
    // Made once and loaded again on each entry; LeaveScreen drops them unless the drawing is kept.
    if (!quickProblems) {
        quickProblems = std::make_unique<ADQuickProblems>();
    }
    quickProblems->Load(quickProblemFile, context.Files());
}

void ADScreen::StartSound() {
    soundDone = true;
    ADBaseSound* sound = context.Sound();
    if (soundFile.empty() || sound == nullptr) {
        return;
    }
    sound->LoadSounds(context.HostContext(), context.Files(), "");
    // Every screen uses the one sound name "Sound", which LeaveScreen stops, frees and removes.
    sound->AddSound("Sound", soundFile);
    soundInstance = sound->SoundId("Sound", 100);
    sound->Play(soundInstance, 100, false);
    soundDone = false;
}

bool ADScreen::EnterProblem() {
    // A missing or non-numeric set enters the screen without a problem; only a set with neither a
    // current nor a next problem returns false.
    if (problemSet.empty() || !context.Problems()) {
        return true;
    }
    int32_t set = 0;
    if (!TryParseInt(problemSet, set)) {
        return true;
    }
    ADProblems& problems = *context.Problems();
    problems.SetCurrentSet(set);
    // A current problem is kept, so coming back shows the same problem; only without one is the
    // next taken.
    ADProblem* problem = problems.Current() != nullptr ? problems.Current() : problems.Next();
    if (problem == nullptr) {
        return false;
    }
    problem->ShowProblem(context.DrawEngine(), context.Files(), context);
    const std::vector<std::string> names = ADScreenTools::ToolNames(problem->problemTools);
    // Only the named tools stay on, and each gets a button at its own index k.
    tools.KeepOnly(KindsOf(names));
    for (size_t k = 0; k < names.size(); ++k) {
        const int32_t kind = ADScreenTools::ToolKindOf(names[k]);
        // On the problem screen only the calculator's button shows its picture.
        const int32_t image = kind == TOOL_CALCULATOR ? ADToolButtonOf(kind) : IMAGE_NO_BUTTON;
        AddToolButton(static_cast<int32_t>(k), image, "Tool:" + names[k]);
    }
    return true;
}

bool ADScreen::EnterProblemSheet() {
    if (problemSet.empty() || !context.Problems()) {
        return true;
    }
    // The sheet uses the problem already current and takes no next one; problemSet is only checked
    // for being empty.
    ADProblem* problem = context.Problems()->Current();
    if (problem == nullptr) {
        return false;
    }
    problem->ShowAnswerSheet(context.DrawEngine(), context.Files(), context);
    const std::vector<std::string> names = ADScreenTools::ToolNames(problem->sheetTools);
    tools.KeepOnly(KindsOf(names));
    for (size_t k = 0; k < names.size(); ++k) {
        const int32_t kind = ADScreenTools::ToolKindOf(names[k]);
        // Diagram, spreadsheet and table are switched on without buttons; every other tool gets a
        // picture button at its index k, so the button row may have gaps.
        switch (kind) {
        case TOOL_DIAGRAM:
            tools.SwitchOn(TOOL_DIAGRAM);
            if (context.DrawEngine() != nullptr) {
                context.ShowDiagramGrid();
            }
            break;
        case TOOL_SPREADSHEET:
            context.LoadSpreadsheet(*problem);
            tools.SwitchOn(TOOL_SPREADSHEET);
            break;
        case TOOL_TABLE:
            tools.SwitchOn(TOOL_TABLE);
            break;
        default:
            AddToolButton(static_cast<int32_t>(k), ADToolButtonOf(kind), "Tool:" + names[k]);
            break;
        }
    }
    return true;
}

void ADScreen::EnterIngress() {
    ADProblems* problems = context.Problems();
    int32_t set = 0;
    if (problems != nullptr && !problemSet.empty() && TryParseInt(problemSet, set)) {
        problems->SetCurrentSet(set);
        const int32_t teacherLevel = context.TeacherChoices().testDifficulty;
        // A teacher difficulty outside easy to hard becomes 0, meaning no choice.
        problems->teacherTestDifficulty =
            teacherLevel >= TEST_DIFFICULTY_EASY && teacherLevel <= TEST_DIFFICULTY_HARD ? teacherLevel : 0;
        if (ADProblem* problem = problems->Next()) {
            problem->ShowIngress(context.DrawEngine(), context.Files());
        }
    }
    // The teacher's level counts only on a test; 0 shows all three choices.
    const int32_t teacherLevel =
        problems != nullptr && problems->IsTest() ? problems->teacherTestDifficulty : 0;
    HideOtherDifficulties(teacherLevel);
    AddDifficultyChoice(teacherLevel);
    if (problems != nullptr) {
        // The help bought starts again at every introduction.
        problems->helpCost = 0;
    }
}

int32_t ADScreen::DifficultyOfTarget(const std::string& target) {
    // Any other target gives 0, and such areas are never hidden.
    return target == "Easy" ? 1 : target == "Mid" ? 2 : target == "Hard" ? 3 : 0;
}

void ADScreen::HideOtherDifficulties(int32_t teacherLevel) {
    for (ADScreenMouse& area : mouseAreas) {
        const int32_t level = DifficultyOfTarget(area.target);
        // With teacher level 2, the Easy and Hard areas are hidden; Mid and every other area show.
        area.hidden = teacherLevel != 0 && level != 0 && level != teacherLevel;
    }
    // A button's picture goes with its click area.
    for (ADScreenImage& image : images) {
        // An image is hidden when its top-left corner lies in a hidden area; each area is tested
        // on a copy made visible, leaving the real area hidden.
        image.hidden = false;
        for (ADScreenMouse area : mouseAreas) {
            const bool hidden = area.hidden;
            area.hidden = false;
            image.hidden = image.hidden || (hidden && area.Contains(image.x.start, image.y.start));
        }
    }
}

void ADScreen::AddDifficultyChoice(int32_t teacherLevel) {
    struct Choice {
        int32_t textX;
        int32_t pointsX;
        const char* name;
        const char* points;
    };
    // The x of each choice's name and of its points label; the points are fixed texts.
    static constexpr Choice kChoices[] = {
        {100, 95, kTextEasy, "500 p"}, {290, 295, kTextMiddle, "750 p"}, {475, 490, kTextHard, "1000 p"}};
    BHLanguage& language = context.Language();
    // With the teacher's choice the pupil reads it under its button; any button leads on.
    const std::string teacherText = OptionalText(kTextTeacherDifficulty);
    // The teacher's own text is used only when the language has one.
    AddText(200, 300,
            teacherLevel != 0 && !teacherText.empty() ? teacherText : language.GetText(kTextDifficulty), 22,
            kBlack);
    for (int32_t level = 1; level <= 3; ++level) {
        // With a teacher level only its own choice is labelled, and the points are left out during
        // practice.
        if (teacherLevel != 0 && level != teacherLevel) {
            continue;
        }
        const Choice& choice = kChoices[level - 1];
        AddText(choice.textX, 380, language.GetText(choice.name), 18, kBlack);
        if (!practiceMode) {
            AddText(choice.pointsX, 400, choice.points, 18, kBlack);
        }
    }
}

// Without a current problem, nothing is shown and entry stops. The "Help" screen itself starts
// again at page 0.
bool ADScreen::EnterHelp() {
    ADProblem* problem = context.CurrentProblem();
    if (problem == nullptr) {
        return false;
    }
    if (name == "Help") {
        problem->helpPage = 0;
        // Without "PracticeHide", texts 4 to 6 tell about the cost of help, which practice does not
        // charge; they come back when the pupil returns outside practice.
        if (texts.size() > 4 && !practiceHideGiven) {
            // These are the fourth to sixth texts, and only when there are more than four.
            for (size_t i = 3; i < 6 && i < texts.size(); ++i) {
                texts[i].visible = !practiceMode;
            }
        }
    }
    // The forward arrow shows on page 0 and on every page but the last: with 3 pages it shows on
    // pages 0, 1 and 2, not on page 3.
    if (problem->helpPage == 0 || problem->helpPage != problem->HelpPageCount()) {
        AddOwnButton(kHelpForwardImage, kHelpForwardArea.Area());
        if (!practiceMode) {
            // The cost stands centred in the label under the arrow, which is wide enough for "-750 p".
            AddText((kHelpForwardArea.left + kHelpForwardArea.right) / 2, kHelpCostY,
                    "-" + std::to_string(problem->NextPageCost()) + " p", kHelpCostSize, kBlack, TD_CENTRED);
        }
    }
    if (problem->helpPage != 0) {
        AddOwnButton(kHelpBackImage, kHelpBackArea.Area());
    }
    ADBaseScreen* screen = context.Screen();
    // The screen's device context is borrowed only for the help pages and is released right after.
    ADDeviceContext* dc = screen != nullptr ? screen->GetDC() : nullptr;
    problem->ShowHelpPages(context.DrawEngine(), dc, context.Files());
    if (dc != nullptr) {
        screen->ReleaseDC(dc);
    }
    return true;
}

void ADScreen::AddPageButtons() {
    if (!pageButtons) {
        return;
    }
    // Back only with a previous page, contents everywhere but the contents page itself, forward
    // only with a default next.
    if (!previous.empty()) {
        AddOwnButton(kBookBackImage, kPageBackArea.Area());
    }
    if (name != kBookContents) {
        AddOwnButton(kBookContentsImage, kPageContentsArea.Area());
    }
    if (!defaultNext.empty()) {
        AddOwnButton(kBookForwardImage, kPageForwardArea.Area());
    }
}

// Own buttons share the tool-button lists, so they are drawn and cleared along with the tool
// buttons.
void ADScreen::AddOwnButton(int32_t imageId, ADScreenMouse area) {
    ADScreenImage button;
    button.imageId = imageId;
    button.x.start = area.left;
    button.y.start = area.top;
    button.cache = context.ImageCache();
    toolButtons.push_back(button);
    toolButtonAreas.push_back(area);
}

ADScoreCount ADScreen::ScoreOf(const ADBaseUser& user) const {
    // The counters come from the pupil; the right answers come from the problems, when there are
    // any.
    ADScoreCount::Counters counters;
    counters.points = user.points;
    counters.quickProblems = user.quickProblemsSolved;
    counters.hits = user.hitsTaken;
    counters.items = user.itemsTaken;
    counters.levelEnergy = user.levelEnergy;
    counters.helpCost = user.helpCost;
    if (const ADProblems* problems = context.Problems()) {
        counters.answers = problems->answerPoints;
    }
    return ADScoreCount::Of(counters);
}

// Without a scoreboard nothing is shown, and scriptDone stays true.
void ADScreen::EnterScoreboard() {
    ADBaseDrawEngine* engine = context.DrawEngine();
    ADBaseScoreboard* board = engine != nullptr ? engine->MakeScoreboard() : nullptr;
    if (board == nullptr) {
        return;
    }
    // The title and the words under the board are optional texts: a screens file without them shows
    // the board alone, at its old place.
    BHLanguage& language = context.Language();
    const std::string title = OptionalText(kTextScoreTitle);
    const std::string explanation = OptionalText(kTextScoreExplain);
    if (!title.empty()) {
        AddText(kScoreboardX, kScoreTitleY, title, kScoreTitleSize, kWhite);
    }
    if (!explanation.empty()) {
        AddText(kScoreExplainX, kScoreExplainY, explanation, kScoreExplainSize, kWhite);
    }
    engine->Add(board);
    // The board stands at y 30, or at y 85 under a title.
    board->SetUpBoard(kScoreboardX, title.empty() ? kScoreboardY : kScoreboardTitledY, context.Files());
    board->SetDisplay(0xFFFFFF, 20, 0, 67);
    if (ADBaseUser* user = context.User()) {
        const ADScoreCount count = ScoreOf(*user);
        for (const ADScoreCount::Line& line : count.lines) {
            if (line.pair) {
                board->AddPair(line.count, line.factor, language.GetText(line.label));
            } else {
                board->AddValue(line.count, language.GetText(line.label));
            }
        }
        ADTrace("scoreboard " + std::to_string(count.Total()) + " " + std::to_string(count.rightAnswers));
    }
    board->Start();
    scoreboard = board;
    // scriptDone false holds the screen until DrawScreen sees the board finished.
    scriptDone = false;
}

void ADScreen::ShowNames() {
    ADBaseUsers* users = context.Users();
    // The names show only with the user-select action, the teacher's names-to-click choice, a
    // users list and an answer form.
    if (!HasAction(kActionUserSelect) || !context.TeacherChoices().namesToClick || users == nullptr ||
        !answerForm) {
        return;
    }
    // The names start 230 right of the form's left edge, level with its top.
    namePicker.Show(context.DrawEngine(), context.Files(), *users, OptionalText(kTextLoginNames),
                    answerForm->x + kNamesBesideForm, answerForm->y);
}

void ADScreen::EnterCelebration() {
    ADTrace("game COMPLETED");
    ADBaseUser* user = context.User();
    if (user == nullptr) {
        return;
    }
    user->adventureCompleted = 1;
    // The adventure is over: starting it again begins at its first map.
    user->mapNumber = 0;
    // What no scoreboard has counted yet is counted here, as a board would; that also saves the pupil.
    context.BankPoints(ScoreOf(*user).Total());
    // Comes after the banking, so the points line shows whatever BankPoints left in the pupil.
    AddCelebrationTotals(*user);
}

void ADScreen::AddCelebrationTotals(const ADBaseUser& user) {
    BHLanguage& language = context.Language();
    const auto number = [](int32_t value) { return std::to_string(value); };
    const std::string lines[] = {
        ADReplaceAll(language.GetText(kTextEndPoints), "%1%", number(user.points)),
        ADReplaceAll(language.GetText(kTextEndRight), "%1%", number(user.problemsRight)),
        ADReplaceAll(ADReplaceAll(language.GetText(kTextEndLevels), "%1%", number(user.levelsPlayed)), "%2%",
                     number(user.levelsFinished)),
        ADReplaceAll(language.GetText(kTextEndFound), "%1%", number(user.thingsFound)),
    };
    // Four lines, at y 120, 154, 188 and 222.
    int32_t y = kTotalsY;
    for (const std::string& line : lines) {
        AddText(kTotalsX, y, line, kTotalsSize, kWhite);
        y += kTotalsLineHeight;
    }
}

std::string ADScreen::OptionalText(const std::string& name) const {
    // GetText handing back the name itself means the language has no such text, and "" is
    // returned.
    const std::string text = context.Language().GetText(name);
    return text == name ? std::string() : text;
}

void ADScreen::EnterHighscore() {
    ADBaseUsers* users = context.Users();
    if (users == nullptr) {
        return;
    }
    // Ranks are drawn from the top, 30 pixels apart from y 150, with the name at x 200 and the
    // points at x 375; the first null rank ends the list.
    for (int32_t i = 0; i < users->Count(); ++i) {
        ADBaseUser* user = users->AtRank(i);
        if (user == nullptr) {
            break;
        }
        AddText(200, 150 + 30 * i, user->Name(), 18, kWhite);
        AddText(375, 150 + 30 * i, std::to_string(user->points), 18, kWhite);
    }
}

void ADScreen::ApplyEntryAction() {
    ADBaseUser* user = context.User();
    if (HasAction(kActionSaveState)) {
        if (user != nullptr) {
            // The map number is parsed from what follows the first six characters of the screen's
            // name, trimmed; a shorter name parses an empty text.
            user->mapNumber = ParseInt(name.size() > 6 ? ADTrim(name.substr(6)) : std::string(), 1);
            if (ADBaseUsers* users = context.Users()) {
                users->Save();
            }
        }
    } else if (HasAction(kActionResetPoints) || HasAction(kActionResetAllPoints)) {
        if (user != nullptr) {
            // A screen with both reset words resets only what ResetPoints alone does: the level
            // counters and the help.
            if (HasAction(kActionResetAllPoints) && !HasAction(kActionResetPoints)) {
                user->points = 0;
                user->score = 0;
                // A new adventure counts its own tallies for its end.
                user->problemsRight = 0;
                user->levelsPlayed = 0;
                user->levelsFinished = 0;
                user->thingsFound = 0;
            }
            user->quickProblemsSolved = 0;
            user->hitsTaken = 0;
            user->itemsTaken = 0;
            user->helpCost = 0;
            if (ADProblems* problems = context.Problems()) {
                problems->helpCost = 0;
            }
        }
    } else if (HasAction(kActionDemoUser)) {
        // The demo pupil is chosen only when no pupil is chosen yet.
        if (user == nullptr && context.Users() != nullptr) {
            context.ChooseUser(context.Users()->FindByName(kDemoPupil));
        }
    }
}

// 0 for a screen not entered, 2 when it is to be left, 1 while it stays. A negative time leaves at
// once; a level screen stays without a deadline.
int32_t ADScreen::ScreenStatus() {
    if (!active) {
        return 0;
    }
    if (finished || time < 0) {
        return 2;
    }
    if (HasLevelData()) {
        return 1;
    }
    const uint32_t now = ADGetTickCount();
    // The signed difference survives the tick counter wrapping: a deadline of 0xFFFFFF00 and a now
    // of 0x10 give 0x110, which is past.
    if (time != 0 && static_cast<int32_t>(now - deadline) >= 0) {
        return 2;
    }
    if (!scriptDone || !soundDone) {
        return 1;
    }
    // Once script and sound are done, the held time comes back with a deadline counted from now,
    // and only once, because time is no longer 0.
    if (HasAction(kActionWaitForTickerText) && time == 0) {
        time = savedTime;
        deadline = now + static_cast<uint32_t>(time) * 1000u;
    }
    return 1;
}

// Background, then images, tool buttons, animations and the image menu, each drawn over the ones
// before.
void ADScreen::DrawScreen() {
    ADBaseScreen* screen = context.Screen();
    ADBaseImageCache* cache = context.ImageCache();
    if (screen == nullptr) {
        return;
    }
    if (backgroundImage != 0) {
        if (ADBaseGEObject* background = cache != nullptr ? cache->GetImage(backgroundImage) : nullptr) {
            background->DrawCached(screen, 0, 0);
        }
    } else {
        screen->Clear(backgroundColor);
    }
    const auto drawImage = [&](const ADScreenImage& item) {
        ADBaseGEObject* picture = cache != nullptr ? cache->GetImage(item.imageId) : nullptr;
        if (picture == nullptr) {
            return;
        }
        // Positions are worked out from the frame, the picture's size and the 640 by 480 screen.
        picture->DrawCached(screen, item.x.At(frameCount, picture->Width(), 640),
                            item.y.At(frameCount, picture->Height(), 480));
    };
    for (const ADScreenImage& item : images) {
        if (!item.hidden) {
            drawImage(item);
        }
    }
    for (const ADScreenImage& item : toolButtons) {
        drawImage(item);
    }
    ADBaseAnimations* set = context.Animations();
    for (const ADScreenAnim& item : animations) {
        ADBaseAnimation* animation = set != nullptr ? set->Find(item.animationId) : nullptr;
        if (animation == nullptr) {
            continue;
        }
        animation->ResolveImages();
        animation->AdvanceAndDrawCached(screen, -1, item.x.At(0, animation->Width(), 640),
                                        item.y.At(0, animation->Height(), 480));
    }
    if (imageMenu && !imageMenu->entries.empty()) {
        imageMenu->cache = cache;
        // The selection is kept within the entries: selected 5 with 3 entries shows the last one.
        const size_t selected = static_cast<size_t>(
            std::clamp<int32_t>(imageMenu->selected, 0, static_cast<int32_t>(imageMenu->entries.size()) - 1));
        const ADScreenImageMenuItem& entry = imageMenu->entries[selected];
        if (ADBaseGEObject* picture = cache != nullptr ? cache->GetImage(entry.imageId) : nullptr) {
            picture->DrawCached(screen, entry.x, entry.y);
        }
    }
    // Advances once per drawn frame, after the drawing, so the next frame moves on.
    ++frameCount;
    if (scriptObject != nullptr) {
        scriptDone = scriptObject->Done();
    }
    if (scoreboard != nullptr && scoreboard->State() == SB_FINISHED) {
        scriptDone = true;
    }
    ADBaseSound* sound = context.Sound();
    if (soundInstance != -1 && sound != nullptr && !soundDone) {
        soundDone = !sound->IsPlaying(soundInstance);
    }
}

// True while the picture can change without input; a screen with any animation always counts as
// moving.
bool ADScreen::FrameMoves() const {
    const auto moving = [this](const ADScreenImage& item) {
        return item.x.MovesAt(frameCount) || item.y.MovesAt(frameCount);
    };
    return !animations.empty() || std::any_of(images.begin(), images.end(), moving) ||
           std::any_of(toolButtons.begin(), toolButtons.end(), moving) || !scriptDone ||
           (scriptObject != nullptr && !scriptObject->Done()) ||
           (scoreboard != nullptr && scoreboard->State() != SB_FINISHED) ||
           (soundInstance != -1 && !soundDone);
}

// Kept problem and sheet screens copy their drawing into a second engine and return early, keeping
// buttons, sound and quick problems. Every other leave drops all of it.
void ADScreen::LeaveScreen(bool keep) {
    ADBaseDrawEngine* engine = context.DrawEngine();
    ADProblem* problem = context.CurrentProblem();
    if (answerForm) {
        answerForm->Hide();
    } else if (type == SCREEN_PROBLEM && problem != nullptr) {
        problem->HideProblemForm();
    }
    // The feedback text is made again from the problem when the pupil comes back.
    feedback.Hide();
    const bool drawingScreen = type == SCREEN_PROBLEM || type == SCREEN_PROBLEMARK;
    // Tool buttons survive only on a kept drawing screen, whose return shows them again.
    if (!(drawingScreen && keep)) {
        toolButtons.clear();
        toolButtonAreas.clear();
    }
    if (drawingScreen) {
        if (keep) {
            if (savedDrawing == nullptr) {
                // The copy engine is obtained once, reused on later keeps, and returned at the
                // first leave that does not keep.
                savedDrawing = context.ObtainDrawEngine();
            }
            if (savedDrawing != nullptr) {
                savedDrawing->CopyDrawing(engine);
            }
            return;
        }
        // The diagram grid is hidden only when the drawing is not kept.
        if (tools.IsToolOn(TOOL_DIAGRAM)) {
            context.HideDiagramGrid();
        }
    }
    // The scoreboard lives in the draw engine: take its total before the engine is cleared.
    if (scoreboard != nullptr) {
        context.BankPoints(scoreboard->Total());
        scoreboard = nullptr;
    }
    if (engine != nullptr) {
        engine->Clear();
    }
    if (tools.IsToolOn(TOOL_TABLE)) {
        context.ForgetTableGrid();
    }
    menuObject = nullptr;
    scriptObject = nullptr;
    namePicker.Forget();
    if (answerForm) {
        answerForm->Forget();
    }
    if (savedDrawing != nullptr) {
        context.ReturnDrawEngine(savedDrawing);
        savedDrawing = nullptr;
    }
    quickProblems.reset();
    if (HasAction(kActionWaitForTickerText)) {
        // The held time comes back here too, when ScreenStatus never gave it back.
        time = savedTime;
        savedTime = 0;
    }
    ADBaseSound* sound = context.Sound();
    // Only a sound that StartSound loaded is stopped and freed.
    if (!soundFile.empty() && sound != nullptr && soundInstance != -1) {
        sound->Stop(soundInstance);
        sound->FreeId(soundInstance);
        sound->RemoveSound("Sound");
        soundInstance = -1;
    }
}
