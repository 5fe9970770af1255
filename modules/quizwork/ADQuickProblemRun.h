#pragma once
// A running quick problem inside a level: the level's frame frozen, a question with three answers over
// it, a timer that runs down, the pupil's choice judged and the right answer shown.
#include <cstdint>
#include <string>
#include <vector>

#include "ADBaseScreen.h"

class ADBaseAnimation;
class ADBaseGEObject;
class ADBaseSelectionList;
class ADBaseDrawText;
class ADQuizContext;
class ADQuickProblems;
struct ADQuickProblem;

class ADQuickProblemRun {
public:
    enum Step : int32_t { START = 0, WAITING = 1, CHECK = 2, SHOW_RIGHT = 3, END = 4 };

    explicit ADQuickProblemRun(ADQuizContext& context) : context(context) {}
    ~ADQuickProblemRun();

    // Starts a quick problem at the next step.
    void Start();
    // One step; true when the frame is to be finished (drawing, tools, present).
    bool QuickProblemStep();
    bool Running() const { return running; }
    bool Waiting() const { return running && step == WAITING; }
    int32_t CurrentStep() const { return step; }
    int32_t RightAnswer() const { return rightAnswer; }
    const std::vector<std::string>& History() const { return history; }

    // Input while waiting.
    bool MouseDown(int32_t x, int32_t y);
    void KeyDown(int32_t key);

    // The level was unloaded or the screen changed: stop without a trace, keep nothing.
    void Reset();
    void ClearHistory() { history.clear(); }

private:
    bool StepStart();
    // A table and variant (0-4) the pupil has not had lately.
    const ADQuickProblem* PickUnseen(const ADQuickProblems& tables, int32_t& variant);
    // The question and its three answers as draw-engine objects, in the table's layout.
    void ShowQuestion(const ADQuickProblem& table, int32_t variant);
    bool StepWaiting();
    bool StepCheck();
    bool StepShowRight();
    bool StepEnd();
    // With the language's feedback texts: the pupil's choice green or red with its word, the right
    // answer marked green, shown for a while before the quick problem ends.
    bool ShowsChoice();
    void ShowChoice(int32_t choice, bool right);
    void DrawFrozen(bool advance);
    void ReleaseFrame();

    ADQuizContext& context;
    bool running = false;
    int32_t step = START;
    ADBaseGEObject* background = nullptr;
    ADBaseAnimation* timer = nullptr;
    // The level frame under the quick problem: made by the screen engine, destroyed here.
    ADSurfacePtr frozen;
    ADBaseDrawText* question = nullptr;
    ADBaseSelectionList* answers = nullptr;
    int32_t rightAnswer = 0;
    int32_t layout = 0;
    std::string answerLines;
    uint32_t markColour = 0;
    uint32_t showMs = 0;
    uint32_t stepInterval = 666;
    uint32_t lastStepTime = 0;
    int32_t timerAdvances = 0;
    std::vector<std::string> history;
};
