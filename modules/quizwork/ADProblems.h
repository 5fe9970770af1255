#pragma once
// The problems of the problems file: which problem to ask next, the current one, and the series of
// correct answers with its points and the help cost.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADIniTable.h"
#include "ADProblem.h"

class ADBaseUser;

// Which of its three targets a problemfinish screen takes after a series step.
enum class ADSeriesTarget { Default, Second, Third };

// How the pupil did on one question of the test.
enum class ADTestAnswer { NOT_ANSWERED, RIGHT, WRONG };

class ADProblems {
public:
    explicit ADProblems(ADIniTable problemsTable);

    void SetCurrentSet(int32_t setNumber) { set = setNumber; }
    ADProblem* Current() { return current.get(); }
    ADProblem* Next();
    ADProblem* MakeProblem(int32_t setNumber, int32_t number, int32_t level, int32_t variant);
    void SetDifficulty(int32_t selectedLine);
    void MakeAgain(int32_t level);
    void DropCurrent() { current.reset(); }
    // Set 10 is the test: ten problems in order, one answer each.
    bool IsTest() const { return set == kTestSet; }
    int32_t SeriesLength() const { return set == kTestSet ? kTestLength : 3; }
    // The test's difficulty is chosen before its first answer and holds for all its questions.
    bool TestDifficultyFixed() const;
    // The difficulty the test's questions are made at: the teacher's when set, else the pupil's.
    int32_t TestLevel() const { return teacherTestDifficulty != 0 ? teacherTestDifficulty : difficulty; }
    void SelectFixedProblem(const std::string& code);
    ADSeriesTarget FinishSeries();

    // A judged answer on a problem screen: counts a right one and, outside practice, keeps its points
    // in the series and charges the help cost to the user. A right answer on a later try earns half.
    // Returns the points this answer earned.
    int32_t RecordAnswer(bool right, bool practice, ADBaseUser* user, bool laterTry = false);
    // What a right answer earns at a difficulty on the first try and on a later one.
    static int32_t PointsFor(int32_t level, bool laterTry);
    // The pupil moved to help page `page` (from 1) of the current problem.
    void SeeHelpPage(int32_t page, ADBaseUser* user);
    static int32_t PointsFor(int32_t level);
    // The right answers' points are paid by a scoreboard: counted once, then forgotten.
    void AnswersPaid() { answerPoints.clear(); }

    static constexpr int32_t kTestSet = 10;
    static constexpr int32_t kTestLength = 10;
    // What a right answer to the current problem would earn now (0 in practice).
    int32_t PointsNow(bool practice, bool laterTry) const;

    const ADIniTable& Table() const { return table; }

    bool fixed = false;
    std::vector<std::string> history;
    int32_t difficulty = 1;
    // The test's difficulty set by the teacher (1-3); 0 leaves it to the pupil.
    int32_t teacherTestDifficulty = 0;
    int32_t testPosition = 0;
    int32_t correctAnswers = 0;
    int32_t set = 1;
    // The points of every right answer that no scoreboard has counted yet, in answering order.
    std::vector<int32_t> answerPoints;
    // The questions of the test taken last (or being taken), in order.
    std::vector<ADTestAnswer> testAnswers;
    int32_t helpCost = 0;
    bool lastAnswerRight = false; // how the last problem's answer was judged, for its finish screen

private:
    ADProblem* NextTestQuestion();
    int32_t CountProblems(int32_t setNumber) const;

    ADIniTable table;
    std::unique_ptr<ADProblem> current;
};
