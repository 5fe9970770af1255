/*
 * Runs one quick problem as a step machine that QuickProblemStep drives once per frame. START
 * picks an unseen table and variant, builds the question and answer list, and keeps a copy of the
 * back surface. WAITING redraws that copy with the background and moves the timer animation on one
 * frame per interval. CHECK judges the selected line after a click or Enter, SHOW_RIGHT keeps the
 * right answer marked for a while, and END clears the draw engine and stops. MouseDown and KeyDown
 * only change the step or the selection, while Reset drops everything without passing through END.
 */
#include "ADQuickProblemRun.h"

#include "ADBaseAnimation.h"
#include "ADBaseAnimations.h"
#include "ADBaseDrawEngine.h"
#include "ADBaseGEObject.h"
#include "ADBaseImageCache.h"
#include "ADBaseScreen.h"
#include "ADBaseStagework.h"
#include "ADBaseUsers.h"
#include "ADKeyState.h"
#include "ADQuizContext.h"
#include "ADQuizOrder.h"
#include "ADQuizRandom.h"
#include "ADScreen.h"
#include "ADScreenVocabulary.h"
#include "ADTextColours.h"
#include "ADTicks.h"
#include "ADTrace.h"
#include "BHLanguage.h"

#include <algorithm>

namespace {
// Positions and sizes for one of five layouts, chosen by a table's layout number 1-5; any other
// number leaves the question and list unstyled.
struct QuickLayout {
    int32_t questionX, questionY, questionSize, wrap, listX, listY, listSize;
};
constexpr QuickLayout kLayouts[] = {
    {205, 205, 22, 175, 360, 155, 28}, {190, 160, 18, 175, 360, 155, 28}, {205, 180, 22, 175, 360, 155, 18},
    {205, 180, 18, 120, 330, 180, 20}, {190, 140, 16, 270, 280, 235, 18},
};
constexpr uint32_t kYellow = 0x00FFFF; // the frame around the right answer
// Past this many rejected picks, the history is emptied on every try, so the next pick is
// accepted.
constexpr int32_t kMaxRejected = 50;
// How long the right answer stays marked after a wrong answer or when the time runs out.
constexpr uint32_t kShowRightMs = 2000;
// A right choice stays green this long before the level goes on.
constexpr uint32_t kShowChoiceMs = 1230;
constexpr int32_t kVerdictSize = 26;
constexpr int16_t kCursorNone = -1;
} // namespace

ADQuickProblemRun::~ADQuickProblemRun() {
    ReleaseFrame();
}

void ADQuickProblemRun::Start() {
    ADTrace("state quick", ADTraceChannel::Coverage);
    running = true;
    step = START;
}

void ADQuickProblemRun::ReleaseFrame() {
    frozen.reset();
}

void ADQuickProblemRun::Reset() {
    running = false;
    step = START;
    background = nullptr;
    timer = nullptr;
    question = nullptr;
    answers = nullptr;
    ReleaseFrame();
}

bool ADQuickProblemRun::QuickProblemStep() {
    switch (step) {
    case START:
        return StepStart();
    case WAITING:
        return StepWaiting();
    case CHECK:
        return StepCheck();
    case SHOW_RIGHT:
        return StepShowRight();
    default:
        return StepEnd();
    }
}

const ADQuickProblem* ADQuickProblemRun::PickUnseen(const ADQuickProblems& tables, int32_t& variant) {
    const ADQuickProblem* table = nullptr;
    for (int32_t rejected = 0;; ++rejected) {
        table = tables.PickTable();
        if (ADQuizOrder::sequentialQuick) {
            // In order, the variant runs 0 to 4, and each wrap moves quickTableCounter on by one.
            variant = ADQuizOrder::quickVariantCounter;
            if (++ADQuizOrder::quickVariantCounter > 4) {
                ADQuizOrder::quickVariantCounter = 0;
                ++ADQuizOrder::quickTableCounter;
            }
        } else {
            variant = ADQuizRandom(0, 4);
        }
        // The key joins table number and variant as text; for example, table 12 with variant 3
        // gives "123".
        const std::string key = std::to_string(table->table) + std::to_string(variant);
        if (std::find(history.begin(), history.end(), key) == history.end()) {
            history.push_back(key);
            break;
        }
        if (rejected > kMaxRejected) {
            history.clear();
        }
    }

    return table;
}

void ADQuickProblemRun::ShowQuestion(const ADQuickProblem& table, int32_t variant) {
    ADBaseDrawEngine* engine = context.DrawEngine();
    question = engine != nullptr ? engine->MakeText() : nullptr;
    answers = engine != nullptr ? engine->MakeList() : nullptr;
    if (question != nullptr) {
        engine->Add(question);
    }
    if (answers != nullptr) {
        engine->Add(answers);
    }
    const size_t v = static_cast<size_t>(variant);
    std::string texts[3] = {table.answersA[v], table.answersB[v], table.answersC[v]};
    for (int32_t i = 0; i < 3; ++i) {
        // The answer that starts with '#' is the right one; the mark is stripped before it is
        // shown, and only the first marked answer counts.
        if (!texts[i].empty() && texts[i][0] == '#') {
            texts[i].erase(0, 1);
            rightAnswer = i;
            break;
        }
    }
    layout = table.layout;
    // The three answers are joined by CRLF into the list's lines, which ShowChoice sets up again
    // later.
    answerLines = texts[0] + "\r\n" + texts[1] + "\r\n" + texts[2];
    // Defaults for a time-out; ShowChoice may change both after a judged answer.
    markColour = kYellow;
    showMs = kShowRightMs;
    if (layout >= 1 && layout <= 5) {
        const QuickLayout& l = kLayouts[layout - 1];
        if (question != nullptr) {
            question->SetTextStyled(l.questionX, l.questionY, context.Files(), table.questions[v],
                                    l.questionSize, kQuickQuestionColour);
            question->SetWrapWidth(l.wrap);
        }
        if (answers != nullptr) {
            answers->SetUpList(l.listX, l.listY, 100, l.listSize, kQuickAnswerColour, kQuickChosenColour,
                               answerLines);
        }
    }
}

bool ADQuickProblemRun::StepStart() {
    ADScreen* screen = context.CurrentScreen();
    const ADQuickProblems* tables = screen != nullptr ? screen->quickProblems.get() : nullptr;
    // A level screen without quick problems must not hang in a quick problem that never shows: the
    // level simply goes on.
    if (tables == nullptr || tables->Tables().empty()) {
        running = false;
        step = START;
        context.SetCursor(kCursorNone);
        return false;
    }
    // Background and timer are looked up once and kept across quick problems until StepEnd or
    // Reset drops them.
    if (background == nullptr && context.ImageCache() != nullptr) {
        background = context.ImageCache()->GetImage(kQuickProblemBackground);
    }
    if (timer == nullptr && context.Animations() != nullptr) {
        timer = context.Animations()->Find(kQuickProblemTimer);
        if (timer != nullptr) {
            timer->ResolveImages();
        }
    }
    if (timer != nullptr) {
        timer->SetFrame(-1);
    }
    // The 600 ms lead delays the first timer advance beyond one interval.
    lastStepTime = ADGetTickCount() + 600;
    timerAdvances = 0;

    int32_t variant = 0;
    const ADQuickProblem* table = PickUnseen(*tables, variant);
    ShowQuestion(*table, variant);
    // The table's time in seconds is spread over nine timer advances: 9 seconds gives 1000 ms per
    // advance, and a negative time gives 0.
    stepInterval = static_cast<uint32_t>(std::max(0, table->time)) * 1000u / 9u;
    step = WAITING;
    // Any earlier frame copy is destroyed before the new copy of the back surface is taken.
    ReleaseFrame();
    if (ADBaseScreen* screen = context.Screen()) {
        frozen.reset(screen->CopyBackSurface());
    }
    // The first WAITING step runs in the same frame as START.
    return StepWaiting();
}

void ADQuickProblemRun::DrawFrozen(bool advance) {
    ADBaseScreen* screen = context.Screen();
    if (screen == nullptr) {
        return;
    }
    if (frozen != nullptr) {
        screen->DrawSurface(0, 0, 0, 0, frozen.get());
    }
    if (background != nullptr) {
        background->DrawCached(screen, 154, 123);
    }
    if (timer == nullptr) {
        return;
    }
    if (advance) {
        timer->AdvanceAndDrawCached(screen, 1, 435, 112);
    } else {
        timer->DrawCached(screen, 1, 435, 112);
    }
}

bool ADQuickProblemRun::StepWaiting() {
    const uint32_t now = ADGetTickCount();
    // The first advance waits for the start delay: lastStepTime lies in the future until then.
    const bool due = static_cast<int32_t>(now - lastStepTime) > static_cast<int32_t>(stepInterval);
    DrawFrozen(due);
    if (due) {
        ++timerAdvances;
        lastStepTime = now;
    }
    // Without a timer animation, nine advances use up the time.
    const int32_t frames = timer != nullptr ? timer->FrameCount() : 9;
    if (timerAdvances >= frames) {
        // On a time-out the right answer is marked in the right colour only when the language has
        // the feedback texts; otherwise it stays yellow.
        if (ShowsChoice()) {
            markColour = kQuickRightColour;
        }
        step = SHOW_RIGHT;
        lastStepTime = now;
        return false;
    }
    return true;
}

bool ADQuickProblemRun::StepCheck() {
    const int32_t choice = answers != nullptr ? answers->Selected() : -1;
    // Without a list, the answer is never right.
    const bool right = answers != nullptr && choice == rightAnswer;
    if (right) {
        ADTrace("quick RIGHT");
        // A right answer goes straight to END unless ShowChoice below switches it back to
        // SHOW_RIGHT.
        step = END;
        // The solved counts and the level's message happen only when there is a user.
        if (ADBaseUser* user = context.User()) {
            ++user->quickProblemsSolved;
            ++user->problemsRight;
            if (ADBaseStagework* level = context.Level()) {
                level->HandleMessage(SW_QUESTION_SOLVED, 0, nullptr);
            }
        }
    } else {
        ADTrace("quick WRONG");
        step = SHOW_RIGHT;
        lastStepTime = ADGetTickCount();
    }
    if (ShowsChoice()) {
        ShowChoice(choice, right);
    }
    return false;
}

bool ADQuickProblemRun::ShowsChoice() {
    BHLanguage& language = context.Language();
    // Feedback is shown only when both texts come back as something other than their own keys.
    return language.GetText(kTextAnswerRight) != kTextAnswerRight &&
           language.GetText(kTextAnswerWrong) != kTextAnswerWrong;
}

void ADQuickProblemRun::ShowChoice(int32_t choice, bool right) {
    step = SHOW_RIGHT;
    lastStepTime = ADGetTickCount();
    // A right choice stays on screen 1230 ms, a wrong one 2000 ms.
    showMs = right ? kShowChoiceMs : kShowRightMs;
    markColour = kQuickRightColour;
    if (layout < 1 || layout > 5) {
        return;
    }
    const QuickLayout& l = kLayouts[layout - 1];
    if (answers != nullptr) {
        // The choice keeps its line, now in the colour of the verdict.
        answers->SetUpList(l.listX, l.listY, 100, l.listSize, kQuickAnswerColour,
                           right ? kQuickRightColour : kQuickWrongColour, answerLines);
        answers->SetSelected(choice);
    }
    ADBaseDrawEngine* engine = context.DrawEngine();
    ADBaseDrawText* verdict = engine != nullptr ? engine->MakeText() : nullptr;
    if (verdict != nullptr) {
        const std::string word = context.Language().GetText(right ? kTextAnswerRight : kTextAnswerWrong);
        // The verdict sits under the three lines: with list size 28 at y 155, it lands at 155 +
        // 112 + 10 = 277.
        verdict->SetTextStyled(l.listX, l.listY + 4 * l.listSize + 10, context.Files(), word, kVerdictSize,
                               right ? kQuickRightColour : kQuickWrongColour);
        engine->Add(verdict);
    }
}

bool ADQuickProblemRun::StepShowRight() {
    DrawFrozen(false);
    // The unsigned difference still gives the elapsed time across a tick counter wrap.
    if (ADGetTickCount() - lastStepTime > showMs) {
        step = END;
        return false;
    }
    if (answers != nullptr) {
        // Colour and mark are set again on every frame while the right answer is shown.
        answers->SetMarkColour(markColour);
        answers->MarkLine(rightAnswer);
    }
    return true;
}

bool ADQuickProblemRun::StepEnd() {
    running = false;
    context.SetCursor(kCursorNone);
    background = nullptr;
    timer = nullptr;
    step = START;
    ReleaseFrame();
    if (ADBaseDrawEngine* engine = context.DrawEngine()) {
        // Clear removes every engine object, the verdict included; the question and answer
        // pointers are then dropped so none points at a cleared object.
        engine->Clear();
    }
    question = nullptr;
    answers = nullptr;
    // In order, the run stays running, so the next frame starts another quick problem at START.
    if (ADQuizOrder::sequentialQuick) {
        running = true;
    }
    return false;
}

bool ADQuickProblemRun::MouseDown(int32_t x, int32_t y) {
    // Only a click inside the list judges; any other click is left to the caller, which gets
    // false.
    if (answers != nullptr && answers->HitTest(x, y)) {
        step = CHECK;
        return true;
    }
    return false;
}

void ADQuickProblemRun::KeyDown(int32_t key) {
    switch (key) {
    case VK_RETURN:
        step = CHECK;
        break;
    case VK_ESCAPE:
        // Escape ends without judging, so nothing is counted.
        step = END;
        break;
    case VK_UP:
        if (answers != nullptr) {
            answers->SelectUp();
        }
        break;
    case VK_DOWN:
        if (answers != nullptr) {
            answers->SelectDown();
        }
        break;
    default:
        break;
    }
}
