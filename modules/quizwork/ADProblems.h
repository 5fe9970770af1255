#pragma once
// The problems of the problems file: which problem to ask next, the current one, and the series of
// correct answers with its points and the help cost.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADIniTable.h"
#include "ADProblem.h"

class ADBaseUser;

// Which of its three targets a problemfinish screen takes after a series step.
enum class ADSeriesTarget { Default, Second, Third };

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
    static constexpr int32_t kTestSet = 10;
    bool IsTest() const { return set == kTestSet; }
    int32_t SeriesLength() const { return set == 10 ? 10 : 3; }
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
    // What a right answer to the current problem would earn now (0 in practice).
    int32_t PointsNow(bool practice, bool laterTry) const;

    const ADIniTable& Table() const { return table; }

    bool fixed = false;
    std::vector<std::string> history;
    int32_t difficulty = 1;
    int32_t testPosition = 0;
    int32_t correctAnswers = 0;
    int32_t set = 1;
    std::array<int32_t, 3> seriesPoints{};
    int32_t helpCost = 0;
    bool lastAnswerRight = false; // how the last problem's answer was judged, for its finish screen

private:
    int32_t CountProblems(int32_t setNumber) const;

    ADIniTable table;
    std::unique_ptr<ADProblem> current;
};
