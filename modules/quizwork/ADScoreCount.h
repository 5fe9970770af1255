#pragma once
// What a scoreboard counts, worked out from the pupil's counters: the points banked before, what the
// levels played since the last scoreboard earned (quick problems, hits, things found, the energy left),
// the help pages bought, and every right answer not counted yet. Each of these is paid once: the
// board's total becomes the pupil's points and the counters it paid start again from 0.
#include <cstdint>
#include <string>
#include <vector>

#include "ADBaseUsers.h"

struct ADScoreCount {
    // One line of the board: a value, or a count of something worth `factor` points each.
    struct Line {
        std::string label; // the name of its language text
        bool pair = false;
        int32_t count = 0;
        int32_t factor = 1;
        int32_t Points() const;
    };

    // What the pupil brings to the board.
    struct Counters {
        int32_t points = 0;
        int32_t quickProblems = 0;
        int32_t hits = 0;
        int32_t items = 0;
        int32_t levelEnergy = 0; // energy left at the end of the levels finished since the last board
        int32_t helpCost = 0;
        std::vector<int32_t> answers; // the points of each right answer not counted yet
    };

    // What each quick problem, hit and thing found is worth.
    static constexpr int32_t kQuickProblemPoints = ADBaseUser::kQuickProblemWeight;
    static constexpr int32_t kHitPoints = ADBaseUser::kHitWeight;
    static constexpr int32_t kItemPoints = ADBaseUser::kItemWeight;

    std::vector<Line> lines;
    int32_t rightAnswers = 0;

    // The points banked before and the right answers always show; the level's lines only when a level
    // earned something since the last board, the help only when help was bought. Right answers of the
    // same worth share one line ("Right answers 9 x 500").
    static ADScoreCount Of(const Counters& counters);
    int32_t Total() const;
};
