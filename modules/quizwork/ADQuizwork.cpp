/*
 * Runs the problem screens for the host. Setup borrows the host's services and reads the screens
 * and problems files, SetTools and SetLevel hand over the tools and the game level, and then Tick
 * or TickOnBeat drive play one step at a time. Each step enters a new screen or switches from a
 * finished one. On a level screen it runs the level or its quick problem; any other screen is
 * redrawn only when something changed. The drawing and the tools are then composed onto the frame.
 * current, targetName, senderName, levelScreen and the last sheet and problem screens carry the
 * path between screens.
 */
#include "ADQuizwork.h"

#include "ADBaseCalculator.h"
#include "ADBaseDiagram.h"
#include "ADBaseDrawEngine.h"
#include "ADBaseErasor.h"
#include "ADBaseExcel.h"
#include "ADBaseFileSystem.h"
#include "ADBaseImageCache.h"
#include "ADBasePassare.h"
#include "ADBaseScreen.h"
#include "ADBaseSound.h"
#include "ADBaseStagework.h"
#include "ADBaseTable.h"
#include "ADBaseTextTool.h"
#include "ADBaseUsers.h"
#include "ADHostHelpers.h"
#include "ADQuizRandom.h"
#include "ADQuizText.h"
#include "ADScreenTarget.h"
#include "ADSheetLayout.h"
#include "ADTicks.h"
#include "ADTrace.h"
#include "Encoding.h"
#include "ParseInt.h"

#include <iostream>

namespace {
// Tick steps at most once every 40 ms, about 25 steps a second. At that rate the 50 still steps
// below come to two seconds.
constexpr uint32_t kFrameMs = 40;
constexpr int32_t kClearIndex = 254;
// Two seconds of steps.
constexpr int32_t kStillRefreshSteps = 50;
// A chapter above this, or a name with no chapter, leads to kBookContents instead.
constexpr int32_t kBookChapters = 9;
// Scripted play repeats itself exactly: the chance of the problem screens starts from a fixed seed.
constexpr uint32_t kScriptedSeed = 20261212;
} // namespace

ADQuizwork::ADQuizwork() = default;

ADQuizwork::~ADQuizwork() {
    // FreeScreens returns every saved drawing to the host before the screens that hold them are
    // destroyed.
    FreeScreens();
}

bool ADQuizwork::Setup(void* hostObject, const std::string& screensFile, const std::string& problemsFile,
                       ADBaseScreen* screenEngine, ADBaseImageCache* firstImageCache,
                       ADBaseAnimations* firstAnimations, ADBaseFileSystem* fileSystem,
                       ADBaseTextEngine* text, ADBaseDrawEngine* draw, ADBaseSound* soundSystem) {
    Borrow(hostObject, screenEngine, firstImageCache, firstAnimations, fileSystem, text, draw, soundSystem);
    screens.clear();
    current = nullptr;
    // Seeded before the files are read and before play begins, so every later chance choice
    // follows from the fixed seed.
    if (ADVirtualClockOn()) {
        ADSeedQuizRandom(kScriptedSeed);
    }
    // Both files are read before Load changes anything. If either read fails, Setup returns false
    // with no screens and current null, so Tick only waits.
    const std::optional<std::string> screensBytes = ADReadGameFile(files, screensFile);
    if (!screensBytes) {
        std::cerr << "Quizwork: cannot read the screens file " << screensFile << '\n';
        return false;
    }
    const std::optional<std::string> problemsBytes = ADReadGameFile(files, problemsFile);
    if (!problemsBytes) {
        std::cerr << "Quizwork: cannot read the problems file " << problemsFile << '\n';
        return false;
    }
    Load(*screensBytes, *problemsBytes);
    return true;
}

void ADQuizwork::Borrow(void* hostObject, ADBaseScreen* screenEngine, ADBaseImageCache* firstImageCache,
                        ADBaseAnimations* firstAnimations, ADBaseFileSystem* fileSystem,
                        ADBaseTextEngine* text, ADBaseDrawEngine* draw, ADBaseSound* soundSystem) {
    // Every setter that changes what is drawn sets frameTouched, which makes the next step's
    // FrameDue redraw the whole frame.
    frameTouched = true;
    hostContext = hostObject;
    screen = screenEngine;
    imageCache = firstImageCache;
    animations = firstAnimations;
    files = fileSystem;
    textEngine = text;
    drawEngine = draw;
    sound = soundSystem;
}

void ADQuizwork::Load(const std::string& screensBytes, const std::string& problemsBytes) {
    screens.clear();
    // These pointers point into screens, so they are cleared together with it.
    current = lastSheetScreen = lastProblemScreen = levelScreen = nullptr;
    problems = std::make_unique<ADProblems>(ADIniTable(problemsBytes));
    const ADIniTable table(screensBytes);
    const std::string start = table.ReadString("Global", "Start", "Quit");
    language = BHLanguage::FromSectionLines(table.SectionLines("Language"));
    // The Global and Language sections are read above. Every other section becomes a screen, in
    // the order of the file.
    for (const std::string& section : table.SectionNames()) {
        if (Cp1252EqualNoCase(section, "Global") || Cp1252EqualNoCase(section, "Language")) {
            continue;
        }
        auto screenObject = std::make_unique<ADScreen>(section, context);
        screenObject->Read(table);
        screens.push_back(std::move(screenObject));
    }
    targetName = start;
    // A Start name that matches no screen, including the default "Quit", leaves current null, and
    // Tick then only waits.
    current = FindScreen(start);
}

bool ADQuizwork::SetTools(ADBaseTool* compass, ADBaseTool* ruler, ADBaseTool* protractor, ADBaseTool* eraser,
                          ADBaseTool* freehandPen, ADBaseTool* linePen, ADBaseTool* calculator,
                          ADBaseTool* spreadsheet, ADBaseTool* diagram, ADBaseTool* text, ADBaseTool* table) {
    frameTouched = true;
    // Each cast takes the pointer to be the derived type of its slot. The ruler, the protractor
    // and both pens stay plain tools.
    compassTool = static_cast<ADBasePassare*>(compass);
    rulerTool = ruler;
    protractorTool = protractor;
    eraserTool = static_cast<ADBaseErasor*>(eraser);
    penTool = freehandPen;
    linePenTool = linePen;
    calculatorTool = static_cast<ADBaseCalculator*>(calculator);
    spreadsheetTool = static_cast<ADBaseExcel*>(spreadsheet);
    diagramTool = static_cast<ADBaseDiagram*>(diagram);
    textTool = static_cast<ADBaseTextTool*>(text);
    tableTool = static_cast<ADBaseTable*>(table);
    // Starting places are set only for the compass, the calculator and the spreadsheet.
    if (compassTool != nullptr) {
        compassTool->x = 110;
        compassTool->y = 110;
    }
    if (calculatorTool != nullptr) {
        calculatorTool->x = ADSheetLayout::kCalculatorX;
        calculatorTool->y = ADSheetLayout::kCalculatorY;
    }
    if (spreadsheetTool != nullptr) {
        spreadsheetTool->x = 45;
        spreadsheetTool->y = 90;
    }
    return true;
}

bool ADQuizwork::SetLevel(ADBaseStagework* levelObject, ADBaseImageCache* gameCache,
                          ADBaseAnimations* gameSet) {
    frameTouched = true;
    level = levelObject;
    gameImageCache = gameCache;
    gameAnimations = gameSet;
    return true;
}

void ADQuizwork::SetTeacherChoices(const ADTeacherChoices& choices) {
    teacherChoices = choices;
}

void ADQuizwork::SetUsers(ADBaseUsers* userList) {
    frameTouched = true;
    users = userList;
}

void ADQuizwork::FreeScreens() {
    frameTouched = true;
    quick.Reset();
    for (auto& s : screens) {
        if (s->savedDrawing != nullptr) {
            ReturnDrawEngine(s->savedDrawing);
            s->savedDrawing = nullptr;
        }
    }
    screens.clear();
    problems.reset();
    // The screen pointers and levelStarter are cleared so that none of them outlives the screens
    // it named.
    current = lastSheetScreen = lastProblemScreen = levelScreen = nullptr;
    levelStarter.clear();
}

void ADQuizwork::StartAtProblem(const std::string& problemCode) {
    frameTouched = true;
    if (!problems) {
        return;
    }
    problems->SelectFixedProblem(problemCode);
    if (ADProblem* problem = problems->Current()) {
        // The problem's set picks the screen: set 3 goes to "Problem 3". If no problem is current
        // after the selection, the screen shown does not change.
        targetName = "Problem " + std::to_string(problem->set);
        current = FindScreen(targetName);
    }
}

bool ADQuizwork::StartAtLevel(const std::string& levelFile, int32_t x) {
    ADScreen* playing = nullptr;
    for (auto& s : screens) {
        // The first screen with level data whose levelFile matches, ignoring case, is the one
        // played.
        if (s->HasLevelData() && Cp1252EqualNoCase(s->levelFile, levelFile)) {
            playing = s.get();
            break;
        }
    }
    // The start fails without such a screen, without a screen shown or without a users list, and
    // in that case nothing is changed.
    if (playing == nullptr || current == nullptr || users == nullptr) {
        return false;
    }
    frameTouched = true;
    currentUser = users->FindByName(kDemoPupil);
    // As if the first screen had led to the level: Escape and a lost level go where they would.
    SwitchLevel(*current, *playing);
    current = playing;
    targetName = playing->name;
    if (level != nullptr && x >= 0) {
        // A negative x leaves the level at its own start. Otherwise SW_START_AT passes x to the
        // level.
        level->HandleMessage(SW_START_AT, x, nullptr);
    }
    return true;
}

ADScreen* ADQuizwork::FindScreen(const std::string& screenName) {
    for (auto& s : screens) {
        if (s->name == screenName) {
            return s.get();
        }
    }
    return nullptr;
}

int32_t ADQuizwork::ChapterOfName(const std::string& screenName) {
    // "Problem " is searched first, so a name holding both words uses the number after "Problem ".
    size_t at = screenName.find("Problem ");
    if (at != std::string::npos) {
        at += 8;
    } else if ((at = screenName.find("Level ")) != std::string::npos) {
        at += 6;
    } else {
        return -1;
    }
    // At most two characters are read and then trimmed: "Problem 3 " gives 3 and "Level 12b" gives
    // 12. Text that ParseInt cannot read falls to its default of -1.
    const std::string digits = ADTrim(screenName.substr(at, 2));
    return ParseInt(digits, -1);
}

std::string ADQuizwork::BookTarget(int32_t chapter) {
    // Chapter 4 gives "Book Chapter4_1"; -1 or 10 give kBookContents.
    return chapter == -1 || chapter > kBookChapters ? kBookContents
                                                    : "Book Chapter" + std::to_string(chapter) + "_1";
}

void ADQuizwork::SetCursor(int16_t cursor) {
    // The host gets the address of the parameter, which lives only for this call.
    CallHost(HM_SET_CURSOR, 0, &cursor);
}

void ADQuizwork::SendStatusText(const std::string& text) {
    // The host message takes a non-const pointer; the text's buffer lives only for this call.
    CallHost(HM_STATUS_TEXT, 0, const_cast<char*>(text.c_str()));
}

ADBaseDrawEngine* ADQuizwork::ObtainDrawEngine() {
    return static_cast<ADBaseDrawEngine*>(ADObtainDrawEngine(*this));
}

void ADQuizwork::ReturnDrawEngine(ADBaseDrawEngine* engine) {
    if (engine != nullptr) {
        ADReturnDrawEngine(*this, engine);
    }
}

int32_t ADQuizwork::Tick() {
    if (current == nullptr) {
        return TICK_WAITED;
    }
    const uint32_t now = ADGetTickCount();
    // The first Tick always steps because ticked starts false. The unsigned subtraction stays
    // right when the tick count wraps: lastTick 0xFFFFFFF0 and now 0x10 give 32 ms, so the step
    // still waits.
    if (ticked && now - lastTick < kFrameMs) {
        return TICK_WAITED;
    }
    StepOnce(now, false);
    return TICK_STEPPED;
}

int32_t ADQuizwork::TickOnBeat() {
    if (current == nullptr) {
        return TICK_WAITED;
    }
    // Unlike Tick, this steps at once without the 40 ms gate, and the level is told that it is on
    // the beat.
    StepOnce(ADGetTickCount(), true);
    return TICK_STEPPED;
}

void ADQuizwork::StepOnce(uint32_t now, bool onBeat) {
    lastTick = now;
    ticked = true;

    // Status 0 enters the screen and status 2 switches away from it. Any status other than 1
    // forces a full redraw.
    const int32_t status = current->ScreenStatus();
    if (status != 1) {
        frameTouched = true;
    }
    if (status == 2) {
        SwitchScreen();
        // A switch that quits has closed the host and left current null, so nothing more is drawn.
        if (current == nullptr) {
            return;
        }
    } else if (status == 0) {
        if (screen != nullptr) {
            screen->SelectPalette(current->paletteName);
        }
        current->practiceMode = practiceMode;
        ADTrace("screen " + current->name);
        current->EnterScreen();
        // senderName is set after EnterScreen, in the same order as in EnterNext.
        current->senderName = senderName;
        SetCursor(CURSOR_DEFAULT);
        NoteProblemScreen(*current);
    }

    if (current->HasLevelData() && level != nullptr) {
        // The level draws every step; what comes after it starts from a fresh frame.
        frameTouched = true;
        // Only a true result, from Escape or from a quick-problem step, goes on to FinishFrame;
        // any other result ends the step here.
        if (!LevelStep(onBeat)) {
            return;
        }
    } else if (screen != nullptr) {
        if (!FrameDue()) {
            // Nothing drawn: the engine shows nothing new.
            screen->Present();
            return;
        }
        // The frame is cleared before the screen draws, so nothing from the last composed frame
        // shows through.
        screen->Clear(kClearIndex);
        current->DrawScreen();
    }
    FinishFrame();
}

bool ADQuizwork::FrameDue() {
    ADBaseDirectDrawSurface* back = screen->BackSurface();
    // stillSteps counts every step since the last redraw. When nothing else asks for one, the 50th
    // step redraws anyway.
    ++stillSteps;
    const bool due = frameTouched || back != composedOn || stillSteps >= kStillRefreshSteps ||
                     current->FrameMoves() || (drawEngine != nullptr && drawEngine->Animating()) ||
                     ToolAnimating();
    if (due) {
        // The state is reset only on a redraw. A new back surface counts as a change because what
        // was composed on the old one is not on it.
        frameTouched = false;
        composedOn = back;
        stillSteps = 0;
    }
    return due;
}

bool ADQuizwork::ToolAnimating() {
    // With no tool on, the per-tool checks are skipped.
    if (current->Tools().ToolsOn() == 0) {
        return false;
    }
    // This list also has the spreadsheet and the calculator, which FinishFrame draws apart from
    // the others.
    for (int32_t kind : {TOOL_COMPASS, TOOL_RULER, TOOL_PROTRACTOR, TOOL_ERASER, TOOL_PEN, TOOL_LINE_PEN,
                         TOOL_TEXT, TOOL_DIAGRAM, TOOL_TABLE, TOOL_SPREADSHEET, TOOL_CALCULATOR}) {
        ADBaseTool* tool = ToolOn(kind) ? ToolOf(kind) : nullptr;
        if (tool != nullptr && tool->Animating()) {
            return true;
        }
    }
    return false;
}

void ADQuizwork::SwitchScreen() {
    ADScreen* old = current;
    calculatorFocus = false;
    // NoteSender reads targetName, which still names the screen being left, so it must run before
    // ResolveTarget overwrites it.
    NoteSender(*old);
    if (!ResolveTarget(*old)) {
        CallHost(HM_CLOSE, 0, nullptr);
        current = nullptr;
        return;
    }
    // The image cache is freed only when play goes on; a quit returns above and keeps it.
    if (imageCache != nullptr) {
        imageCache->FreeImages();
    }
    ADScreen* next = FindNext(*old);
    // When FindNext finds no screen it has reopened the old one, and current stays on it.
    if (next == nullptr) {
        return;
    }
    targetName = next->name;
    // Reaching the no-more-practice screen ends practice mode and starts the correct answers again
    // from zero.
    if (next->type == SCREEN_NOMOREPRACTICE) {
        practiceMode = false;
        if (problems) {
            problems->correctAnswers = 0;
        }
    }
    // Leaving comes first, then entering and then the level switch; current changes only after all
    // three, and all three still get the old screen.
    LeaveFor(*old, *next);
    EnterNext(*old, *next);
    SwitchLevel(*old, *next);
    current = next;
    NoteProblemScreen(*current);
}

void ADQuizwork::NoteSender(const ADScreen& old) {
    switch (old.type) {
    case SCREEN_PRACTICE:
        // Leaving a practice screen turns practice mode on, drops the problem being worked on and
        // counts correct answers from zero.
        practiceMode = true;
        if (problems) {
            problems->DropCurrent();
            problems->correctAnswers = 0;
        }
        senderName = targetName;
        break;
    case SCREEN_BOOK:
    case SCREEN_HELP:
        // A book or help page leads back to the screen that opened it.
        break;
    default:
        senderName = targetName;
        break;
    }
}

bool ADQuizwork::ResolveTarget(const ADScreen& old) {
    // Without a pupil the map number is 0.
    const int32_t mapNumber = currentUser != nullptr ? currentUser->mapNumber : 0;
    const ADScreenTarget target =
        ADScreenTarget::Resolve(old.chosenNext, {old.senderName, practiceMode, mapNumber});
    targetName = target.screen;
    if (target.dropProblem && problems) {
        problems->DropCurrent();
    }
    return !target.quit;
}

ADScreen* ADQuizwork::FindNext(ADScreen& old) {
    ADScreen* next = FindScreen(targetName);
    if (next == nullptr) {
        next = FindScreen("Error");
    }
    if (next == nullptr) {
        // Nowhere to go: the pupil stays where they are and can choose again.
        std::cerr << "Quizwork: no screen \"" << targetName << "\" and no screen \"Error\"; staying on \""
                  << old.name << "\"\n";
        targetName = old.name;
        old.finished = false;
        old.chosenNext = old.defaultNext;
    }
    return next;
}

void ADQuizwork::LeaveFor(ADScreen& old, const ADScreen& next) {
    // The old screen is left first, while the draw engine still holds what it made (a scoreboard's
    // total, the cells of its answer form): leaving an earlier screen clears the engine. A problem
    // screen dropped for a new introduction leaves without keeping an empty copy of its drawing. A
    // problem screen entered without a problem (the test's next question) takes a new one: the drawings
    // of the last one go as they do for an introduction.
    const bool newProblem = next.type == SCREEN_PROBLEM && problems && problems->Current() == nullptr;
    const bool dropDrawings = next.type == SCREEN_PROBLEMINGRESS || newProblem;
    const bool oldDropped = dropDrawings && (&old == lastSheetScreen || &old == lastProblemScreen);
    old.LeaveScreen(!oldDropped);
    if (dropDrawings) {
        for (ADScreen* s : {lastSheetScreen, lastProblemScreen}) {
            if (s != nullptr && s != &old) {
                s->LeaveScreen(false);
            }
        }
    }
}

void ADQuizwork::EnterNext(const ADScreen& old, ADScreen& next) {
    if (screen != nullptr) {
        screen->SelectPalette(next.paletteName);
    }
    next.practiceMode = practiceMode;
    if (sound != nullptr) {
        sound->StopAll();
    }
    // A quick problem's objects live in the draw engine, which the next screen clears: a quick problem
    // still showing its answer when the level screen is left ends here.
    if (old.HasLevelData() && quick.Running()) {
        quick.Reset();
    }
    ADTrace("screen " + next.name);
    if (ADTraceOn(ADTraceChannel::Coverage)) {
        ADTrace("switch " + ADScreen::TypeName(old.type) + " " + ADScreen::TypeName(next.type) + " " +
                    next.name,
                ADTraceChannel::Coverage);
    }
    next.EnterScreen();
    next.senderName = senderName;
}

void ADQuizwork::SwitchLevel(const ADScreen& old, ADScreen& next) {
    // The level is cleared when a different level screen is entered, or when a screen with the
    // stop-level action is. Coming back to levelScreen keeps it.
    if ((next.HasLevelData() && &next != levelScreen) || next.HasAction(kActionStopLevel)) {
        ClearLevel();
    }
    if (!next.HasLevelData()) {
        SetCursor(CURSOR_DEFAULT);
        return;
    }
    SetCursor(CURSOR_NONE);
    // The same level screen entered again resumes the level; it does not restart it, count it
    // again or reset the score.
    if (levelScreen != nullptr) {
        if (level != nullptr) {
            level->ResumeLevel();
        }
        return;
    }
    if (currentUser != nullptr) {
        // The score is rebuilt at each fresh start from the banked points plus the weighted quick
        // problems, hits and items; with 100 points and nothing else counted it starts at 100.
        currentUser->score = currentUser->points +
                             ADBaseUser::kQuickProblemWeight * currentUser->quickProblemsSolved +
                             ADBaseUser::kHitWeight * currentUser->hitsTaken +
                             ADBaseUser::kItemWeight * currentUser->itemsTaken;
        ++currentUser->levelsPlayed;
    }
    if (level != nullptr) {
        // The level's own texts (score label, where the figure comes back) in the pupil's language.
        level->HandleMessage(SW_LANGUAGE, 0, &language);
        level->StartLevel(hostContext, next.levelFile, gameAnimations, screen, textEngine, gameImageCache,
                          files, sound, currentUser);
    }
    // levelScreen lets a later return resume this level, and levelStarter lets a lost level go
    // back to the screen it came from.
    levelScreen = &next;
    levelStarter = old.name;
}

void ADQuizwork::NoteProblemScreen(ADScreen& entered) {
    if (entered.type == SCREEN_PROBLEMARK) {
        // The work sheet screen and the problem screen last entered are kept for LeaveFor and for
        // PupilFigures.
        lastSheetScreen = &entered;
    } else if (entered.type == SCREEN_PROBLEM) {
        lastProblemScreen = &entered;
    }
}

void ADQuizwork::ClearLevel() {
    if (level != nullptr) {
        level->StopLevel();
    }
    if (gameImageCache != nullptr) {
        gameImageCache->FreeImages();
    }
    quick.Reset();
    // With levelScreen null, the next level screen starts its level afresh.
    levelScreen = nullptr;
}

bool ADQuizwork::LevelStep(bool onBeat) {
    if (quick.Running()) {
        // While a quick problem runs it takes the level's step, and the level itself is not
        // ticked.
        return quick.QuickProblemStep();
    }
    const int32_t result = onBeat ? level->LevelTickOnBeat() : level->LevelTick();
    // Only results that end or interrupt the level are traced.
    if (result != LEVEL_GOES_ON && result != LEVEL_NONE) {
        ADTrace("level " + std::to_string(result));
    }
    switch (result) {
    case LEVEL_GOES_ON:
    case LEVEL_NONE:
        return false;
    case LEVEL_BOOK: {
        // A book request from "Level 3" goes to "Book Chapter3_1", and one from a screen with no
        // chapter goes to the contents.
        current->Finish(BookTarget(ChapterOfName(current->name)));
        return false;
    }
    case LEVEL_QUESTION:
        SetCursor(CURSOR_DEFAULT);
        // The level asked a question: a quick problem starts, and the cursor is shown for the
        // answers.
        quick.Start();
        return false;
    case LEVEL_ESCAPE:
        return true;
    default: {
        // A lost level goes back to the screen that started it, not on to the next map; it is unloaded
        // so that choosing it again starts it afresh, with the lives and energy of a new start.
        const bool lost = result == LEVEL_LOST && !levelStarter.empty();
        // A loss counts as lost only when levelStarter is known. Without it the loss goes on to
        // defaultNext like a finish and the level stays loaded.
        if (result == LEVEL_FINISHED && currentUser != nullptr) {
            // The energy left is paid by the next scoreboard, once.
            currentUser->levelEnergy += currentUser->energyTotal;
            ++currentUser->levelsFinished;
        }
        current->Finish(lost ? levelStarter : current->defaultNext);
        if (sound != nullptr) {
            sound->StopAll();
        }
        quick.ClearHistory();
        if (lost) {
            // ClearLevel comes before RefillLives, so the next start of this level finds a fresh
            // pupil and an unloaded level.
            ClearLevel();
            RefillLives();
        }
        return false;
    }
    }
}

void ADQuizwork::RefillLives() {
    if (currentUser != nullptr) {
        currentUser->lives = ADBaseUser::kStartLives;
        currentUser->energyTotal = ADBaseUser::kStartEnergyTotal;
    }
}

void ADQuizwork::FinishFrame() {
    if (screen == nullptr) {
        return;
    }
    // The draw engine draws first and the tools are drawn over it on the same device context.
    if (ADDeviceContext* dc = screen->GetDC()) {
        if (drawEngine != nullptr) {
            drawEngine->Draw(dc, 0, 0);
        }
        if (current->Tools().ToolsOn() > 0) {
            for (int32_t kind : {TOOL_COMPASS, TOOL_RULER, TOOL_PROTRACTOR, TOOL_ERASER, TOOL_PEN,
                                 TOOL_LINE_PEN, TOOL_TEXT, TOOL_DIAGRAM, TOOL_TABLE}) {
                if (ADBaseTool* tool = ToolOn(kind) ? ToolOf(kind) : nullptr) {
                    tool->Draw(dc);
                }
            }
        }
        screen->ReleaseDC(dc);
    }
    // Each layered tool is drawn twice, first onto the screen with no context and then onto a
    // fresh device context. This happens after the shared context is released, so these tools lie
    // above all the rest.
    const auto layered = [this](auto* tool) {
        tool->DrawLayered(screen, nullptr);
        if (ADDeviceContext* dc = screen->GetDC()) {
            tool->DrawLayered(nullptr, dc);
            screen->ReleaseDC(dc);
        }
    };
    if (spreadsheetTool != nullptr && ToolOn(TOOL_SPREADSHEET)) {
        layered(spreadsheetTool);
    }
    if (calculatorTool != nullptr && ToolOn(TOOL_CALCULATOR)) {
        layered(calculatorTool);
    }
    // Every finished frame is presented here, even when no device context could be had.
    screen->Present();
}

ADBaseTool* ADQuizwork::ToolOf(int32_t kind) {
    // Each kind maps to the pointer SetTools stored, which may be null; an unknown kind gives
    // null.
    switch (kind) {
    case TOOL_COMPASS:
        return compassTool;
    case TOOL_RULER:
        return rulerTool;
    case TOOL_PROTRACTOR:
        return protractorTool;
    case TOOL_ERASER:
        return eraserTool;
    case TOOL_PEN:
        return penTool;
    case TOOL_LINE_PEN:
        return linePenTool;
    case TOOL_CALCULATOR:
        return calculatorTool;
    case TOOL_SPREADSHEET:
        return spreadsheetTool;
    case TOOL_DIAGRAM:
        return diagramTool;
    case TOOL_TEXT:
        return textTool;
    case TOOL_TABLE:
        return tableTool;
    default:
        return nullptr;
    }
}

bool ADQuizwork::ToolOn(int32_t kind) {
    // No tool is on while no screen is shown.
    return current != nullptr && current->Tools().IsToolOn(kind);
}
