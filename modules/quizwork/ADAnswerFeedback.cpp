/*
 * Shows what the problem screen says about a judged answer: it colours the answer cells, puts a
 * drawing line and a try-again or reveal text under the form, prompts on the log-in form and plays
 * the feedback sound. At most one text object and one drawing-line object live in the draw engine
 * at a time, since each is discarded before its replacement is made. The drawing line must be
 * placed before the other text, because TextTop moves that text lower only when a drawing line
 * exists. Nothing is shown when the language table lacks the needed text or when there is no draw
 * engine. The sound id is freed before each new sound is loaded.
 */
#include "ADAnswerFeedback.h"

#include <algorithm>

#include "ADBaseDrawEngine.h"
#include "ADBaseSound.h"
#include "ADProblems.h"
#include "ADQuizContext.h"
#include "ADQuizText.h"
#include "ADScreenVocabulary.h"
#include "ADTextColours.h"
#include "ADTrace.h"
#include "BHLanguage.h"

namespace {
// An expected answer written as empty stands for 0 (as the judging reads it).
constexpr const char* kEmptyAnswer = "#EMPTY#";
// The game's own sound of a wrong answer (the finish screens play it too; a right answer leaves at once
// for its finish screen, whose sound is the right one).
constexpr const char* kWrongSound = "Sounds\\Wrong.wav";
// A fixed name, so each new feedback sound is registered under the same name and its id is looked
// up fresh.
constexpr const char* kFeedbackSound = "Feedback";
// Left edge of every feedback text; kWrap below is its wrap width.
constexpr int32_t kTextX = 130;
constexpr int32_t kGap = 12;
constexpr int32_t kTextSize = 16;
constexpr int32_t kWrap = 460;
constexpr int32_t kLoginGap = 20;
constexpr int32_t kLoginTextSize = 18;
// The log-in form's second cell holds the password.
constexpr int32_t kPasswordCell = 1;
// The drawing's line may wrap once: the text about the boxes starts two lines lower.
constexpr int32_t kDrawingTextHeight = 46;

struct FigureText {
    ADFigureKind kind;
    const char* text;
};
// Matched in order for each asked figure; the first four figure kinds each have one language key.
constexpr FigureText kFigureTexts[] = {
    {ADFigureKind::CIRCLE, kTextFigureCircle},
    {ADFigureKind::SEGMENT, kTextFigureSegment},
    {ADFigureKind::RECTANGLE, kTextFigureRectangle},
    {ADFigureKind::POINTS, kTextFigurePoints},
};

// A text counts as present only when GetText returns something other than its own key.
bool Has(BHLanguage& language, const std::string& name) {
    return language.GetText(name) != name;
}
} // namespace

// A second try and the reveal both need both texts, so a table missing either gets neither.
bool ADAnswerFeedback::TextsGiven(BHLanguage& language) {
    return Has(language, kTextTryAgain) && Has(language, kTextRevealed);
}

// Outside the test, tries remain while wrongTries is 0 or 1; in the test, only while it is 0.
bool ADAnswerFeedback::TryLeft(const ADProblems& problems, const ADProblem& problem) {
    const int32_t tries = problems.IsTest() ? kTestTries : kTries;
    return TextsGiven(context.Language()) && problem.wrongTries < tries;
}

// The test never reveals answers.
bool ADAnswerFeedback::RevealsAnswers(const ADProblems& problems) {
    return TextsGiven(context.Language()) && !problems.IsTest();
}

// Marks are rebuilt from scratch, one per entry of right; the trace numbers the cells from 1.
void ADAnswerFeedback::MarkCells(ADProblem& problem, const std::vector<bool>& right) {
    problem.marks.clear();
    for (size_t j = 0; j < right.size(); ++j) {
        problem.marks.push_back(right[j] ? ADCellMark::Right : ADCellMark::Wrong);
        ADTrace(std::string(right[j] ? "mark RIGHT " : "mark WRONG ") + std::to_string(j + 1));
    }
    ApplyMarks(problem);
}

void ADAnswerFeedback::MarkDrawing(ADProblem& problem, bool right) {
    problem.drawingMark = right ? ADProblem::DrawingMark::Right : ADProblem::DrawingMark::Wrong;
    ADTrace(right ? "mark RIGHT DRAWING" : "mark WRONG DRAWING");
    ShowDrawingText(problem);
}

// An empty line makes no object, so drawingText stays null and TextTop adds no extra height.
void ADAnswerFeedback::ShowDrawingText(const ADProblem& problem) {
    Discard(drawingText);
    const bool right = problem.drawingMark == ADProblem::DrawingMark::Right;
    drawingText = MakeText(problem.form.Bottom() + kGap, DrawingText(problem),
                           right ? kFeedbackRightColour : kFeedbackWrongColour, kTextSize);
}

// The drawing's line: right, or wrong with each asked figure named; empty without the language texts.
std::string ADAnswerFeedback::DrawingText(const ADProblem& problem) {
    BHLanguage& language = context.Language();
    if (problem.drawingMark == ADProblem::DrawingMark::None) {
        return {};
    }
    if (problem.drawingMark == ADProblem::DrawingMark::Right) {
        return Has(language, kTextDrawingRight) ? language.GetText(kTextDrawingRight) : std::string();
    }
    if (!Has(language, kTextDrawingWrong)) {
        return {};
    }
    std::string figures;
    // Each asked figure whose kind has a text adds that text with %1% replaced by its size, joined
    // by commas; with none found, %1% in the wrong text is replaced by nothing.
    for (const ADAskedFigure& figure : problem.AskedFigures()) {
        for (const FigureText& name : kFigureTexts) {
            if (name.kind == figure.kind && Has(language, name.text)) {
                figures += (figures.empty() ? "" : ", ") +
                           ADReplaceAll(language.GetText(name.text), "%1%", figure.sizeText);
            }
        }
    }
    return ADReplaceAll(language.GetText(kTextDrawingWrong), "%1%", figures);
}

// With the form's bottom at 300, the text starts at 312, or at 358 when a drawing line is shown.
int32_t ADAnswerFeedback::TextTop(const ADProblem& problem) {
    return problem.form.Bottom() + kGap + (drawingText != nullptr ? kDrawingTextHeight : 0);
}

void ADAnswerFeedback::ApplyMarks(ADProblem& problem) {
    for (size_t j = 0; j < problem.marks.size(); ++j) {
        problem.form.MarkCell(static_cast<int32_t>(j), problem.marks[j]);
    }
}

// The try text goes under the drawing line when there is one.
void ADAnswerFeedback::OfferTry(ADProblem& problem, int32_t points) {
    PlaySound(kWrongSound);
    ShowText(TextTop(problem), TryText(problem, points), kFeedbackWrongColour, kTextSize);
}

// Only cells marked Wrong are filled in and become Shown, so a second call leaves them as they
// are; an empty or #EMPTY# expected answer is written as 0.
void ADAnswerFeedback::Reveal(ADProblem& problem) {
    problem.revealed = true;
    for (size_t j = 0; j < problem.marks.size(); ++j) {
        if (problem.marks[j] == ADCellMark::Wrong) {
            std::string expected = problem.ExpectedAnswer(static_cast<int32_t>(j));
            if (expected.empty() || expected == kEmptyAnswer) {
                expected = "0";
            }
            problem.form.SetAnswer(static_cast<int32_t>(j), expected);
            problem.marks[j] = ADCellMark::Shown;
            ADTrace("reveal " + expected);
        }
    }
    ApplyMarks(problem);
    PlaySound(kWrongSound);
    ShowText(TextTop(problem), RevealText(problem), kFeedbackRightColour, kTextSize);
}

// Marks and drawing line are restored first so TextTop sees the new drawingText; a reveal wins
// over the try text, and before any wrong try no text is shown.
void ADAnswerFeedback::ShowAgain(ADProblem& problem, int32_t points) {
    ApplyMarks(problem);
    ShowDrawingText(problem);
    if (problem.revealed) {
        ShowText(TextTop(problem), RevealText(problem), kFeedbackRightColour, kTextSize);
    } else if (problem.wrongTries > 0) {
        ShowText(TextTop(problem), TryText(problem, points), kFeedbackWrongColour, kTextSize);
    }
}

void ADAnswerFeedback::Hide() {
    Discard(text);
    Discard(drawingText);
}

// Takes the member by reference so it is nulled even when no draw engine is left to discard the
// object.
void ADAnswerFeedback::Discard(ADBaseDrawText*& shown) {
    if (shown != nullptr) {
        if (ADBaseDrawEngine* engine = context.DrawEngine()) {
            engine->Discard(shown);
        }
        shown = nullptr;
    }
}

// The password cell is emptied only when the message exists, so a table without it changes
// nothing.
void ADAnswerFeedback::RefuseLogin(ADScreenTextInput& form) {
    BHLanguage& language = context.Language();
    if (!Has(language, kTextLoginFailed)) {
        return;
    }
    form.SetAnswer(kPasswordCell, std::string());
    ShowText(form.Bottom() + kLoginGap, language.GetText(kTextLoginFailed), kLoginRefusedColour,
             kLoginTextSize);
}

// The cursor moves to the password cell even when no request text is given.
void ADAnswerFeedback::AskPassword(ADScreenTextInput& form) {
    form.FocusAnswer(kPasswordCell);
    BHLanguage& language = context.Language();
    if (Has(language, kTextLoginPassword)) {
        ShowText(form.Bottom() + kLoginGap, language.GetText(kTextLoginPassword), kLoginPromptColour,
                 kLoginTextSize);
    }
}

void ADAnswerFeedback::ShowText(int32_t y, const std::string& shown, uint32_t colour, int32_t size) {
    Discard(text);
    text = MakeText(y, shown, colour, size);
}

// Returns null when there is no engine, the text is empty or the engine makes no object; callers
// store that null, so later discards skip it.
ADBaseDrawText* ADAnswerFeedback::MakeText(int32_t y, const std::string& shown, uint32_t colour,
                                           int32_t size) {
    ADBaseDrawEngine* engine = context.DrawEngine();
    if (engine == nullptr || shown.empty()) {
        return nullptr;
    }
    ADBaseDrawText* made = engine->MakeText();
    if (made == nullptr) {
        return nullptr;
    }
    made->SetTextStyled(kTextX, y, context.Files(), shown, size, colour);
    made->SetWrapWidth(kWrap);
    engine->Add(made);
    return made;
}

// onlyDrawing also holds when the problem has no cells and the drawing is wrong, because all_of
// over an empty list is true.
std::string ADAnswerFeedback::TryText(const ADProblem& problem, int32_t points) {
    BHLanguage& language = context.Language();
    // Every box right: only the drawing is to be mended.
    const bool onlyDrawing = problem.drawingMark == ADProblem::DrawingMark::Wrong &&
                             std::all_of(problem.marks.begin(), problem.marks.end(),
                                         [](ADCellMark m) { return m == ADCellMark::Right; });
    std::string shown = language.GetText(
        onlyDrawing && Has(language, kTextTryAgainDrawing) ? kTextTryAgainDrawing : kTextTryAgain);
    // With 3 points the points text gets %1% = 3 and is appended after a space; 0 points adds
    // nothing.
    if (points > 0 && Has(language, kTextTryAgainPoints)) {
        shown += " " + ADReplaceAll(language.GetText(kTextTryAgainPoints), "%1%", std::to_string(points));
    }
    return shown;
}

std::string ADAnswerFeedback::RevealText(const ADProblem& problem) {
    return context.Language().GetText(kTextRevealed) + "\r\n" + problem.SolutionText();
}

// Without a sound object nothing plays and the previous id stays as it was.
void ADAnswerFeedback::PlaySound(const std::string& file) {
    ADBaseSound* sound = context.Sound();
    if (sound == nullptr) {
        return;
    }
    if (soundId >= 0) {
        sound->FreeId(soundId);
    }
    sound->LoadSounds(context.HostContext(), context.Files(), "");
    sound->AddSound(kFeedbackSound, file);
    soundId = sound->SoundId(kFeedbackSound, 100);
    sound->Play(soundId, 100, false);
}
