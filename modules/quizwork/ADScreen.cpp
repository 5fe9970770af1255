// A screen's life: entering it builds what it shows, its status says whether it stays, drawing paints
// its pictures every frame, and leaving it keeps or drops the pupil's drawing.
#include "ADScreen.h"

#include "ADBaseAnimation.h"
#include "ADBaseAnimations.h"
#include "ADBaseDiagram.h"
#include "ADBaseDrawEngine.h"
#include "ADBaseExcel.h"
#include "ADBaseGEObject.h"
#include "ADBaseImageCache.h"
#include "ADBaseScreen.h"
#include "ADBaseSound.h"
#include "ADBaseTable.h"
#include "ADBaseUsers.h"
#include "ADQuizText.h"
#include "ADQuizwork.h"
#include "ADTicks.h"
#include "ADToolCatalogue.h"
#include "ADTrace.h"
#include "ParseInt.h"

#include <algorithm>

namespace {
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kMenuSelected = 255;
constexpr int32_t kToolButtonY = 400;

// A new problem's screen keeps on only the tools that problem names: a tool left on by the problem
// before (a spreadsheet over the whole sheet, a compass without a button here) would be in the way.
std::vector<int32_t> KindsOf(const std::vector<std::string>& names) {
    std::vector<int32_t> kinds;
    for (const std::string& name : names) {
        kinds.push_back(ADScreenTools::ToolKindOf(name));
    }
    return kinds;
}
} // namespace

ADScreen::ADScreen(std::string screenName, ADQuizwork& ownerObject)
    : name(std::move(screenName)), owner(ownerObject) {}

ADScreen::~ADScreen() = default;

bool ADScreen::HasAction(const std::string& word) const {
    return std::find(actions.begin(), actions.end(), word) != actions.end();
}

void ADScreen::Finish(const std::string& target) {
    chosenNext = target;
    finished = true;
}

void ADScreen::AddText(int32_t x, int32_t y, const std::string& text, int32_t size, uint32_t colour) {
    ADBaseDrawEngine* engine = owner.drawEngine;
    if (engine == nullptr) {
        return;
    }
    if (ADBaseDrawText* object = engine->MakeText()) {
        engine->Add(object);
        object->SetTextStyled(x, y, owner.files, text, size, colour);
    }
}

void ADScreen::AddToolButton(int32_t index, int32_t imageId, const std::string& target) {
    ADScreenImage button;
    button.imageId = imageId;
    button.x.start = 30 + 60 * index;
    button.y.start = kToolButtonY;
    button.cache = owner.imageCache;
    toolButtons.push_back(button);
    toolButtonAreas.push_back({30 + 60 * index, kToolButtonY, 70 + 60 * index, kToolButtonY + 50, target});
}

void ADScreen::EnterScreen() {
    if (HasAction(kActionWaitForTickerText)) {
        savedTime = time;
        time = 0;
    }
    deadline = ADGetTickCount() + static_cast<uint32_t>(time) * 1000u;
    finished = false;
    active = true;
    chosenNext = defaultNext;
    if (!statusText.empty()) {
        owner.SendStatusText(statusText);
    }
    ADBaseDrawEngine* engine = owner.drawEngine;
    ADProblem* problem = owner.problems ? owner.problems->Current() : nullptr;
    menuObject = nullptr;
    scriptObject = nullptr;
    scoreboard = nullptr;
    scriptDone = true;

    if ((type == SCREEN_PROBLEM || type == SCREEN_PROBLEMARK) && savedDrawing != nullptr) {
        if (engine != nullptr) {
            engine->Clear();
            engine->CopyDrawing(savedDrawing);
        }
        if (tools.IsToolOn(TOOL_DIAGRAM) && owner.diagramTool != nullptr) {
            owner.diagramTool->grid = engine != nullptr ? engine->DiagramGrid() : nullptr;
        }
        if (tools.IsToolOn(TOOL_TABLE) && owner.tableTool != nullptr) {
            owner.tableTool->table = nullptr;
        }
        if (answerForm) {
            answerForm->Forget();
            answerForm->Show(engine, owner.tableTool);
        } else if (type == SCREEN_PROBLEM && problem != nullptr) {
            problem->form.Forget();
            problem->ShowProblemForm(engine, owner.tableTool);
        }
        return;
    }

    frameCount = 0;
    if (engine != nullptr) {
        engine->Clear();
    }
    if (answerForm) {
        answerForm->Forget();
    }
    if (problem != nullptr) {
        problem->form.Forget();
    }
    if (owner.tableTool != nullptr && tools.IsToolOn(TOOL_TABLE)) {
        owner.tableTool->table = nullptr;
    }
    switch (type) {
    case SCREEN_PROBLEM:
        if (!EnterProblem()) {
            return;
        }
        break;
    case SCREEN_PROBLEMARK:
        if (!EnterProblemSheet()) {
            return;
        }
        break;
    case SCREEN_PROBLEMINGRESS:
        EnterIngress();
        break;
    case SCREEN_HELP:
        if (!EnterHelp()) {
            return;
        }
        break;
    case SCREEN_SCOREBOARD:
        EnterScoreboard();
        break;
    default:
        break;
    }
    if (!menuText.empty() && engine != nullptr) {
        if (ADBaseSelectionList* list = engine->MakeList()) {
            engine->Add(list);
            list->SetUpList(menuX, menuY, menuB, menuA, kWhite, kMenuSelected, menuText);
            menuObject = list;
        }
    }
    for (const ADScreenText& text : texts) {
        if (!text.visible || (practiceMode && text.hiddenInPractice)) {
            continue;
        }
        std::string shown = text.text;
        if (type == SCREEN_PROBLEMFINISH && owner.problems) {
            const std::string count = std::to_string(owner.problems->correctAnswers);
            shown = ADReplaceAll(shown, "%1%",
                                 practiceMode ? count
                                              : count + " " + owner.language.GetText(kTextOf) + " " +
                                                    std::to_string(owner.problems->SeriesLength()));
        }
        AddText(text.x, text.y, shown, text.size, text.colour);
    }
    if (!drawScript.empty() && engine != nullptr) {
        engine->PlayScript(owner.files, drawScript);
        scriptObject = engine->ScriptObject();
        scriptDone = scriptObject == nullptr;
    }
    // Entering a problem screen may have taken the problem only now.
    problem = owner.problems ? owner.problems->Current() : nullptr;
    if (answerForm || (type == SCREEN_PROBLEM && problem != nullptr)) {
        ADTrace("state form", ADTraceChannel::Coverage);
    }
    if (type == SCREEN_BOOK || type == SCREEN_HELP) {
        ADTrace("state page " + name, ADTraceChannel::Coverage);
    }
    if (answerForm) {
        if (answerForm->Show(engine, owner.tableTool)) {
            tools.SwitchOn(TOOL_TABLE);
        }
    } else if (type == SCREEN_PROBLEM && problem != nullptr) {
        problem->form.language = &owner.language;
        if (problem->ShowProblemForm(engine, owner.tableTool)) {
            tools.SwitchOn(TOOL_TABLE);
        }
    }
    if (type == SCREEN_PROBLEMFINISH && !practiceMode && owner.problems) {
        switch (owner.problems->FinishSeries()) {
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
    ApplyEntryAction();
    if (type == SCREEN_HIGHSCORE) {
        EnterHighscore();
    }
    if (!quickProblemFile.empty()) {
        if (!quickProblems) {
            quickProblems = std::make_unique<ADQuickProblems>();
        }
        quickProblems->Load(quickProblemFile, owner.files);
    }
    soundDone = true;
    if (!soundFile.empty() && owner.sound != nullptr) {
        ADBaseSound* sound = owner.sound;
        sound->LoadSounds(owner.hostContext, owner.files, "");
        sound->AddSound("Sound", soundFile);
        soundInstance = sound->SoundId("Sound", 100);
        sound->Play(soundInstance, 100, false);
        soundDone = false;
    }
}

bool ADScreen::EnterProblem() {
    if (problemSet.empty() || !owner.problems) {
        return true;
    }
    int32_t set = 0;
    if (!TryParseInt(problemSet, set)) {
        return true;
    }
    ADProblems& problems = *owner.problems;
    problems.SetCurrentSet(set);
    ADProblem* problem = problems.Current() != nullptr ? problems.Current() : problems.Next();
    if (problem == nullptr) {
        return false;
    }
    problem->ShowProblem(owner.drawEngine, owner.files, owner);
    const std::vector<std::string> names = ADScreenTools::ToolNames(problem->problemTools);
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
    if (problemSet.empty() || !owner.problems) {
        return true;
    }
    ADProblem* problem = owner.problems->Current();
    if (problem == nullptr) {
        return false;
    }
    problem->ShowAnswerSheet(owner.drawEngine, owner.files, owner);
    const std::vector<std::string> names = ADScreenTools::ToolNames(problem->sheetTools);
    tools.KeepOnly(KindsOf(names));
    for (size_t k = 0; k < names.size(); ++k) {
        const int32_t kind = ADScreenTools::ToolKindOf(names[k]);
        switch (kind) {
        case TOOL_DIAGRAM:
            tools.SwitchOn(TOOL_DIAGRAM);
            if (owner.diagramTool != nullptr && owner.drawEngine != nullptr) {
                owner.diagramTool->grid = owner.drawEngine->DiagramGrid();
            }
            break;
        case TOOL_SPREADSHEET:
            problem->SpreadsheetData(owner.spreadsheetTool);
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
    ADProblems* problems = owner.problems.get();
    int32_t set = 0;
    if (problems != nullptr && !problemSet.empty() && TryParseInt(problemSet, set)) {
        problems->SetCurrentSet(set);
        if (ADProblem* problem = problems->Next()) {
            problem->ShowIngress(owner.drawEngine, owner.files);
        }
    }
    BHLanguage& language = owner.language;
    AddText(200, 300, language.GetText(kTextDifficulty), 22, kBlack);
    AddText(100, 380, language.GetText(kTextEasy), 18, kBlack);
    AddText(290, 380, language.GetText(kTextMiddle), 18, kBlack);
    AddText(475, 380, language.GetText(kTextHard), 18, kBlack);
    if (!practiceMode) {
        AddText(95, 400, "500 p", 18, kBlack);
        AddText(295, 400, "750 p", 18, kBlack);
        AddText(490, 400, "1000 p", 18, kBlack);
    }
    if (problems != nullptr) {
        problems->helpCost = 0;
    }
}

bool ADScreen::EnterHelp() {
    ADProblem* problem = owner.problems ? owner.problems->Current() : nullptr;
    if (problem == nullptr) {
        return false;
    }
    if (name == "Help") {
        problem->helpPage = 0;
        // Without "PracticeHide", texts 4 to 6 tell about the cost of help, which practice does not
        // charge; they come back when the pupil returns outside practice.
        if (texts.size() > 4 && !practiceHideGiven) {
            for (size_t i = 3; i < 6 && i < texts.size(); ++i) {
                texts[i].visible = !practiceMode;
            }
        }
    }
    if (problem->helpPage == 0 || problem->helpPage != problem->HelpPageCount()) {
        ADScreenImage forward;
        forward.imageId = kHelpForwardImage;
        forward.x.start = 440;
        forward.y.start = 380;
        forward.cache = owner.imageCache;
        toolButtons.push_back(forward);
        toolButtonAreas.push_back({440, 380, 480, 435, "HelpForward"});
        if (!practiceMode) {
            AddText(435, 410, "-" + std::to_string(problem->NextPageCost()) + " p", 18, kBlack);
        }
    }
    if (problem->helpPage != 0) {
        ADScreenImage back;
        back.imageId = kHelpBackImage;
        back.x.start = 200;
        back.y.start = 390;
        back.cache = owner.imageCache;
        toolButtons.push_back(back);
        toolButtonAreas.push_back({200, 390, 280, 445, "HelpBack"});
    }
    ADDeviceContext* dc = owner.screen != nullptr ? owner.screen->GetDC() : nullptr;
    problem->ShowHelpPages(owner.drawEngine, dc, owner.files);
    if (dc != nullptr) {
        owner.screen->ReleaseDC(dc);
    }
    return true;
}

void ADScreen::EnterScoreboard() {
    ADBaseDrawEngine* engine = owner.drawEngine;
    ADBaseScoreboard* board = engine != nullptr ? engine->MakeScoreboard() : nullptr;
    if (board == nullptr) {
        return;
    }
    engine->Add(board);
    board->SetUpBoard(120, 30, owner.files);
    board->SetDisplay(0xFFFFFF, 20, 0, 67);
    if (ADBaseUser* user = owner.currentUser) {
        BHLanguage& language = owner.language;
        board->AddValue(user->points, language.GetText(kTextScorePoints));
        board->AddPair(user->quickProblemsSolved, ADBaseUser::kQuickProblemWeight,
                       language.GetText(kTextScoreQuick));
        board->AddPair(user->hitsTaken, ADBaseUser::kHitWeight, language.GetText(kTextScoreHits));
        board->AddPair(user->itemsTaken, ADBaseUser::kItemWeight, language.GetText(kTextScoreItems));
        board->AddPair(user->energyTotal, 1, language.GetText(kTextScoreEnergy));
        board->AddValue(-user->helpCost, language.GetText(kTextScoreHelp));
        if (owner.problems) {
            for (int32_t points : owner.problems->seriesPoints) {
                board->AddValue(points, language.GetText(kTextScoreAnswer));
            }
        }
    }
    board->Start();
    scoreboard = board;
    scriptDone = false;
}

void ADScreen::EnterHighscore() {
    ADBaseUsers* users = owner.users;
    if (users == nullptr) {
        return;
    }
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
    ADBaseUser* user = owner.currentUser;
    if (HasAction(kActionSaveState)) {
        if (user != nullptr) {
            user->mapNumber = ParseInt(name.size() > 6 ? ADTrim(name.substr(6)) : std::string(), 1);
            if (owner.users != nullptr) {
                owner.users->Save();
            }
        }
    } else if (HasAction(kActionResetPoints) || HasAction(kActionResetAllPoints)) {
        if (user != nullptr) {
            if (HasAction(kActionResetAllPoints) && !HasAction(kActionResetPoints)) {
                user->points = 0;
                user->score = 0;
            }
            user->quickProblemsSolved = 0;
            user->hitsTaken = 0;
            user->itemsTaken = 0;
            user->helpCost = 0;
            if (owner.problems) {
                owner.problems->helpCost = 0;
            }
        }
    } else if (HasAction(kActionDemoUser)) {
        if (user == nullptr && owner.users != nullptr) {
            owner.currentUser = owner.users->FindByName("Demouser");
        }
    }
}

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
    if (time != 0 && static_cast<int32_t>(now - deadline) >= 0) {
        return 2;
    }
    if (!scriptDone || !soundDone) {
        return 1;
    }
    if (HasAction(kActionWaitForTickerText) && time == 0) {
        time = savedTime;
        deadline = now + static_cast<uint32_t>(time) * 1000u;
    }
    return 1;
}

void ADScreen::DrawScreen() {
    ADBaseScreen* screen = owner.screen;
    ADBaseImageCache* cache = owner.imageCache;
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
        picture->DrawCached(screen, item.x.At(frameCount, picture->Width(), 640),
                            item.y.At(frameCount, picture->Height(), 480));
    };
    for (const ADScreenImage& item : images) {
        drawImage(item);
    }
    for (const ADScreenImage& item : toolButtons) {
        drawImage(item);
    }
    for (const ADScreenAnim& item : animations) {
        ADBaseAnimation* animation =
            owner.animations != nullptr ? owner.animations->Find(item.animationId) : nullptr;
        if (animation == nullptr) {
            continue;
        }
        animation->ResolveImages();
        animation->AdvanceAndDrawCached(screen, -1, item.x.At(0, animation->Width(), 640),
                                        item.y.At(0, animation->Height(), 480));
    }
    if (imageMenu && !imageMenu->entries.empty()) {
        imageMenu->cache = cache;
        const size_t selected = static_cast<size_t>(
            std::clamp<int32_t>(imageMenu->selected, 0, static_cast<int32_t>(imageMenu->entries.size()) - 1));
        const ADScreenImageMenuItem& entry = imageMenu->entries[selected];
        if (ADBaseGEObject* picture = cache != nullptr ? cache->GetImage(entry.imageId) : nullptr) {
            picture->DrawCached(screen, entry.x, entry.y);
        }
    }
    ++frameCount;
    if (scriptObject != nullptr) {
        scriptDone = scriptObject->Done();
    }
    if (scoreboard != nullptr && scoreboard->State() == SB_FINISHED) {
        scriptDone = true;
    }
    if (soundInstance != -1 && owner.sound != nullptr && !soundDone) {
        soundDone = !owner.sound->IsPlaying(soundInstance);
    }
}

void ADScreen::LeaveScreen(bool keep) {
    ADBaseDrawEngine* engine = owner.drawEngine;
    ADProblem* problem = owner.problems ? owner.problems->Current() : nullptr;
    if (answerForm) {
        answerForm->Hide();
    } else if (type == SCREEN_PROBLEM && problem != nullptr) {
        problem->HideProblemForm();
    }
    const bool drawingScreen = type == SCREEN_PROBLEM || type == SCREEN_PROBLEMARK;
    if (!(drawingScreen && keep)) {
        toolButtons.clear();
        toolButtonAreas.clear();
    }
    if (drawingScreen) {
        if (keep) {
            if (savedDrawing == nullptr) {
                savedDrawing = owner.ObtainDrawEngine();
            }
            if (savedDrawing != nullptr) {
                savedDrawing->CopyDrawing(engine);
            }
            return;
        }
        if (tools.IsToolOn(TOOL_DIAGRAM) && owner.diagramTool != nullptr) {
            owner.diagramTool->grid = nullptr;
        }
    }
    // The scoreboard lives in the draw engine: take its total before the engine is cleared.
    if (scoreboard != nullptr) {
        if (owner.currentUser != nullptr) {
            owner.currentUser->points = scoreboard->Total();
            // The series' points are now part of the user's points; a second visit must not add them again.
            if (owner.problems) {
                owner.problems->seriesPoints = {0, 0, 0};
            }
        }
        scoreboard = nullptr;
    }
    if (engine != nullptr) {
        engine->Clear();
    }
    if (owner.tableTool != nullptr && tools.IsToolOn(TOOL_TABLE)) {
        owner.tableTool->table = nullptr;
    }
    menuObject = nullptr;
    scriptObject = nullptr;
    if (answerForm) {
        answerForm->Forget();
    }
    if (savedDrawing != nullptr) {
        owner.ReturnDrawEngine(savedDrawing);
        savedDrawing = nullptr;
    }
    quickProblems.reset();
    if (HasAction(kActionWaitForTickerText)) {
        time = savedTime;
        savedTime = 0;
    }
    if (!soundFile.empty() && owner.sound != nullptr && soundInstance != -1) {
        owner.sound->Stop(soundInstance);
        owner.sound->FreeId(soundInstance);
        owner.sound->RemoveSound("Sound");
        soundInstance = -1;
    }
}
