#pragma once
// What a problem screen shows about a judged answer: each answer cell green or red, the right or wrong
// sound, and, with the screens file's feedback texts, one more try after a wrong answer and then the
// expected answers with the worked solution. Screens files without those texts go on as before: a
// wrong answer leaves the screen at once. A problem that asks for a drawing has it judged with the
// boxes: a line under the form says, in green, that the drawing is right, or, in red, what was to be
// drawn.
#include <cstdint>
#include <string>
#include <vector>

class ADBaseDrawText;
class ADProblem;
class ADProblems;
class ADQuizContext;
class ADScreenTextInput;
class BHLanguage;

class ADAnswerFeedback {
public:
    // Answers a problem takes: one more after a wrong one, except in the test.
    static constexpr int32_t kTries = 2;
    static constexpr int32_t kTestTries = 1;

    explicit ADAnswerFeedback(ADQuizContext& context) : context(context) {}

    // Whether the language table has the feedback texts (a second try and the reveal need them).
    static bool TextsGiven(BHLanguage& language);
    // Whether a wrong answer to the current problem leaves room for one more try.
    bool TryLeft(const ADProblems& problems, const ADProblem& problem);
    // Whether the expected answers are shown after the last wrong try.
    bool RevealsAnswers(const ADProblems& problems);

    // Colours each cell by whether its answer is right (and remembers it with the problem).
    void MarkCells(ADProblem& problem, const std::vector<bool>& right);
    // Says whether the drawing is right (and remembers it with the problem).
    void MarkDrawing(ADProblem& problem, bool right);
    // A wrong answer with a try left: the wrong sound and what the pupil can win now.
    void OfferTry(ADProblem& problem, int32_t points);
    // After the last wrong try: the expected answers in the wrong cells, the worked solution below.
    void Reveal(ADProblem& problem);
    // Shows the problem's feedback again on a fresh drawing (coming back from the work sheet).
    void ShowAgain(ADProblem& problem, int32_t points);
    // A refused log-in: the message under the log-in form, the password cell emptied for a new try
    // (the typed name stays). Without the message text in the language table nothing changes.
    void RefuseLogin(ADScreenTextInput& form);
    // A pupil picked a name that needs a password: the cursor goes to the password cell, with the
    // screens file's request for it under the form when it gives one.
    void AskPassword(ADScreenTextInput& form);
    // Takes the feedback text out of the drawing (before the drawing is kept).
    void Hide();
    // The draw engine was cleared: its objects are gone.
    void Forget() {
        text = nullptr;
        drawingText = nullptr;
    }

private:
    void ApplyMarks(ADProblem& problem);
    void ShowText(int32_t y, const std::string& shown, uint32_t colour, int32_t size);
    void ShowDrawingText(const ADProblem& problem);
    // Where the text about the boxes starts: under the form, and under the drawing's line when shown.
    int32_t TextTop(const ADProblem& problem);
    std::string DrawingText(const ADProblem& problem);
    ADBaseDrawText* MakeText(int32_t y, const std::string& shown, uint32_t colour, int32_t size);
    void Discard(ADBaseDrawText*& shown);
    std::string TryText(const ADProblem& problem, int32_t points);
    std::string RevealText(const ADProblem& problem);
    void PlaySound(const std::string& file);

    ADQuizContext& context;
    ADBaseDrawText* text = nullptr;
    ADBaseDrawText* drawingText = nullptr;
    int32_t soundId = -1; // the feedback sound's id, freed before the next one
};
