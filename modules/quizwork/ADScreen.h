#pragma once
// One screen of the game, read from its section of the screens file: what it shows, where its clicks,
// keys and timer lead, and what it hosts (a level, a problem set, quick problems, a sound). The
// problem-screen object enters, steps, draws and leaves it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ADAnswerFeedback.h"
#include "ADBaseDrawText.h"
#include "ADNamePicker.h"
#include "ADQuickProblems.h"
#include "ADScoreCount.h"
#include "ADScreenItems.h"
#include "ADScreenTextInput.h"
#include "ADScreenTools.h"
#include "ADScreenVocabulary.h"

class ADBaseDrawEngine;
class ADBaseUser;
class ADBaseDrawScript;
class ADBaseScoreboard;
class ADBaseSelectionList;
class ADBaseImageCache;
class ADBaseScreen;
class ADIniTable;
class ADProblem;
class ADQuizContext;

class ADScreen {
public:
    ADScreen(std::string screenName, ADQuizContext& context);
    ~ADScreen();

    // The screen type of a "Type" value (without regard to case); 0 for any other word.
    static int32_t TypeOf(const std::string& word);
    // The "Type" word of a screen type, "plain" for a screen without one.
    static std::string TypeName(int32_t type);
    // Reads the screen's keys from its section; keysRead, when given, gets every key asked for.
    void Read(const ADIniTable& table, std::vector<std::string>* keysRead = nullptr);

    void EnterScreen();
    int32_t ScreenStatus();
    void DrawScreen();
    // True while time alone changes what DrawScreen composes or learns: animations, pictures still on
    // their way, a script or scoreboard not finished, a sound still playing.
    bool FrameMoves() const;
    void LeaveScreen(bool keep);
    void ScreenKeyDown(int32_t key);
    void ScreenMouseDown(int32_t x, int32_t y);
    void ScreenMouseMove(int32_t x, int32_t y);
    void PerformAction(const std::string& target);
    // The chosen next becomes target and the screen leaves at the next step.
    void Finish(const std::string& target);

    bool HasAction(const std::string& word) const;
    bool HasLevelData() const { return !levelFile.empty(); }
    ADScreenTools& Tools() { return tools; }

    std::string name;
    int32_t backgroundColor = 254;
    int32_t backgroundImage = -1;
    std::string chosenNext;
    std::string previous;
    std::string defaultNext;
    std::string secondNext;
    std::string thirdNext;
    std::vector<std::string> actions;
    int32_t time = 0;
    int32_t savedTime = 0;
    uint32_t deadline = 0;
    std::vector<ADScreenImage> images;
    std::vector<ADScreenAnim> animations;
    std::vector<ADScreenMouse> mouseAreas;
    std::unique_ptr<ADScreenTextInput> answerForm;
    std::unique_ptr<ADScreenImageMenu> imageMenu;
    std::vector<ADScreenText> texts;
    bool practiceHideGiven = false;
    bool testResultsGiven = false;
    bool pageButtons = false; // a book page shows buttons for the next and previous page and the contents
    int32_t testResultsX = 0;
    int32_t testResultsY = 0;
    std::string menuText;
    std::vector<std::string> menuTargets;
    std::vector<std::string> menuLabels;
    // "CompletedMenu.n=label|target": what menu entry n is for a pupil who has completed the adventure
    // and not begun it again (no map saved since); read while not empty.
    std::vector<std::string> completedMenuLabels;
    std::vector<std::string> completedMenuTargets;
    bool completedMenuShown = false; // chosen on entry
    int32_t menuA = 0;
    int32_t menuB = 1;
    int32_t menuX = 0;
    int32_t menuY = 0;
    std::string levelFile;
    std::string problemSet;
    std::string drawScript;
    std::string quickProblemFile;
    std::string escTarget;
    std::string soundFile;
    std::string statusText;
    std::string paletteName;
    int32_t type = SCREEN_PLAIN;
    std::string senderName = "-1";
    int32_t frameCount = 0;
    std::vector<ADScreenImage> toolButtons;
    std::vector<ADScreenMouse> toolButtonAreas;
    ADBaseDrawEngine* savedDrawing = nullptr;
    ADBaseSelectionList* menuObject = nullptr;
    ADBaseDrawScript* scriptObject = nullptr;
    ADBaseScoreboard* scoreboard = nullptr;
    std::unique_ptr<ADQuickProblems> quickProblems;
    int32_t soundInstance = -1;
    bool active = false;
    bool finished = false;
    bool practiceMode = false;
    bool soundDone = true;
    bool scriptDone = true;

private:
    // The steps of entering: the screen's clock and choices started afresh, then either the saved
    // drawing of a problem screen shown again, or the page built anew.
    void StartEntry();
    void ReturnToDrawing(ADProblem* problem);
    void ClearForEntry(ADProblem* problem);
    // False when entering ends early (no problem to show).
    bool EnterByType();
    void AddMenu();
    void AddScreenTexts();
    void AddTestAnswers();
    void PlayDrawScript();
    void ShowForm();
    // A finished series leads on by how well it went.
    void ChooseSeriesNext();
    void LoadQuickProblems();
    void StartSound();
    // False when entering ends early (no problem to show).
    bool EnterProblem();
    bool EnterProblemSheet();
    void EnterIngress();
    // The three difficulties to click, or only the one the teacher chose for the test (0: none).
    void AddDifficultyChoice(int32_t teacherLevel);
    // 1-3 for the click targets "Easy", "Mid", "Hard" of a problem's introduction, else 0.
    static int32_t DifficultyOfTarget(const std::string& target);
    // With the teacher's difficulty the other two buttons (click areas and their pictures) are hidden.
    void HideOtherDifficulties(int32_t teacherLevel);
    bool EnterHelp();
    void AddPageButtons();
    // A picture the screen shows of itself, clicked in (x, y)-(right, bottom) for target.
    void AddOwnButton(int32_t imageId, ADScreenMouse area);
    void EnterScoreboard();
    ADScoreCount ScoreOf(const ADBaseUser& user) const;
    // A text of the screens file's [Language] that may be missing: empty then.
    std::string OptionalText(const std::string& name) const;
    void EnterHighscore();
    // The adventure's end: remembered as completed, the points counted and the totals shown.
    void EnterCelebration();
    void AddCelebrationTotals(const ADBaseUser& user);
    bool ShowsCompletedMenu() const;
    void ApplyEntryAction();
    void AddToolButton(int32_t index, int32_t imageId, const std::string& target);
    void AddText(int32_t x, int32_t y, const std::string& text, int32_t size, uint32_t colour,
                 int32_t display = TD_PLAIN);
    void EnterKey();
    void AnswerProblem();
    // The answer's points and the screen's next step once the problem's last try is judged.
    void FinishAnswer(ADProblem& problem, const std::vector<std::string>& given, bool right);
    // The problem's marks and feedback text shown again on a drawing made anew.
    void ShowFeedbackAgain(ADProblem& problem);
    void UserSelect();
    // The pupil clicked a name of the list: it goes into the name cell and logs in.
    void PickName(const std::string& userName);
    // Logs the pupil in with the password typed; a name picked from the list without a password
    // typed asks for the password instead of refusing it.
    void LogIn(const std::string& userName, bool picked);
    // The pupils' names beside the log-in form, when the teacher wants them shown.
    void ShowNames();
    std::string MenuTarget() const;

    ADQuizContext& context;
    ADScreenTools tools;
    ADAnswerFeedback feedback;
    ADNamePicker namePicker;
};
