#pragma once
// What the teacher chose in Setup for the pupils' screens; the host hands it to the problem-screen
// object when a game starts.
#include <cstdint>

// The test's difficulty: the pupil's choice on the test's introduction, or one the teacher set.
enum ADTestDifficulty : int32_t {
    TEST_DIFFICULTY_PUPIL = 0,
    TEST_DIFFICULTY_EASY = 1,
    TEST_DIFFICULTY_MEDIUM = 2,
    TEST_DIFFICULTY_HARD = 3,
};

struct ADTeacherChoices {
    // The log-in screen shows the pupils' names to click besides the typed name.
    bool namesToClick = false;
    int32_t testDifficulty = TEST_DIFFICULTY_PUPIL;
};
