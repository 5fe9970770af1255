/*
 * Keeps the problems table and the one current problem, and chooses what comes next. In ordinary
 * sets that is a number taken in order or at random, skipping names already in the history; in the
 * test set it is the next of its ten questions, in order. RecordAnswer builds the count of right
 * answers, which FinishSeries turns into a screen target, and it also collects the points and the
 * help cost of each right answer. Once a problem has been chosen by code through
 * SelectFixedProblem, Next keeps returning it.
 */
#include "ADProblems.h"

#include "ADBaseUsers.h"
#include "ADQuizOrder.h"
#include "ADQuizRandom.h"
#include "ParseInt.h"

#include <algorithm>
#include <cmath>

ADProblems::ADProblems(ADIniTable problemsTable) : table(std::move(problemsTable)) {}

ADProblem* ADProblems::MakeProblem(int32_t setNumber, int32_t number, int32_t level, int32_t variant) {
    // The old problem is destroyed before the new one is made, so a pointer from Current or an
    // earlier call no longer points at a live problem after this.
    current.reset();
    current = std::make_unique<ADProblem>(table, setNumber, number, level, variant);
    return current.get();
}

int32_t ADProblems::CountProblems(int32_t setNumber) const {
    int32_t n = 0;
    // Counts numbers 1, 2, ... at level 1 until the first missing section, so a gap in the
    // numbering ends the count there.
    while (table.SectionExists(ADProblem::SectionName(setNumber, n + 1, 1))) {
        ++n;
    }
    return n;
}

ADProblem* ADProblems::Next() {
    if (fixed) {
        return current.get();
    }
    // A new problem starts without help bought.
    helpCost = 0;
    if (set == kTestSet) {
        return NextTestQuestion();
    }
    const int32_t n = CountProblems(set);
    int32_t rejected = 0;
    for (;;) {
        int32_t number = 1;
        if (ADQuizOrder::sequentialProblems) {
            if (ADQuizOrder::problemCounter > n) {
                ADQuizOrder::problemCounter = 1;
            }
            // In order, the counter wraps back to 1 once it passes the set's count; with n of 0
            // the random branch falls back to problem 1.
            number = ADQuizOrder::problemCounter++;
        } else {
            number = n > 0 ? ADQuizRandom(1, n) : 1;
        }
        MakeProblem(set, number, difficulty, -1);
        // A name already in the history is rejected and another is drawn. After more than 100
        // rejections the history is emptied on each try, so the next pick is accepted.
        if (std::find(history.begin(), history.end(), current->name) == history.end()) {
            history.push_back(current->name);
            break;
        }
        if (rejected > 100) {
            history.clear();
        }
        ++rejected;
    }
    // Leaving the test this way zeroes its position, so a later test question starts again at
    // question 1.
    testPosition = 0;
    return current.get();
}

ADProblem* ADProblems::NextTestQuestion() {
    // After the last question (a passed test keeps its position) the next test starts afresh.
    if (testPosition <= 0 || testPosition >= kTestLength) {
        testPosition = 0;
        correctAnswers = 0;
        testAnswers.clear();
    }
    ++testPosition;
    // Grows the answer list to cover the new question, which starts as NOT_ANSWERED.
    testAnswers.resize(static_cast<size_t>(testPosition), ADTestAnswer::NOT_ANSWERED);
    return MakeProblem(kTestSet, testPosition, TestLevel(), -1);
}

bool ADProblems::TestDifficultyFixed() const {
    return set == kTestSet &&
           (testPosition > 1 || (!testAnswers.empty() && testAnswers.front() != ADTestAnswer::NOT_ANSWERED));
}

void ADProblems::SetDifficulty(int32_t selectedLine) {
    difficulty = selectedLine + 1;
    if (difficulty < 1 || difficulty > 3) {
        difficulty = 1;
    }
}

void ADProblems::MakeAgain(int32_t level) {
    if (TestDifficultyFixed()) {
        return;
    }
    if (IsTest() && teacherTestDifficulty != 0) {
        // The teacher chose the test's difficulty: what the pupil clicks only leads on.
        return;
    }
    // The chosen difficulty also holds for the rest of the series.
    difficulty = level;
    if (current) {
        const ADProblem& old = *current;
        // Rebuilds the same set, number and variant at the new level.
        MakeProblem(old.set, old.number, level, old.variant);
    }
}

// The code is digits with an optional dash and variant. Three digits give one digit each for set,
// number and level; four give a two-digit set; five give a two-digit set and number. For example,
// "1231-2" becomes set 12, number 3, level 1, variant 2. With no dash the variant is 1. Any other
// length makes no problem but still sets fixed.
void ADProblems::SelectFixedProblem(const std::string& code) {
    const size_t dash = code.find('-');
    const std::string digits = code.substr(0, dash);
    const int32_t variant = dash == std::string::npos ? 1 : ParseInt(code.substr(dash + 1), 1);
    const auto part = [&](size_t from, size_t length, int32_t def) {
        return ParseInt(digits.substr(from, length), def);
    };
    fixed = true;
    switch (digits.size()) {
    case 3:
        MakeProblem(part(0, 1, 1), part(1, 1, 1), part(2, 1, 1), variant);
        break;
    case 4:
        MakeProblem(part(0, 2, 10), part(2, 1, 1), part(3, 1, 1), variant);
        break;
    case 5:
        MakeProblem(part(0, 2, 10), part(2, 2, 1), part(4, 1, 1), variant);
        break;
    default:
        break;
    }
}

// In the test, before the tenth question the problem is dropped and Default is returned. At the
// end, fewer than 7 right resets the test and goes to Third; 7 or more goes to Second, and
// testPosition stays at 10 so the next test question starts afresh.
ADSeriesTarget ADProblems::FinishSeries() {
    if (set == kTestSet) {
        if (testPosition < kTestLength) {
            DropCurrent();
            return ADSeriesTarget::Default;
        }
        if (correctAnswers < 7) {
            correctAnswers = 0;
            testPosition = 0;
            return ADSeriesTarget::Third;
        }
        correctAnswers = 0;
        return ADSeriesTarget::Second;
    }
    // Other sets need 3 right answers for Second; below that the current problem is dropped and
    // the count is kept.
    if (correctAnswers < 3) {
        DropCurrent();
        return ADSeriesTarget::Default;
    }
    correctAnswers = 0;
    return ADSeriesTarget::Second;
}

int32_t ADProblems::PointsFor(int32_t level) {
    switch (level) {
    case 1:
        return 500;
    case 2:
        return 750;
    case 3:
        return 1000;
    default:
        return 0;
    }
}

int32_t ADProblems::PointsFor(int32_t level, bool laterTry) {
    // Halving uses integer division, so 750 on a later try becomes 375.
    return laterTry ? PointsFor(level) / 2 : PointsFor(level);
}

int32_t ADProblems::PointsNow(bool practice, bool laterTry) const {
    // Uses the current problem's own difficulty when there is one, otherwise the chosen one.
    return practice ? 0 : PointsFor(current ? current->difficulty : difficulty, laterTry);
}

int32_t ADProblems::RecordAnswer(bool right, bool practice, ADBaseUser* user, bool laterTry) {
    // Each test question's verdict is stored at its number, wrong answers included; practice
    // answers are not stored.
    if (!practice && current && current->set == kTestSet && current->number >= 1 &&
        static_cast<size_t>(current->number) <= testAnswers.size()) {
        testAnswers[static_cast<size_t>(current->number - 1)] =
            right ? ADTestAnswer::RIGHT : ADTestAnswer::WRONG;
    }
    if (!right) {
        return 0;
    }
    // Right answers count toward the series even in practice, but they earn no points and charge
    // no help cost there.
    ++correctAnswers;
    if (practice) {
        return 0;
    }
    const int32_t points = PointsNow(practice, laterTry);
    answerPoints.push_back(points);
    if (user != nullptr) {
        // The help cost so far is added to the user on each right answer; only Next sets helpCost
        // back to 0.
        user->helpCost += helpCost;
    }
    return points;
}

void ADProblems::SeeHelpPage(int32_t page, ADBaseUser* user) {
    if (!current || page < 1 || page > current->HelpPageCount()) {
        return;
    }
    const size_t index = static_cast<size_t>(page - 1);
    if (!current->seen[index] && user != nullptr) {
        // A page is charged only the first time it is seen, and only when there is a user; the
        // running sum is truncated toward zero.
        helpCost = static_cast<int32_t>(std::trunc(current->HelpPageCost(page) + helpCost));
    }
    current->seen[index] = true;
}
