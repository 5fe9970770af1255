#pragma once
// The problem-screen object (type 5011): walks the pupil from screen to screen, asks and judges
// problems, runs quick problems inside levels and routes the pointer and keys to the tools that the
// current screen has switched on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADBaseQuizwork.h"
#include "ADProblems.h"
#include "ADQuickProblemRun.h"
#include "ADQuizContext.h"
#include "ADScreen.h"
#include "BHLanguage.h"

class ADBaseCalculator;
class ADBaseDiagram;
class ADBaseDrawLine;
class ADBaseDrawStroke;
class ADBaseErasor;
class ADBaseExcel;
class ADBasePassare;
class ADBaseTable;
class ADBaseTextTool;
class ADBaseUser;

class ADQuizwork final : public ADTopLevel<ADBaseQuizwork> {
public:
    static constexpr const char* kObjectName = "ADQuizwork";

    ADQuizwork();
    ~ADQuizwork();

    bool Setup(void* hostContext, const std::string& screensFile, const std::string& problemsFile,
               ADBaseScreen* screenEngine, ADBaseImageCache* firstImageCache,
               ADBaseAnimations* firstAnimations, ADBaseFileSystem* fileSystem, ADBaseTextEngine* text,
               ADBaseDrawEngine* draw, ADBaseSound* soundSystem) override;
    bool SetTools(ADBaseTool* compass, ADBaseTool* ruler, ADBaseTool* protractor, ADBaseTool* eraser,
                  ADBaseTool* freehandPen, ADBaseTool* linePen, ADBaseTool* calculator,
                  ADBaseTool* spreadsheet, ADBaseTool* diagram, ADBaseTool* textTool,
                  ADBaseTool* table) override;
    bool SetLevel(ADBaseStagework* levelObject, ADBaseImageCache* gameCache,
                  ADBaseAnimations* gameSet) override;
    void FreeScreens() override;
    int32_t Tick() override;
    int32_t TickOnBeat() override;
    void KeyDown(int32_t virtualKey) override;
    int32_t KeyPress(int32_t character) override;
    int32_t KeyUp(int32_t virtualKey) override;
    int32_t MouseMove(int32_t x, int32_t y) override;
    int32_t MouseDown(int32_t x, int32_t y) override;
    void MouseUp(int32_t x, int32_t y) override;
    void SetUsers(ADBaseUsers* userList) override;
    void StartAtProblem(const std::string& problemCode) override;
    bool StartAtLevel(const std::string& levelFile, int32_t x) override;
    void SetTeacherChoices(const ADTeacherChoices& choices) override;

    // Takes the services Setup takes, without reading any file.
    void Borrow(void* hostContext, ADBaseScreen* screenEngine, ADBaseImageCache* firstImageCache,
                ADBaseAnimations* firstAnimations, ADBaseFileSystem* fileSystem, ADBaseTextEngine* text,
                ADBaseDrawEngine* draw, ADBaseSound* soundSystem);
    // Builds the screens and the problems from the bytes of the two files (what Setup reads).
    void Load(const std::string& screensBytes, const std::string& problemsBytes);
    ADScreen* FindScreen(const std::string& screenName);
    // The chapter number in a screen name ("Problem 3", "Level 12"); -1 when there is none.
    static int32_t ChapterOfName(const std::string& screenName);
    // The book screen of a chapter: "Book Chapter<n>_1", or "Book Index" for no chapter of the book.
    static std::string BookTarget(int32_t chapter);

    ADScreen* CurrentScreen() { return current; }
    const std::vector<std::unique_ptr<ADScreen>>& Screens() const { return screens; }
    bool Running() const { return current != nullptr; }

private:
    // Declared before everything that holds it.
    ADQuizContext context{*this};

public:
    // The pupil's state, open to the tests that set it up and look at it.
    std::unique_ptr<ADProblems> problems;
    ADBaseUser* currentUser = nullptr;
    bool practiceMode = false;
    ADQuickProblemRun quick{context};
    bool toolBusy = false;

private:
    friend class ADQuizContext;

    // Messages to the host.
    void SetCursor(int16_t cursor);
    void SendStatusText(const std::string& text);
    ADBaseDrawEngine* ObtainDrawEngine();
    void ReturnDrawEngine(ADBaseDrawEngine* engine);

    // The steps of the switch to the screen the current one has chosen.
    void SwitchScreen();
    // Who the next screen's sender is; a practice screen starts practice.
    void NoteSender(const ADScreen& old);
    // The chosen target worked out; false when the game closes.
    bool ResolveTarget(const ADScreen& old);
    // The screen of targetName, else "Error"; null (and the old screen kept) when neither exists.
    ADScreen* FindNext(ADScreen& old);
    // The old screen left, and the drawings of the last problem screens dropped before an introduction.
    void LeaveFor(ADScreen& old, const ADScreen& next);
    // Palette, practice, sound and quick problem made ready for the next screen, which is entered.
    void EnterNext(const ADScreen& old, ADScreen& next);
    // The level the next screen shows: kept, resumed, started or stopped.
    void SwitchLevel(const ADScreen& old, ADScreen& next);
    // The entered screen becomes the last problem or work-sheet screen when it is one.
    void NoteProblemScreen(ADScreen& entered);

    // One game step at now: the screen switch or entry, then the level step or the screen's frame.
    // onBeat: the host's pacer took the step, and the level takes it too without pacing itself.
    void StepOnce(uint32_t now, bool onBeat);
    // One step of the level screen; true when the frame is to be finished.
    bool LevelStep(bool onBeat);
    // Whether a screen without a level needs a new frame this step (see frameTouched).
    bool FrameDue();
    bool ToolAnimating();
    void FinishFrame();
    void ClearLevel();
    // A lost level gives the pupil the lives and energy of a new start for the next try.
    void RefillLives();
    // The tool of a kind number, or null.
    ADBaseTool* ToolOf(int32_t kind);
    bool ToolOn(int32_t kind);
    void PressAction(int32_t code, int32_t x, int32_t y);
    void MoveAction(int32_t code, int32_t x, int32_t y);
    void EraseAtTip();
    void StartArc();

    // Collaborators, borrowed from the host.
    void* hostContext = nullptr;
    ADBaseScreen* screen = nullptr;
    ADBaseImageCache* imageCache = nullptr;
    ADBaseAnimations* animations = nullptr;
    ADBaseFileSystem* files = nullptr;
    ADBaseTextEngine* textEngine = nullptr;
    ADBaseDrawEngine* drawEngine = nullptr;
    ADBaseSound* sound = nullptr;
    ADBaseStagework* level = nullptr;
    ADBaseImageCache* gameImageCache = nullptr;
    ADBaseAnimations* gameAnimations = nullptr;
    ADBaseUsers* users = nullptr;
    ADTeacherChoices teacherChoices;

    // The eleven tools, in the order SetTools takes them; any may be null.
    ADBasePassare* compassTool = nullptr;
    ADBaseTool* rulerTool = nullptr;
    ADBaseTool* protractorTool = nullptr;
    ADBaseErasor* eraserTool = nullptr;
    ADBaseTool* penTool = nullptr;
    ADBaseTool* linePenTool = nullptr;
    ADBaseCalculator* calculatorTool = nullptr;
    ADBaseExcel* spreadsheetTool = nullptr;
    ADBaseDiagram* diagramTool = nullptr;
    ADBaseTextTool* textTool = nullptr;
    ADBaseTable* tableTool = nullptr;

    BHLanguage language;
    std::string targetName = "Quit";
    std::string senderName = "Quit";
    ADScreen* lastSheetScreen = nullptr;
    ADScreen* lastProblemScreen = nullptr;
    ADScreen* levelScreen = nullptr;
    // The name of the screen that started the loaded level (where a lost level goes back to).
    std::string levelStarter;
    bool calculatorFocus = false;
    std::vector<std::unique_ptr<ADScreen>> screens;
    ADScreen* current = nullptr;
    ADBaseDrawStroke* strokeInProgress = nullptr;
    // The compass's arc, apart from a pen's stroke that the same press may have started.
    ADBaseDrawStroke* arcInProgress = nullptr;
    ADBaseDrawLine* lineInProgress = nullptr;
    uint32_t lastTick = 0;
    bool ticked = false;
    // Set by everything besides time that may change a screen's picture: input, the host's calls,
    // entering a screen. A screen without a level on which nothing was touched and nothing moves
    // keeps its last frame and composes none.
    bool frameTouched = true;
    // The back surface the last frame went onto: a new one (the screen opened again) is empty.
    ADBaseDirectDrawSurface* composedOn = nullptr;
    // Steps since the last composed frame; the kStillRefreshSteps-th is composed anyway, so that a
    // change nobody reported shows at most that late.
    int32_t stillSteps = 0;
};
